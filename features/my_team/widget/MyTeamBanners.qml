import QtQuick
import App

// The language's banners: one per view, 100 high, looping every 4 s with an 800 ms slide, paused
// while touched; the counter shows the banner on show.
Item {
    id: root
    property var banners: []
    property bool running: true
    readonly property bool onScreen: PageVisibility.shown
    property int current: 0
    signal indexChanged(int index)
    signal tapped()

    objectName: "myTeamBanners"
    height: 100 + ScreenUtil.h(10)
    visible: banners.length > 0

    ListView {
        id: view
        objectName: "myTeamBannerView"
        anchors.fill: parent
        anchors.bottomMargin: ScreenUtil.h(10)
        orientation: ListView.Horizontal
        snapMode: ListView.SnapOneItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        highlightMoveDuration: 800
        clip: true
        model: root.banners
        onCurrentIndexChanged: { root.current = currentIndex; root.indexChanged(currentIndex) }
        delegate: Item {
            width: view.width
            height: view.height
            Rectangle {
                x: ScreenUtil.w(5)
                width: parent.width - ScreenUtil.w(10)
                height: parent.height
                radius: ScreenUtil.r(8)
                color: "transparent"
                border.width: 0.5
                border.color: AppTheme.colors.dividerColor
                RoundedImage {
                    anchors.fill: parent
                    anchors.margins: 0.5
                    radius: ScreenUtil.r(8)
                    source: "qrc:/" + modelData
                }
            }
            TapHandler { onTapped: root.tapped() }
        }
    }
    Timer {
        interval: 4000
        repeat: true
        running: root.running && root.onScreen && root.banners.length > 1 && !view.moving && !view.dragging
        onTriggered: view.currentIndex = (view.currentIndex + 1) % root.banners.length
    }
    // The white counter sits on a faint dark pill: on the light banner pictures alone it did not read.
    Rectangle {
        objectName: "myTeamBannerCounterPill"
        anchors.right: parent.right
        anchors.rightMargin: 16 - 6
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16 - 2
        width: counter.implicitWidth + ScreenUtil.w(12)
        height: counter.implicitHeight + ScreenUtil.h(4)
        radius: height / 2
        color: "#66000000"
        StyledText {
            id: counter
            objectName: "myTeamBannerCounter"
            anchors.centerIn: parent
            text: (root.current + 1) + "/" + root.banners.length
            pixelSize: ScreenUtil.sp(10)
            color: "#FFFFFFFF"
        }
    }
}
