import QtQuick
import QtQuick.Window
import App

// The promotion pop-up: a close button above a looping carousel of cards (each a picture with one
// button) and, for two cards or more, a page indicator. The state records views and handles taps.
Item {
    id: root

    property QtObject dialog: null
    readonly property var cards: root.dialog ? root.dialog.cards : []
    readonly property real screenWidth: Window.width > 0 ? Window.width : ScreenUtil.screenWidth
    readonly property real screenHeight: Window.height > 0 ? Window.height : ScreenUtil.screenHeight

    objectName: "promotionDialog"
    width: root.screenWidth
    height: column.implicitHeight

    Connections {
        target: root.dialog
        function onAdvance() { carousel.incrementCurrentIndex() }
    }

    Column {
        id: column
        width: parent.width

        CustomInkWell {
            objectName: "promotionClose"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 48
            height: 48
            onTap: if (root.dialog) root.dialog.tapClose()
            Rectangle {
                anchors.centerIn: parent
                width: 32
                height: 32
                radius: 16
                color: AppTheme.colors.bgCommonPrimary
                ExImage { anchors.centerIn: parent; name: "home_dialog_close" }
            }
        }
        Item { width: 1; height: ScreenUtil.h(16) }

        PathView {
            id: carousel
            objectName: "promotionCarousel"
            width: parent.width
            height: ScreenUtil.h(450)
            clip: true
            model: root.cards
            interactive: root.cards.length > 1
            pathItemCount: root.cards.length > 1 ? 3 : 1
            preferredHighlightBegin: 0.5
            preferredHighlightEnd: 0.5
            highlightRangeMode: PathView.StrictlyEnforceRange
            snapMode: PathView.SnapOneItem
            highlightMoveDuration: 800
            readonly property real cardWidth: width * 0.83
            path: Path {
                startX: carousel.width / 2 - carousel.pathItemCount * carousel.cardWidth / 2
                startY: carousel.height / 2
                PathLine { x: carousel.width / 2 + carousel.pathItemCount * carousel.cardWidth / 2; y: carousel.height / 2 }
            }
            onCurrentIndexChanged: if (root.dialog) root.dialog.pageChanged(carousel.currentIndex)
            // Auto-play waits while a finger holds the carousel and a full period after it lets go.
            readonly property bool held: touch.active || carousel.dragging
            onHeldChanged: if (root.dialog) {
                if (held)
                    root.dialog.pauseAutoPlay()
                else
                    root.dialog.userInteracted()
            }
            PointHandler { id: touch }
            delegate: Item {
                id: card
                required property var modelData
                required property int index
                objectName: "promotionCard_" + card.index
                width: carousel.cardWidth
                height: carousel.height
                scale: PathView.isCurrentItem ? 1.0 : 0.7
                Behavior on scale { NumberAnimation { duration: 200 } }

                Rectangle {
                    anchors.centerIn: parent
                    width: Math.min(310, parent.width)
                    height: Math.min(450, parent.height)
                    radius: ScreenUtil.r(16)
                    clip: true
                    color: card.modelData.url.length > 0 ? "transparent" : "#E0E0E0"
                    // The picture keeps the card's rounded corners.
                    RoundedImage {
                        objectName: "promotionPicture_" + card.index
                        anchors.fill: parent
                        visible: card.modelData.url.length > 0
                        source: card.modelData.url
                        radius: parent.radius
                        fillMode: Image.PreserveAspectCrop
                        onStatusChanged: if (status === RoundedImage.Error) console.debug("promotion picture failed: " + source)
                    }
                    UiIcon {
                        objectName: "promotionMissingPicture"
                        anchors.centerIn: parent
                        visible: card.modelData.url.length === 0
                        name: "promotion_missing_picture"
                        width: 48
                        height: 48
                        color: "#757575"
                    }
                    CustomInkWell {
                        objectName: "promotionButton_" + card.index
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: ScreenUtil.h(25)
                        x: 24
                        width: parent.width - 48
                        height: ScreenUtil.h(40)
                        onTap: if (root.dialog) root.dialog.tapCard(card.index)
                        Rectangle {
                            anchors.fill: parent
                            radius: ScreenUtil.r(24)
                            color: "white"
                            border.width: 1
                            border.color: "#E0E0E0"
                            Text {
                                objectName: "promotionButtonText_" + card.index
                                anchors.centerIn: parent
                                textFormat: Text.PlainText
                                text: card.modelData.buttonText
                                color: "black"
                                font.family: AppTheme.fontFamily
                                font.pointSize: ScreenUtil.spFont(16)
                                font.weight: Font.Medium
                            }
                        }
                    }
                }
            }
        }

        Item { width: 1; height: ScreenUtil.h(16) }

        Row {
            objectName: "promotionIndicator"
            visible: root.cards.length >= 2
            anchors.horizontalCenter: parent.horizontalCenter
            Repeater {
                model: root.cards.length >= 2 ? root.cards.length : 0
                Item {
                    required property int index
                    width: bar.width + 2 * ScreenUtil.w(4)
                    height: ScreenUtil.h(8)
                    Rectangle {
                        id: bar
                        x: ScreenUtil.w(4)
                        width: parent.index === (root.dialog ? root.dialog.currentIndex : 0) ? 20 : 8
                        height: ScreenUtil.h(8)
                        radius: ScreenUtil.r(4)
                        color: parent.index === (root.dialog ? root.dialog.currentIndex : 0)
                               ? AppTheme.colors.textWhite : AppTheme.colors.textTertiary
                    }
                }
            }
        }
    }


    // The first card counts as seen once the pop-up is on screen.
    Component.onCompleted: if (root.dialog) root.dialog.shown()
}
