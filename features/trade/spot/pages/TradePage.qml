import QtQuick
import App
import App.features.trade

// The trade tab's page: it keeps the spot symbol last read or picked and opens the symbol picker
// on it; a pick switches the spot trade page through the trade tab's symbol notifier.
Rectangle {
    id: root
    objectName: "tradePage"

    /// TradeController, registered by the tab shell.
    property QtObject controller: null

    color: AppTheme.colors.bgCommonPrimary
    Component.onCompleted: if (root.controller) root.controller.start()
    onControllerChanged: if (root.controller) root.controller.start()

    MainTradePage {
        anchors.fill: parent
        tradeController: root.controller
        symbolChangeController: root.controller ? root.controller.symbolChangeController : null
        onSymbolTap: if (root.controller) root.controller.openSymbolPicker()
    }
}
