import QtQuick
import App

// The security centre's level box: "Security Level：<word>" and the description under it.
Rectangle {
    id: root

    property int level: 0
    property string levelText
    property string levelDescription
    property color levelColor: "#FF8F34"

    implicitWidth: 343
    implicitHeight: column.implicitHeight + 32
    radius: 12
    color: "transparent"
    border.width: 1
    border.color: AppTheme.colors.dividerPrimary

    Column {
        id: column
        x: 16
        y: 16
        width: parent.width - 32
        spacing: 8
        Row {
            StyledText {
                id: levelLabel
                objectName: "securityLevelLabel"
                text: Lt.text("ravu_security_level") + "："
                weight: "semiBold"
                pixelSize: 14
                color: AppTheme.colors.textPrimary
            }
            StyledText {
                objectName: "securityLevelWord"
                anchors.baseline: levelLabel.baseline
                text: root.levelText
                weight: "semiBold"
                pixelSize: 14
                color: root.levelColor
            }
        }
        StyledText {
            objectName: "securityLevelDescription"
            width: parent.width
            wrapMode: Text.Wrap
            text: root.levelDescription
            pixelSize: 12
            color: AppTheme.colors.textTertiary
        }
    }
}
