import QtQuick
import App
import App.features.finance

// A member tab's header: the past earnings of that kind of member, with its tip.
Item {
    id: root
    property string title
    property string earning
    property string earningValue
    signal tipTapped()
    height: 64
    DottedLabel {
        objectName: "financeMyTeamItemHeaderTitle"
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width / 2 - 16
        maximumLineCount: 2
        text: root.title
        color: AppTheme.colors.textSecondary
        onTapped: root.tipTapped()
    }
    Column {
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        Text { objectName: "financeMyTeamItemHeaderEarning"; anchors.right: parent.right; textFormat: Text.PlainText; text: root.earning; color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(14); font.weight: Font.Medium }
        Text { anchors.right: parent.right; textFormat: Text.PlainText; text: root.earningValue; color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.spFont(11) }
    }
}
