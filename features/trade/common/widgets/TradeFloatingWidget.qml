import QtQuick
import App

// The trade page body with the order-amount hint bar pinned to its bottom edge: the futures hint
// on USDT-margined pages ("uType"), the spot minimum-amount hint everywhere else, each shown
// while its own flag is set. The hint components and their flags come from the trade pages.
Item {
    id: root

    default property alias body: holder.data
    property string marketType: "spot"
    property Component spotHint: null
    property bool spotHintShown: false
    property Component futuresHint: null
    property bool futuresHintShown: false
    readonly property bool futures: root.marketType === "uType"
    readonly property bool hintShown: root.futures ? root.futuresHintShown : root.spotHintShown

    objectName: "tradeFloatingWidget"

    Item { id: holder; anchors.fill: parent }

    Loader {
        objectName: "tradeFloatingHint"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: ScreenUtil.w(40)
        active: root.hintShown
        visible: active
        sourceComponent: root.futures ? root.futuresHint : root.spotHint
    }
}
