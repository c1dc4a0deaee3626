import QtQuick

// Keeps the selected tab of a tab strip that scrolls sideways in view: when the selection moves (a tap,
// a swipe of the pages below, a route argument) or the strip is laid out again, the strip scrolls just
// enough to show the tab whole, with `margin` beside it. A strip the user flicked stays where it is
// until the selection or the layout changes.
//   TabStripFollower { flickable: strip; tab: tabs.count > page.tab ? tabs.itemAt(page.tab) : null }
QtObject {
    id: root

    property Flickable flickable: null
    property Item tab: null
    property real margin: 16

    // Anything that moves the tab within the strip or resizes the strip.
    readonly property var placement: [root.tab, root.tab ? root.tab.x : 0, root.tab ? root.tab.width : 0,
                                      root.flickable ? root.flickable.width : 0,
                                      root.flickable ? root.flickable.contentWidth : 0]
    onPlacementChanged: Qt.callLater(root.reveal)

    function reveal() { root.place(root.flickable, root.tab) }
    // Untyped arguments: Qt 6.4's compiled form of a null check on a typed value fails to build.
    function place(strip, tab) {
        if (!strip || !tab || strip.width <= 0)
            return
        const left = tab.mapToItem(strip.contentItem, 0, 0).x
        const right = left + tab.width
        const most = Math.max(0, strip.contentWidth - strip.width)
        let x = strip.contentX
        if (left - root.margin < x)
            x = left - root.margin
        else if (right + root.margin > x + strip.width)
            x = right + root.margin - strip.width
        strip.contentX = Math.max(0, Math.min(x, most))
    }
}
