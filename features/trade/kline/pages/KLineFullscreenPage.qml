import QtQuick
import App
import App.features.trade

// The landscape K-line page of one fixed symbol: the header row with its close button, the chart
// panel filling the rest. The back gesture does nothing here; the close button turns the screen.
Rectangle {
    id: root
    objectName: "kLineFullscreenPage"
    property string type: "1"
    property string symbol: "btc_usdt"
    readonly property alias pageState: ps
    signal closeRequested()
    color: AppTheme.colors.bgCommonPrimary
    focus: true

    KLineMainPageState {
        id: ps
        fullscreen: true
        type: root.type
        symbol: root.symbol
    }

    Component.onCompleted: if (visible) ps.onVisible()
    onVisibleChanged: visible ? ps.onVisible() : ps.onInvisible()
    Component.onDestruction: {
        ps.onInvisible()
        KlineOrientation.forcePortrait()
    }
    // Back is refused: only the close button leaves.
    Keys.onBackPressed: (event) => event.accepted = true
    Keys.onEscapePressed: (event) => event.accepted = true

    // Inside the safe area: clear of the status bar and the home indicator.
    Item {
        objectName: "klineFullscreenContent"
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        anchors.topMargin: ScreenUtil.statusBarHeight
        anchors.bottomMargin: ScreenUtil.bottomSafeInset

        Item {
            id: header
            width: parent.width
            height: ps.isFutures ? 68 : 48
            // The panel ends in its own 20 gap; the close icon follows it directly.
            MarketCurrentFullscreenHeaderWidget {
                anchors.left: parent.left
                anchors.right: closeButton.left
                anchors.verticalCenter: parent.verticalCenter
                height: parent.height
                pageState: ps
            }
            Item {
                id: closeButton
                objectName: "klineFullscreenClose"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: ScreenUtil.w(18); height: ScreenUtil.w(18)
                ThemedImage {
                    anchors.fill: parent
                    source: "assets/images/icon_close_dialog.svg"
                    tint: AppTheme.colors.iconClose
                }
                MouseArea { anchors.fill: parent; anchors.margins: -8; onClicked: root.closeRequested() }
            }
        }

        KChartMainWidget {
            anchors.top: header.bottom
            anchors.bottom: parent.bottom
            width: parent.width
            fillHeight: true
            showDepthTab: false
            showFullScreen: false
            pageState: ps
        }
    }
}
