import QtQuick
import App
import App.features.home
import App.features.trade

// "Markets": the fear-and-greed gauge and the dominance bar of the leading coins, for signed-in
// users; the header leads to the market tab's Data page.
Column {
    id: root

    property HomeController home: null
    readonly property var dominance: root.home ? root.home.market.btcDominanceList : []

    objectName: "marketIndicatorWidget"
    visible: !!root.home && root.home.isLogin && (root.home.market.hasFearGreedIndex || root.dominance.length > 0)
    height: visible ? implicitHeight : 0
    topPadding: 16
    spacing: 12

    Item {
        objectName: "marketIndicatorHeader"
        x: 16
        width: root.width - 32
        height: title.implicitHeight
        StyledText {
            id: title
            text: Lt.text("tab_market")
            weight: "bold"
            pixelSize: 16
            color: AppTheme.colors.textPrimary
        }
        ThemedImage {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: 16; height: 16
            source: "assets/image/svg/icon_home_arrow_enter.svg"
            tint: AppTheme.colors.textSecondary
        }
        MouseArea { anchors.fill: parent; onClicked: root.home.openMarketData() }
    }

    Row {
        id: cards
        x: 16
        width: root.width - 32
        spacing: 8
        readonly property real part: (width - spacing) / 10

        Rectangle {
            objectName: "homeFearGreedCard"
            width: cards.part * 4
            height: 135
            radius: 8
            color: "transparent"
            border.width: 1
            border.color: AppTheme.colors.bg2
            // Without an index the title and "No Data" stand together in the middle of the card.
            Column {
                id: fearGreedHead
                readonly property bool empty: !root.home || !root.home.market.hasFearGreedIndex
                x: 10
                y: empty ? (parent.height - height) / 2 : 10
                width: parent.width - 20
                spacing: 8
                StyledText {
                    objectName: "homeFearGreedTitle"
                    width: parent.width
                    elide: Text.ElideRight
                    text: Lt.text("market_data_fear_greed_index")
                    weight: "medium"
                    pixelSize: 12
                    color: AppTheme.colors.textSecondary
                }
                StyledText {
                    objectName: "homeFearGreedNoData"
                    visible: fearGreedHead.empty
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: Lt.text("no_data")
                    pixelSize: 12
                    color: AppTheme.colors.textTertiary
                }
            }
            Column {
                visible: !!root.home && root.home.market.hasFearGreedIndex
                anchors.horizontalCenter: parent.horizontalCenter
                y: 36
                spacing: 2
                Item {
                    width: 96
                    height: 56
                    ArcProgressBar {
                        objectName: "homeFearGreedGauge"
                        anchors.fill: parent
                        thumbColor: AppTheme.colors.textPrimary
                        value: root.home ? root.home.market.fearGreedValue : 0
                    }
                    StyledText {
                        objectName: "homeFearGreedValue"
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.bottom: parent.bottom
                        text: root.home ? root.home.market.fearGreedValue : ""
                        weight: "bold"
                        pixelSize: 18
                        color: AppTheme.colors.textPrimary
                    }
                }
                StyledText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: root.home ? root.home.market.fearGreedClassification : ""
                    pixelSize: 12
                    color: AppTheme.colors.textSecondary
                }
            }
        }

        Rectangle {
            objectName: "homeDominanceCard"
            width: cards.part * 6
            height: 135
            radius: 8
            color: "transparent"
            border.width: 1
            border.color: AppTheme.colors.bg2
            Column {
                x: 10; y: 10
                width: parent.width - 20
                spacing: 14
                StyledText {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    text: Lt.text("market_data_bitcoin_dominance")
                    weight: "medium"
                    pixelSize: 12
                    color: AppTheme.colors.textSecondary
                }
                Item {
                    id: bar
                    objectName: "homeDominanceBar"
                    visible: root.dominance.length > 0
                    width: parent.width
                    height: 12
                    readonly property int total: {
                        let t = 0
                        for (let i = 0; i < root.dominance.length; ++i) t += root.dominance[i].share
                        return t
                    }
                    Row {
                        anchors.fill: parent
                        Repeater {
                            model: root.dominance
                            Item {
                                required property var modelData
                                required property int index
                                objectName: "homeDominanceSegment_" + modelData.symbolName
                                width: bar.total > 0 ? bar.width * modelData.share / bar.total : 0
                                height: bar.height
                                visible: modelData.share > 0
                                clip: true
                                // Rounded only on the outer ends of the bar.
                                Rectangle {
                                    x: parent.index === 0 ? 0 : -4
                                    width: parent.width + (parent.index === 0 ? 0 : 4) + (parent.index === root.dominance.length - 1 ? 0 : 4)
                                    height: parent.height
                                    radius: 2
                                    color: parent.modelData.color
                                }
                            }
                        }
                    }
                }
                Item {
                    visible: root.dominance.length > 0
                    width: parent.width
                    height: 36
                    Repeater {
                        id: legend
                        model: root.dominance.slice(0, 3)
                        Column {
                            required property var modelData
                            required property int index
                            // The middle entry centres between its neighbours, not on the card.
                            readonly property real gapLeft: legend.count > 0 && legend.itemAt(0) ? legend.itemAt(0).width : 0
                            readonly property real gapRight: legend.count > 2 && legend.itemAt(2) ? parent.width - legend.itemAt(2).width : parent.width
                            objectName: "homeDominanceLegend" + index
                            x: index === 0 ? 0 : index === 2 ? parent.width - width : (gapLeft + gapRight - width) / 2
                            spacing: 2
                            Row {
                                spacing: 4
                                Rectangle { anchors.verticalCenter: parent.verticalCenter; width: 6; height: 6; radius: 3; color: modelData.color }
                                StyledText { text: modelData.symbolName; pixelSize: 11; color: AppTheme.colors.textSecondary }
                            }
                            StyledText {
                                text: modelData.percentText
                                weight: "bold"
                                pixelSize: 13
                                color: AppTheme.colors.textPrimary
                            }
                        }
                    }
                }
            }
        }
    }
}
