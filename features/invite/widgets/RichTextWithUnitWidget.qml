import QtQuick
import App

// A label over an amount, optionally followed by the reward token's unit in a smaller run.
Column {
    id: root
    property string label
    property string value
    property bool showUnit: false

    spacing: 8

    StyledText {
        objectName: "unitLabel"
        text: root.label
        // A long label takes a second line rather than losing its end.
        width: Math.min(implicitWidth, root.width > 0 ? root.width : implicitWidth)
        wrapMode: Text.Wrap
        pixelSize: 12
        color: AppTheme.colors.textSecondary
    }
    Row {
        spacing: 0
        StyledText {
            objectName: "unitValue"
            text: root.value
            weight: "medium"
            pixelSize: 14
            color: AppTheme.colors.textPrimary
        }
        StyledText {
            visible: root.showUnit
            anchors.baseline: parent.children[0].baseline
            text: " ROZIVU"
            pixelSize: 12
            color: AppTheme.colors.textSecondary
        }
    }
}
