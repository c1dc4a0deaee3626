import QtQuick
import App

// The level sheet: the current level, what the next one asks and the re-evaluation notice.
Rectangle {
    id: root
    property var sheet: ({})
    objectName: "financeVipGradleDialog"
    width: parent ? parent.width : 375
    height: column.height + ScreenUtil.h(24)
    color: AppTheme.colors.bgCommonPrimary
    radius: ScreenUtil.r(15)
    // Square at the bottom: only the top corners are rounded.
    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: parent.radius; color: parent.color }
    Column {
        id: column
        width: parent.width
        spacing: 12
        Item {
            width: parent.width
            height: 44
            ThemedImage { objectName: "financeVipGradleClose"; anchors.right: parent.right; anchors.rightMargin: 16; anchors.verticalCenter: parent.verticalCenter; width: ScreenUtil.w(20); height: ScreenUtil.h(20); source: "assets/images/icon_close_dialog.svg"; tint: AppTheme.colors.textPrimary; TapHandler { onTapped: Router.closeBottomSheet() } }
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 0.5; color: AppTheme.colors.dividerPrimary }
        }
        Text { objectName: "financeVipGradleTitle"; x: 16; width: parent.width - 32; textFormat: Text.PlainText; text: root.sheet.title || ""; color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(16); font.weight: Font.Medium }
        Rectangle {
            x: ScreenUtil.w(16)
            width: parent.width - 2 * x
            height: ScreenUtil.h(82)
            radius: ScreenUtil.r(4)
            color: Qt.rgba(AppTheme.colors.brand.r, AppTheme.colors.brand.g, AppTheme.colors.brand.b, 0.06)
            clip: true
            ThemedImage { anchors.fill: parent; source: AppTheme.isDarkMode ? "assets/images/finance/bg_user_pledge_detail_dark.png" : "assets/images/finance/bg_user_pledge_detail.png"; fit: "fill"; opacity: 0.8 }
            ThemedImage { x: ScreenUtil.w(24); anchors.verticalCenter: parent.verticalCenter; width: ScreenUtil.w(42); height: ScreenUtil.h(36); source: root.sheet.levelIcon || "" }
        }
        Repeater {
            model: [root.sheet.hintTitle || "", root.sheet.content1 || "", root.sheet.content2 || ""]
            Text { required property string modelData; required property int index; objectName: "financeVipGradleText_" + index; x: 16; width: column.width - 32; wrapMode: Text.Wrap; textFormat: Text.PlainText; text: modelData; color: index === 0 ? AppTheme.colors.textPrimary : AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.spFont(index === 0 ? 13 : 12) }
        }
        Rectangle {
            objectName: "financeVipGradleTips"
            visible: root.sheet.showTips === true
            x: 16
            width: parent.width - 32
            height: visible ? ScreenUtil.h(110) : 0
            radius: ScreenUtil.r(8)
            color: AppTheme.colors.bgCommonSecondary
            Text { x: 12; y: 10; width: parent.width - 24; wrapMode: Text.Wrap; maximumLineCount: 4; elide: Text.ElideRight; textFormat: Text.PlainText; text: root.sheet.tips || ""; color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(11) }
            Text { textFormat: Text.PlainText; objectName: "financeVipTips2"; x: 12; anchors.bottom: parent.bottom; anchors.bottomMargin: 8; width: parent.width - 24; wrapMode: Text.Wrap; text: Lt.text("finance_team_upgrade_standards_tips2"); color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.spFont(10) }
        }
    }
}
