import QtQuick
import App

// The bar above the lists: the two tabs with their counts, the filter button and the search box.
// The typed text is reported once it has been still for 500 ms: a blank one through changed(),
// any other through search().
Rectangle {
    id: root
    property int memberCount: 0
    property int orderCount: 0
    property bool isOrderTab: false
    // Holds the orders-on-show flag: the tabs set it, a settled search reads it.
    property var controller: null
    signal filterTap()
    signal changed(string text)
    signal search(bool orderTab, string text)

    objectName: "myTeamHoverItem"
    color: AppTheme.colors.bgCommonPrimary

    // Every change of the text restarts the wait (on the app clock, so tests drive it).
    function _onTextChanged(text) {
        debounce.pending = text
        debounce.restart()
    }
    function _selectTab(orders) {
        if (root.controller)
            root.controller.isOrderTab = orders
        root.search(orders, input.text)
    }

    ClockTimer {
        id: debounce
        property string pending
        interval: 500
        onTriggered: {
            if (pending.trim().length > 0)
                root.search(root.controller ? root.controller.isOrderTab : root.isOrderTab, pending)
            else
                root.changed(pending)
        }
    }
    // Removed with a wait pending: nothing is reported.
    Component.onDestruction: debounce.stop()

    Column {
        x: ScreenUtil.w(15)
        y: ScreenUtil.h(20)
        width: parent.width - ScreenUtil.w(30)
        spacing: ScreenUtil.w(8)
        Item {
            width: parent.width
            height: tabs.height
            Row {
                id: tabs
                spacing: ScreenUtil.w(16)
                Repeater {
                    // Fixed entries: a new count changes the label, not the delegate.
                    model: [
                        { "key": "finance_team_member", "orders": false, "name": "myTeamMembersTab" },
                        { "key": "team_order_title", "orders": true, "name": "myTeamOrdersTab" }
                    ]
                    delegate: Column {
                        objectName: modelData.name
                        spacing: ScreenUtil.w(4)
                        StyledText {
                            text: Lt.text(modelData.key) + "(" + (modelData.orders ? root.orderCount : root.memberCount) + ")"
                            pixelSize: ScreenUtil.sp(16)
                            color: AppTheme.colors.blackWhite
                        }
                        Rectangle {
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: ScreenUtil.w(16)
                            height: ScreenUtil.h(4)
                            radius: ScreenUtil.r(2)
                            color: AppTheme.colors.textPrimary
                            opacity: modelData.orders === root.isOrderTab ? 1 : 0
                        }
                        TapHandler { onTapped: root._selectTab(modelData.orders) }
                    }
                }
            }
            Image {
                objectName: "myTeamFilterButton"
                anchors.right: parent.right
                width: ScreenUtil.w(18)
                height: ScreenUtil.w(18)
                source: "qrc:/assets/images/my_team/my_team_funnel.svg"
                TapHandler { onTapped: root.filterTap() }
            }
        }
        Rectangle {
            objectName: "myTeamSearchBox"
            width: parent.width
            height: ScreenUtil.h(35)
            radius: ScreenUtil.r(16)
            color: AppTheme.colors.cardBg1
            Image {
                id: glass
                objectName: "myTeamSearchGlass"
                x: ScreenUtil.w(12)
                y: ScreenUtil.h(4)
                width: ScreenUtil.w(16)
                height: ScreenUtil.w(16)
                source: "qrc:/assets/images/my_team/my_team_search_img.svg"
            }
            TextInput {
                id: input
                objectName: "myTeamSearchInput"
                x: glass.x + glass.width + ScreenUtil.w(4)
                width: parent.width - x - ScreenUtil.w(12)
                anchors.verticalCenter: parent.verticalCenter
                clip: true
                color: AppTheme.colors.textPrimary
                font.pointSize: ScreenUtil.spFont(13)
                onTextChanged: root._onTextChanged(text)
                StyledText {
                    visible: input.text.length === 0
                    text: Lt.text("my_team_search_hint")
                    pixelSize: ScreenUtil.sp(13)
                    color: AppTheme.colors.textTertiary
                }
            }
        }
    }
}
