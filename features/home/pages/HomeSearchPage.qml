import QtQuick
import App
import App.features.home

// Search from the home page: the search bar, then the history and hot lists while nothing is
// typed, or the results under the tabs All, Futures(n) and Spot(n).
BasePage {
    id: root

    readonly property HomeSearchController ctl: root.controller
    property int tabIndex: 0

    objectName: "homeSearchPage"
    controllerType: "HomeSearchController"
    backgroundColor: AppTheme.colors.pagePrimary
    safeAreaTop: true

    // Live figures are followed while the page is shown.
    onVisibleChanged: if (root.ctl) root.ctl.visible = root.visible
    Component.onDestruction: if (root.ctl) root.ctl.visible = false
    Connections {
        target: root.ctl
        function onTabRequests(index) { root.tabIndex = index }
        function onIsSearchingChanged() { if (!root.ctl.isSearching) root.tabIndex = 0 }
    }
    Component.onCompleted: {
        if (root.ctl)
            root.ctl.visible = root.visible
        Qt.callLater(() => searchBox.field.inputItem.forceActiveFocus())
    }

    Item {
        id: bar
        width: parent.width
        height: ScreenUtil.h(48)
        SearchBox {
            id: searchBox
            objectName: "homeSearchBox"
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 32 - cancel.width - 12
            height: 32
            maxLength: 20
            textInputAction: Qt.EnterKeySearch
            inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhSensitiveData
            hintText: Lt.text("search")
            onChanged: (text) => root.ctl.setText(text)
            onEditingComplete: searchBox.field.focus = false
        }
        StyledText {
            id: cancel
            objectName: "homeSearchCancel"
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            text: Lt.text("cancel")
            pixelSize: ScreenUtil.sp(14)
            color: AppTheme.colors.textPrimary
            MouseArea {
                anchors.fill: parent
                anchors.margins: -8
                onClicked: Router.back()
            }
        }
    }

    // Nothing typed: history and the hot lists.
    Flickable {
        objectName: "homeSearchDefault"
        y: bar.height
        width: parent.width
        height: parent.height - bar.height
        visible: !!root.ctl && !root.ctl.isSearching
        contentHeight: defaults.implicitHeight
        clip: true
        Column {
            id: defaults
            width: parent.width
            spacing: ScreenUtil.h(16)
            topPadding: ScreenUtil.h(8)
            HomeSearchHistoryWidget {
                width: defaults.width
                ctl: root.ctl
            }
            Repeater {
                model: [
                    { "future": true, "title": Lt.text("search_hot_futures"), "name": "homeSearchHotFutures" },
                    { "future": false, "title": Lt.text("search_hot_spot"), "name": "homeSearchHotSpot" }
                ]
                delegate: Column {
                    id: hot
                    required property var modelData
                    readonly property var list: root.ctl ? (modelData.future ? root.ctl.hotFutureList : root.ctl.hotSpotList) : null
                    objectName: modelData.name
                    visible: !!list && list.count > 0
                    width: defaults.width
                    StyledText {
                        x: 16
                        text: hot.modelData.title
                        weight: "medium"
                        pixelSize: ScreenUtil.sp(16)
                        color: AppTheme.colors.textPrimary
                    }
                    HomeSearchResultList {
                        width: defaults.width
                        ctl: root.ctl
                        future: hot.modelData.future
                        model: hot.list
                    }
                }
            }
        }
    }

    // Typed: the results.
    Item {
        objectName: "homeSearchResults"
        y: bar.height
        width: parent.width
        height: parent.height - bar.height
        visible: !!root.ctl && root.ctl.isSearching
        Row {
            id: tabs
            x: 16
            height: ScreenUtil.h(40)
            spacing: 20
            Repeater {
                // A fixed model: the counts change with every keystroke and ticker, the tabs stay.
                model: root.ctl ? 3 : 0
                delegate: StyledText {
                    required property int index
                    objectName: "homeSearchTab" + index
                    anchors.verticalCenter: parent.verticalCenter
                    text: index === 0 ? Lt.text("all")
                        : index === 1 ? Lt.text("asset_tab_future") + "(" + root.ctl.countText(root.ctl.futureSearchList.count) + ")"
                        : Lt.text("asset_tab_spot") + "(" + root.ctl.countText(root.ctl.spotSearchList.count) + ")"
                    weight: root.tabIndex === index ? "semiBold" : "regular"
                    pixelSize: root.tabIndex === index ? ScreenUtil.sp(16) : ScreenUtil.sp(14)
                    color: root.tabIndex === index ? AppTheme.colors.textPrimary : AppTheme.colors.textSecondary
                    MouseArea {
                        anchors.fill: parent
                        anchors.margins: -6
                        onClicked: root.tabIndex = parent.index
                    }
                }
            }
        }
        HomeSearchAllTab {
            y: tabs.height
            width: parent.width
            height: parent.height - tabs.height
            visible: root.tabIndex === 0
            ctl: root.ctl
        }
        HomeSearchFutureTab {
            y: tabs.height
            width: parent.width
            height: parent.height - tabs.height
            visible: root.tabIndex === 1
            ctl: root.ctl
        }
        HomeSearchSpotTab {
            y: tabs.height
            width: parent.width
            height: parent.height - tabs.height
            visible: root.tabIndex === 2
            ctl: root.ctl
        }
    }
}
