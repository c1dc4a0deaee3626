import QtQuick
import App
import App.features.trade

// The K-line page's trade bar: the futures shortcut for a spot pair also traded as a contract, then
// the sell (close) and buy (open) buttons.
Rectangle {
    id: root
    objectName: "klineBottomBar"
    property KLineMainPageState pageState
    readonly property bool futuresGroup: pageState && pageState.isFutures
    color: AppTheme.colors.bgCommonPrimary
    implicitHeight: 72

    // The bar's shadow, cast upward over the page.
    BoxShadow {
        id: shadow
        objectName: "klineBottomBarShadow"
        z: -1
        anchors.fill: parent
        anchors.margins: -shadow.extent
        color: "#0D000000"
        blurRadius: 20
        offsetY: -5
    }

    Row {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 8
        Item {
            id: shortcut
            objectName: "klineFuturesShortcut"
            visible: root.pageState && root.pageState.showFuturesShortcut
            // 8 inside on each side, then 16 to the buttons (the row's 8 plus 8 here).
            width: visible ? shortcutColumn.implicitWidth + 2 * ScreenUtil.w(8) + 8 : 0
            height: parent.height
            Column {
                id: shortcutColumn
                x: ScreenUtil.w(8)
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2
                ThemedImage {
                    objectName: "klineFuturesShortcutIcon"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 15; height: 15
                    source: "assets/images/common/new_futures.svg"
                    // A drawn line icon: in the label's colour, so it shows on a dark bar too.
                    tint: AppTheme.colors.textTertiary
                }
                Text {
                    text: Lt.text("asset_tab_future")
                    font.family: AppTheme.fontFamily
                    font.pointSize: ScreenUtil.spFont(10)
                    color: "#FFA0A3A7"
                }
            }
            MouseArea { anchors.fill: parent; onClicked: root.pageState.openFutures() }
        }
        Repeater {
            model: [
                { name: "klineSell", side: "SELL", text: root.futuresGroup ? Lt.text("flutter_futures_close_position") : Lt.text("flutter_sell"),
                  fill: AppTheme.colors.negative },
                { name: "klineBuy", side: "BUY", text: root.futuresGroup ? Lt.text("flutter_futures_open_position") : Lt.text("flutter_buy"),
                  fill: AppTheme.colors.positive }
            ]
            delegate: Rectangle {
                required property var modelData
                objectName: modelData.name
                width: (root.width - 32 - shortcut.width - 8) / 2
                height: 40
                radius: 30
                color: modelData.fill
                Text {
                    anchors.centerIn: parent
                    width: parent.width - 16
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                    text: modelData.text
                    font.family: AppTheme.fontFamily
                    font.pointSize: ScreenUtil.pxFont(14)
                    font.weight: Font.Medium
                    color: AppTheme.colors.textOnButton
                }
                MouseArea { anchors.fill: parent; onClicked: root.pageState.trade(modelData.side) }
            }
        }
    }
}
