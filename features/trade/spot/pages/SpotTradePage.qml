import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import App

// The spot trade page: pair and last price, the order form, and the open orders below it.
Rectangle {
    id: root
    objectName: "spotTradePage"
    property SpotTradePageState pageState: SpotTradePageState {}
    /// Start the follows when shown (a test may start the state itself).
    property bool autoStart: true
    Component.onCompleted: if (autoStart && pageState) pageState.start("")
    Component.onDestruction: if (pageState) pageState.stop()
    readonly property var form: pageState ? pageState.form : null
    readonly property bool buying: form ? form.side === 0 : true
    color: AppTheme.colors.bgCommonPrimary

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            Text {
                objectName: "spotSymbol"
                text: root.form && root.form.baseCurrency ? (root.form.baseCurrency + "/" + root.form.quoteCurrency).toUpperCase() : ""
                font.pointSize: ScreenUtil.spFont(18)
                font.weight: Font.DemiBold
                color: AppTheme.colors.textPrimary
                // The pair opens the symbol picker; a spot pick switches this page.
                MouseArea {
                    objectName: "spotSymbolPicker"
                    anchors.fill: parent
                    onClicked: SelectMarketSymbolPicker.show(root.pageState ? root.pageState.symbol : "", false, false,
                                                             (symbol, isFuture) => { if (!isFuture && root.pageState) root.pageState.start(symbol) })
                }
            }
            Item { Layout.fillWidth: true }
            Text {
                objectName: "spotLastPrice"
                text: root.form ? root.form.lastPriceText : "--"
                font.pointSize: ScreenUtil.spFont(16)
                color: AppTheme.colors.positive
            }
        }

        SpotTradeLeftWidget {
            Layout.fillWidth: true
            form: root.form
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 8
            Text {
                text: Lt.text("current_ordering") + " (" + ordersView.count + ")"
                font.pointSize: ScreenUtil.spFont(14)
                font.weight: Font.DemiBold
                color: AppTheme.colors.textPrimary
            }
            Item { Layout.fillWidth: true }
            Text {
                objectName: "cancelAllOrders"
                text: Lt.text("spot_cancel_all")
                visible: ordersView.count > 0
                font.pointSize: ScreenUtil.spFont(12)
                color: AppTheme.colors.brand
                MouseArea { anchors.fill: parent; onClicked: root.pageState.cancelAll() }
            }
        }

        ListView {
            id: ordersView
            objectName: "openOrdersList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: root.pageState ? root.pageState.openOrders : []
            delegate: Item {
                objectName: "openOrderRow"
                width: ordersView.width
                height: 56
                required property var modelData
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 4
                    Text {
                        text: (modelData.side === "BUY" ? Lt.text("trade_side_buy") : Lt.text("trade_side_sell")) + "  " + String(modelData.symbol).toUpperCase().replace("_", "/")
                        font.pointSize: ScreenUtil.spFont(13)
                        color: modelData.side === "BUY" ? AppTheme.colors.positive : AppTheme.colors.negative
                    }
                    Text {
                        text: Lt.text("price") + " " + modelData.price + "   " + Lt.text("count") + " " + modelData.origQty
                        font.pointSize: ScreenUtil.spFont(11)
                        color: AppTheme.colors.textIconCommonSecondary
                    }
                }
                Rectangle {
                    objectName: "cancelOrder"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: 64; height: 26; radius: 13
                    color: AppTheme.colors.bgButtonGray
                    Text {
                        anchors.centerIn: parent
                        text: Lt.text("cancel")
                        font.pointSize: ScreenUtil.spFont(12)
                        color: AppTheme.colors.textPrimary
                    }
                    MouseArea { anchors.fill: parent; onClicked: root.pageState.cancelOrder(modelData.orderId) }
                }
            }
            Text {
                anchors.centerIn: parent
                visible: ordersView.count === 0
                text: Lt.text("no_data")
                font.pointSize: ScreenUtil.spFont(12)
                color: AppTheme.colors.textHintColor
            }
        }
    }
}
