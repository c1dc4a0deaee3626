import QtQuick
import App
import App.features.asset

// The assets tab of the shell: five account tabs side by side under a scrollable tab bar that
// floats over them. AssetController holds the tab; other screens switch it through the controller.
Rectangle {
    id: page
    objectName: "assetPage"
    readonly property QtObject asset: AssetServices.asset()
    readonly property var labels: page.asset ? page.asset.tabLabels() : []
    readonly property real barTop: ScreenUtil.statusBarHeight
    color: AppTheme.colors.pagePrimary

    Component.onCompleted: {
        if (page.asset)
            page.asset.attachPage()
        pages.positionViewAtIndex(page.asset ? page.asset.tabIndex : 0, ListView.Beginning)
        Qt.callLater(() => { if (page.asset) page.asset.logTabView(pages.currentIndex) })
    }
    Component.onDestruction: if (page.asset) page.asset.detachPage()

    Connections {
        target: page.asset
        function onTabSwitchRequests(index) {
            pages.currentIndex = index
            pages.positionViewAtIndex(index, ListView.Beginning)
        }
    }

    ListView {
        id: pages
        objectName: "assetTabPages"
        anchors.fill: parent
        orientation: ListView.Horizontal
        snapMode: ListView.SnapOneItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        highlightMoveDuration: 0
        boundsBehavior: Flickable.StopAtBounds
        cacheBuffer: Math.max(1, width * 5)
        reuseItems: false
        currentIndex: page.asset ? page.asset.tabIndex : 0
        model: 5
        clip: true
        onCurrentIndexChanged: {
            if (!page.asset)
                return
            page.asset.tabIndex = currentIndex
            page.asset.logTabView(currentIndex)
        }
        delegate: KeepAliveWrapper {
            required property int index
            objectName: "assetTab" + index
            width: pages.width
            height: pages.height
            source: ["AssetOverviewTab.qml", "SpotAssetTab.qml", "FutureAssetTab.qml",
                     "qrc:/App/features/ai/pages/AIAssetTab.qml", "qrc:/App/features/visa/pages/VisaAssetTab.qml"][index]
        }
    }

    Rectangle {
        id: bar
        objectName: "assetTabBar"
        width: parent.width
        height: page.barTop + 41
        color: AppTheme.colors.bg0
        Flickable {
            id: tabStrip
            y: page.barTop
            width: parent.width
            height: 40
            contentWidth: tabs.width + 16
            flickableDirection: Flickable.HorizontalFlick
            clip: true
            TabStripFollower {
                flickable: tabStrip
                tab: tabLabels.count > pages.currentIndex ? tabLabels.itemAt(pages.currentIndex) : null
            }
            Row {
                id: tabs
                x: 16
                spacing: 20
                Repeater {
                    id: tabLabels
                    model: page.labels
                    Text {
                        required property string modelData
                        required property int index
                        objectName: "assetTabLabel" + index
                        height: 40
                        verticalAlignment: Text.AlignVCenter
                        textFormat: Text.PlainText
                        text: modelData
                        color: pages.currentIndex === index ? AppTheme.colors.white78 : AppTheme.colors.textSecondary
                        font.pointSize: ScreenUtil.spFont(16)
                        font.weight: pages.currentIndex === index ? Font.DemiBold : Font.Normal
                        TapHandler { onTapped: pages.currentIndex = index }
                    }
                }
            }
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: AppTheme.colors.cardBg1
        }
    }
}
