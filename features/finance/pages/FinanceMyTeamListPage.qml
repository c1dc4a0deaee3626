import QtQuick
import App
import App.features.finance

// "/finance/myteam/list": the team's members in three tabs, filtered by one nickname or UID search.
// One scroll view holds the search box, the tab bar's place and the shown tab's header and cards;
// the tab bar stays pinned at the top once the search box has scrolled away. Pulling the view
// refreshes or extends the shown tab, and each tab keeps its own scroll position.
BasePage {
    id: root
    readonly property var ctrl: root.safeController
    // The shown tab's page, once built.
    property var shownList: null
    objectName: "financeMyTeamListPage"
    controllerType: "FinanceMyTeamListLogic"

    appBar: Component { CommonAppBar { title: Lt.text("my_team") } }

    PullToRefresh {
        id: pull
        anchors.fill: parent
        controller: root.shownList && root.shownList.ctrl ? root.shownList.ctrl.refreshController : null
        enablePullUp: true

        Flickable {
            id: flick
            objectName: "financeMyTeamListScroll"
            anchors.fill: parent
            contentHeight: body.height
            // Scrolls even when the rows are fewer than the screen, so a short tab can be pulled.
            flickableDirection: Flickable.VerticalFlick
            boundsBehavior: Flickable.DragOverBounds
            // Each tab's own offset: leaving a tab keeps it, coming back restores it.
            property var savedY: [0, 0, 0]
            property int shownTab: 0
            Component.onCompleted: shownTab = root.ctrl ? root.ctrl.tabIndex : 0
            Connections {
                target: root.ctrl
                function onTabIndexChanged() {
                    const saved = flick.savedY.slice()
                    saved[flick.shownTab] = Math.max(0, flick.contentY)
                    flick.savedY = saved
                    flick.shownTab = root.ctrl.tabIndex
                    Qt.callLater(function() {
                        flick.contentY = Math.max(0, Math.min(flick.savedY[flick.shownTab], flick.contentHeight - flick.height))
                    })
                }
            }

            Column {
                id: body
                width: flick.width

                Item {
                    width: parent.width
                    height: searchBox.height + 12
                    Rectangle {
                        id: searchBox
                        objectName: "financeMyTeamSearchBox"
                        x: 16
                        y: 8
                        width: parent.width - 32
                        height: 36
                        radius: 18
                        color: AppTheme.colors.inputBg
                        ThemedImage { id: searchIcon; x: 12; anchors.verticalCenter: parent.verticalCenter; width: 16; height: 16; source: "assets/images/icon_search.svg"; tint: "#8E8D92" }
                        AppTextField {
                            id: field
                            objectName: "financeMyTeamSearchFieldBox"
                            inputItem.objectName: "financeMyTeamSearchField"
                            enterKeyType: Qt.EnterKeySearch
                            anchors.left: searchIcon.right
                            anchors.leftMargin: 8
                            anchors.right: parent.right
                            anchors.rightMargin: 12
                            anchors.verticalCenter: parent.verticalCenter
                            color: AppTheme.colors.textPrimary
                            font.pointSize: ScreenUtil.spFont(13)
                            inputMethodHints: Qt.ImhNoPredictiveText
                            hintText: Lt.text("finance_hint_input_uid_nick")
                            hintColor: "#AEAEAE"
                            onEditingComplete: if (root.ctrl) root.ctrl.searchOnSubmitted(field.text)
                            // Leaving the field searches too.
                            onHasFocusChanged: if (!field.hasFocus && root.ctrl) root.ctrl.searchOnSubmitted(field.text)
                        }
                    }
                }

                // The tab bar's place; the bar itself is drawn over the view so that it can stay pinned.
                Item { id: tabSlot; objectName: "financeMyTeamListTabSlot"; width: parent.width; height: tabs.height }

                // Each tab is built when first shown and then kept, with its rows and page counter.
                Repeater {
                    model: 3
                    Loader {
                        id: tab
                        required property int index
                        readonly property bool shown: root.ctrl !== null && root.ctrl.tabIndex === index
                        property bool everShown: false
                        onShownChanged: {
                            if (shown)
                                everShown = true
                            if (shown && item)
                                root.shownList = item
                        }
                        onItemChanged: if (shown && item) root.shownList = item
                        Component.onCompleted: if (shown) everShown = true
                        width: body.width
                        visible: shown
                        active: everShown
                        sourceComponent: FinanceMyTeamMemberListView { type: tab.index + 1; minimumHeight: flick.height - tabs.height }
                    }
                }
            }
        }
    }

    // Scrolls with the search box, then stays at the top.
    Rectangle {
        id: tabs
        objectName: "financeMyTeamListTabs"
        y: Math.max(0, tabSlot.y - flick.contentY)
        width: parent.width
        height: ScreenUtil.h(40)
        color: root.backgroundColor
        // The titles scroll sideways when they outgrow the screen.
        Flickable {
            objectName: "financeMyTeamListTabStrip"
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
                        objectName: "financeMyTeamListTab_" + index
                        width: label.implicitWidth
                        height: tabs.height
                        Text { id: label; objectName: "financeMyTeamListTabText_" + parent.index; anchors.centerIn: parent; textFormat: Text.PlainText; text: parent.modelData; color: parent.selected ? AppTheme.colors.textPrimary : AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.spFont(14); font.weight: parent.selected ? Font.Medium : Font.Normal }
                        Rectangle { visible: parent.selected; anchors.bottom: parent.bottom; width: parent.width; height: 2; radius: 1; color: AppTheme.colors.textPrimary }
                        TapHandler { onTapped: { field.inputItem.focus = false; root.ctrl.tabIndex = parent.index } }
                    }
                }
            }
        }
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 0.5; color: AppTheme.colors.dividerPrimary }
    }
}
