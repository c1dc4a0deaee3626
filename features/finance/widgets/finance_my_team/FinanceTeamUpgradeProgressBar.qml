import QtQuick
import App

// The quota bar: staked value against the next level's requirement, its label under it.
Item {
    id: root
    property real fraction: 0
    property string label: ""
    objectName: "financeTeamUpgradeProgressBar"
    width: 150
    height: 7 + 6 + text.implicitHeight
    Rectangle {
        id: track
        width: 150
        height: 7
        radius: 3.5
        color: AppTheme.colors.bgCommonSecondary
        Rectangle {
            objectName: "financeTeamQuotaFill"
            width: parent.width * Math.max(0, Math.min(1, root.fraction))
            height: parent.height
            radius: 3.5
            color: AppTheme.colors.brand
        }
    }
    Text {
        id: text
        objectName: "financeTeamQuotaLabel"
        y: track.height + 6
        textFormat: Text.PlainText
        text: root.label
        color: AppTheme.colors.textSecondary
        font.pointSize: ScreenUtil.spFont(11)
    }
}
