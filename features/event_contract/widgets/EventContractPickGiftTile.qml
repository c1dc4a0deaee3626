import QtQuick
import App

// A gift tile: face down with the gift (bobbing while its draw runs), turning over in 3-D to show
// the prize once its draw answered. Half opacity once no tile can be drawn any more.
Item {
    id: root
    property int tileIndex: 0
    property QtObject flow: null
    readonly property bool revealed: root.flow ? root.flow.revealedIndex === root.tileIndex : false
    readonly property bool drawing: root.flow ? root.flow.drawingIndex === root.tileIndex : false
    readonly property bool enabledTile: root.flow ? root.flow.tilesEnabled : false
    property real turn: 0
    opacity: root.enabledTile || root.drawing ? 1 : 0.5

    onRevealedChanged: if (revealed) flip.restart(); else root.turn = 0
    NumberAnimation { id: flip; target: root; property: "turn"; from: 0; to: 1; duration: 300 }

    transform: Rotation {
        origin.x: root.width / 2
        origin.y: root.height / 2
        axis { x: 0; y: 1; z: 0 }
        angle: root.turn * 180
    }

    Rectangle {
        id: front
        objectName: "ecRewardTileFront" + root.tileIndex
        visible: root.turn < 0.5
        anchors.fill: parent
        radius: 10
        color: AppTheme.colors.bgCommonPrimary
        border.width: 1
        border.color: AppTheme.colors.dividerColor
        Rectangle {
            visible: root.drawing
            anchors.centerIn: parent
            width: parent.width * 0.6
            height: width
            radius: width / 2
            color: AppTheme.colors.brand
            opacity: 0.12 + 0.18 * bob.v
        }
        ThemedImage {
            id: gift
            objectName: "ecRewardTileGift" + root.tileIndex
            anchors.centerIn: parent
            anchors.verticalCenterOffset: root.drawing ? Math.sin(2 * Math.PI * bob.v) * ScreenUtil.h(4) : 0
            width: parent.width * 0.5
            height: width
            source: (AppTheme.isDarkMode ? "assets/image/dark/" : "assets/image/light/") + "event_gift.png"
            fallbackSource: "assets/image/light/event_gift.png"
        }
        QtObject {
            id: bob
            property real v: 0
        }
        SequentialAnimation {
            running: root.drawing && root.visible
            loops: Animation.Infinite
            NumberAnimation { target: bob; property: "v"; from: 0; to: 1; duration: 1800 }
            NumberAnimation { target: bob; property: "v"; from: 1; to: 0; duration: 1800 }
        }
    }
    Rectangle {
        objectName: "ecRewardTileBack" + root.tileIndex
        visible: root.turn >= 0.5
        anchors.fill: parent
        radius: 10
        color: AppTheme.colors.bgCommonPrimary
        border.width: 2
        border.color: "#E7B34B"
        // Turned by half a turn so it reads correctly once the tile has flipped.
        transform: Rotation {
            origin.x: root.width / 2
            origin.y: root.height / 2
            axis { x: 0; y: 1; z: 0 }
            angle: 180
        }
        Column {
            anchors.centerIn: parent
            width: parent.width - 8
            spacing: 4
            ThemedImage {
                readonly property string picture: "event_" + (root.flow && root.flow.revealedImage === "star" ? "star_icon"
                        : root.flow && root.flow.revealedImage === "coupon" ? "coupon_icon" : "voucher") + ".png"
                objectName: "ecRewardTileBackImage" + root.tileIndex
                anchors.horizontalCenter: parent.horizontalCenter
                width: 32
                height: 32
                source: (AppTheme.isDarkMode ? "assets/image/dark/" : "assets/image/light/") + picture
                fallbackSource: "assets/image/light/" + picture
            }
            Text {
                objectName: "ecRewardTileLabel" + root.tileIndex
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                // One line, whole: a long prize name shrinks to the tile instead of losing its amount.
                fontSizeMode: Text.HorizontalFit
                minimumPointSize: ScreenUtil.spFont(8)
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: root.flow ? root.flow.revealedLabel : ""
                color: AppTheme.colors.textPrimary
                font.pointSize: ScreenUtil.spFont(11)
                font.weight: Font.Medium
            }
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: if (root.flow) root.flow.tapTile(root.tileIndex)
    }
}
