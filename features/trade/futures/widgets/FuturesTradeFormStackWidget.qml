import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import App
import App.features.account
import App.features.trade
import App.features.user_guide

// The futures order form of one market kind: margin mode and leverage, Open/Close, Limit/Market,
// price, quantity and slider, TP/SL on entry, the balance and the two order buttons with their rows.
ColumnLayout {
    id: root
    objectName: "futuresOrderForm"
    property int marketType: 2
    property FuturesTradeFormStackWidgetState form: FuturesTradeFormStackWidgetState { marketType: root.marketType }
    readonly property var t: form.formTexts
    readonly property bool opening: form.orderSide === 0
    readonly property bool limit: form.orderType === 1
    readonly property bool market: form.orderType === 0
    readonly property bool trigger: form.orderType === 2
    readonly property bool postOnly: form.orderType === 3
    readonly property bool tracking: form.orderType === 4
    spacing: 8

    function tint(c, a) { return Qt.rgba(c.r, c.g, c.b, a) }

    component PillButton: Rectangle {
        property alias label: pillText.text
        property color textColor: AppTheme.colors.textPrimary
        signal tap()
        Layout.fillWidth: true
        Layout.preferredHeight: 28
        radius: 4
        color: AppTheme.colors.bgCommonSecondary
        Text {
            id: pillText
            textFormat: Text.PlainText
            anchors.centerIn: parent
            width: parent.width - 8
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            font.pointSize: ScreenUtil.spFont(12)
            font.weight: Font.Medium
            color: parent.textColor
        }
        MouseArea { anchors.fill: parent; onClicked: parent.tap() }
    }

    // Margin mode and leverage.
    RowLayout {
        IntroStepWidget.key: "futureIsolated"
        Layout.fillWidth: true
        spacing: 8
        PillButton {
            objectName: "futuresMarginModeButton"
            label: ""
            onTap: root.form.tapMarginMode()
            Row {
                anchors.centerIn: parent
                spacing: 4
                Text {
                    objectName: "futuresMarginModeText"
                    textFormat: Text.PlainText
                    text: root.t.marginMode || ""
                    font.pointSize: ScreenUtil.spFont(12)
                    font.weight: Font.Medium
                    color: AppTheme.colors.textPrimary
                }
                SafeSvgAsset {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 10; height: 10
                    path: "assets/images/common/ic_arrow_down_single.svg"
                    colorFilter: AppTheme.colors.textPrimary
                }
            }
        }
        // Isolated: the long side's leverage in the rise colour and the short side's in the fall
        // colour; cross: the one leverage.
        PillButton {
            objectName: "futuresLeverageButton"
            label: ""
            onTap: root.form.tapLeverage()
            Row {
                anchors.centerIn: parent
                spacing: 4
                Text {
                    objectName: "futuresLeverLong"
                    visible: !!root.t.longIsolated
                    textFormat: Text.PlainText
                    text: root.t.leverLong || ""
                    font.pointSize: ScreenUtil.spFont(12)
                    font.weight: Font.Medium
                    color: AppTheme.colors.positive
                }
                Text {
                    objectName: "futuresLeverShort"
                    textFormat: Text.PlainText
                    text: root.t.leverShort || ""
                    font.pointSize: ScreenUtil.spFont(12)
                    font.weight: Font.Medium
                    color: root.t.longIsolated ? AppTheme.colors.negative : AppTheme.colors.textPrimary
                }
                SafeSvgAsset {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 10; height: 10
                    path: "assets/images/common/ic_arrow_down_single.svg"
                    colorFilter: AppTheme.colors.textPrimary
                }
            }
        }
    }

    // Open and Close.
    RowLayout {
        Layout.fillWidth: true
        spacing: 0
        Repeater {
            model: [Lt.text("flutter_futures_open_position"), Lt.text("futures_close")]
            delegate: Rectangle {
                required property int index
                required property string modelData
                readonly property bool selected: root.form.orderSide === index
                readonly property color sideColor: index === 0 ? AppTheme.colors.positive : AppTheme.colors.negative
                objectName: index === 0 ? "futuresOpenTab" : "futuresCloseTab"
                Layout.fillWidth: true
                Layout.preferredHeight: 28
                radius: 4
                color: selected ? root.tint(sideColor, 0.15) : AppTheme.colors.bgCommonSecondary
                Text {
                    anchors.centerIn: parent
                    textFormat: Text.PlainText
                    text: modelData
                    font.pointSize: ScreenUtil.spFont(13)
                    font.weight: Font.Medium
                    color: parent.selected ? parent.sideColor : AppTheme.colors.textSecondary
                }
                MouseArea { anchors.fill: parent; onClicked: root.form.selectOrderSide(index) }
            }
        }
    }

    // The order block: type, price, quantity, slider.
    ColumnLayout {
        IntroStepWidget.key: "futureOrderPriceAmount"
        Layout.fillWidth: true
        spacing: 8
        DropListView {
            objectName: "futuresOrderTypeSelector"
            IntroStepWidget.key: "futureOrderTypeBtn"
            Layout.fillWidth: true
            Layout.preferredHeight: ScreenUtil.w(32)
            title: Lt.text("select_order_type")
            textToken: "medium12textPrimary"
            // Limit, then Market; the state's other types show as Limit here.
            index: root.market ? 1 : 0
            items: [{ text: Lt.text("limit_order"), description: Lt.text("buy_or_sell_specific"), icon: "icon_contract_new_tip" },
                    { text: Lt.text("market_order"), description: Lt.text("buy_or_sell_best_market_price"), icon: "icon_contract_new_tip" }]
            onSelected: (i) => root.form.selectOrderType(i === 1 ? 0 : 1)
            onExplainRequested: root.form.explainOrderType()
        }
        // Limit and post-only: the price; market: a fixed "Market"; trigger: the trigger price over
        // the execution price; trailing: nothing here.
        FuturesAmountInput {
            id: priceInput
            objectName: "futuresPrice"
            Layout.fillWidth: true
            visible: root.limit || root.postOnly
            decimals: root.t.pricePrecision ?? 4
            labelText: Lt.text("price") + " (" + (root.t.priceUnit || "") + ")"
            value: root.form.priceText
            pulseCount: root.form.pricePulse
            onTextEdited: (t) => root.form.editPrice(t)
            field.onActiveFocusChanged: {
                root.form.priceFocusChanged(priceInput.field.activeFocus)
                FutruesContractInputHintModel.keyboardChanged(priceInput.field.activeFocus, false)
            }
        }
        Rectangle {
            objectName: "futuresMarketPrice"
            Layout.fillWidth: true
            Layout.preferredHeight: ScreenUtil.w(36)
            visible: root.market
            radius: 6
            color: AppTheme.colors.bg3
            Text {
                textFormat: Text.PlainText
                readonly property textStyle hint: FuturesTextStyles.orderHintStyleStyle(AppTheme.colors)
                x: 10
                anchors.verticalCenter: parent.verticalCenter
                text: Lt.text("market_price")
                font.family: hint.fontFamily
                font.weight: hint.fontWeight
                font.pointSize: ScreenUtil.spFont(12)
                color: hint.color
            }
        }
        ColumnLayout {
            objectName: "futuresTriggerArea"
            Layout.fillWidth: true
            visible: root.trigger
            spacing: 6
            FuturesLastPriceInput {
                objectName: "futuresTriggerPrice"
                Layout.fillWidth: true
                Layout.preferredHeight: 32
                decimals: root.t.pricePrecision ?? 4
                value: root.form.triggerText
                kindTitle: root.form.triggerKindTitle
                pulseCount: root.form.countPulse
                onTextEdited: (t) => root.form.editTrigger(t)
                onKindTapped: root.form.tapTriggerKind()
            }
            RowLayout {
                Layout.fillWidth: true
                Layout.preferredHeight: 32
                spacing: 6
                Rectangle {
                    objectName: "futuresPlanMarketField"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 32
                    visible: root.form.planMarket
                    radius: 4
                    color: AppTheme.colors.bg3
                    opacity: 0.6
                    Text {
                        textFormat: Text.PlainText
                        readonly property textStyle hint: FuturesTextStyles.orderHintStyleStyle(AppTheme.colors)
                        x: 10
                        anchors.verticalCenter: parent.verticalCenter
                        text: Lt.text("market_price")
                        font.family: hint.fontFamily
                        font.weight: hint.fontWeight
                        font.pointSize: ScreenUtil.spFont(12)
                        color: hint.color
                    }
                }
                FuturesAmountInput {
                    id: planPrice
                    objectName: "futuresPlanPrice"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 32
                    visible: !root.form.planMarket
                    decimals: root.t.pricePrecision ?? 4
                    value: root.form.priceText
                    pulseCount: root.form.pricePulse
                    onTextEdited: (t) => root.form.editPrice(t)
                    field.onActiveFocusChanged: root.form.priceFocusChanged(planPrice.field.activeFocus)
                }
                Rectangle {
                    objectName: "futuresPlanMarketButton"
                    Layout.preferredWidth: 48
                    Layout.preferredHeight: 32
                    radius: 4
                    color: AppTheme.colors.bg3
                    border.width: root.form.planMarket ? 1 : 0
                    border.color: AppTheme.colors.textPrimary
                    Text {
                        textFormat: Text.PlainText
                        readonly property textStyle button: FuturesTextStyles.orderInputButtonStyle(AppTheme.colors, AppTheme.colors.textPrimary)
                        anchors.centerIn: parent
                        text: Lt.text("market_price")
                        font.family: button.fontFamily
                        font.weight: button.fontWeight
                        font.pointSize: ScreenUtil.spFont(11)
                        color: button.color
                    }
                    MouseArea { anchors.fill: parent; onClicked: root.form.togglePlanMarket() }
                }
            }
        }
        FuturesCountInput {
            id: countInput
            objectName: "futuresCount"
            Layout.fillWidth: true
            marketType: root.marketType
            decimals: root.t.countPrecision ?? 0
            contracts: !!root.t.unitCont
            labelText: root.t.countLabel || ""
            unitText: root.t.unit || ""
            value: root.form.countText
            pulseCount: root.form.countPulse
            onTextEdited: (t) => root.form.editCount(t)
            onUnitTapped: root.form.tapUnit()
            field.onActiveFocusChanged: root.form.countFocusChanged(countInput.field.activeFocus)
        }
        // Five nodes at 0, 25, 50, 75 and 100 %. A share of 0 reports 0, so the quantity clears.
        AppSliderBar {
            id: slider
            objectName: "futuresSlider"
            Layout.fillWidth: true
            maxValue: 100
            minValue: 0
            unit: "%"
            onChanged: (percent) => {
                // The keyboard goes when the slider sizes the order: a typed quantity starts afresh
                // from a tap into the field, which puts the slider back to 0.
                if (countInput.field.activeFocus)
                    countInput.field.focus = false
                root.form.slide(percent)
            }
            Connections {
                target: root.form
                // A reset from the form (a new side, symbol or unit) moves the thumb back without a report.
                function onSliderPercentChanged() { if (root.form.sliderPercent === 0) slider.updateValue(0) }
            }
            Component.onCompleted: updateValue(root.form.sliderPercent / 100)
        }
    }

    // The trailing order's activation price.
    FuturesActivatePriceView {
        objectName: "futuresActivatePrice"
        Layout.fillWidth: true
        Layout.topMargin: 8
        visible: root.tracking
        marketType: root.marketType
        formWidth: root.width
    }

    // TP/SL on entry (opening limit and market orders).
    FuturesStopProfitLossWidget {
        objectName: "futuresTpSl"
        Layout.fillWidth: true
        visible: root.opening && (root.limit || root.market)
        marketType: root.marketType
    }

    // Available balance with the transfer shortcut.
    RowLayout {
        objectName: "futuresBalanceRow"
        Layout.fillWidth: true
        spacing: 4
        Text { textFormat: Text.PlainText; text: Lt.text("available"); font.pointSize: ScreenUtil.spFont(11); color: AppTheme.colors.textSecondary }
        Text {
            objectName: "futuresBalance"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignRight
            elide: Text.ElideLeft
            textFormat: Text.PlainText
            text: (root.t.balance || "") + " " + (root.t.coin || "")
            font.pointSize: ScreenUtil.spFont(11)
            color: AppTheme.colors.textPrimary
        }
        SafeSvgAsset {
            objectName: "futuresTransfer"
            visible: !!root.t.showTransfer
            Layout.preferredWidth: 14
            Layout.preferredHeight: 14
            path: "assets/image/svg/icon_trade_transfer.svg"
            colorFilter: AppTheme.colors.textPrimary
        }
        TapHandler { onTapped: root.form.tapBalance() }
    }

    // The buttons with their rows and time in force.
    FuturesBuySellButtonWidget {
        objectName: "futuresBuySellButtons"
        Layout.fillWidth: true
        form: root.form
        opening: root.opening
        limit: root.limit
    }

    // "Completed" over the keyboard while the price is typed; the quantity has the minimum bar on
    // the USDT-margined market and this one elsewhere. On the desktop the focus stands for the keyboard.
    readonly property bool keyboardBarShown: priceInput.field.activeFocus || planPrice.field.activeFocus
                                             || (countInput.field.activeFocus && !FutruesContractInputHintModel.barShown)
    Rectangle {
        id: keyboardBar
        objectName: "futuresKeyboardBar"
        parent: root.Window.contentItem ? root.Window.contentItem : root
        visible: root.keyboardBarShown
        z: 1000
        width: parent ? parent.width : 0
        height: 44
        y: parent ? parent.height - height : 0
        color: AppTheme.colors.inputBg
        Text {
            textFormat: Text.PlainText
            objectName: "futuresKeyboardBarDone"
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            text: Lt.text("intro_done")
            font.pointSize: ScreenUtil.spFont(16)
            font.weight: Font.Medium
            color: AppTheme.colors.textPrimary
            TapHandler {
                onTapped: {
                    priceInput.field.focus = false
                    planPrice.field.focus = false
                    countInput.field.focus = false
                }
            }
        }
    }
}
