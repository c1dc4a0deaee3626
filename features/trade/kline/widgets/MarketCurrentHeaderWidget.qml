import QtQuick
import App
import App.features.trade

// The price header of a K-line page: last price and change at the left, the 24-hour high, low and
// volumes at the right, under the price a contract's mark price or a pair's sector chips. Compact,
// it is the landscape page's row: the name over the price line, the quick figures led by the mark price.
Item {
    id: root
    objectName: "marketCurrentHeader"
    property KLineMainPageState pageState
    property bool compact: false
    implicitHeight: compact ? (pageState && pageState.isFutures ? 68 : 48) : 106

    // The price takes the direction of its last move, the change the sign of the day's rate.
    readonly property color priceColor: ChangeColors.of(pageState ? pageState.priceSign : 0, AppTheme.colors.textPrimary)
    readonly property color changeColor: ChangeColors.of(pageState ? pageState.changeSign : 0)
    // Once a contract's ticker has turned the mark-price slot on, it leads the quick row sideways and
    // replaces the chips upright.
    readonly property bool markSlot: pageState !== null && pageState.markPriceSlot
    readonly property bool markColumn: compact && markSlot
    // Font sizes read the text scale, so a header made while the window was still sideways (a turn
    // back upright) takes the upright scale when it lands instead of keeping the landscape one.
    // Only the upright price follows the screen width; the other texts keep their logical sizes.
    function textPoints(n) { return ScreenUtil.scaleText > 0 ? ScreenUtil.pxFont(n) : 0 }
    function scaledPoints(n) { return ScreenUtil.scaleText > 0 ? ScreenUtil.spFont(n) : 0 }

    // Upright: a 100-high block over a 6-high band; the figures' column is 140 wide, 8 from the price.
    readonly property real inset: compact ? 6 : ScreenUtil.w(16)
    readonly property real figuresWidth: ScreenUtil.w(140)
    Rectangle {
        objectName: "klineHeaderBand"
        visible: !root.compact
        anchors.bottom: parent.bottom
        width: parent.width
        height: 6
        color: AppTheme.colors.bgStrokePrimaryLine
    }

    Column {
        id: left
        anchors.left: parent.left
        anchors.leftMargin: root.inset
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: root.compact ? 0 : -3
        width: root.compact ? implicitWidth : parent.width - 2 * root.inset - 8 - root.figuresWidth
        spacing: root.compact ? 2 : 0
        // Sideways the market's name has the first line to itself.
        StyledText {
            visible: root.compact
            objectName: "klineHeaderTitle"
            text: root.pageState ? root.pageState.title : ""
            font.pointSize: root.textPoints(18)
            font.weight: Font.Bold
            color: AppTheme.colors.textPrimary
        }
        // Upright the price stands over the fiat and the change; sideways the three share a line,
        // the fiat right after the price.
        Item {
            width: root.compact ? changeText.x + changeText.width : left.width
            height: root.compact ? Math.max(lastPriceText.height, fiatText.height, changeText.height)
                                 : lastPriceText.height + fiatText.height
            Text {
                id: lastPriceText
                objectName: "klineLastPrice"
                // Upright a long price shrinks to the column rather than losing digits.
                width: root.compact ? implicitWidth : left.width
                fontSizeMode: root.compact ? Text.FixedSize : Text.HorizontalFit
                minimumPointSize: Math.max(1, root.textPoints(12))
                lineHeightMode: Text.FixedHeight
                lineHeight: 1.0 * ScreenUtil.fontPixels(font)
                textFormat: Text.PlainText
                text: root.pageState ? root.pageState.lastPrice : "--"
                font.family: AppTheme.fontFamily
                font.pointSize: root.compact ? root.textPoints(13) : root.scaledPoints(32)
                font.weight: root.compact ? Font.Normal : Font.Bold
                color: root.priceColor
            }
            Text {
                id: fiatText
                objectName: "klineFiat"
                x: root.compact ? lastPriceText.width : 0
                y: root.compact ? 0 : lastPriceText.height
                textFormat: Text.PlainText
                text: root.pageState ? root.pageState.fiatText : ""
                font.family: AppTheme.fontFamily
                font.pointSize: root.textPoints(root.compact ? 13 : 12)
                color: AppTheme.colors.textPrimary
            }
            Text {
                id: changeText
                objectName: "klineChange"
                x: fiatText.x + fiatText.width + (root.compact ? 6 : 5)
                y: fiatText.y
                textFormat: Text.PlainText
                text: root.pageState ? root.pageState.changeText : "--"
                font.family: AppTheme.fontFamily
                font.pointSize: root.textPoints(root.compact ? 13 : 12)
                color: root.changeColor
            }
        }
        // The additions line: a futures contract's mark price, else a spot pair's sector chips.
        Row {
            objectName: "klineMarkPriceLine"
            visible: !root.compact && root.markSlot
            topPadding: 5
            spacing: 10
            Text {
                objectName: "klineMarkPriceCaption"
                textFormat: Text.PlainText
                text: Lt.text("flutter_futures_mark_price")
                font.family: AppTheme.fontFamily
                font.pointSize: root.textPoints(10)
                color: AppTheme.colors.textSecondary
            }
            Text {
                objectName: "klineMarkPrice"
                readonly property string mark: root.pageState ? root.pageState.markPrice : "--"
                textFormat: Text.PlainText
                text: mark
                font.family: AppTheme.fontFamily
                font.pointSize: root.textPoints(10)
                font.weight: Font.Medium
                color: mark === "--" ? AppTheme.colors.textTertiary : AppTheme.colors.textPrimary
            }
        }
        Row {
            objectName: "klineTags"
            visible: !root.compact && root.pageState && !root.markSlot && root.pageState.plateNames.length > 0
            topPadding: 5
            spacing: 6
            Repeater {
                model: root.pageState ? root.pageState.plateNames : []
                // The same near-black chip in both themes.
                delegate: Rectangle {
                    id: chipBox
                    required property string modelData
                    required property int index
                    objectName: "klineTag_" + index
                    width: chip.implicitWidth + 12
                    height: 16
                    radius: 2
                    color: "#1A151517"
                    Text {
                        id: chip
                        objectName: "klineTagText_" + chipBox.index
                        anchors.centerIn: parent
                        textFormat: Text.PlainText
                        text: modelData
                        font.family: AppTheme.fontFamily
                        font.pointSize: root.textPoints(11)
                        color: "#FF151517"
                    }
                }
            }
        }
    }

    // Sideways the quick row scrolls when the name and price leave it too little room.
    Flickable {
        id: quickRow
        objectName: "klineQuickRow"
        anchors.right: parent.right
        anchors.rightMargin: root.compact ? 20 : root.inset
        anchors.verticalCenter: left.verticalCenter
        width: root.compact ? Math.max(0, Math.min(figures.width, root.width - root.inset - left.width - 20 - 8))
                            : figures.width
        height: figures.height
        contentWidth: figures.width
        contentHeight: figures.height
        interactive: root.compact && contentWidth > width
        clip: root.compact
        boundsBehavior: Flickable.StopAtBounds
    Grid {
        id: figures
        objectName: "klineQuickFigures"
        columns: root.compact ? (root.markColumn ? 5 : 4) : 1
        rowSpacing: 2
        columnSpacing: 10
        // A fixed model: a new figure changes one text in place instead of rebuilding the grid.
        Repeater {
            model: root.pageState ? (root.markColumn ? 5 : 4) : 0
            delegate: Item {
                id: cell
                required property int index
                // -1: the landscape row's leading mark price.
                readonly property int slot: root.markColumn ? index - 1 : index
                readonly property string name: ["klineQuickMarkPrice", "klineHigh", "klineLow", "klineQuoteVol", "klineBaseVol"][slot + 1]
                readonly property var ps: root.pageState
                readonly property string caption: !ps ? "" : slot === -1 ? Lt.text("flutter_futures_mark_price")
                                                  : slot === 0 ? Lt.text("k_line_24h_high")
                                                  : slot === 1 ? Lt.text("k_line_24h_low")
                                                  : Lt.text("k_line_24h_vol").replace("%1$s", slot === 2 ? ps.quoteCoinName : ps.baseCoinName)
                readonly property string value: !ps ? "" : slot === -1 ? ps.markPrice : slot === 0 ? ps.high : slot === 1 ? ps.low
                                                : slot === 2 ? ps.quoteVolume : ps.baseVolume
                // Sideways a caption's box over its value's, 15 high each and 3 apart.
                width: root.compact ? Math.max(captionText.implicitWidth, valueText.implicitWidth) : root.figuresWidth
                height: root.compact ? 33 : 15
                Text {
                    id: captionText
                    objectName: cell.name + "Caption"
                    anchors.left: parent.left
                    anchors.top: root.compact ? parent.top : undefined
                    anchors.verticalCenter: root.compact ? undefined : parent.verticalCenter
                    height: root.compact ? 15 : implicitHeight
                    verticalAlignment: Text.AlignVCenter
                    lineHeightMode: Text.FixedHeight
                    lineHeight: 1.0 * ScreenUtil.fontPixels(font)
                    textFormat: Text.PlainText
                    text: cell.caption
                    font.family: AppTheme.fontFamily
                    font.pointSize: root.textPoints(root.compact ? 11 : 10)
                    color: AppTheme.colors.textSecondary
                }
                Text {
                    id: valueText
                    objectName: cell.name
                    anchors.right: root.compact ? undefined : parent.right
                    anchors.left: root.compact ? parent.left : undefined
                    anchors.bottom: root.compact ? parent.bottom : undefined
                    anchors.verticalCenter: root.compact ? undefined : parent.verticalCenter
                    height: root.compact ? 15 : implicitHeight
                    verticalAlignment: Text.AlignVCenter
                    lineHeightMode: Text.FixedHeight
                    lineHeight: 1.0 * ScreenUtil.fontPixels(font)
                    textFormat: Text.PlainText
                    text: cell.value
                    font.family: AppTheme.fontFamily
                    font.pointSize: root.textPoints(root.compact ? 13 : 10)
                    font.weight: Font.Medium
                    color: AppTheme.colors.textPrimary
                }
            }
        }
    }
    }
}
