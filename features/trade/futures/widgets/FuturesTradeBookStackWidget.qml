import QtQuick
import QtQuick.Layouts
import App
import App.features.trade
import App.features.user_guide

// The futures order book beside the form: funding rate and countdown, asks, last and mark price,
// bids, the merge step and the display mode. A tap fills the form's price and quantity.
Rectangle {
    id: root
    objectName: "futuresOrderBookColumn"
    property int marketType: 2
    /// The form stands left of the book: the funding header aligns to the end.
    property bool formOnLeft: true
    /// The body's mini chart, which shows the book's best ask and bid.
    property MiniKlineMarketController miniKline: null
    /// The depth follow and the funding clock run only while true (the page binds it to being shown).
    property bool following: true
    property FuturesTradeBookStackWidgetState book: FuturesTradeBookStackWidgetState {
        marketType: root.marketType
        miniKline: root.miniKline
        active: root.following
        rowsPerSide: Math.max(0, Math.floor(((root.height - 153) / 2) / root.rowHeight))
    }
    readonly property real rowHeight: ScreenUtil.h(20)
    color: AppTheme.colors.bgCommonPrimary

    ColumnLayout {
    anchors.fill: parent
    spacing: 0
    // Funding rate and countdown, or the time to delivery.
    Column {
        IntroStepWidget.key: "futureFundRate"
        Layout.fillWidth: true
        Layout.preferredHeight: 35
        Text {
            objectName: "futuresBookFundingTitle"
            width: parent.width
            horizontalAlignment: root.formOnLeft ? Text.AlignRight : Text.AlignLeft
            textFormat: Text.PlainText
            text: root.book.delivery ? Lt.text("futures_time_to_delivery") : Lt.text("funds_rate_time")
            font.pointSize: ScreenUtil.spFont(10)
            color: AppTheme.colors.textSecondary
            MouseArea { anchors.fill: parent; enabled: !root.book.delivery; onClicked: root.book.showFundingTip() }
            // The explanation's dotted underline, under the words only.
            DashLine {
                objectName: "futuresBookFundingUnderline"
                visible: !root.book.delivery
                anchors.bottom: parent.bottom
                x: root.formOnLeft ? parent.width - width : 0
                width: Math.min(parent.contentWidth, parent.width)
                dashLength: 1
                gap: 1
                color: AppTheme.colors.textSecondary
            }
        }
        Text {
            objectName: "futuresBookFunding"
            width: parent.width
            horizontalAlignment: root.formOnLeft ? Text.AlignRight : Text.AlignLeft
            textFormat: Text.PlainText
            text: root.book.headerText
            font.pointSize: ScreenUtil.spFont(11)
            color: AppTheme.colors.textPrimary
        }
    }
    RowLayout {
        Layout.fillWidth: true
        Layout.preferredHeight: 26
        Text {
            textFormat: Text.PlainText
            text: Lt.text("price") + "\n(" + root.book.priceUnit + ")"
            font.pointSize: ScreenUtil.spFont(10)
            color: AppTheme.colors.textSecondary
        }
        Item { Layout.fillWidth: true }
        Text {
            objectName: "futuresBookAmountUnit"
            horizontalAlignment: Text.AlignRight
            textFormat: Text.PlainText
            text: Lt.text("count") + "\n(" + root.book.amountUnit + ")"
            font.pointSize: ScreenUtil.spFont(10)
            color: AppTheme.colors.textSecondary
        }
    }
    Item { Layout.preferredHeight: 4 }
    FuturesTradeBookCellWidget {
        Layout.fillWidth: true
        rows: root.book.askRows
        ask: true
        displayMode: root.book.displayMode
        onRowTapped: (index) => root.book.tapRow(true, index)
    }
    Item { Layout.fillHeight: root.book.displayMode === 0; Layout.preferredHeight: 2 }
    // Last and mark price.
    Column {
        Layout.fillWidth: true
        Text {
            objectName: "futuresBookLast"
            width: parent.width
            elide: Text.ElideRight
            textFormat: Text.PlainText
            // Before the first ticker: "0.0" in the rise colour.
            text: root.book.lastPrice.length > 0 ? root.book.lastPrice : "0.0"
            font.pointSize: ScreenUtil.spFont(15)
            font.weight: Font.DemiBold
            color: root.book.lastTrend < 0 ? AppTheme.colors.negative : AppTheme.colors.positive
            MouseArea { anchors.fill: parent; onClicked: root.book.tapLastPrice() }
        }
        Text {
            objectName: "futuresBookMark"
            textFormat: Text.PlainText
            text: root.book.markPrice.length > 0 ? root.book.markPrice : "0.0"
            font.pointSize: ScreenUtil.spFont(10)
            color: AppTheme.colors.textSecondary
            MouseArea { anchors.fill: parent; onClicked: root.book.showMarkTip() }
            DashLine {
                objectName: "futuresBookMarkUnderline"
                anchors.bottom: parent.bottom
                width: parent.width
                dashLength: 1
                gap: 1
                color: AppTheme.colors.textSecondary
            }
        }
    }
    Item { Layout.fillHeight: root.book.displayMode === 0; Layout.preferredHeight: 2 }
    FuturesTradeBookCellWidget {
        Layout.fillWidth: true
        rows: root.book.bidRows
        ask: false
        displayMode: root.book.displayMode
        onRowTapped: (index) => root.book.tapRow(false, index)
    }
    Item { Layout.preferredHeight: 15 }
    RowLayout {
        Layout.fillWidth: true
        Layout.preferredHeight: 24
        Rectangle {
            objectName: "futuresBookStep"
            Layout.fillWidth: true
            Layout.preferredHeight: 24
            radius: 2
            color: AppTheme.colors.bgCommonSecondary
            Row {
                anchors.centerIn: parent
                spacing: 2
                Text {
                    objectName: "futuresBookStepText"
                    textFormat: Text.PlainText
                    text: root.book.stepText.length > 0 ? root.book.stepText : "-"
                    font.pointSize: ScreenUtil.spFont(11)
                    color: AppTheme.colors.textPrimary
                }
                SafeSvgAsset {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 10; height: 10
                    path: "assets/images/common/ic_arrow_down_single.svg"
                    colorFilter: AppTheme.colors.textPrimary
                }
            }
            MouseArea { anchors.fill: parent; onClicked: root.book.chooseStep() }
        }
        Rectangle {
            objectName: "futuresBookMode"
            Layout.preferredWidth: 24
            Layout.preferredHeight: 24
            radius: 2
            color: AppTheme.colors.bgCommonSecondary
            Column {
                anchors.centerIn: parent
                spacing: 2
                Rectangle { width: 12; height: 4; color: root.book.displayMode === 2 ? AppTheme.colors.textTertiary : AppTheme.colors.negative }
                Rectangle { width: 12; height: 4; color: root.book.displayMode === 1 ? AppTheme.colors.textTertiary : AppTheme.colors.positive }
            }
            MouseArea { anchors.fill: parent; onClicked: root.book.chooseMode() }
        }
    }
    }
}
