import QtQuick
import App
import App.features.trade

// "/trade/options/order": open positions and settled history, each a paged list that loads its
// next page as rows near its end and reloads whenever its tab is chosen or pulled down; a failed
// first page shows the error view, which reloads on a tap.
BasePage {
    id: page
    property string routeName
    property var routeArguments
    objectName: "optionsOrderPage"
    controllerType: "OptionsOrderPageState"
    backgroundColor: AppTheme.colors.bgCommonPrimary
    readonly property QtObject ctl: page.safeController

    appBar: Component {
        AppToolbar {
            objectName: "optionsOrderAppBar"
            width: parent ? parent.width : ScreenUtil.screenWidth
            title: Lt.text("my_order")
        }
    }

    Column {
        id: tabs
        width: parent.width
        // The tab bar scrolls sideways when its labels outgrow the screen.
        Flickable {
            objectName: "optionsOrderTabBar"
            width: parent.width
            height: tabRow.height
            contentWidth: tabRow.width + ScreenUtil.w(32)
            interactive: contentWidth > width
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            Row {
                id: tabRow
                x: ScreenUtil.w(16)
                spacing: ScreenUtil.w(24)
                Repeater {
                    model: [Lt.text("options_position_details"), Lt.text("options_transaction_history")]
                    CustomInkWell {
                        id: tabCell
                        required property var modelData
                        required property int index
                        readonly property bool chosen: page.ctl ? page.ctl.tab === index : index === 0
                        objectName: "optionsOrderTab_" + index
                        implicitWidth: label.implicitWidth
                        implicitHeight: label.implicitHeight + ScreenUtil.w(14)
                        onTap: page.ctl.tab = index
                        StyledText {
                            id: label
                            y: ScreenUtil.w(4)
                            text: tabCell.modelData
                            weight: tabCell.chosen ? "medium" : "regular"
                            pixelSize: ScreenUtil.sp(14)
                            color: tabCell.chosen ? AppTheme.colors.textPrimary : AppTheme.colors.textSecondary
                        }
                        Rectangle {
                            visible: tabCell.chosen
                            anchors.bottom: parent.bottom
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: ScreenUtil.w(20)
                            height: 2
                            color: AppTheme.colors.textPrimary
                        }
                    }
                }
            }
        }
        Rectangle { width: parent.width; height: 0.5; color: AppTheme.colors.dividerPrimary }
    }

    Repeater {
        model: 2
        Item {
            id: tabPage
            required property int index
            readonly property bool settled: index === 1
            readonly property QtObject lister: page.ctl ? (tabPage.settled ? page.ctl.historyList : page.ctl.positionsList) : null
            readonly property bool failed: tabPage.lister ? tabPage.lister.status === "firstPageError" : false
            y: tabs.height
            width: parent ? parent.width : 375
            height: parent ? parent.height - tabs.height : 0
            visible: page.ctl ? page.ctl.tab === index : index === 0
            RefreshPagingView {
                id: list
                objectName: "optionsOrderList_" + tabPage.index
                anchors.fill: parent
                controller: tabPage.lister
                emptyBuilder: Component {
                    EmptyDataWidget {
                        objectName: "optionsOrderEmpty_" + tabPage.index
                        width: list.width
                        message: tabPage.settled ? undefined : Lt.text("options_empty_positions_tip")
                    }
                }
                listBuilder: Component {
                    Item {
                        id: row
                        property var item
                        property int index
                        objectName: "optionsOrderItem_" + tabPage.index + "_" + index
                        readonly property var modelData: row.item || ({})
                        width: list.width
                        height: cell.implicitHeight
                        Column {
                            id: cell
                            x: ScreenUtil.w(16)
                            width: row.width - ScreenUtil.w(32)
                            topPadding: ScreenUtil.w(16)
                            spacing: ScreenUtil.w(4)
                            Item {
                                width: parent.width
                                height: head.implicitHeight
                                Column {
                                    id: head
                                    Row {
                                        spacing: ScreenUtil.w(6)
                                        NetWorkImage {
                                            id: coinLogo
                                            objectName: "optionsOrderCoinLogo"
                                            anchors.verticalCenter: parent.verticalCenter
                                            width: ScreenUtil.w(18)
                                            height: ScreenUtil.w(18)
                                            radius: ScreenUtil.w(9)
                                            url: modelData.logo || ""
                                            placeholder: ThemedImage { width: coinLogo.width; height: coinLogo.height; source: ImageLoader.emptyCoin(coinLogo).source }
                                        }
                                        StyledText { text: modelData.pair; weight: "medium"; pixelSize: ScreenUtil.sp(14); color: AppTheme.colors.textPrimary }
                                    }
                                    StyledText { text: modelData.type; pixelSize: ScreenUtil.sp(12); color: AppTheme.colors[modelData.typeColor] }
                                }
                                Rectangle {
                                    anchors.right: parent.right
                                    width: tag.implicitWidth + ScreenUtil.w(12)
                                    height: tag.implicitHeight + ScreenUtil.w(6)
                                    radius: ScreenUtil.w(4)
                                    color: tabPage.settled ? AppTheme.colors.bgCommonSecondary : "#1A407FF9"
                                    StyledText {
                                        id: tag
                                        anchors.centerIn: parent
                                        text: tabPage.settled ? Lt.text("status_done") : Lt.text("optoins_positions")
                                        weight: "medium"
                                        pixelSize: ScreenUtil.sp(12)
                                        color: tabPage.settled ? AppTheme.colors.textPrimary : "#FF407FF9"
                                    }
                                }
                            }
                            OptionsOrderLine { pixelSize: ScreenUtil.sp(12); gap: ScreenUtil.w(8); title: Lt.text("futures_opening_time"); value: modelData.openTime }
                            OptionsOrderLine { pixelSize: ScreenUtil.sp(12); gap: ScreenUtil.w(8); title: Lt.text("options_opening_price"); value: modelData.price }
                            OptionsOrderLine { pixelSize: ScreenUtil.sp(12); gap: ScreenUtil.w(8); title: Lt.text("options_purchase_amount"); value: modelData.amount }
                            OptionsOrderLine { pixelSize: ScreenUtil.sp(12); gap: ScreenUtil.w(8); title: Lt.text("options_profit_margin"); value: modelData.margin }
                            OptionsOrderLine { pixelSize: ScreenUtil.sp(12); gap: ScreenUtil.w(8); visible: tabPage.settled; title: Lt.text("options_closing_price"); value: modelData.closePrice }
                            OptionsOrderLine { pixelSize: ScreenUtil.sp(12); gap: ScreenUtil.w(8); title: Lt.text("futures_closeout_time"); value: modelData.closeTime }
                            OptionsOrderLine { pixelSize: ScreenUtil.sp(12); gap: ScreenUtil.w(8); visible: tabPage.settled; title: Lt.text("options_profit"); value: modelData.profit; valueColor: AppTheme.colors[modelData.profitColor] }
                            OptionsOrderLine { pixelSize: ScreenUtil.sp(12); gap: ScreenUtil.w(8); title: Lt.text("fee"); value: modelData.fee }
                            // 16 above the divider: the column's spacing counts towards it.
                            Item { width: 1; height: ScreenUtil.w(16) - cell.spacing * 2 }
                            Rectangle { objectName: "optionsOrderItemDivider"; width: parent.width; height: 0.5; color: AppTheme.colors.dividerPrimary }
                        }
                    }
                }
            }
            ErrorDataWidget {
                id: failedView
                objectName: "optionsOrderError_" + tabPage.index
                anchors.centerIn: parent
                visible: tabPage.failed
            }
            CustomInkWell {
                objectName: "optionsOrderRetry_" + tabPage.index
                anchors.fill: failedView
                visible: failedView.visible
                onTap: tabPage.lister.refresh()
            }
        }
    }
}
