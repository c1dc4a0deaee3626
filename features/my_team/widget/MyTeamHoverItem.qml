import QtQuick
import App

// The bar above the lists: the two tabs with their counts, the filter button and the search box.
// The page debounces the typed text.
Rectangle {
    id: root
    property int memberCount: 0
    property int orderCount: 0
    property bool isOrderTab: false
    signal filterTap()
    signal tabTapped(bool orders)
    signal textEdited(string text)

    objectName: "myTeamHoverItem"
    color: AppTheme.colors.bgCommonPrimary

    // Every change of the text; the page state waits out 500 ms of quiet on the app clock.
    function _onTextChanged(text) {
        root.textEdited(text)
    }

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
                    model: [
                        { "label": Lt.text("finance_team_member") + "(" + root.memberCount + ")", "orders": false, "name": "myTeamMembersTab" },
                        { "label": Lt.text("team_order_title") + "(" + root.orderCount + ")", "orders": true, "name": "myTeamOrdersTab" }
                    ]
                    delegate: Column {
                        objectName: modelData.name
                        spacing: ScreenUtil.w(4)
                        StyledText {
                            text: modelData.label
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
                        TapHandler { onTapped: root.tabTapped(modelData.orders) }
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
                id: search
                objectName: "myTeamSearchInput"
                x: glass.x + glass.width + ScreenUtil.w(4)
                width: parent.width - x - ScreenUtil.w(12)
                anchors.verticalCenter: parent.verticalCenter
                clip: true
                color: AppTheme.colors.textPrimary
                font.pointSize: ScreenUtil.spFont(13)
                onTextChanged: root._onTextChanged(text)
                StyledText {
                    visible: search.text.length === 0
                    text: Lt.text("my_team_search_hint")
                    pixelSize: ScreenUtil.sp(13)
                    color: AppTheme.colors.textTertiary
                }
            }
        }
    }
}
