import QtQuick
import App
import App.features.trade

// "/trade/options/trade": pick a pair, read its live price, choose up or down and a period, enter
// a USDT amount and confirm; an order opens its position dialog.
BasePage {
    id: page
    property string routeName
    property var routeArguments
    objectName: "optionsTradePage"
    controllerType: "OptionsTradeController"
    backgroundColor: AppTheme.colors.bgCommonPrimary
    readonly property QtObject ctl: page.safeController

    Connections {
        target: page.ctl
        function onAmountCleared() { amount.text = "" }
    }

    component Label: StyledText {
        x: ScreenUtil.w(16)
        topPadding: ScreenUtil.w(12)
        bottomPadding: ScreenUtil.w(8)
        weight: "medium"
        pixelSize: ScreenUtil.sp(14)
        color: AppTheme.colors.textPrimary
    }

    function updateAmount(text) {
        amount.text = text
        page.ctl.handleAmountChanged(text)
    }

    appBar: Component {
        CommonAppBar {
            objectName: "optionsTradeAppBar"
            width: parent ? parent.width : ScreenUtil.screenWidth
            title: Lt.text("options_options_trading")
            backCallback: function() { Router.back() }
            action: Component {
                CustomInkWell {
                    objectName: "optionsTradeOrders"
                    implicitWidth: ScreenUtil.w(18)
                    implicitHeight: ScreenUtil.w(18)
                    onTap: page.ctl.openOrders()
                    SafeSvgAsset { anchors.fill: parent; path: "assets/images/trade/icon_all_order.svg"; colorFilter: AppTheme.colors.textPrimary }
                }
            }
        }
    }

    // The page's visible area reports its lifecycle: the ticker while shown, the balance for its life.
    LifecycleWrapper {
        id: lifecycle
        key: "options-trade-page"
        anchors.fill: parent
        observer: page.ctl
        Component.onDestruction: if (page.ctl) page.ctl.onWidgetDestroy()
    Flickable {
        id: scroller
        anchors.fill: parent
        contentHeight: body.height + ScreenUtil.w(24)
        clip: true
        Column {
            id: body
            width: scroller.width
            spacing: 0

            Item {
                width: parent.width
                height: ScreenUtil.w(44)
                Item {
                    x: ScreenUtil.w(16)
                    height: parent.height
                    width: pairRow.implicitWidth
                    CustomInkWell {
                        id: pairRow
                        objectName: "optionsTradePair"
                        anchors.verticalCenter: parent.verticalCenter
                        implicitWidth: pairContent.implicitWidth
                        implicitHeight: pairContent.implicitHeight
                        onTap: page.ctl.openSymbolPicker()
                        Row {
                            id: pairContent
                            spacing: ScreenUtil.w(6)
                            SafeSvgAsset {
                                anchors.verticalCenter: parent.verticalCenter
                                width: ScreenUtil.w(18); height: ScreenUtil.w(18)
                                path: "assets/images/trade/futures_icon_deal_menu.svg"
                                colorFilter: AppTheme.colors.textPrimary
                            }
                            StyledText {
                                anchors.verticalCenter: parent.verticalCenter
                                text: page.ctl && page.ctl.displayPair ? page.ctl.displayPair : "-"
                                weight: "medium"
                                pixelSize: ScreenUtil.sp(16)
                                color: AppTheme.colors.textPrimary
                            }
                        }
                    }
                }
                Row {
                    anchors.right: parent.right
                    anchors.rightMargin: ScreenUtil.w(16)
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: ScreenUtil.w(16)
                    CustomInkWell {
                        objectName: "optionsTradeMiniKlineToggle"
                        implicitWidth: ScreenUtil.w(18); implicitHeight: ScreenUtil.w(18)
                        onTap: page.ctl.toggleShowMiniKLine()
                        SafeSvgAsset {
                            anchors.fill: parent
                            readonly property bool open: page.ctl ? page.ctl.showMiniKLine : false
                            path: open ? "assets/images/trade/ic_mini_kline_open.svg" : "assets/images/trade/ic_mini_kline_close.svg"
                            colorFilter: open ? "transparent" : AppTheme.colors.textPrimary
                        }
                    }
                    CustomInkWell {
                        objectName: "optionsTradeKline"
                        implicitWidth: ScreenUtil.w(18); implicitHeight: ScreenUtil.w(18)
                        onTap: page.ctl.openKline()
                        SafeSvgAsset { anchors.fill: parent; path: "assets/images/trade/icon_kline.svg"; colorFilter: AppTheme.colors.textPrimary }
                    }
                }
            }
            Rectangle { width: parent.width; height: 0.5; color: AppTheme.colors.dividerPrimary }

            OptionsTickerCard {
                width: parent.width
                card: page.ctl ? page.ctl.tickerCard : ({})
            }

            MiniKlineWidget {
                objectName: "optionsMiniKline"
                width: parent.width
                visible: page.ctl ? page.ctl.showMiniKLine : false
                height: visible ? implicitHeight : 0
                controller: page.ctl ? page.ctl.miniKlineController : null
                marketType: "1"
                initialLoading: true
                // The options page has no order book of its own.
                followDepth: true
                symbol: page.ctl ? page.ctl.symbolName : ""
            }

            Item { width: 1; height: ScreenUtil.w(8) }

            Label { text: Lt.text("options_choose_direction") }
            BuySellButton {
                objectName: "optionsDirection"
                x: ScreenUtil.w(16)
                width: parent.width - ScreenUtil.w(32)
                positiveLabel: Lt.text("options_direction_up")
                negativeLabel: Lt.text("options_direction_down")
                positiveSelected: page.ctl ? page.ctl.orderTypeUp : true
                onChanged: (up) => page.ctl.setOrderType(up)
            }

            Label { text: Lt.text("options_choose_time") }
            OptionsSelectTimeWidget {
                periods: page.ctl ? page.ctl.periods : []
                selectedIndex: page.ctl ? page.ctl.selectedIndex : -1
                onPicked: (index) => {
                    page.ctl.selectPeriod(index)
                    if (amount.text.length > 0)
                        page.ctl.handleAmountChanged(amount.text)
                }
            }

            Label { text: Lt.text("buy_amount") }
            OptionsBuyAmountWidget {
                id: amount
                coinLogo: page.ctl ? page.ctl.usdtLogo : ""
                availableText: page.ctl ? page.ctl.availableText : ""
                errorText: page.ctl ? page.ctl.amountError : ""
                onAllTapped: page.updateAmount(page.ctl.allAmountText())
                onIncreaseTapped: page.ctl.openIncreaseBalance()
                onEdited: (text) => page.ctl.handleAmountChanged(text)
            }

            Item { width: 1; height: ScreenUtil.w(40) }
            XTextButton {
                objectName: "optionsConfirm"
                x: ScreenUtil.w(16)
                width: parent.width - ScreenUtil.w(32)
                height: ScreenUtil.w(40)
                radius: ScreenUtil.w(6)
                backgroundColor: AppTheme.colors.btnPrimary
                enabled: page.ctl ? page.ctl.amountValid : false
                onPressed: page.ctl.handleSubmit(amount.text)
                StyledText { text: Lt.text("options_confirm_order"); weight: "medium"; pixelSize: ScreenUtil.sp(14); color: AppTheme.colors.textOnButton }
            }
        }
    }
}
}
