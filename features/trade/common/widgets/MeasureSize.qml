import QtQuick

// Shows its child unchanged and reports the child's size after the frame in which it changed;
// the first size is reported once, then only changes.
Item {
    id: root

    default property alias child: holder.data
    property size lastSize: Qt.size(-1, -1)

    signal change(size size)

    objectName: "measureSize"
    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    Item { id: holder; width: childrenRect.width; height: childrenRect.height }

    function check() {
        const s = Qt.size(holder.childrenRect.width, holder.childrenRect.height)
        if (s.width === root.lastSize.width && s.height === root.lastSize.height)
            return
        root.lastSize = s
        root.change(s)
    }
    Connections {
        target: holder
        function onChildrenRectChanged() { Qt.callLater(root.check) }
    }
    Component.onCompleted: Qt.callLater(root.check)
}
