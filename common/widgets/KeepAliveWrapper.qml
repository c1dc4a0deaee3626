import QtQuick

// Builds its child the first time it is wanted and keeps it (with its state and scroll position)
// afterwards while keepAlive is true.
//   KeepAliveWrapper { wanted: tabs.currentIndex === 2; sourceComponent: Component { ... } }
Loader {
    id: root

    property bool keepAlive: true
    property bool wanted: true
    property bool everWanted: false

    objectName: "keepAliveWrapper"
    active: root.wanted || (root.keepAlive && root.everWanted)
    onWantedChanged: if (root.wanted) root.everWanted = true
    Component.onCompleted: if (root.wanted) root.everWanted = true
}
