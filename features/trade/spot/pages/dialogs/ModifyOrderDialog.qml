import QtQuick
import App
import App.features.trade

// "Modify order": pair and side, the live latest price, the price and quantity inputs at the
// symbol's precisions, and "Confirm", which hands {orderId, price, quantity} to the host. The host
// closes the sheet after a successful request; a failed one leaves the entries as typed.
Rectangle {
    id: root
    property var order: ({})
    /// The order's price and quantity (its price and origQty) as the opener hands them.
    property string price: ""
    property string quantity: ""
    property bool isCurrentSymbol: false
    property string initCurrentMarketPrice: ""
    /// The trade page's ticker notifier: it gives the latest price while isCurrentSymbol.
    property QtObject tickersChangeController: null
    /// Whoever sends the change: modifyOrder(map).
    property QtObject host: null
    readonly property ModifyOrderDialogState state: dialogState
    // Handed in by the sheet it is opened in.
    property bool enableDrag: true
    property bool isScrollControlled: true
    property color backgroundColor: "transparent"

    objectName: "modifyOrderDialog"
    // The content rises above the keyboard.
    property real keyboardInset: Qt.inputMethod.visible ? Qt.inputMethod.keyboardRectangle.height : 0
    Behavior on keyboardInset { NumberAnimation { duration: 50 } }
    implicitHeight: column.implicitHeight + ScreenUtil.h(20) + ScreenUtil.h(32) + root.keyboardInset
    width: parent ? parent.width : 375
    color: AppTheme.colors.bgCommonPrimary
    radius: ScreenUtil.r(10)

    // Squares off the lower corners: only the top ones are rounded.
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: parent.radius
        color: parent.color
    }

    ModifyOrderDialogState {
        id: dialogState
        order: root.order
        price: root.price
        quantity: root.quantity
        isCurrentSymbol: root.isCurrentSymbol
        tickersChangeController: root.tickersChangeController
        Component.onCompleted: {
            if (root.isCurrentSymbol)
                currentMarketPrice = root.initCurrentMarketPrice
            open()
        }
        Component.onDestruction: close()
    }

    component InputBox: Rectangle {
        id: box
        property alias text: input.text
        property string hint
        property string unit
        property int decimals: 8
        property string fieldName
        width: column.width
        height: ScreenUtil.h(46)
        radius: ScreenUtil.r(3)
        color: AppTheme.colors.inputBackground
        border.width: 1
        border.color: input.activeFocus ? AppTheme.colors.textPrimary : "transparent"
        TextInput {
            id: input
            objectName: box.fieldName
            anchors.left: parent.left
            anchors.right: unitText.left
            anchors.leftMargin: ScreenUtil.w(16)
            anchors.rightMargin: ScreenUtil.w(8)
            anchors.verticalCenter: parent.verticalCenter
            clip: true
            color: AppTheme.colors.textPrimary
            font.pointSize: ScreenUtil.spFont(14)
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            validator: NumberTextInputFormatter { decimalDigits: box.decimals }
            Text {
                visible: input.text.length === 0
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: box.hint
                color: AppTheme.colors.textTertiary
                font.pointSize: ScreenUtil.spFont(14)
            }
        }
        Text {
            id: unitText
            anchors.right: parent.right
            anchors.rightMargin: ScreenUtil.w(16)
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: box.unit
            color: AppTheme.colors.textPrimary
            font.pointSize: ScreenUtil.spFont(14)
        }
    }

    Column {
        id: column
        x: ScreenUtil.w(16); y: ScreenUtil.h(20)
        width: parent.width - 2 * ScreenUtil.w(16)
        Item {
            width: parent.width
            height: ScreenUtil.h(24)
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: Lt.text("modify_order")
                color: AppTheme.colors.textPrimary
                font.pointSize: ScreenUtil.pxFont(17)
                font.weight: Font.DemiBold
            }
            SafeSvgAsset {
                objectName: "modifyClose"
                anchors.right: parent.right
                width: ScreenUtil.w(24); height: ScreenUtil.w(24)
                path: "assets/images/icon_close_dialog.svg"
                MouseArea { anchors.fill: parent; onClicked: Router.closeBottomSheet() }
            }
        }
        Item { width: 1; height: ScreenUtil.h(20) }
        Row {
            spacing: ScreenUtil.w(4)
            Text {
                objectName: "modifyPair"
                textFormat: Text.PlainText
                text: dialogState.displayName
                color: AppTheme.colors.textPrimary
                font.pointSize: ScreenUtil.spFont(14)
                font.weight: Font.Medium
            }
            Text {
                objectName: "modifySide"
                textFormat: Text.PlainText
                text: dialogState.isBuy ? Lt.text("trade_side_buy") : Lt.text("trade_side_sell")
                color: dialogState.isBuy ? AppTheme.colors.positive : AppTheme.colors.negative
                font.pointSize: ScreenUtil.spFont(14)
            }
        }
        Item { width: 1; height: ScreenUtil.h(20) }
        Item {
            width: parent.width
            height: ScreenUtil.h(20)
            Text {
                text: Lt.text("last_price")
                color: AppTheme.colors.textSecondary
                font.pointSize: ScreenUtil.spFont(13)
            }
            Text {
                objectName: "modifyLatestPrice"
                anchors.right: parent.right
                textFormat: Text.PlainText
                text: dialogState.latestPriceText
                color: AppTheme.colors.textPrimary
                font.pointSize: ScreenUtil.spFont(13)
            }
        }
        Item { width: 1; height: ScreenUtil.h(8) }
        InputBox {
            id: priceBox
            fieldName: "modifyPrice"
            hint: Lt.text("order_price")
            unit: dialogState.quoteCurrency
            decimals: dialogState.pricePrecision
            text: dialogState.initialPrice
        }
        Item { width: 1; height: ScreenUtil.h(8) }
        InputBox {
            id: quantityBox
            fieldName: "modifyQuantity"
            hint: Lt.text("count")
            unit: dialogState.baseCurrency
            decimals: dialogState.quantityPrecision
            text: dialogState.initialQuantity
        }
        Item { width: 1; height: ScreenUtil.h(30) }
        Rectangle {
            objectName: "modifyConfirm"
            width: parent.width
            height: ScreenUtil.h(44)
            radius: ScreenUtil.r(22)
            color: AppTheme.colors.btnPrimary
            Text {
                anchors.centerIn: parent
                text: Lt.text("confirm")
                color: AppTheme.colors.textOnBtn
                font.pointSize: ScreenUtil.spFont(16)
                font.weight: Font.Medium
            }
            MouseArea {
                anchors.fill: parent
                onClicked: if (root.host) root.host.modifyOrder(dialogState.confirmation(priceBox.text, quantityBox.text))
            }
        }
    }
}
