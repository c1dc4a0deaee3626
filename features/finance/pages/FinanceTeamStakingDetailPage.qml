import QtQuick
import App
import App.features.finance

// "/finance/team/staking/list": the team's staking orders in two groups of status lists, one filter for all.
BasePage {
    id: root
    readonly property var ctrl: root.safeController
    objectName: "financeTeamStakingDetailPage"
    controllerType: "FinanceTeamStakingDetailLogic"

    appBar: Component { CommonAppBar { title: Lt.text("finance_team_pledge_detail") } }

    Rectangle {
        id: bar
        width: parent.width
        height: 40
        color: AppTheme.colors.bgCommonPrimary
        // The titles scroll sideways when they outgrow the row.
        Flickable {
            objectName: "financeTeamStakingGroupStrip"
            anchors.left: parent.left
            anchors.right: filterIcon.left
            height: parent.height
            contentWidth: groupRow.width + 16
            contentHeight: height
            interactive: contentWidth > width
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            Row {
                id: groupRow
                x: 16
                height: parent.height
                spacing: 24
                Repeater {
                    model: root.ctrl ? root.ctrl.stateTitles : []
                    Item {
                        required property string modelData
                        required property int index
                        readonly property bool selected: root.ctrl && root.ctrl.tabIndex === index
                        objectName: "financeTeamStakingGroupTab_" + index
                        width: label.implicitWidth
                        height: bar.height
                        Text { id: label; anchors.centerIn: parent; textFormat: Text.PlainText; text: parent.modelData; color: parent.selected ? AppTheme.colors.textPrimary : AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.spFont(14); font.weight: parent.selected ? Font.Medium : Font.Normal }
                        Rectangle { visible: parent.selected; anchors.bottom: parent.bottom; width: parent.width; height: 2; radius: 1; color: AppTheme.colors.textPrimary }
                        TapHandler { onTapped: root.ctrl.tabIndex = parent.index }
                    }
                }
            }
        }
        ThemedImage {
            id: filterIcon
            objectName: "financeTeamStakingFilter"
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            width: 18
            height: 18
            source: "assets/images/finance/ic_finance_order_filter.svg"
            tint: AppTheme.colors.textPrimary
            TapHandler { onTapped: root.ctrl.showFilter() }
        }
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 0.5; color: AppTheme.colors.dividerPrimary }
    }

    Item {
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        Repeater {
            model: root.ctrl ? root.ctrl.stateTitles : []
            FinanceTeamStakingItemPage {
                required property int index
                anchors.fill: parent
                visible: root.ctrl && root.ctrl.tabIndex === index
                finished: index === 1
                tag: root.ctrl.stateTitles[index]
            }
        }
    }
}
