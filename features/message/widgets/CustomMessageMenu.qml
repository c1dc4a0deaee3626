import QtQuick
import App

// A message's long-press menu: a panel at the bottom with a drag handle and one pill button per
// option, over a transparent area that closes it. A button closes the menu first, then runs its
// option ("picked").
Item {
    id: root

    /// [{"id", "label"}] in the kit's order.
    property var options: []
    property real bottomInset: ScreenUtil.bottomSafeInset
    signal dismissed()
    signal picked(string id)

    objectName: "customMessageMenu"

    MouseArea {
        objectName: "customMessageMenuOutside"
        anchors.fill: parent
        onClicked: root.dismissed()
    }
    Rectangle {
        id: panel
        objectName: "customMessageMenuPanel"
        anchors.bottom: parent.bottom
        width: parent.width
        // Handle 10 + 4 + 20, every button with its 16 below (the last one too), the safe inset, 16.
        height: 34 + column.implicitHeight + 16 + root.bottomInset + 16
        radius: 12
        color: AppTheme.colors.bgPopup
        MouseArea { anchors.fill: parent }
        // Only the top corners are round.
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: parent.radius
            color: parent.color
        }
        Rectangle {
            x: (parent.width - 36) / 2
            y: 10
            width: 36
            height: 4
            radius: 2
            color: AppTheme.colors.dividerPrimary
        }
        Column {
            id: column
            x: 16
            y: 34
            width: parent.width - 32
            spacing: 16
            Repeater {
                model: root.options
                delegate: Rectangle {
                    required property var modelData
                    objectName: "menuEntry_" + modelData.id
                    width: column.width
                    height: 48
                    radius: 24
                    color: AppTheme.colors.bgCommonSecondary
                    StyledText {
                        objectName: "menuEntryLabel"
                        anchors.centerIn: parent
                        text: modelData.label
                        pixelSize: 14
                        color: AppTheme.colors.textPrimary
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: {
                            const id = modelData.id
                            root.dismissed()
                            root.picked(id)
                        }
                    }
                }
            }
        }
    }
}
