import QtQuick
import App
import App.features.finance

// "/finance/myTeam": the team's level and upgrade criteria over the members and order-data tabs.
// The background fades as the content scrolls.
BasePage {
    id: root
    readonly property var ctrl: root.safeController
    objectName: "financeMyTeamPage"
    controllerType: "FinanceMyTeamLogic"
    controllerTag: "myTeam"

    FinanceTeamAssetToolbarImage {
        objectName: "financeMyTeamBackground"
        width: parent.width
        opacity: root.ctrl ? root.ctrl.toolbarOpacity : 1
        visible: opacity > 0
    }

    CommonAppBar {
        id: bar
        width: parent.width
        title: Lt.text("my_team")
        action: Component {
            ThemedImage {
                objectName: "financeMyTeamSearch"
                width: 20
                height: 20
                source: "assets/images/icon_search.svg"
                tint: AppTheme.colors.textPrimary
                TapHandler { onTapped: if (root.ctrl) root.ctrl.openMemberList() }
            }
        }
    }

    Flickable {
        id: flick
        objectName: "financeMyTeamScroll"
        // In front of the app bar, from 40 below the status bar.
        anchors.top: parent.top
        anchors.topMargin: bar.statusBarHeight + ScreenUtil.h(40)
        anchors.bottom: parent.bottom
        width: parent.width
        contentHeight: content.height
        // No pull-to-refresh here: the figures load when the page opens.
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        onContentYChanged: if (root.ctrl) root.ctrl.onScroll(Math.max(0, contentY))

        Column {
            id: content
            width: flick.width
            FinanceMyTeamHeader {
                id: header
                x: 16
                width: parent.width - 32
                header: root.ctrl ? root.ctrl.header : ({})
                levelModel: root.ctrl ? root.ctrl.levelModel : undefined
                onIconsTapped: root.ctrl.showMemberTips()
                onMemberTap: root.ctrl.openMemberList()
            }
            // Keeps the tab bar's place while it is pinned.
            Item { id: tabSlot; width: parent.width; height: tabs.height }
            Item {
                x: 16
                width: parent.width - 32
                height: Math.max(flick.height - tabs.height, (root.ctrl && root.ctrl.tabIndex === 1 ? orderLoader.height : memberTab.height) + 24)
                FinanceMyTeamMemberPage {
                    id: memberTab
                    y: 12
                    width: parent.width
                    visible: !root.ctrl || root.ctrl.tabIndex === 0
                    onOpenList: root.ctrl.openMemberList()
                    onYesterdayTips: root.ctrl.showYesterdayTips()
                }
                Loader {
                    id: orderLoader
                    y: 12
                    width: parent.width
                    readonly property bool shown: root.ctrl !== null && root.ctrl.tabIndex === 1
                    property bool everShown: false
                    onShownChanged: if (shown) everShown = true
                    visible: shown
                    active: everShown
                    sourceComponent: FinanceMyTeamOrderPage { ctrl: root.ctrl }
                }
            }
        }
    }

    // The tabs, pinned under the app bar once the header has scrolled away.
    Rectangle {
        id: tabs
        objectName: "financeMyTeamTabs"
        anchors.top: flick.top
        anchors.topMargin: Math.max(0, header.height - Math.max(0, flick.contentY))
        width: parent.width
        height: ScreenUtil.h(40)
        color: flick.contentY >= header.height ? AppTheme.colors.bgCommonPrimary : "transparent"
        // The labels scroll sideways when they outgrow the screen.
        Flickable {
            objectName: "financeMyTeamTabStrip"
            anchors.fill: parent
            contentWidth: tabRow.width + 32
            contentHeight: height
            interactive: contentWidth > width
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            Row {
                id: tabRow
                x: 16
                height: tabs.height
                spacing: 24
                Repeater {
                    model: root.ctrl ? root.ctrl.tabs : []
                    Item {
                        required property string modelData
                        required property int index
                        readonly property bool selected: root.ctrl && root.ctrl.tabIndex === index
                        objectName: "financeMyTeamTab_" + index
                        width: label.implicitWidth
                        height: tabs.height
                        Text { id: label; anchors.centerIn: parent; textFormat: Text.PlainText; text: parent.modelData; color: parent.selected ? AppTheme.colors.textPrimary : AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.spFont(14); font.weight: parent.selected ? Font.Bold : Font.Normal }
                        Rectangle { visible: parent.selected; anchors.bottom: parent.bottom; anchors.horizontalCenter: parent.horizontalCenter; width: 16; height: 2; radius: 1; color: AppTheme.colors.textPrimary }
                        TapHandler { onTapped: root.ctrl.tabIndex = parent.index }
                    }
                }
            }
        }
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 0.5; color: AppTheme.colors.dividerPrimary }
    }
}
