import QtQuick
import App
import App.features.finance

// One member card: who the member is and four figures; the two stake values open further pages.
Item {
    id: root
    // The member's card texts, made from the member record by the list.
    property var member: ({})
    signal edit()
    signal stakeDetail()
    signal teamStaking()
    implicitHeight: box.height + 12
    component Figure: Item {
        id: fig
        property string label
        property string value
        property string subValue
        property bool arrow: false
        property string valueName
        signal tapped()
        height: Math.max(labelText.height, values.height)
        Text { id: labelText; width: fig.width / 2; wrapMode: Text.Wrap; maximumLineCount: 2; textFormat: Text.PlainText; text: fig.label; color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.spFont(12) }
        Row {
            anchors.right: parent.right
            Column {
                id: values
                Text { objectName: fig.valueName; anchors.right: parent.right; textFormat: Text.PlainText; text: fig.value; color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(12) }
                Text { visible: fig.subValue !== ""; anchors.right: parent.right; textFormat: Text.PlainText; text: fig.subValue; color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.spFont(11) }
            }
            ThemedImage { visible: fig.arrow; width: 16; height: 16; source: "assets/images/icon_arrow_right.svg"; tint: AppTheme.colors.textSecondary }
            TapHandler { enabled: fig.arrow; onTapped: fig.tapped() }
        }
    }

    Rectangle {
        id: box
        x: 16
        y: 6
        width: root.width - 32
        height: column.height + 24
        radius: 8
        color: AppTheme.colors.bgCommonSecondary
        Column {
            id: column
            x: 12
            y: 12
            width: parent.width - 24
            spacing: 10
            Item {
                width: parent.width
                height: 40
                FinanceTeamAvatar { id: avatar; url: root.member.avatar || "" }
                Row {
                    x: avatar.width + 8
                    y: 0
                    spacing: 4
                    Text { objectName: "financeMyTeamItemName"; width: Math.min(implicitWidth, column.width - avatar.width - 60); elide: Text.ElideRight; textFormat: Text.PlainText; text: root.member.name || ""; color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(14); font.weight: Font.Medium }
                    FinanceMyTeamLevelView { level: root.member.level }
                    ThemedImage { objectName: "financeMyTeamItemEdit"; width: 16; height: 16; y: 2; source: "assets/images/account/ic_edit_info.svg"; tint: AppTheme.colors.textSecondary; TapHandler { onTapped: root.edit() } }
                }
                Text { objectName: "financeMyTeamItemUid"; x: avatar.width + 8; y: 24; textFormat: Text.PlainText; text: root.member.uid || ""; color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.spFont(11) }
                Text { anchors.right: parent.right; y: 24; width: parent.width / 2 - 10; horizontalAlignment: Text.AlignRight; wrapMode: Text.Wrap; maximumLineCount: 2; elide: Text.ElideRight; textFormat: Text.PlainText; text: root.member.registerTime || ""; color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.spFont(10) }
            }
            Figure { width: column.width; label: Lt.text("team_size"); value: root.member.teamSize || "0"; valueName: "financeMyTeamItemTeamSize" }
            Figure { width: column.width; label: Lt.text("finance_bill_type_pledge"); value: root.member.earning || ""; subValue: root.member.earningValue || ""; valueName: "financeMyTeamItemEarning" }
            Figure { width: column.width; objectName: "financeMyTeamItemStake"; label: Lt.text("finance_personal_pledge_value"); value: root.member.stakeValue || ""; arrow: true; valueName: "financeMyTeamItemStakeValue"; onTapped: root.stakeDetail() }
            Figure { width: column.width; objectName: "financeMyTeamItemTeamStake"; label: Lt.text("finance_team_pledge_value"); value: root.member.teamStakeValue || ""; arrow: true; valueName: "financeMyTeamItemTeamStakeValue"; onTapped: root.teamStaking() }
        }
    }
}
