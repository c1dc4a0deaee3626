import QtQuick

// Builds its child the first time it is wanted and keeps it (with its state and scroll position)
// afterwards while keepAlive is true, or while the child itself asks to stay (a page's
// wantKeepAlive).
//   KeepAliveWrapper { wanted: tabs.currentIndex === 2; sourceComponent: Component { ... } }
Loader {
    id: root

    property bool keepAlive: true
    property bool wanted: true
    property bool everWanted: false

    objectName: "keepAliveWrapper"
    readonly property bool childWantsKeepAlive: root.item !== null && root.item.wantKeepAlive === true
    active: root.wanted || ((root.keepAlive || root.childWantsKeepAlive) && root.everWanted)
    onWantedChanged: if (root.wanted) root.everWanted = true
    Component.onCompleted: if (root.wanted) root.everWanted = true
}
