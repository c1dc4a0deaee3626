import QtQuick
import App

// The bottom panel of a poster sheet: "Share to", the close icon and a row of action cells.
Rectangle {
    id: root
    /// [{id, label, icon}]
    property var actions: []
    property real iconSize: 40
    property int labelSize: 12
    property bool compact: false
    property int cells: actions.length
    property real bottomSpace: 50
    /// Type in plain pixels (the invite sheets); else in design units that grow with the screen.
    property bool fixedType: false
    /// Space between the header row and the action cells.
    property real actionsGap: 0
    default property alias extra: extraColumn.data
    /// cell: the tapped slot (a share sheet anchors on it)
    signal action(string id, Item cell)
    signal closeRequested()

    objectName: "shareSheetPanel"
    width: parent ? parent.width - 32 : ScreenUtil.screenWidth - 32
    x: 16
    height: column.height + bottomSpace
    radius: 20
    color: AppTheme.colors.bgPopup

    // Only the upper corners are round: the panel stands on the bottom edge.
    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: root.radius; color: root.color }
    MouseArea { anchors.fill: parent }
    Column {
        id: column
        width: parent.width
        Item {
            width: parent.width
            height: 56
            StyledText {
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                text: Lt.text("invite_dialog_share_title")
                weight: "medium"
                pixelSize: root.fixedType ? 14 : ScreenUtil.sp(14)
                color: AppTheme.colors.textPrimary
            }
            CustomInkWell {
                objectName: "shareSheetClose"
                anchors.right: parent.right
                width: 56
                height: 56
                onTap: root.closeRequested()
                ThemedImage {
                    x: 16
                    y: 16
                    width: 24
                    height: 24
                    source: "assets/images/icon_close_dialog.svg"
                    tint: AppTheme.colors.textPrimary
                }
            }
        }
        Item { width: 1; height: root.actionsGap; visible: root.actionsGap > 0 }
        Row {
            width: parent.width
            Repeater {
                model: root.actions
                Item {
                    id: cell
                    required property var modelData
                    objectName: "shareAction_" + modelData.id
                    width: column.width / Math.max(1, root.cells)
                    height: 8 + root.iconSize + 8 + label.implicitHeight
                    ThemedImage {
                        id: icon
                        y: 8
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: root.iconSize
                        height: root.iconSize
                        source: modelData.icon
                    }
                    StyledText {
                        id: label
                        anchors.top: icon.bottom
                        anchors.topMargin: 8
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: modelData.label
                        pixelSize: root.fixedType ? root.labelSize : ScreenUtil.sp(root.labelSize)
                        color: root.compact ? AppTheme.colors.textSecondary : AppTheme.colors.textPrimary
                    }
                    CustomInkWell {
                        anchors.fill: parent
                        onTap: root.action(modelData.id, cell)
                    }
                }
            }
        }
        Column {
            id: extraColumn
            width: parent.width
        }
    }
}
