import QtQuick
import App
import App.features.ai

// The Team tab's closing cards: the user overview (registered, depositors, active) and the member
// level distribution, one row per level with its badge, count and share bar.
Column {
    id: root

    property var ctrl: null
    readonly property var counts: ctrl ? (ctrl.revision, ctrl.userOverview()) : ({})
    readonly property var levels: ctrl ? (ctrl.revision, ctrl.vipRows()) : []

    width: parent ? parent.width : 0
    spacing: ScreenUtil.w(12)

    Rectangle {
        objectName: "aiIncomeUserOverview"
        width: root.width
        height: users.height + ScreenUtil.w(24)
        radius: ScreenUtil.w(8)
        color: "transparent"
        border.width: 1
        border.color: AppTheme.colors.borderDefault
        Column {
            id: users
            x: ScreenUtil.w(12)
            y: ScreenUtil.w(12)
            width: parent.width - ScreenUtil.w(24)
            spacing: ScreenUtil.w(10)
            AiLabelText { text: Lt.text("team_daily_user_overview"); size: 15; bold: true }
            Repeater {
                model: [
                    { "icon": "icon_ai_team_daily_2", "label": Lt.text("vevoz_revenue_analysis_registered_users"), "value": root.counts.registered || "--" },
                    { "icon": "icon_ai_team_daily_1", "label": Lt.text("vevoz_deposit_users"), "value": root.counts.depositors || "--" },
                    { "icon": "icon_ai_team_daily_3", "label": Lt.text("vevoz_revenue_analysis_active_users"), "value": root.counts.active || "--" }
                ]
                Item {
                    required property var modelData
                    width: users.width
                    height: ScreenUtil.w(22)
                    ThemedImage { anchors.verticalCenter: parent.verticalCenter; width: ScreenUtil.w(18); height: width; source: "assets/image/svg/" + parent.modelData.icon + ".svg"; tint: AppTheme.colors.textSecondary }
                    AiLabelText { x: ScreenUtil.w(26); width: parent.width * 0.6; anchors.verticalCenter: parent.verticalCenter; text: parent.modelData.label; size: 13; look: "secondary"; elide: Text.ElideRight; wrapMode: Text.NoWrap }
                    AiLabelText { anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; text: parent.modelData.value; size: 13; bold: true; wrapMode: Text.NoWrap }
                }
            }
        }
    }

    Rectangle {
        objectName: "aiIncomeVipDistribution"
        width: root.width
        height: vip.height + ScreenUtil.w(24)
        radius: ScreenUtil.w(8)
        color: AppTheme.colors.bg3
        Column {
            id: vip
            x: ScreenUtil.w(12)
            y: ScreenUtil.w(12)
            width: parent.width - ScreenUtil.w(24)
            spacing: ScreenUtil.w(10)
            AiLabelText { text: Lt.text("team_daily_member_level_distribution"); size: 15; bold: true }
            Repeater {
                model: root.levels
                Item {
                    id: levelRow
                    required property var modelData
                    width: vip.width
                    height: ScreenUtil.w(22)
                    Row {
                        width: ScreenUtil.w(110)
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: ScreenUtil.w(6)
                        Image {
                            width: ScreenUtil.w(42); height: ScreenUtil.w(15)
                            anchors.verticalCenter: parent.verticalCenter
                            source: "qrc:/assets/images/my_team/vip_intro_" + levelRow.modelData.level + (levelRow.modelData.level <= 6 && !AppTheme.isDarkMode ? "_light" : "") + ".svg"
                            sourceSize: Qt.size(width * 2, height * 2)
                        }
                        ExImage { objectName: "aiIncomeLevelMembers"; anchors.verticalCenter: parent.verticalCenter; name: "icon_ai_team_daily_4" }
                        AiLabelText { anchors.verticalCenter: parent.verticalCenter; text: levelRow.modelData.count; size: 12; look: "secondary"; wrapMode: Text.NoWrap }
                    }
                    // The bar's full length is the screen less 212; its box the screen less 252, which cuts a longer bar.
                    Item {
                        objectName: "aiIncomeLevelBarBox" + levelRow.modelData.level
                        x: ScreenUtil.w(110)
                        width: Math.max(0, ScreenUtil.screenWidth - 252)
                        height: parent.height
                        clip: true
                        Rectangle {
                            objectName: "aiIncomeLevelBar" + levelRow.modelData.level
                            height: parent.height
                            radius: height / 2
                            width: Math.max(0, levelRow.modelData.rate) / 100 * Math.max(0, ScreenUtil.screenWidth - 212)
                            color: AppTheme.colors.paletteTeal
                        }
                    }
                    AiLabelText { anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; text: levelRow.modelData.rateText; size: 12; wrapMode: Text.NoWrap }
                }
            }
        }
    }
}
