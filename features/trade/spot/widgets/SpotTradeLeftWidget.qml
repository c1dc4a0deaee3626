import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import App
import App.features.trade
import App.features.user_guide

// The order form column: side tabs, order type, price, quantity, slider, total, available,
// maximum and the submit button.
ColumnLayout {
    id: root
    IntroStepWidget.key: "spotOrderPriceAmount"
    property var form
    readonly property bool buying: form ? form.side === 0 : true
    readonly property bool limit: form ? form.orderType === 0 : true
    readonly property color sideColor: buying ? AppTheme.colors.positive : AppTheme.colors.negative
    // Each piece carries the gap above it (a hidden piece takes its gap with it).
    spacing: 0
    readonly property real gap: ScreenUtil.h(8)
    /// The height the content takes with no free space.
    readonly property real neededHeight: implicitHeight
    readonly property var hint: form ? form.minHint : null
    onBuyingChanged: if (hint) hint.isBuy = buying
    onHintChanged: if (hint) hint.isBuy = buying
    Connections {
        target: root.hint
        function onDismissKeyboard() { root.forceActiveFocus() }
    }

    // The two side tabs share one rounded background; the chosen one shows only in its label's colour.
    Rectangle {
        objectName: "sideTabs"
        Layout.fillWidth: true
        Layout.preferredHeight: ScreenUtil.h(28)
        radius: ScreenUtil.r(4)
        color: AppTheme.colors.bgCommonSecondary
        RowLayout {
            anchors.fill: parent
            spacing: 0
            Repeater {
                model: [Lt.text("trade_side_buy"), Lt.text("trade_side_sell")]
                delegate: Item {
                    required property int index
                    required property string modelData
                    objectName: index === 0 ? "sideBuy" : "sideSell"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Text {
                        anchors.centerIn: parent
                        textFormat: Text.PlainText
                        text: modelData
                        font.pointSize: ScreenUtil.spFont(14)
                        color: root.form && root.form.side === index ? (index === 0 ? AppTheme.colors.positive : AppTheme.colors.negative) : AppTheme.colors.textSecondary
                    }
                    MouseArea { anchors.fill: parent; onClicked: root.form.tapSide(index) }
                }
            }
        }
    }

    Rectangle {
        objectName: "orderTypeBox"
        IntroStepWidget.key: "spotOrderType"
        Layout.fillWidth: true
        Layout.topMargin: root.gap
        Layout.preferredHeight: ScreenUtil.h(26)
        radius: height / 2
        color: AppTheme.colors.bgCommonSecondary
        Row {
            anchors.centerIn: parent
            spacing: ScreenUtil.w(2)
            Text {
                objectName: "orderTypeText"
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: root.limit ? Lt.text("limit_order") : Lt.text("market_order")
                font.pointSize: ScreenUtil.spFont(12)
                color: AppTheme.colors.textPrimary
            }
            // The type opens a choice, except on a note market.
            ExImage {
                objectName: "orderTypeArrow"
                anchors.verticalCenter: parent.verticalCenter
                visible: root.form ? !root.form.nftMode : true
                name: "icon_arrow_down"
            }
        }
        MouseArea {
            anchors.fill: parent
            enabled: root.form ? !root.form.nftMode : true
            onClicked: BottomSheets.showBottomDialog("qrc:/App/features/trade/spot/pages/dialogs/OrderTypeSelectDialog.qml",
                { orderType: root.form.orderType }, Lt.text("order_type"), {},
                (r) => { if (r !== undefined && r !== null) root.form.selectOrderType(r) })
        }
        // The type's note; drawn above the box's own tap area.
        SafeSvgAsset {
            objectName: "orderTypeInfo"
            anchors.left: parent.left
            anchors.leftMargin: ScreenUtil.w(8)
            anchors.verticalCenter: parent.verticalCenter
            width: ScreenUtil.w(12)
            height: ScreenUtil.w(12)
            path: "assets/image/svg/icon_trade_info.svg"
            colorFilter: AppTheme.colors.textIconCommonSecondary
            MouseArea { anchors.fill: parent; anchors.margins: -ScreenUtil.w(6); onClicked: if (root.form) root.form.showOrderTypeNote() }
        }
    }

    AmountTradeEt {
        objectName: "price"
        Layout.fillWidth: true
        Layout.topMargin: root.gap
        enabled: root.limit
        decimals: root.form ? root.form.priceDecimals : 16
        labelText: Lt.text("price") + "(" + (root.form ? root.form.quoteCurrency.toUpperCase() : "") + ")"
        fixedText: root.limit ? undefined : Lt.text("market_price")
        value: root.form ? root.form.priceText : ""
        onTextEdited: (t) => { if (root.form) root.form.editPrice(t) }
    }

    Text {
        objectName: "priceFiat"
        Layout.fillWidth: true
        Layout.topMargin: root.gap
        visible: root.limit
        maximumLineCount: 2
        wrapMode: Text.Wrap
        elide: Text.ElideRight
        textFormat: Text.PlainText
        text: root.form ? root.form.priceFiatText : ""
        font.pointSize: ScreenUtil.spFont(10)
        color: AppTheme.colors.textIconCommonSecondary
    }

    ChangeUnitEt {
        id: quantityBox
        objectName: "quantity"
        Layout.fillWidth: true
        Layout.topMargin: root.gap
        readonly property bool quoteAmount: !root.limit && root.form && root.form.unitIndex === 1
        decimals: root.form ? (quoteAmount ? root.form.priceDecimals : root.form.quantityDecimals) : 16
        labelText: quoteAmount ? Lt.text("spot_entrust_amount_title") : Lt.text("count")
        unitName: root.form ? (quoteAmount ? root.form.quoteUnitName : root.form.baseUnitName) : ""
        unitSwitchable: !root.limit || (root.form ? root.form.nftMode : false)
        enabled: root.form ? !root.form.nftMode : true
        hasError: root.form ? !root.form.quantityConforms : false
        text: root.form ? root.form.quantityText : ""
        onTextEdited: (t) => { if (root.form) root.form.editQuantity(t) }
        onUnitTap: root.form.openUnitDialog()
        onFocusMoved: (focused) => {
            if (!root.hint)
                return
            if (focused) {
                root.hint.isAmount = quoteAmount
                root.hint.showOrderAmountHintView = true
            } else {
                root.hint.showOrderAmountHintView = false
                if (root.form) root.form.quantityFocusLost()
            }
        }
    }

    Text {
        objectName: "stepError"
        Layout.fillWidth: true
        Layout.topMargin: root.gap
        visible: root.form ? !root.form.quantityConforms : false
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        text: Lt.format("integer_multiple_error_tip", [root.form ? root.form.adjustedQuantity : "", root.form ? root.form.quantityStepText : ""])
        font.pointSize: ScreenUtil.spFont(10)
        color: "#EF454A"
    }

    // The app's percentage slider, (screen width − 2 × 16 − 20) × 208/375 wide in the screen's units.
    AppSliderBar {
        id: percentSlider
        objectName: "percentSlider"
        Layout.topMargin: root.gap
        Layout.preferredWidth: Math.round((ScreenUtil.screenWidth - 2 * ScreenUtil.w(16) - ScreenUtil.w(20)) * 208 / 375)
        visible: root.form ? !root.form.nftMode : true
        maxValue: 100
        minValue: 0
        unit: "%"
        /// The thumb's place in percent.
        readonly property real value: percentSlider.sliderState.value * 100
        onChanged: (percent) => { if (root.form) root.form.sliderMoved(percent) }
        onChangeEnd: if (root.form) root.form.sliderReleased()
        // The form moves the thumb itself (a reset to 0, a new side or unit): followed while no finger
        // is down; the form's "at least 1" of a drag to 0 does not move it back.
        Connections {
            target: root.form
            ignoreUnknownSignals: true
            function onChanged() {
                const p = root.form.sliderPercent
                if (!percentSlider.sliderState.showBubble && Math.abs(Math.round(percentSlider.value) - p) > 1)
                    percentSlider.updateValue(p / 100)
                else if (p === 0 && percentSlider.value !== 0)
                    percentSlider.updateValue(0)
            }
        }
        Component.onCompleted: updateValue(root.form ? root.form.sliderPercent / 100 : 0)
    }

    ChangeUnitEt {
        objectName: "total"
        Layout.fillWidth: true
        Layout.topMargin: root.gap
        visible: root.limit
        enabled: root.form ? !root.form.nftMode : true
        decimals: root.form ? root.form.priceDecimals : 16
        labelText: Lt.text("spot_entrust_amount_title")
        unitName: root.form ? root.form.quoteCurrency.toUpperCase() : ""
        text: root.form ? root.form.totalText : ""
        onTextEdited: (t) => { if (root.form) root.form.editTotal(t) }
        onFocusMoved: (focused) => {
            if (root.form)
                root.form.totalFocusChanged(quantityBox.field.activeFocus)
            if (!root.hint)
                return
            root.hint.isAmount = true
            root.hint.showOrderAmountHintView = focused
        }
    }

    // The column is a fixed height: what the fields leave stands above the available row.
    Item { objectName: "formFreeSpace"; Layout.fillHeight: true; Layout.minimumHeight: 0; Layout.preferredHeight: 0 }

    RowLayout {
        Layout.fillWidth: true
        Layout.topMargin: root.gap
        Text { text: Lt.text("available"); font.pointSize: ScreenUtil.spFont(11); color: AppTheme.colors.textIconCommonSecondary }
        Item { Layout.fillWidth: true }
        Text {
            objectName: "availableText"
            textFormat: Text.PlainText
            text: root.form ? root.form.availableText : "-"
            font.pointSize: ScreenUtil.spFont(11)
            color: AppTheme.colors.textPrimary
        }
        SafeSvgAsset {
            objectName: "increaseBalanceIcon"
            Layout.preferredWidth: ScreenUtil.w(14)
            Layout.preferredHeight: ScreenUtil.w(14)
            path: "assets/images/trade/trade-add-one.svg"
            colorFilter: AppTheme.colors.textPrimary
            MouseArea {
                anchors.fill: parent
                anchors.margins: -ScreenUtil.w(6)
                onClicked: if (root.form) root.form._handleIncreaseBalance()
            }
        }
    }

    RowLayout {
        objectName: "maxRow"
        Layout.fillWidth: true
        // 6 below the available row.
        Layout.topMargin: ScreenUtil.h(6)
        visible: root.form ? !root.form.nftMode : true
        Text { textFormat: Text.PlainText; text: root.buying ? Lt.text("can_buy") : Lt.text("can_sell"); font.pointSize: ScreenUtil.spFont(11); color: AppTheme.colors.textIconCommonSecondary }
        Item { Layout.fillWidth: true }
        Text {
            objectName: "maxText"
            textFormat: Text.PlainText
            text: root.form ? (root.buying ? root.form.canBuyValue + " " + root.form.baseUnitName
                                           : root.form.canSellValue + " " + root.form.quoteUnitName) : "0"
            font.pointSize: ScreenUtil.spFont(11)
            color: AppTheme.colors.textPrimary
        }
    }

    // Note markets, buying: the fee and the total including it.
    ColumnLayout {
        objectName: "nftFeeBlock"
        Layout.fillWidth: true
        Layout.topMargin: root.gap
        visible: root.form ? root.form.nftMode && root.buying : false
        spacing: ScreenUtil.h(4)
        RowLayout {
            Layout.fillWidth: true
            Text { textFormat: Text.PlainText; text: Lt.format("trading_fee", ["0.0%"]); font.pointSize: ScreenUtil.spFont(11); color: AppTheme.colors.textIconCommonSecondary }
            Item { Layout.fillWidth: true }
            Text {
                objectName: "nftFeeText"
                textFormat: Text.PlainText
                text: (root.form ? root.form.feeAmountText : "0") + " " + (root.form ? root.form.quoteCurrency.toUpperCase() : "")
                font.pointSize: ScreenUtil.spFont(11)
                color: AppTheme.colors.textPrimary
            }
        }
        RowLayout {
            Layout.fillWidth: true
            Text { text: Lt.text("vovoz_total"); font.pointSize: ScreenUtil.spFont(11); color: AppTheme.colors.textIconCommonSecondary }
            Item { Layout.fillWidth: true }
            Text {
                objectName: "nftTotalWithFeeText"
                textFormat: Text.PlainText
                text: (root.form ? root.form.totalWithFeeText : "0") + " " + (root.form ? root.form.quoteCurrency.toUpperCase() : "")
                font.pointSize: ScreenUtil.spFont(11)
                color: AppTheme.colors.textPrimary
            }
        }
    }

    TradeSubmitButton {
        Layout.fillWidth: true
        Layout.topMargin: ScreenUtil.h(18)
        side: root.form ? root.form.side : 0
        disabled: root.form ? root.form.tradingDisabled : true
        marketConfig: root.form ? ({ baseCurrency: root.form.baseCurrency, quoteCurrency: root.form.quoteCurrency,
                                     tradingEnabled: !root.form.tradingDisabled }) : null
        label: root.form ? root.form.submitLabel : ""
        isLogin: () => root.form.isLogin()
        canSubmit: () => root.form.canSubmit()
        onLogin: root.form.openLogin()
        onSubmit: root.form.onSubmit()
    }

    // Note markets, buying: the face values in a drop-down under the quantity field, over half the
    // screen wide and hung from the side the form stands on.
    property string layoutSide: "right"
    Connections {
        target: root.form
        ignoreUnknownSignals: true
        function onFaceValuesRequested() {
            const fieldBottom = quantityBox.height > 0 ? quantityBox.mapToItem(null, 0, quantityBox.height).y : 0
            root.showVOVozCouponValueSelectDialog(root.form.faceValues, (value) => root.form.chooseFaceValue(value),
                                                  root.layoutSide, fieldBottom + ScreenUtil.h(6), ScreenUtil.screenWidth * 0.53)
        }
    }

    // Opens the face values over a transparent barrier that a tap outside closes: a box 148 high,
    // `width` wide and `top` from the top of the screen, 16 from the left edge for side "left" and
    // 12 from the right edge otherwise. The picked value goes to onSelected.
    function showVOVozCouponValueSelectDialog(values, onSelected, side, top, width) {
        faceValuePanel.values = values
        faceValuePanel.selected = onSelected
        faceValuePanel.side = side
        faceValuePanel.boxTop = top
        faceValuePanel.boxWidth = width
        faceValuePanel.open()
    }

    Popup {
        id: faceValuePanel
        objectName: "faceValuePanel"
        property var values: []
        property var selected: null // the caller's callback
        property string side: "left"
        property real boxTop: 0
        property real boxWidth: 0
        parent: Overlay.overlay
        x: side === "left" ? ScreenUtil.w(16) : (parent ? parent.width : 0) - boxWidth - ScreenUtil.w(12)
        y: boxTop
        width: boxWidth
        height: ScreenUtil.h(148)
        padding: 0
        margins: 0
        modal: true
        dim: false
        closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
        background: Rectangle {
            color: AppTheme.colors.dialogBackground
            radius: ScreenUtil.r(3)
            border.width: 1
            border.color: Qt.rgba(0, 0, 0, 0.06) // the light shadow's edge
        }
        contentItem: Flickable {
            clip: true
            contentHeight: faceValueList.implicitHeight
            SelectVOVozCouponValueDialog {
                id: faceValueList
                width: parent.width
                values: faceValuePanel.values
                onPicked: (value) => {
                    const chosen = faceValuePanel.selected
                    faceValuePanel.close()
                    if (chosen)
                        chosen(value)
                }
            }
        }
    }
}
