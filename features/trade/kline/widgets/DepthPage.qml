import QtQuick
import App
import App.features.trade

// The order book rows: bids at the left, asks at the right, each level's share as a bar behind it.
// It paints the page's background itself, so it looks the same wherever it is placed.
Rectangle {
    id: root
    objectName: "klineDepthPage"
    color: AppTheme.colors.bgCommonPrimary
    implicitHeight: column.implicitHeight
    // A row model by field: a new book changes only the fields that moved, the delegates stay.
    property RoleListModel depthItems: null
    property string quoteCoin: ""
    // The part of the rows on screen (in this item's coordinates), given by a scrolling page. Only
    // bars there slide; the others take their new width at once, which costs no frames.
    property real viewTop: -Infinity
    property real viewBottom: Infinity
    readonly property real half: (width - 32) / 2
    readonly property int levelCount: depthItems ? depthItems.count : 0

    // Each side's bars in one item on one clock: the bid bars grow from the middle, the ask bars stay
    // centred in their half; a level that was not there appears at once, only a changed depth slides.
    DepthBars {
        id: bidBars
        objectName: "klineDepthBidBars"
        anchors.fill: parent
        count: depthRows.count
        rowTop: 28
        rowHeight: 22
        inset: 0
        originX: root.width / 2
        span: root.half
        slidesFromNothing: false
        viewTop: root.viewTop
        viewBottom: root.viewBottom
        color: AppTheme.colors.positiveA10
    }
    DepthBars {
        id: askBars
        objectName: "klineDepthAskBars"
        anchors.fill: parent
        count: depthRows.count
        rowTop: 28
        rowHeight: 22
        inset: 0
        originX: root.width / 2 + root.half / 2
        span: root.half
        centred: true
        slidesFromNothing: false
        viewTop: root.viewTop
        viewBottom: root.viewBottom
        color: AppTheme.colors.negativeA10
    }

    Column {
        id: column
        width: parent.width

        Item {
            width: parent.width
            height: 28
            Text {
                anchors.left: parent.left; anchors.leftMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                text: Lt.text("k_line_depth_buy")
                font.family: AppTheme.fontFamily; font.pointSize: ScreenUtil.pxFont(10)
                color: AppTheme.colors.textTertiary
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: Lt.text("price_with_unit").replace("%1$s", root.quoteCoin.toUpperCase())
                font.family: AppTheme.fontFamily; font.pointSize: ScreenUtil.pxFont(10)
                color: AppTheme.colors.textTertiary
            }
            Text {
                anchors.right: parent.right; anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                text: Lt.text("k_line_depth_sell")
                font.family: AppTheme.fontFamily; font.pointSize: ScreenUtil.pxFont(10)
                color: AppTheme.colors.textTertiary
            }
        }

        Repeater {
            id: depthRows
            model: root.depthItems
            delegate: Item {
                id: row
                required property int index
                required property string buyPrice
                required property string buyAmount
                required property real buyRatio
                required property string sellPrice
                required property string sellAmount
                required property real sellRatio
                objectName: "klineDepthRow_" + index
                width: root.width
                height: 22
                // Rows scrolled out of the page's view leave the scene: drawing walks only the rows seen.
                readonly property bool inView: y + height > root.viewTop && y < root.viewBottom
                readonly property real bidShare: Math.min(1, row.buyRatio)
                readonly property real askShare: Math.min(1, row.sellRatio)
                // Out of view the texts hold still: a hidden text that changes is laid out for nothing.
                readonly property string bidPriceShown: row.inView ? row.buyPrice : ""
                readonly property string bidAmountShown: row.inView ? row.buyAmount : ""
                readonly property string askPriceShown: row.inView ? row.sellPrice : ""
                readonly property string askAmountShown: row.inView ? row.sellAmount : ""
                // The fields arrive one by one while the row is made: its bars are set once it is whole.
                property bool made: false
                onBidShareChanged: if (made) bidBars.setShare(row.index, row.bidShare)
                onAskShareChanged: if (made) askBars.setShare(row.index, row.askShare)
                Component.onCompleted: {
                    made = true
                    bidBars.setShare(row.index, row.bidShare, false)
                    askBars.setShare(row.index, row.askShare, false)
                }
                Text {
                    objectName: "klineDepthBidAmount_" + row.index
                    visible: row.inView
                    anchors.left: parent.left; anchors.leftMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: row.bidAmountShown || "--"
                    font.family: AppTheme.fontFamily; font.pointSize: ScreenUtil.pxFont(12)
                    color: AppTheme.colors.textPrimary
                }
                Text {
                    objectName: "klineDepthBid_" + row.index
                    visible: row.inView
                    anchors.right: parent.horizontalCenter; anchors.rightMargin: 6
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: row.bidPriceShown || "--"
                    font.family: AppTheme.fontFamily; font.pointSize: ScreenUtil.pxFont(12)
                    color: AppTheme.colors.positive
                }
                Text {
                    objectName: "klineDepthAsk_" + row.index
                    visible: row.inView
                    anchors.left: parent.horizontalCenter; anchors.leftMargin: 6
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: row.askPriceShown || "--"
                    font.family: AppTheme.fontFamily; font.pointSize: ScreenUtil.pxFont(12); font.weight: Font.Medium
                    color: AppTheme.colors.negative
                }
                Text {
                    objectName: "klineDepthAskAmount_" + row.index
                    visible: row.inView
                    anchors.right: parent.right; anchors.rightMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: row.askAmountShown || "--"
                    font.family: AppTheme.fontFamily; font.pointSize: ScreenUtil.pxFont(12); font.weight: Font.Medium
                    color: AppTheme.colors.textIconCommonPrimary
                }
            }
        }
        // Always 30 rows: shimmering until the first book, then "--" for the levels it lacks.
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
                        Text { textFormat: Text.PlainText; x: 16; anchors.verticalCenter: parent.verticalCenter; text: "-------"; font.pointSize: ScreenUtil.pxFont(11); color: AppTheme.colors.textTertiary }
                        Text { textFormat: Text.PlainText; anchors.right: parent.horizontalCenter; anchors.rightMargin: 4; anchors.verticalCenter: parent.verticalCenter; text: "-----"; font.pointSize: ScreenUtil.pxFont(11); color: AppTheme.colors.positive }
                        Text { textFormat: Text.PlainText; anchors.left: parent.horizontalCenter; anchors.leftMargin: 4; anchors.verticalCenter: parent.verticalCenter; text: "-----"; font.pointSize: ScreenUtil.pxFont(11); color: AppTheme.colors.negative }
                        Text { textFormat: Text.PlainText; anchors.right: parent.right; anchors.rightMargin: 16; anchors.verticalCenter: parent.verticalCenter; text: "-------"; font.pointSize: ScreenUtil.pxFont(11); color: AppTheme.colors.textTertiary }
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
                height: 22
                Text { textFormat: Text.PlainText; x: 16; anchors.verticalCenter: parent.verticalCenter; text: "--"; font.pointSize: ScreenUtil.pxFont(12); color: AppTheme.colors.textPrimary }
                Text { textFormat: Text.PlainText; anchors.right: parent.horizontalCenter; anchors.rightMargin: 6; anchors.verticalCenter: parent.verticalCenter; text: "--"; font.pointSize: ScreenUtil.pxFont(12); color: AppTheme.colors.positive }
                Text { textFormat: Text.PlainText; anchors.left: parent.horizontalCenter; anchors.leftMargin: 6; anchors.verticalCenter: parent.verticalCenter; text: "--"; font.pointSize: ScreenUtil.pxFont(12); font.weight: Font.Medium; color: AppTheme.colors.negative }
                Text { textFormat: Text.PlainText; anchors.right: parent.right; anchors.rightMargin: 16; anchors.verticalCenter: parent.verticalCenter; text: "--"; font.pointSize: ScreenUtil.pxFont(12); font.weight: Font.Medium; color: AppTheme.colors.textIconCommonPrimary }
            }
        }
    }
}
