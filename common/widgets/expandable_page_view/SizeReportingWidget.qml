import QtQuick

// Holds one page and reports its laid-out height after the frame in which it changed.
Item {
    id: root

    default property alias content: holder.data
    property real lastReported: -1

    signal sizeReported(real width, real height)

    function notifySize() {
        const h = holder.childrenRect.y + holder.childrenRect.height
        if (h !== root.lastReported) {
            root.lastReported = h
            root.sizeReported(root.width, h)
        }
    }

    objectName: "sizeReportingWidget"
    implicitHeight: holder.childrenRect.y + holder.childrenRect.height

    Item {
        id: holder
        width: parent.width
        height: childrenRect.height
        onHeightChanged: Qt.callLater(root.notifySize)
    }

    Component.onCompleted: Qt.callLater(root.notifySize)
}
