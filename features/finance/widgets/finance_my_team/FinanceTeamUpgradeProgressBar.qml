import QtQuick
import App

// The quota bar: staked value against the next level's requirement, its label under it.
Item {
    id: root
    property real fraction: 0
    property string label: ""
    objectName: "financeTeamUpgradeProgressBar"
    width: ScreenUtil.w(150)
    height: track.height + ScreenUtil.h(6) + text.implicitHeight
    Rectangle {
        id: track
        width: root.width
        height: ScreenUtil.h(7)
        radius: height / 2
        color: AppTheme.colors.bgCommonSecondary
        Rectangle {
            objectName: "financeTeamQuotaFill"
            width: parent.width * Math.max(0, Math.min(1, root.fraction))
            height: parent.height
            radius: height / 2
            color: AppTheme.colors.brand
        }
    }
    Text {
        id: text
        objectName: "financeTeamQuotaLabel"
        y: track.height + ScreenUtil.h(6)
        textFormat: Text.PlainText
        text: root.label
        color: AppTheme.colors.textSecondary
        font.pointSize: ScreenUtil.spFont(11)
    }
}
