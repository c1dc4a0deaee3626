import QtQuick
import App
import App.features.trade

// The price header of a K-line page: last price and change at the left, the 24-hour high, low and
// volumes at the right, the sector chips under the price. Compact, it is the landscape page's row.
Item {
    id: root
    objectName: "marketCurrentHeader"
    property KLineMainPageState pageState
    property bool compact: false
    implicitHeight: compact ? (pageState && pageState.isFutures ? 68 : 48) : 106

    // The price takes the direction of its last move, the change the sign of the day's rate.
    readonly property color priceColor: ChangeColors.of(pageState ? pageState.priceSign : 0, AppTheme.colors.textPrimary)
    readonly property color changeColor: ChangeColors.of(pageState ? pageState.changeSign : 0)

    Column {
        id: left
        anchors.left: parent.left
        anchors.leftMargin: root.compact ? 0 : 16
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width * (root.compact ? 0.4 : 0.5)
        spacing: root.compact ? 2 : 4
        Row {
            spacing: 10
            Text {
                visible: root.compact
                anchors.baseline: lastPriceText.baseline
                objectName: "klineHeaderTitle"
                textFormat: Text.PlainText
                text: root.pageState ? root.pageState.title : ""
                font.family: AppTheme.fontFamily
                font.pointSize: ScreenUtil.spFont(14)
                font.weight: Font.DemiBold
                color: AppTheme.colors.textPrimary
            }
            Text {
                id: lastPriceText
                objectName: "klineLastPrice"
                width: root.compact ? implicitWidth : left.width
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: root.pageState ? root.pageState.lastPrice : "--"
                font.family: AppTheme.fontFamily
                font.pointSize: ScreenUtil.spFont(root.compact ? 16 : 26)
                font.weight: Font.DemiBold
                color: root.priceColor
            }
        }
        Row {
            spacing: 5
            Text {
                objectName: "klineFiat"
                textFormat: Text.PlainText
                text: root.pageState ? root.pageState.fiatText : ""
                font.family: AppTheme.fontFamily
                font.pointSize: ScreenUtil.spFont(12)
                color: AppTheme.colors.textPrimary
            }
            Text {
                objectName: "klineChange"
                textFormat: Text.PlainText
                text: root.pageState ? root.pageState.changeText : "--"
                font.family: AppTheme.fontFamily
                font.pointSize: ScreenUtil.spFont(12)
                font.weight: Font.Medium
                color: root.changeColor
            }
            Text {
                visible: root.pageState && root.pageState.isFutures
                objectName: "klineMarkPrice"
                textFormat: Text.PlainText
                text: Lt.text("futures_mark_price") + " " + (root.pageState ? root.pageState.markPrice : "--")
                font.family: AppTheme.fontFamily
                font.pointSize: ScreenUtil.spFont(11)
                color: AppTheme.colors.textSecondary
            }
        }
        Row {
            visible: !root.compact && root.pageState && root.pageState.plateNames.length > 0
            spacing: 4
            Repeater {
                model: root.pageState ? root.pageState.plateNames : []
                delegate: Rectangle {
                    required property string modelData
                    width: chip.implicitWidth + 8
                    height: chip.implicitHeight + 4
                    radius: 2
                    color: AppTheme.colors.inputBackground
                    Text {
                        id: chip
                        anchors.centerIn: parent
                        textFormat: Text.PlainText
                        text: modelData
                        font.family: AppTheme.fontFamily
                        font.pointSize: ScreenUtil.spFont(9)
                        color: AppTheme.colors.textSecondary
                    }
                }
            }
        }
    }

    Grid {
        id: figures
        anchors.right: parent.right
        anchors.rightMargin: root.compact ? 0 : 16
        anchors.verticalCenter: parent.verticalCenter
        columns: root.compact ? 4 : 1
        rowSpacing: 3
        columnSpacing: 16
        // A fixed model: a new figure changes one text in place instead of rebuilding the grid.
        Repeater {
            model: root.pageState ? 4 : 0
            delegate: Item {
                id: cell
                required property int index
                readonly property string name: ["klineHigh", "klineLow", "klineQuoteVol", "klineBaseVol"][index]
                readonly property var ps: root.pageState
                readonly property string caption: !ps ? "" : index === 0 ? Lt.text("k_line_24h_high")
                                                  : index === 1 ? Lt.text("k_line_24h_low")
                                                  : Lt.text("k_line_24h_vol").replace("%1$s", index === 2 ? ps.quoteCoin : ps.baseCoin)
                readonly property string value: !ps ? "" : index === 0 ? ps.high : index === 1 ? ps.low
                                                : index === 2 ? ps.quoteVolume : ps.baseVolume
                width: root.compact ? captionText.implicitWidth : 150
                height: root.compact ? 30 : 15
                Text {
                    id: captionText
                    anchors.left: parent.left
                    anchors.top: root.compact ? parent.top : undefined
                    anchors.verticalCenter: root.compact ? undefined : parent.verticalCenter
                    textFormat: Text.PlainText
                    text: cell.caption
                    font.family: AppTheme.fontFamily
                    font.pointSize: ScreenUtil.spFont(10)
                    color: AppTheme.colors.textSecondary
                }
                Text {
                    objectName: cell.name
                    anchors.right: root.compact ? undefined : parent.right
                    anchors.left: root.compact ? parent.left : undefined
                    anchors.bottom: root.compact ? parent.bottom : undefined
                    anchors.verticalCenter: root.compact ? undefined : parent.verticalCenter
                    textFormat: Text.PlainText
                    text: cell.value
                    font.family: AppTheme.fontFamily
                    font.pointSize: ScreenUtil.spFont(10)
                    font.weight: Font.Medium
                    color: AppTheme.colors.textPrimary
                }
            }
        }
    }
}
