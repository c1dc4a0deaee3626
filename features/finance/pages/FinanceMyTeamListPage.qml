import QtQuick
import App
import App.features.finance

// "/finance/myteam/list": the team's members in three tabs, filtered by one nickname or UID search.
BasePage {
    id: root
    readonly property var ctrl: root.safeController
    objectName: "financeMyTeamListPage"
    controllerType: "FinanceMyTeamListLogic"

    appBar: Component { CommonAppBar { title: Lt.text("my_team") } }

    Rectangle {
        id: searchBox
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

    Item {
        id: tabs
        anchors.top: searchBox.bottom
        anchors.topMargin: 4
        width: parent.width
        height: ScreenUtil.h(40)
        Row {
            x: 16
            height: parent.height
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
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 0.5; color: AppTheme.colors.dividerPrimary }
    }

    Item {
        anchors.top: tabs.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        // Each tab is built when first shown and then kept, with its rows and scroll position.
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
                sourceComponent: FinanceMyTeamMemberListView { type: tab.index + 1 }
            }
        }
    }
}
