import QtQuick
import App

// The choice box of the futures unit settings: a 1w border, textPrimary when selected.
CustomInkWell {
    id: root

    default property alias boxContent: holder.data
    property bool selected: false

    objectName: "selectableContainerTx"
    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    Rectangle {
        objectName: "selectableContainerTxBox"
        anchors.fill: parent
        radius: ScreenUtil.w(12)
        color: "transparent"
        border.width: ScreenUtil.w(1)
        border.color: root.selected ? AppTheme.colors.textPrimary : AppTheme.colors.dividerColor

        Item {
            id: holder
            anchors.fill: parent
        }
    }
}
