import QtQuick
import App
import App.features.ai

// The investment list hub: current and ended orders, conversion records and capital flow as tabs,
// one swipeable page each.
// A tab builds its list (and its controller) the first time it is shown and keeps it while the hub
// is open; every list goes with the hub.
BasePage {
    id: root
    objectName: "aiInvestmentListPage"
    controllerType: "AIInvestmentListPageController"
    readonly property var tabs: root.controller ? root.controller.tabController : null
    readonly property int tab: root.tabs ? root.tabs.index : 0
    property var built: [true, false, false, false]
    appBar: Component { CommonAppBar { title: Lt.text("ai_text_text_c5b7a2") } }

    /// Shows a tab, building its list the first time.
    function openTab(index) {
        const b = root.built.slice()
        b[index] = true
        root.built = b
        if (root.tabs)
            root.tabs.index = index
        if (pager.currentIndex !== index)
            pager.currentIndex = index
    }

    Flickable {
        id: barFlick
        objectName: "aiInvestmentTabStrip"
        width: parent.width
        height: 40
        // 16 at the start, 16 after each title (the last one too), 16 at the end.
        contentWidth: 16 + bar.width + 16 + 16
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true
    TabStripFollower {
        flickable: barFlick
        tab: titles.count > root.tab ? titles.itemAt(root.tab) : null
    }
    Row {
        id: bar
        objectName: "aiInvestmentTabs"
        x: 16
        height: 40
        spacing: 16
        Repeater {
            id: titles
            model: root.controller ? root.controller.titles : []
            delegate: Item {
                required property var modelData
                required property int index
                objectName: "aiInvestmentTab_" + index
                width: label.implicitWidth
                height: bar.height
                Text {
                    id: label
                    objectName: "aiInvestmentTabTitle_" + index
                    anchors.centerIn: parent
                    textFormat: Text.PlainText
                    text: modelData
                    color: index === root.tab ? AppTheme.colors.textPrimary : AppTheme.colors.textSecondary
                    font.pointSize: ScreenUtil.spFont(14)
                    font.weight: Font.DemiBold
                }
                Rectangle {
                    objectName: "aiInvestmentTabLine_" + index
                    visible: index === root.tab
                    anchors.bottom: parent.bottom
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: label.implicitWidth
                    height: 2
                    color: AppTheme.colors.textPrimary
                }
                TapHandler { onTapped: root.openTab(index) }
            }
        }
    }
    }
    Rectangle { anchors.top: barFlick.bottom; width: parent.width; height: 1; color: AppTheme.colors.borderDefault }

    // A swipe and a tap on a title move together.
    ListView {
        id: pager
        objectName: "aiInvestmentPager"
        anchors.top: barFlick.bottom
        anchors.topMargin: 1
        anchors.bottom: parent.bottom
        width: parent.width
        orientation: ListView.Horizontal
        snapMode: ListView.SnapOneItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        highlightMoveDuration: 200
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        // The lists once built stay while the hub is open.
        cacheBuffer: Math.max(0, width * 4)
        model: ["AICurInvestmentListPage.qml", "AIHisInvestmentListPage.qml", "AIConvertmentListPage.qml", "AICapitalFlowListPage.qml"]
        onCurrentIndexChanged: if (currentIndex !== root.tab) root.openTab(currentIndex)
        delegate: Loader {
            required property string modelData
            required property int index
            width: pager.width
            height: pager.height
            active: root.built[index]
            source: modelData
        }
    }
}
