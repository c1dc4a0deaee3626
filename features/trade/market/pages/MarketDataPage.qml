import QtQuick
import App
import App.features.trade

// The market tab's Data page: fear and greed, Bitcoin dominance, the spread of rising and falling
// symbols, and the market-cap and volume charts. Pull down to load everything again.
BasePage {
    id: root

    readonly property MarketDataPageController ctrl: root.controller
    readonly property real margin: ScreenUtil.w(16)

    objectName: "marketDataPage"
    controllerType: "MarketDataPageController"
    bodyOnly: true
    backgroundColor: AppTheme.colors.pagePrimary

    Rectangle {
        anchors.fill: parent
        color: AppTheme.colors.pagePrimary
    }

    PullToRefresh {
        anchors.fill: parent
        controller: root.ctrl ? root.ctrl.refreshController : null
        onRefresh: root.ctrl.loadData()

        Flickable {
            id: flick
            objectName: "marketDataFlick"
            anchors.fill: parent
            clip: true
            contentWidth: width
            contentHeight: content.implicitHeight + ScreenUtil.h(24)
            boundsBehavior: Flickable.DragOverBounds

            Column {
                id: content
                x: root.margin
                width: flick.width - 2 * root.margin

                // Top row: sentiment (4 parts) and dominance (6 parts).
                Row {
                    id: topRow
                    width: parent.width
                    spacing: ScreenUtil.w(8)
                    readonly property real part: (width - spacing) / 10

                    Rectangle {
                        objectName: "fearGreedCard"
                        width: topRow.part * 4
                        height: ScreenUtil.h(135)
                        radius: 8
                        color: "transparent"
                        border.width: 1
                        border.color: AppTheme.colors.bg2

                        Column {
                            objectName: "fearGreedEmpty"
                            visible: !root.ctrl || !root.ctrl.hasFearGreedIndex
                            anchors.centerIn: parent
                            width: parent.width - ScreenUtil.w(16)
                            spacing: ScreenUtil.h(4)
                            TokenText {
                                width: parent.width
                                horizontalAlignment: Text.AlignHCenter
                                elide: Text.ElideRight
                                token: "semiBold14textPrimary"
                                text: Lt.text("market_data_fear_greed_index")
                            }
                            TokenText {
                                width: parent.width
                                horizontalAlignment: Text.AlignHCenter
                                wrapMode: Text.Wrap
                                token: "regular12textSecondary"
                                text: Lt.text("no_data")
                            }
                        }

                        Column {
                            visible: root.ctrl !== null && root.ctrl.hasFearGreedIndex
                            anchors.horizontalCenter: parent.horizontalCenter
                            // Off the card's border: at 0 the title sits on the line.
                            y: ScreenUtil.h(10)
                            width: parent.width - ScreenUtil.w(16)
                            spacing: ScreenUtil.h(4)
                            TokenText {
                                width: parent.width
                                horizontalAlignment: Text.AlignHCenter
                                elide: Text.ElideRight
                                token: "semiBold14textPrimary"
                                text: Lt.text("market_data_fear_greed_index")
                            }
                            Item {
                                anchors.horizontalCenter: parent.horizontalCenter
                                width: ScreenUtil.w(100)
                                height: gauge.height + valueText.height / 2
                                ArcProgressBar {
                                    id: gauge
                                    objectName: "fearGreedGauge"
                                    width: parent.width
                                    height: gaugeWidth / 1.8
                                    value: root.ctrl ? root.ctrl.fearGreedValue : 0
                                    thumbColor: AppTheme.colors.textPrimary
                                }
                                TokenText {
                                    id: valueText
                                    objectName: "fearGreedValue"
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    y: gauge.height - height / 2
                                    token: "semiBold18textPrimary"
                                    text: root.ctrl ? String(root.ctrl.fearGreedValue) : ""
                                }
                            }
                            TokenText {
                                objectName: "fearGreedClassification"
                                width: parent.width
                                horizontalAlignment: Text.AlignHCenter
                                token: "regular12textSecondary"
                                text: root.ctrl ? root.ctrl.fearGreedClassification : ""
                            }
                        }
                    }

                    Rectangle {
                        id: dominanceCard
                        objectName: "dominanceCard"
                        width: topRow.part * 6
                        height: ScreenUtil.h(135)
                        radius: 8
                        color: "transparent"
                        border.width: 1
                        border.color: AppTheme.colors.bg2
                        readonly property var items: root.ctrl ? root.ctrl.btcDominanceList : []
                        readonly property real totalWeight: {
                            let sum = 0
                            for (const it of dominanceCard.items)
                                sum += it.weight
                            return sum
                        }

                        Column {
                            x: ScreenUtil.w(10)
                            y: ScreenUtil.h(14)
                            width: parent.width - 2 * ScreenUtil.w(10)

                            CustomInkWell {
                                objectName: "dominanceHeader"
                                anchors.horizontalCenter: parent.horizontalCenter
                                width: headerRow.implicitWidth
                                height: headerRow.implicitHeight
                                onTap: root.ctrl.showDominanceTips()
                                Row {
                                    id: headerRow
                                    spacing: ScreenUtil.w(4)
                                    TokenText {
                                        token: "medium12textPrimary"
                                        text: Lt.text("market_data_bitcoin_dominance")
                                    }
                                    ExImage {
                                        anchors.verticalCenter: parent.verticalCenter
                                        name: "icon_market_data_info"
                                        args: ({ "width": ScreenUtil.w(12), "height": ScreenUtil.w(12) })
                                    }
                                }
                            }
                            Item { width: 1; height: ScreenUtil.h(23) }
                            // One segment per coin, weighted by tenths of a percent.
                            Row {
                                objectName: "dominanceBar"
                                width: parent.width
                                height: ScreenUtil.h(12)
                                visible: dominanceCard.items.length > 0
                                Repeater {
                                    model: dominanceCard.items
                                    delegate: Item {
                                        required property var modelData
                                        required property int index
                                        readonly property bool first: index === 0
                                        readonly property bool last: index === dominanceCard.items.length - 1
                                        objectName: "dominanceSegment_" + modelData.symbolName
                                        width: dominanceCard.totalWeight > 0 ? parent.width * modelData.weight / dominanceCard.totalWeight : 0
                                        height: parent.height
                                        Rectangle {
                                            anchors.fill: parent
                                            radius: (first || last) ? ScreenUtil.r(2) : 0
                                            color: modelData.color
                                        }
                                        // Square off the inner corners of the end segments.
                                        Rectangle {
                                            visible: first && !last
                                            anchors.right: parent.right
                                            width: parent.width / 2
                                            height: parent.height
                                            color: modelData.color
                                        }
                                        Rectangle {
                                            visible: last && !first
                                            anchors.left: parent.left
                                            width: parent.width / 2
                                            height: parent.height
                                            color: modelData.color
                                        }
                                    }
                                }
                            }
                            Item { width: 1; height: ScreenUtil.h(16) }
                            Item {
                                width: parent.width
                                height: childrenRect.height
                                visible: dominanceCard.items.length > 0
                                Repeater {
                                    model: Math.min(3, dominanceCard.items.length)
                                    delegate: Column {
                                        required property int index
                                        readonly property var item: dominanceCard.items[index]
                                        objectName: "dominanceLabel" + index
                                        x: index === 0 ? 0 : index === 2 ? parent.width - width : (parent.width - width) / 2
                                        spacing: ScreenUtil.h(4)
                                        Row {
                                            spacing: ScreenUtil.w(4)
                                            Rectangle {
                                                anchors.verticalCenter: parent.verticalCenter
                                                width: ScreenUtil.w(8)
                                                height: ScreenUtil.w(8)
                                                radius: width / 2
                                                color: item.color
                                            }
                                            Text {
                                                textFormat: Text.PlainText
                                                text: item.symbolName
                                                color: AppTheme.colors.textSecondary
                                                font.family: AppTheme.fontFamily
                                                font.bold: true
                                                font.pointSize: ScreenUtil.spFont(10)
                                            }
                                        }
                                        Text {
                                            textFormat: Text.PlainText
                                            text: item.percentText
                                            color: AppTheme.colors.textPrimary
                                            font.family: AppTheme.fontFamily
                                            font.bold: true
                                            font.pointSize: ScreenUtil.spFont(12)
                                            lineHeightMode: Text.FixedHeight
                                            lineHeight: 1.0 * ScreenUtil.fontPixels(font)
                                        }
                                    }
                                }
                            }
                        }
                    }
                }

                Item { width: 1; height: ScreenUtil.h(24) }
                TokenText { token: "semiBold14textPrimary"; text: Lt.text("market_data_gainers_losers") }
                Item { width: 1; height: ScreenUtil.h(12) }

                // Gainers and losers: the histogram, the split bar and the totals.
                Rectangle {
                    objectName: "gainersLosersCard"
                    width: parent.width
                    height: glColumn.implicitHeight + ScreenUtil.h(24)
                    radius: 4
                    color: "transparent"
                    border.width: ScreenUtil.w(1)
                    border.color: AppTheme.colors.borderDefault

                    Column {
                        id: glColumn
                        x: ScreenUtil.w(13)
                        y: ScreenUtil.h(12)
                        width: parent.width - 2 * ScreenUtil.w(13)

                        Item {
                            id: histogram
                            objectName: "gainersLosersHistogram"
                            width: parent.width
                            height: ScreenUtil.h(140)
                            readonly property var buckets: root.ctrl ? root.ctrl.gainersLosersChartData : []
                            readonly property real columnWidth: buckets.length > 0 ? width / buckets.length : 0
                            Repeater {
                                model: histogram.buckets
                                delegate: Column {
                                    required property var modelData
                                    required property int index
                                    readonly property real barHeight: root.ctrl && root.ctrl.maxBucketCount > 0
                                                                      ? Number(modelData.x2) / root.ctrl.maxBucketCount * 100 : 0
                                    objectName: "bucket" + index
                                    // Spread edge to edge: the first touches the left, the last the right.
                                    x: histogram.buckets.length > 1
                                       ? index * (histogram.width - width) / (histogram.buckets.length - 1) * 1 : 0
                                    width: Math.max(countLabel.implicitWidth, rangeLabel.implicitWidth, ScreenUtil.w(12))
                                    anchors.bottom: parent.bottom
                                    TokenText {
                                        id: countLabel
                                        anchors.horizontalCenter: parent.horizontalCenter
                                        token: "regular10textSecondary"
                                        text: String(modelData.x2)
                                    }
                                    Rectangle {
                                        objectName: "bucketBar" + index
                                        anchors.horizontalCenter: parent.horizontalCenter
                                        width: ScreenUtil.w(12)
                                        height: barHeight
                                        color: modelData.x0 === "gainer" ? AppTheme.colors.positive
                                             : modelData.x0 === "loser" ? AppTheme.colors.negative : AppTheme.colors.bg3
                                    }
                                    Text {
                                        id: rangeLabel
                                        objectName: "bucketLabel" + index
                                        anchors.horizontalCenter: parent.horizontalCenter
                                        color: AppTheme.colors.textSecondary
                                        font.family: AppTheme.fontFamily
                                        // Eleven ranges share one row: at 10 they run into each other.
                                        font.pointSize: ScreenUtil.spFont(8)
                                        textFormat: Text.PlainText
                                        text: modelData.x1 === undefined || modelData.x1 === null ? "" : String(modelData.x1)
                                    }
                                }
                            }
                        }
                        Item { width: 1; height: ScreenUtil.h(12) }
                        GainersLosersBar {
                            objectName: "gainersLosersBar"
                            width: parent.width
                            height: ScreenUtil.h(12)
                            gainersShare: root.ctrl ? root.ctrl.gainersShare : 0.45
                            equalShare: root.ctrl ? root.ctrl.equalShare : 0.45
                            losersShare: root.ctrl ? root.ctrl.losersShare : 0.10
                            gainersColor: AppTheme.colors.positive
                            equalColor: AppTheme.colors.bg3
                            losersColor: AppTheme.colors.negative
                            cut: 5
                            radius: 12
                        }
                        Item {
                            width: parent.width
                            height: risingText.implicitHeight
                            TokenText {
                                id: risingText
                                objectName: "risingTotal"
                                token: "regular10textSecondary"
                                text: Lt.text("market_data_rise") + " " + (root.ctrl ? root.ctrl.gainersTotal : "0.0")
                            }
                            TokenText {
                                objectName: "fallingTotal"
                                anchors.right: parent.right
                                token: "regular10textSecondary"
                                text: Lt.text("market_data_fall") + " " + (root.ctrl ? root.ctrl.losersTotal : "0.0")
                            }
                        }
                    }
                }

                Item { width: 1; height: ScreenUtil.h(24) }
                TokenText { token: "semiBold14textPrimary"; text: Lt.text("market_data_marketcap_vs_volume") }
                Item { width: 1; height: ScreenUtil.h(12) }
                MarketCapVolumeSection {
                    width: parent.width
                    controller: root.ctrl
                }
            }
        }
    }
}
