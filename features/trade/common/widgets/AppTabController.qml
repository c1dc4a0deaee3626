import QtQuick
import QtQuick.Layouts
import App
import App.features.trade

// Tabs over pages that only the tabs and `tabControl` switch (no swiping). Titles without a page
// call `extraTab` and the selection stays.
//   AppTabController { titles: ["Spot", "Futures", "Demo"]; pages: [spotPage, futuresPage]
//                      tabControl: TabControl {} ; onExtraTab: (i) => openDemo() }
Rectangle {
    id: root

    property var titles: []
    property list<Component> pages
    property TabControl tabControl: null
    readonly property alias currentIndex: tabState.currentIndex
    // Below the status bar unless the host already is.
    property real topInset: ScreenUtil.statusBarHeight

    signal extraTab(int index)

    objectName: "appTabController"
    color: AppTheme.colors.bgCommonPrimary

    AppTabControllerState {
        id: tabState
        tabCount: root.titles.length
        pageCount: root.pages.length
        tabControl: root.tabControl
        onExtraTab: (i) => root.extraTab(i)
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: root.topInset
        spacing: 0

        Flickable {
            id: tabStrip
            objectName: "appTabControllerBar"
            Layout.fillWidth: true
            Layout.preferredHeight: ScreenUtil.h(40)
            // 16 at each side, and every tab (the last too) followed by its 16
            contentWidth: tabRow.width + 3 * ScreenUtil.w(16)
            flickableDirection: Flickable.HorizontalFlick
            clip: true
            TabStripFollower {
                flickable: tabStrip
                tab: tabItems.count > tabState.currentIndex ? tabItems.itemAt(tabState.currentIndex) : null
            }
            Row {
                id: tabRow
                x: ScreenUtil.w(16)
                height: parent.height
                spacing: ScreenUtil.w(16)
                Repeater {
                    id: tabItems
                    model: root.titles
                    delegate: CustomInkWell {
                        id: tab
                        required property string modelData
                        required property int index
                        readonly property bool selected: tabState.currentIndex === tab.index
                        objectName: "appTab" + tab.index
                        width: title.implicitWidth
                        height: ScreenUtil.h(40)
                        onTap: tabState.select(tab.index)
                        Text {
                            id: title
                            anchors.centerIn: parent
                            textFormat: Text.PlainText
                            text: tab.modelData
                            color: tab.selected ? AppTheme.colors.textPrimary : AppTheme.colors.textSecondary
                            font.family: AppTheme.fontFamily
                            font.weight: tab.selected ? Font.DemiBold : Font.Medium
                            font.pointSize: ScreenUtil.spFont(16)
                            lineHeightMode: Text.FixedHeight
                            lineHeight: (tab.selected ? 1.1 : 1.0) * ScreenUtil.fontPixels(font)
                        }
                        FixedWidthTabUnderline {
                            anchors.fill: parent
                            visible: tab.selected
                            color: AppTheme.colors.brand
                        }
                    }
                }
            }
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: AppTheme.colors.borderDefault
        }
        StackLayout {
            objectName: "appTabControllerPages"
            Layout.fillWidth: true
            Layout.fillHeight: true
            currentIndex: tabState.currentIndex
            // One loader a page, kept while the titles change, so a tab added or removed later does
            // not rebuild the pages that stay.
            Repeater {
                model: root.pages.length
                delegate: Loader {
                    required property int index
                    active: index < root.titles.length
                    sourceComponent: root.pages[index]
                }
            }
        }
    }
}
