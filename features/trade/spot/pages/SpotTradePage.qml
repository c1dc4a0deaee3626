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

        SpotTradeBottomWidget {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: 8
            pageState: root.pageState
        }
    }
}
