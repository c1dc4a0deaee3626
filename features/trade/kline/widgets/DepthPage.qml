import QtQuick
import App

// The order book rows: bids at the left, asks at the right, each level's share as a bar behind it.
Column {
    id: root
    objectName: "klineDepthPage"
    // A row model: new levels or trades change the rows' texts in place, the delegates stay.
    property ItemListModel depthItems: null
    property string quoteCoin: ""
    // The part of the rows on screen (in this item's coordinates), given by a scrolling page. Only
    // bars there slide; the others take their new width at once, which costs no frames.
    property real viewTop: -Infinity
    property real viewBottom: Infinity

    Item {
        width: parent.width
        height: 28
        Text {
            anchors.left: parent.left; anchors.leftMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            text: Lt.text("k_line_depth_buy")
            font.family: AppTheme.fontFamily; font.pointSize: ScreenUtil.spFont(10)
            color: AppTheme.colors.textTertiary
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: Lt.text("price_with_unit").replace("%1$s", root.quoteCoin.toUpperCase())
            font.family: AppTheme.fontFamily; font.pointSize: ScreenUtil.spFont(10)
            color: AppTheme.colors.textTertiary
        }
        Text {
            anchors.right: parent.right; anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            text: Lt.text("k_line_depth_sell")
            font.family: AppTheme.fontFamily; font.pointSize: ScreenUtil.spFont(10)
            color: AppTheme.colors.textTertiary
        }
    }

    Repeater {
        model: root.depthItems
        delegate: Item {
            id: row
            required property var item
            required property int index
            objectName: "klineDepthRow_" + index
            width: root.width
            height: 24
            readonly property real half: (width - 32) / 2
            readonly property bool inView: y + height > root.viewTop && y < root.viewBottom
            // Bars are as wide as whole device pixels, as they are drawn: a step of a slide that moves no
            // edge across a pixel changes nothing, so it makes no frame.
            function devicePixels(w) { return Math.round(w * Screen.devicePixelRatio) / Screen.devicePixelRatio }
            // Rows scrolled out of the page's view leave the scene: drawing walks only the rows seen.
            // A changed depth slides its bar to the new width; the bid bar grows from the middle, the
            // ask bar stays centred in its half.
            Rectangle {
                id: bidBar
                objectName: "klineDepthBidBar_" + row.index
                visible: row.inView
                anchors.right: parent.horizontalCenter
                // The share the bar stands at while it slides; a level that was not there appears at
                // once: only a changed depth slides.
                property real share: row.item.buy ? Math.min(1, row.item.buy.ratio) : 0
                Behavior on share { enabled: row.inView && bidBar.share > 0; NumberAnimation { duration: 500; easing.type: Easing.InOutQuad } }
                width: row.devicePixels(row.half * share)
                height: parent.height - 2
                anchors.verticalCenter: parent.verticalCenter
                color: AppTheme.colors.positive
                opacity: 0.12
            }
            Rectangle {
                id: askBar
                objectName: "klineDepthAskBar_" + row.index
                visible: row.inView
                // Anchored rather than bound, so a sliding width moves it without script.
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.horizontalCenterOffset: row.half / 2
                anchors.alignWhenCentered: false
                property real share: row.item.sell ? Math.min(1, row.item.sell.ratio) : 0
                Behavior on share { enabled: row.inView && askBar.share > 0; NumberAnimation { duration: 500; easing.type: Easing.InOutQuad } }
                width: row.devicePixels(row.half * share)
                height: parent.height - 2
                anchors.verticalCenter: parent.verticalCenter
                color: AppTheme.colors.negative
                opacity: 0.12
            }
            Text {
                visible: row.inView
                anchors.left: parent.left; anchors.leftMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: row.item.buy && row.item.buy.amount ? row.item.buy.amount : "--"
                font.family: AppTheme.fontFamily; font.pointSize: ScreenUtil.spFont(11)
                color: AppTheme.colors.textPrimary
            }
            Text {
                objectName: "klineDepthBid_" + row.index
                visible: row.inView
                anchors.right: parent.horizontalCenter; anchors.rightMargin: 4
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: row.item.buy && row.item.buy.price ? row.item.buy.price : "--"
                font.family: AppTheme.fontFamily; font.pointSize: ScreenUtil.spFont(11)
                color: AppTheme.colors.positive
            }
            Text {
                objectName: "klineDepthAsk_" + row.index
                visible: row.inView
                anchors.left: parent.horizontalCenter; anchors.leftMargin: 4
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: row.item.sell && row.item.sell.price ? row.item.sell.price : "--"
                font.family: AppTheme.fontFamily; font.pointSize: ScreenUtil.spFont(11)
                color: AppTheme.colors.negative
            }
            Text {
                visible: row.inView
                anchors.right: parent.right; anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: row.item.sell && row.item.sell.amount ? row.item.sell.amount : "--"
                font.family: AppTheme.fontFamily; font.pointSize: ScreenUtil.spFont(11)
                color: AppTheme.colors.textPrimary
            }
        }
    }
    // Always 30 rows: shimmering until the first book, then "--" for the levels it lacks.
    readonly property int levelCount: depthItems ? depthItems.count : 0
    IntoShimmer {
        objectName: "klineDepthPlaceholder"
        visible: root.levelCount === 0
        width: root.width
        height: visible ? 30 * 25 : 0
        Column {
            width: root.width
            Repeater {
                model: root.levelCount === 0 ? 30 : 0
                delegate: Item {
                    width: root.width
                    height: 25
                    Text { textFormat: Text.PlainText; x: 16; anchors.verticalCenter: parent.verticalCenter; text: "-------"; font.pointSize: ScreenUtil.spFont(11); color: AppTheme.colors.textTertiary }
                    Text { textFormat: Text.PlainText; anchors.right: parent.horizontalCenter; anchors.rightMargin: 4; anchors.verticalCenter: parent.verticalCenter; text: "-----"; font.pointSize: ScreenUtil.spFont(11); color: AppTheme.colors.positive }
                    Text { textFormat: Text.PlainText; anchors.left: parent.horizontalCenter; anchors.leftMargin: 4; anchors.verticalCenter: parent.verticalCenter; text: "-----"; font.pointSize: ScreenUtil.spFont(11); color: AppTheme.colors.negative }
                    Text { textFormat: Text.PlainText; anchors.right: parent.right; anchors.rightMargin: 16; anchors.verticalCenter: parent.verticalCenter; text: "-------"; font.pointSize: ScreenUtil.spFont(11); color: AppTheme.colors.textTertiary }
                }
            }
        }
    }
    Repeater {
        model: root.levelCount > 0 ? Math.max(0, 30 - root.levelCount) : 0
        delegate: Item {
            required property int index
            objectName: "klineDepthEmptyRow_" + index
            width: root.width
            height: 24
            Text { textFormat: Text.PlainText; x: 16; anchors.verticalCenter: parent.verticalCenter; text: "--"; font.pointSize: ScreenUtil.spFont(11); color: AppTheme.colors.textPrimary }
            Text { textFormat: Text.PlainText; anchors.right: parent.horizontalCenter; anchors.rightMargin: 4; anchors.verticalCenter: parent.verticalCenter; text: "--"; font.pointSize: ScreenUtil.spFont(11); color: AppTheme.colors.positive }
            Text { textFormat: Text.PlainText; anchors.left: parent.horizontalCenter; anchors.leftMargin: 4; anchors.verticalCenter: parent.verticalCenter; text: "--"; font.pointSize: ScreenUtil.spFont(11); color: AppTheme.colors.negative }
            Text { textFormat: Text.PlainText; anchors.right: parent.right; anchors.rightMargin: 16; anchors.verticalCenter: parent.verticalCenter; text: "--"; font.pointSize: ScreenUtil.spFont(11); color: AppTheme.colors.textPrimary }
        }
    }
}
