import QtQuick
import App
import App.features.finance

// The team header: level badge, upgrade criteria (referral icons and member chip) and the quota bar.
Column {
    id: root
    property var header: ({})
    // The level record (empty before it came): the badge's icon and its level sheet.
    property var levelModel: undefined
    signal iconsTapped()
    signal memberTap()
    objectName: "financeMyTeamHeader"
    spacing: 14
    topPadding: 8
    bottomPadding: 16

    Row {
        spacing: 6
        Text { anchors.verticalCenter: parent.verticalCenter; text: Lt.text("finance_my_level"); color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(16); font.weight: Font.Bold }
        FinanceMyTeamLevelView {
            objectName: "financeMyTeamHeaderLevel"
            width: ScreenUtil.w(30)
            height: ScreenUtil.h(24)
            levelModel: root.levelModel
        }
    }
    Row {
        spacing: 8
        height: 24
        Text { anchors.verticalCenter: parent.verticalCenter; textFormat: Text.PlainText; text: Lt.text("finance_upgrade_requirements") + ":"; color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.spFont(12) }
        Row {
            objectName: "financeMyTeamPersons"
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            Repeater {
                model: root.header.persons || []
                ThemedImage {
                    required property bool modelData
                    required property int index
                    objectName: "financeMyTeamPerson_" + index + (modelData ? "_sel" : "")
                    width: ScreenUtil.w(14)
                    height: ScreenUtil.h(14)
                    source: modelData ? "assets/images/finance/ic_finance_level_person_sel.svg" : "assets/images/finance/ic_finance_level_person.svg"
                    tint: modelData ? AppTheme.colors.brand : AppTheme.colors.textTertiary
                }
            }
            TapHandler { enabled: root.levelModel !== undefined && root.levelModel !== null; onTapped: root.iconsTapped() }
        }
        Rectangle {
            objectName: "financeMyTeamMemberChip"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(ScreenUtil.w(125), chipText.implicitWidth + 16)
            height: 22
            radius: 11
            color: AppTheme.colors.bgCommonSecondary
            Text { id: chipText; anchors.centerIn: parent; width: parent.width - 16; horizontalAlignment: Text.AlignHCenter; elide: Text.ElideRight; textFormat: Text.PlainText; text: root.header.chip || ""; color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(11) }
            TapHandler { onTapped: root.memberTap() }
        }
    }
    Row {
        spacing: 8
        Text { textFormat: Text.PlainText; text: Lt.text("finance_team_quota") + ":"; color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.spFont(12) }
        FinanceTeamUpgradeProgressBar {
            y: 4
            fraction: root.header.quotaFraction || 0
            label: root.header.quotaLabel || ""
        }
    }
}
