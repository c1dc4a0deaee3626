import QtQuick
import App

// The bordered choice box of filter chips: a coloured border when selected, with a tick in the
// bottom-right corner unless hideCheckMark.
CustomInkWell {
    id: root

    default property alias boxContent: holder.data
    property bool selected: false
    property bool filled: false
    property bool hideCheckMark: false
    property var selectedColor: undefined
    property var unselectedColor: undefined
    property var fillColor: undefined
    property var radius: undefined

    readonly property color markColor: root.selectedColor !== undefined ? root.selectedColor : AppTheme.colors.themeNormal
    readonly property color fallback: AppTheme.colors.inputBgDisabled

    objectName: "selectableContainer"
    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    Rectangle {
        id: box
        objectName: "selectableContainerBox"
        anchors.fill: parent
        radius: root.radius !== undefined ? root.radius : ScreenUtil.w(4)
        clip: true
        border.width: 0.5
        color: root.selected
               ? (root.filled ? (root.fillColor !== undefined ? root.fillColor : root.fallback) : "transparent")
               : (root.filled ? (root.fillColor !== undefined ? root.fillColor : root.fallback)
                              : (root.unselectedColor !== undefined ? root.unselectedColor : root.fallback))
        border.color: root.selected ? root.markColor
                      : (root.filled && root.fillColor !== undefined ? root.fillColor : root.fallback)

        Item {
            id: holder
            anchors.fill: parent
        }

        ThemedImage {
            objectName: "selectableContainerCheck"
            visible: root.selected && !root.hideCheckMark
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            width: ScreenUtil.w(14)
            height: ScreenUtil.w(14)
            source: "assets/images/common/ic_selected_rb.svg"
            tint: root.markColor
        }
    }
}
