import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import App

// The futures order form of one market kind: margin mode and leverage, Open/Close, Limit/Market,
// price, quantity and slider, TP/SL on entry, the balance and the two order buttons with their rows.
ColumnLayout {
    id: root
    objectName: "futuresOrderForm"
    property int marketType: 2
    property FuturesOrderFormState form: FuturesOrderFormState { marketType: root.marketType }
    readonly property var t: form.texts
    readonly property bool opening: form.orderSide === 0
    readonly property bool limit: form.orderType === 1
    readonly property bool market: form.orderType === 0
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

    component ValueRow: RowLayout {
        property alias title: rowTitle.text
        property alias value: rowValue.text
        signal titleTap()
        Layout.fillWidth: true
        spacing: 4
        Text {
            id: rowTitle
            font.pointSize: ScreenUtil.spFont(11)
            color: AppTheme.colors.textSecondary
            MouseArea { anchors.fill: parent; onClicked: parent.parent.titleTap() }
        }
        Text {
            id: rowValue
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignRight
            elide: Text.ElideLeft
            font.pointSize: ScreenUtil.spFont(11)
            color: AppTheme.colors.textPrimary
        }
    }

    component OrderButton: Rectangle {
        id: button
        property string label
        property string caption
        property color enabledColor
        property color disabledColor
        property bool buy: true
        Layout.fillWidth: true
        Layout.preferredHeight: 36
        radius: 18
        color: root.t.canPlace ? enabledColor : disabledColor
        Column {
            anchors.centerIn: parent
            width: parent.width - 16
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                text: button.label
                font.pointSize: ScreenUtil.spFont(13)
                font.weight: Font.Medium
                color: AppTheme.colors.btnWhite
            }
            Text {
                width: parent.width
                visible: button.caption.length > 0
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                text: button.caption
                font.pointSize: ScreenUtil.spFont(9)
                color: AppTheme.colors.btnWhite
            }
        }
        MouseArea { anchors.fill: parent; onClicked: root.form.placeOrder(button.buy) }
    }

    // Margin mode and leverage.
    RowLayout {
        IntroStepWidget.key: "futureIsolated"
        Layout.fillWidth: true
        spacing: 8
        PillButton {
            objectName: "futuresMarginModeButton"
            label: (root.t.marginMode || "") + " ▾"
            onTap: root.form.tapMarginMode()
        }
        PillButton {
            objectName: "futuresLeverageButton"
            label: (root.t.longIsolated ? (root.t.leverLong + " / " + root.t.leverShort) : (root.t.leverShort || "")) + " ▾"
            onTap: root.form.tapLeverage()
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
        RowLayout {
            IntroStepWidget.key: "futureOrderTypeBtn"
            Layout.fillWidth: true
            spacing: 8
            Repeater {
                model: [{ type: 1, key: "limit_order" }, { type: 0, key: "market_order" }]
                delegate: Text {
                    required property var modelData
                    objectName: "futuresOrderType_" + modelData.type
                    text: Lt.text(modelData.key)
                    font.pointSize: ScreenUtil.spFont(12)
                    font.weight: root.form.orderType === modelData.type ? Font.Medium : Font.Normal
                    color: root.form.orderType === modelData.type ? AppTheme.colors.textPrimary : AppTheme.colors.textSecondary
                    MouseArea { anchors.fill: parent; anchors.margins: -4; onClicked: root.form.selectOrderType(modelData.type) }
                }
            }
            Item { Layout.fillWidth: true }
        }
        AmountTradeEt {
            id: priceInput
            objectName: "futuresPrice"
            Layout.fillWidth: true
            enabled: !root.market
            labelText: Lt.text("price") + " (" + (root.t.priceUnit || "") + ")"
            fixedText: root.market ? Lt.text("market_price") : undefined
            value: root.form.priceText
            onTextEdited: (t) => root.form.editPrice(t)
            field.onActiveFocusChanged: root.form.priceFocusChanged(field.activeFocus)
            pulse: pricePulse.running ? 1 : 0
            NumberAnimation on pulse { id: pricePulse; running: false; from: 1; to: 0; duration: 100 }
            Connections { target: root.form; function onPulsed() { pricePulse.restart() } }
        }
        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 40
            AmountTradeEt {
                id: countInput
                objectName: "futuresCount"
                anchors.fill: parent
                labelText: Lt.text("count")
                value: root.form.countText
                onTextEdited: (t) => root.form.editCount(t)
                field.onActiveFocusChanged: root.form.countFocusChanged(field.activeFocus)
                field.rightPadding: unitText.width + 16
            }
            Text {
                id: unitText
                objectName: "futuresCountUnit"
                anchors.right: parent.right
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                text: (root.t.unit || "") + " ▾"
                font.pointSize: ScreenUtil.spFont(12)
                font.weight: Font.Medium
                color: AppTheme.colors.textTertiary
                MouseArea { anchors.fill: parent; anchors.margins: -6; onClicked: root.form.tapUnit() }
            }
        }
        Slider {
            objectName: "futuresSlider"
            Layout.fillWidth: true
            from: 0; to: 100; stepSize: 1
            value: root.form.sliderPercent
            onMoved: root.form.slide(Math.round(value))
        }
    }

    // TP/SL on entry (opening limit and market orders).
    ColumnLayout {
        objectName: "futuresTpSl"
        Layout.fillWidth: true
        visible: root.opening && (root.limit || root.market)
        spacing: 6
        AppCheckboxView {
            objectName: "futuresTpSlSwitch"
            checked: root.form.tpSlOn
            label: Lt.text("futures_tp_sl")
            onChanged: (v) => root.form.setTpSlOn(v)
        }
        AmountTradeEt {
            objectName: "futuresTp"
            Layout.fillWidth: true
            visible: root.form.tpSlOn
            labelText: Lt.text("futures_tp_trigger")
            value: root.form.tpText
            onTextEdited: (t) => root.form.editTp(t)
        }
        AmountTradeEt {
            objectName: "futuresSl"
            Layout.fillWidth: true
            visible: root.form.tpSlOn
            labelText: Lt.text("futures_sl_trigger")
            value: root.form.slText
            onTextEdited: (t) => root.form.editSl(t)
        }
    }

    // Available balance with the transfer shortcut.
    RowLayout {
        objectName: "futuresBalanceRow"
        Layout.fillWidth: true
        spacing: 4
        Text { text: Lt.text("available"); font.pointSize: ScreenUtil.spFont(11); color: AppTheme.colors.textSecondary }
        Text {
            objectName: "futuresBalance"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignRight
            elide: Text.ElideLeft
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

    // The buy (upper) column.
    ValueRow { visible: !!root.t.showLiq; title: Lt.text("liquidate_price"); value: root.t.liqLong || "--"; objectName: "futuresLiqLong" }
    ValueRow { visible: root.opening; title: Lt.text("futures_max"); value: root.t.maxLong || "--"; objectName: "futuresMaxLong" }
    ValueRow {
        visible: root.opening
        title: Lt.text("futures_margin")
        value: root.t.marginLong || "--"
        objectName: "futuresMarginLong"
        onTitleTap: root.form.showMarginTip()
    }
    ValueRow { visible: !root.opening; title: Lt.text("futures_to_short"); value: root.t.closeShort || "--"; objectName: "futuresCloseShortMax" }
    OrderButton {
        objectName: "futuresBuyButton"
        buy: true
        label: root.t.buyLabel || ""
        caption: root.t.buyCaption || ""
        enabledColor: root.opening ? "#FF00B7D4" : AppTheme.colors.positive
        disabledColor: AppTheme.colors.positiveA40
    }
    Item { Layout.preferredHeight: 4 }
    // The sell (lower) column.
    ValueRow { visible: !!root.t.showLiq; title: Lt.text("liquidate_price"); value: root.t.liqShort || "--"; objectName: "futuresLiqShort" }
    ValueRow { visible: root.opening; title: Lt.text("futures_empty"); value: root.t.maxShort || "--"; objectName: "futuresMaxShort" }
    ValueRow {
        visible: root.opening
        title: Lt.text("futures_margin")
        value: root.t.marginShort || "--"
        objectName: "futuresMarginShort"
        onTitleTap: root.form.showMarginTip()
    }
    ValueRow { visible: !root.opening; title: Lt.text("futures_to_long"); value: root.t.closeLong || "--"; objectName: "futuresCloseLongMax" }
    OrderButton {
        objectName: "futuresSellButton"
        buy: false
        label: root.t.sellLabel || ""
        caption: root.t.sellCaption || ""
        enabledColor: root.opening ? "#FFFC495C" : AppTheme.colors.negative
        disabledColor: AppTheme.colors.negativeA40
    }
    // Time in force (limit orders).
    RowLayout {
        objectName: "futuresTimeInForce"
        Layout.fillWidth: true
        visible: root.limit
        Text { text: Lt.text("futures_tif"); font.pointSize: ScreenUtil.spFont(11); color: AppTheme.colors.textSecondary }
        Item { Layout.fillWidth: true }
        Text {
            objectName: "futuresStrategy"
            text: (root.t.strategy || "GTC") + " ▾"
            font.pointSize: ScreenUtil.spFont(11)
            color: AppTheme.colors.textPrimary
            MouseArea { anchors.fill: parent; anchors.margins: -6; onClicked: root.form.tapStrategy() }
        }
    }
}
