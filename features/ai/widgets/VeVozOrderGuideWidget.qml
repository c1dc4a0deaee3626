import QtQuick
import App

// What the AI bot holdings show a user who has never subscribed: the picture, the title, the
// button to the AI products and the guide entries the back end configures.
Column {
    id: root

    property var ai: null
    readonly property var entries: root.ai ? root.ai.veVozGuideBanners : []
    readonly property real margin: ScreenUtil.w(16)

    objectName: "aiOrderGuide"
    topPadding: ScreenUtil.w(8)
    bottomPadding: ScreenUtil.w(24)
    spacing: ScreenUtil.w(16)

    Column {
        x: root.margin
        width: root.width - 2 * root.margin
        spacing: ScreenUtil.w(8)
        ThemedImage {
            anchors.horizontalCenter: parent.horizontalCenter
            width: ScreenUtil.w(180)
            height: width * 140 / 180
            source: "assets/ravu_images/asset/vevoz_background.png"
        }
        StyledText {
            objectName: "aiOrderGuideTitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: Lt.text("vevoz_order_guide_title")
            weight: "semiBold"
            pixelSize: ScreenUtil.sp(18)
            color: AppTheme.colors.textPrimary
        }
    }

    Rectangle {
        objectName: "aiOrderGuideStart"
        x: root.margin
        width: root.width - 2 * root.margin
        height: ScreenUtil.h(44)
        radius: ScreenUtil.w(22)
        color: AppTheme.colors.btnPrimary
        Row {
            anchors.centerIn: parent
            spacing: ScreenUtil.w(4)
            StyledText { anchors.verticalCenter: parent.verticalCenter; text: Lt.text("vip_go_to_vevoz"); weight: "medium"; pixelSize: ScreenUtil.sp(14); color: AppTheme.colors.textOnBtn }
            ThemedImage { anchors.verticalCenter: parent.verticalCenter; width: ScreenUtil.w(20); height: ScreenUtil.h(20); source: "assets/image/svg/arrow_right.svg"; tint: AppTheme.colors.textOnBtn }
        }
        TapHandler { onTapped: if (root.ai) root.ai.openGuideProducts() }
    }

    // The asset pages' list entry: 0.5 borders on the card and the picture frame, 6 below each.
    Column {
        objectName: "aiOrderGuideEntries"
        visible: root.entries.length > 0
        width: root.width
        spacing: 6
        bottomPadding: 6
        Repeater {
            model: root.entries
            delegate: Rectangle {
                id: entry
                required property var modelData
                required property int index
                objectName: "aiOrderGuideEntry" + entry.index
                x: root.margin
                width: root.width - 2 * root.margin
                height: ScreenUtil.h(68)
                radius: ScreenUtil.w(12)
                color: "transparent"
                border.width: 0.5
                border.color: AppTheme.colors.borderDefault
                // The theme's picture, or the other one when the banner has only that.
                readonly property string picture: AppTheme.isDarkMode ? (entry.modelData.blackPic || entry.modelData.pic || "")
                                                                      : (entry.modelData.pic || entry.modelData.blackPic || "")
                Rectangle {
                    id: frame
                    objectName: "aiOrderGuideFrame" + entry.index
                    x: ScreenUtil.w(12)
                    anchors.verticalCenter: parent.verticalCenter
                    width: ScreenUtil.w(44)
                    height: ScreenUtil.h(44)
                    radius: 8
                    color: "transparent"
                    border.width: 0.5
                    border.color: AppTheme.colors.borderDefault
                    NetWorkImage {
                        objectName: "aiOrderGuidePicture" + entry.index
                        anchors.centerIn: parent
                        width: ScreenUtil.w(32)
                        height: ScreenUtil.h(32)
                        url: entry.picture
                        placeholder: Component { ImagePlaceholderWidget {} }
                    }
                }
                Column {
                    anchors.left: frame.right
                    anchors.leftMargin: 12
                    anchors.right: chevron.left
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2
                    StyledText { width: parent.width; elide: Text.ElideRight; text: entry.modelData.title || ""; weight: "semiBold"; pixelSize: ScreenUtil.sp(14); color: AppTheme.colors.textPrimary }
                    StyledText { width: parent.width; elide: Text.ElideRight; text: entry.modelData.desc || ""; pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textSecondary }
                }
                ThemedImage {
                    id: chevron
                    anchors.right: parent.right
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    width: 14
                    height: 14
                    source: "assets/ravu_images/asset/chevron_right.svg"
                    tint: AppTheme.colors.textSecondary
                }
                TapHandler { onTapped: if (root.ai) root.ai.openGuideEntry(entry.modelData.url || "") }
            }
        }
    }
}
