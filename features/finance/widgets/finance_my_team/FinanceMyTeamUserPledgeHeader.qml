import QtQuick
import App
import App.features.finance

// The member a staking detail is about, as passed in: nickname, level badge and UID.
Rectangle {
    id: root
    property var user: ({})
    objectName: "financeMyTeamUserPledgeHeader"
    height: ScreenUtil.h(82)
    color: "transparent"
    clip: true
    // The light picture under the dark theme's light texts would leave the name unreadable.
    ThemedImage {
        objectName: "financeUserPledgeHeaderPicture"
        anchors.fill: parent
        source: AppTheme.isDarkMode ? "assets/images/finance/bg_user_pledge_detail_dark.png" : "assets/images/finance/bg_user_pledge_detail.png"
        fit: "fill"
    }
    // The rounded inner layer lines up with the sections below.
    Rectangle { id: inner; x: 16; width: parent.width - 32; height: parent.height; radius: 8; color: Qt.rgba(0x01 / 255, 0xBD / 255, 0x8D / 255, 0.04) }
    Row {
        x: inner.x + 16
        y: 20
        spacing: 6
        Text { objectName: "financeUserPledgeNickname"; textFormat: Text.PlainText; text: root.user.nickname || ""; color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(16); font.weight: Font.Bold }
        FinanceMyTeamLevelView { level: root.user.level }
    }
    Text { objectName: "financeUserPledgeUid"; x: inner.x + 16; y: 48; textFormat: Text.PlainText; text: root.user.uid || ""; color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.spFont(12) }
}
