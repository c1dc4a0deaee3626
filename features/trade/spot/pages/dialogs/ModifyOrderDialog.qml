import QtQuick
import App
import App.features.trade

// "Modify order": pair and side, the live latest price, the price and quantity inputs at the
// symbol's precisions, and "Confirm", which hands {orderId, price, quantity} to the host. The host
// closes the sheet after a successful request; a failed one leaves the entries as typed.
Rectangle {
    id: root
    property var order: ({})
    property bool isCurrentSymbol: false
    property string initCurrentMarketPrice: ""
    /// The trade page's state when isCurrentSymbol: its lastPrice follows the page's ticker.
    property QtObject tickerSource: null
    /// Whoever sends the change: modifyOrder(map).
    property QtObject host: null
    readonly property ModifyOrderDialogState state: dialogState

    objectName: "modifyOrderDialog"
    implicitHeight: column.implicitHeight + 52
    width: parent ? parent.width : 375
    color: AppTheme.colors.bgCommonPrimary
    radius: 10

    ModifyOrderDialogState {
        id: dialogState
        order: root.order
        isCurrentSymbol: root.isCurrentSymbol
        Component.onCompleted: {
            if (root.isCurrentSymbol)
                currentMarketPrice = root.initCurrentMarketPrice
            open()
        }
        Component.onDestruction: close()
    }
    Connections {
        target: root.isCurrentSymbol ? root.tickerSource : null
        ignoreUnknownSignals: true
        function onTickerChanged() {
            if (root.tickerSource.lastPrice && root.tickerSource.lastPrice !== "--")
                dialogState.currentMarketPrice = root.tickerSource.lastPrice
        }
    }

    component InputBox: Rectangle {
        id: box
        property alias text: input.text
        property string hint
        property string unit
        property int decimals: 8
        property string fieldName
        width: column.width
        height: 46
        radius: 3
        color: AppTheme.colors.inputBackground
        border.width: 1
        border.color: input.activeFocus ? AppTheme.colors.textPrimary : "transparent"
        TextInput {
            id: input
            objectName: box.fieldName
            anchors.left: parent.left
            anchors.right: unitText.left
            anchors.leftMargin: 16
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            clip: true
            color: AppTheme.colors.textPrimary
            font.pointSize: ScreenUtil.spFont(14)
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            validator: RegularExpressionValidator {
                regularExpression: new RegExp(box.decimals > 0 ? "^\\d*(\\.\\d{0," + box.decimals + "})?$" : "^\\d*$")
            }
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
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: box.unit
            color: AppTheme.colors.textPrimary
            font.pointSize: ScreenUtil.spFont(14)
        }
    }

    Column {
        id: column
        x: 16; y: 20
        width: parent.width - 32
        Item {
            width: parent.width
            height: 24
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: Lt.text("modify_order")
                color: AppTheme.colors.textPrimary
                font.pointSize: ScreenUtil.spFont(17)
                font.weight: Font.DemiBold
            }
            SafeSvgAsset {
                objectName: "modifyClose"
                anchors.right: parent.right
                width: 24; height: 24
                path: "assets/images/icon_close_dialog.svg"
                MouseArea { anchors.fill: parent; onClicked: Router.closeBottomSheet() }
            }
        }
        Item { width: 1; height: 20 }
        Row {
            spacing: 4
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
        Item { width: 1; height: 20 }
        Item {
            width: parent.width
            height: 20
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
        Item { width: 1; height: 8 }
        InputBox {
            id: priceBox
            fieldName: "modifyPrice"
            hint: Lt.text("order_price")
            unit: dialogState.quoteCurrency
            decimals: dialogState.pricePrecision
            text: dialogState.initialPrice
        }
        Item { width: 1; height: 8 }
        InputBox {
            id: quantityBox
            fieldName: "modifyQuantity"
            hint: Lt.text("count")
            unit: dialogState.baseCurrency
            decimals: dialogState.quantityPrecision
            text: dialogState.initialQuantity
        }
        Item { width: 1; height: 30 }
        Rectangle {
            objectName: "modifyConfirm"
            width: parent.width
            height: 44
            radius: 22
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
