import QtQuick
import QtQuick.Layouts
import App
import App.features.trade

// The market tab: a search bar over the tabs Favs (spot and futures sub-tabs), Spot and Futures,
// each a live list. Live tickers run while the page is shown with the app in front.
//   MarketPage { }   (the tab shell hosts it; the route "/trade-market" opens it alone)
Rectangle {
    id: root

    property alias marketState: pageState
    property int currentTab: 1
    property alias starSubTab: starTab.starSubTab
    readonly property int tabCount: 5

    objectName: "marketPage"
    color: AppTheme.colors.pagePrimary

    MarketPageState { id: pageState }

    function applyRequest(n) {
        if (n < 0)
            return
        const tab = pageState.marketController.pageTabForRequest(n)
        root.currentTab = tab < root.tabCount ? tab : 1
        const sub = pageState.marketController.starSubTabForRequest(n)
        if (sub >= 0)
            root.starSubTab = sub
    }

    Connections {
        target: pageState.marketController
        function onTabRequested(n) { root.applyRequest(n) }
    }
    Component.onCompleted: {
        root.applyRequest(pageState.marketController.tabIndex)
        pageState.marketController.setPageVisible(root.visible)
        pageState._handleTabChange(root.currentTab)
    }
    onCurrentTabChanged: pageState._handleTabChange(root.currentTab)
    onVisibleChanged: pageState.marketController.setPageVisible(root.visible)

    ColumnLayout {
        anchors.fill: parent
        // the tab pads itself under the status bar, as the other bottom tabs do
        anchors.topMargin: ScreenUtil.statusBarHeight
        spacing: 0

        // App bar: the search field narrows while focused to make room for "Cancel".
        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: ScreenUtil.h(48)
            SearchBox {
                id: search
                objectName: "marketSearchBox"
                anchors.verticalCenter: parent.verticalCenter
                x: ScreenUtil.w(16)
                width: pageState.marketController.isSearchFocused ? root.width - ScreenUtil.w(80) : root.width - ScreenUtil.w(32)
                height: ScreenUtil.h(32)
                backgroundColor: AppTheme.colors.cardBg1
                hintText: ""
                maxLength: pageState.marketController.searchMaxLength
                keyboardType: "visiblePassword"
                textInputAction: Qt.EnterKeySearch
                onChanged: (text) => pageState.marketController.searchText = text
                Behavior on width { NumberAnimation { duration: 200 } }
                Binding { target: pageState.marketController; property: "isSearchFocused"; value: search.field.hasFocus }
            }
            CustomInkWell {
                objectName: "marketSearchCancel"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: ScreenUtil.w(70)
                height: ScreenUtil.h(32)
                visible: pageState.marketController.isSearchFocused
                onTap: search.field.inputItem.focus = false
                Text {
                    anchors.centerIn: parent
                    text: Lt.text("cancel")
                    color: AppTheme.colors.textPrimary
                    font.family: AppTheme.fontFamily
                    font.pointSize: ScreenUtil.spFont(14)
                }
            }
        }

        Item { Layout.preferredHeight: ScreenUtil.h(12); Layout.fillWidth: true }
        // Tab bar
        Row {
            objectName: "marketTabBar"
            Layout.leftMargin: ScreenUtil.w(16)
            Layout.preferredHeight: ScreenUtil.h(40)
            spacing: ScreenUtil.w(20)
            Repeater {
                model: [Lt.text("futures_favorites"), Lt.text("flutter_spot"), Lt.text("flutter_futures"), "VeVoz", "Data"]
                delegate: CustomInkWell {
                    required property int index
                    required property string modelData
                    objectName: "marketTab" + index
                    width: label.implicitWidth
                    height: ScreenUtil.h(40)
                    onTap: root.currentTab = index
                    Text {
                        id: label
                        objectName: "marketTabTitle" + index
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        text: modelData
                        color: root.currentTab === index ? AppTheme.colors.textPrimary : AppTheme.colors.textSecondary
                        font.family: AppTheme.fontFamily
                        font.weight: root.currentTab === index ? Font.Medium : Font.Normal
                        font.pointSize: ScreenUtil.spFont(16)
                    }
                    CustomIndicator {
                        visible: root.currentTab === index
                        bottomInset: ScreenUtil.h(4)
                        color: AppTheme.colors.textPrimary
                    }
                }
            }
        }
        Item { Layout.preferredHeight: ScreenUtil.h(10); Layout.fillWidth: true }

        StackLayout {
            objectName: "marketTabPages"
            Layout.fillWidth: true
            Layout.fillHeight: true
            currentIndex: root.currentTab

            MarketStarTab {
                id: starTab
                pageState: root.marketState
                shown: root.currentTab === 0
            }
            MarketSpotTab {
                controller: pageState.spotList
                starController: pageState.starController
                shown: root.currentTab === 1
                onRowTapped: (symbol, future) => pageState.openKline(symbol, future)
            }
            MarketFutureTab {
                controller: pageState.futureList
                starController: pageState.starController
                shown: root.currentTab === 2
                onRowTapped: (symbol, future) => pageState.openKline(symbol, future)
            }
            // The AI module sits above trade: its VeVoz tab is loaded by name.
            Loader {
                source: RouterName.pageUrl("MarketVevozTab")
            }
            MarketDataPage {}
        }
    }
}
