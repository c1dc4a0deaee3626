import QtQuick
import App.features.trade

// Shows its child unchanged and reports the child's size after the frame in which it changed;
// the first size is reported once, then only changes.
Item {
    id: root

    default property alias child: holder.data
    readonly property size lastSize: holder.lastSize

    signal change(size size)

    objectName: "measureSize"
    implicitWidth: holder.implicitWidth
    implicitHeight: holder.implicitHeight

    MeasureSizeRenderObject {
        id: holder
        width: implicitWidth
        height: implicitHeight
        onChange: (s) => root.change(s)
    }
}
