import QtQuick
import App
import App.features.trade

// What every way to a market's chart opens: the upright page while the area is taller than wide, the
// landscape page otherwise. The symbol picked upright is the one shown after the next turn.
Item {
    id: root
    objectName: "klineOrientationPage"
    property var routeParameters: ({})
    // The drawer may move the page to the other market kind; the other orientation follows both.
    property string type: routeParameters && routeParameters.type ? String(routeParameters.type) : "1"
    property string symbol: routeParameters && routeParameters.symbol ? String(routeParameters.symbol) : "btc_usdt"
    readonly property bool landscape: width > height
    readonly property Item page: loader.item

    Loader {
        id: loader
        anchors.fill: parent
        focus: true
        sourceComponent: root.landscape ? landscapeC : portraitC
    }

    Component {
        id: portraitC
        KLineMainPage {
            type: root.type
            symbol: root.symbol
            onSymbolSwitched: (s, t) => {
                root.type = t
                root.symbol = s
            }
            onFullScreenRequested: KlineOrientation.forceLandscape(root)
        }
    }
    Component {
        id: landscapeC
        KLineFullscreenPage {
            type: root.type
            symbol: root.symbol
            onCloseRequested: KlineOrientation.forcePortraitUp(root)
        }
    }
}
