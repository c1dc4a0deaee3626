import QtQuick
import App
import App.features.finance

// "/finance/myteam/staking/list": a member's team split into current, cumulative and non-staking users.
BasePage {
    id: root
    readonly property var ctrl: root.safeController
    objectName: "financeMyTeamStakingDetailPage"
    controllerType: "FinanceMyTeamStakingDetailLogic"

    appBar: Component { CommonAppBar { title: Lt.text("my_team") } }

    Item {
        id: tabs
        width: parent.width
        height: ScreenUtil.h(40)
        // Centred while the titles fit, scrollable when they do not.
        Flickable {
            id: tabFlick
            anchors.fill: parent
            contentWidth: Math.max(width, tabRow.width + 32)
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            clip: true
        TabStripFollower {
            flickable: tabFlick
            tab: root.ctrl && titles.count > root.ctrl.tabIndex ? titles.itemAt(root.ctrl.tabIndex) : null
        }
        Row {
            id: tabRow
            x: Math.max(16, (tabFlick.width - width) / 2)
            height: tabs.height
            spacing: 20
            Repeater {
                id: titles
                model: root.ctrl ? root.ctrl.tabs : []
                Item {
                    required property string modelData
                    required property int index
                    readonly property bool selected: root.ctrl && root.ctrl.tabIndex === index
                    objectName: "financeMyTeamStakingTab_" + index
                    width: label.implicitWidth
                    height: tabs.height
                    Text { id: label; objectName: "financeMyTeamStakingTabText_" + parent.index; anchors.centerIn: parent; textFormat: Text.PlainText; text: parent.modelData; color: parent.selected ? AppTheme.colors.textPrimary : AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.spFont(13) }
                    Rectangle { visible: parent.selected; anchors.bottom: parent.bottom; width: parent.width; height: 2; color: AppTheme.colors.textPrimary }
                    TapHandler { onTapped: root.ctrl.tabIndex = parent.index }
                }
            }
        }
        }
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 0.5; color: AppTheme.colors.dividerPrimary }
    }

    Item {
        anchors.top: tabs.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        Repeater {
            model: 3
            Loader {
                id: tab
                required property int index
                readonly property bool shown: root.ctrl && root.ctrl.tabIndex === index
                property bool everShown: false
                onShownChanged: if (shown) everShown = true
                Component.onCompleted: if (shown) everShown = true
                anchors.fill: parent
                visible: shown
                active: everShown
                sourceComponent: FinanceMyTeamStakingListPage { type: tab.index + 1 }
            }
        }
    }
}
