import QtQuick
import QtQuick.Layouts
import App

// The futures order book beside the form: funding rate and countdown, asks, last and mark price,
// bids, the merge step and the display mode. A tap fills the form's price and quantity.
Rectangle {
    id: root
    objectName: "futuresOrderBookColumn"
    property int marketType: 2
    /// The form stands left of the book: the funding header aligns to the end.
    property bool formOnLeft: true
    property FuturesOrderBookColumnState book: FuturesOrderBookColumnState {
        marketType: root.marketType
        rowsPerSide: Math.max(0, Math.floor(((root.height - 153) / 2) / root.rowHeight))
    }
    readonly property real rowHeight: 20
    color: AppTheme.colors.bgCommonPrimary

    function tint(c, a) { return Qt.rgba(c.r, c.g, c.b, a) }

    component BookRow: Item {
        id: row
        property var entry
        property bool ask
        property int index
        Layout.fillWidth: true
        Layout.preferredHeight: root.rowHeight
        Rectangle {
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: parent.width * (row.entry ? row.entry.ratio : 0)
            color: root.tint(row.ask ? AppTheme.colors.negative : AppTheme.colors.positive, 0.12)
            Behavior on width { NumberAnimation { duration: 500; easing.type: Easing.InOutQuad } }
        }
        Text {
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            text: row.entry ? row.entry.price : "--"
            font.pointSize: ScreenUtil.spFont(11)
            color: row.ask ? AppTheme.colors.negative : AppTheme.colors.positive
        }
        Text {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: row.entry ? row.entry.amount : "--"
            font.pointSize: ScreenUtil.spFont(11)
            color: AppTheme.colors.textSecondary
        }
        MouseArea { anchors.fill: parent; onClicked: root.book.tapRow(row.ask, row.index) }
    }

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
            text: root.book.delivery ? Lt.text("futures_time_to_delivery") : Lt.text("funds_rate_time")
            font.pointSize: ScreenUtil.spFont(10)
            font.underline: !root.book.delivery
            color: AppTheme.colors.textSecondary
            MouseArea { anchors.fill: parent; enabled: !root.book.delivery; onClicked: root.book.showFundingTip() }
        }
        Text {
            objectName: "futuresBookFunding"
            width: parent.width
            horizontalAlignment: root.formOnLeft ? Text.AlignRight : Text.AlignLeft
            text: root.book.headerText
            font.pointSize: ScreenUtil.spFont(11)
            color: AppTheme.colors.textPrimary
        }
    }
    RowLayout {
        Layout.fillWidth: true
        Layout.preferredHeight: 26
        Text {
            text: Lt.text("price") + "\n(" + root.book.priceUnit + ")"
            font.pointSize: ScreenUtil.spFont(10)
            color: AppTheme.colors.textSecondary
        }
        Item { Layout.fillWidth: true }
        Text {
            objectName: "futuresBookAmountUnit"
            horizontalAlignment: Text.AlignRight
            text: Lt.text("count") + "\n(" + root.book.amountUnit + ")"
            font.pointSize: ScreenUtil.spFont(10)
            color: AppTheme.colors.textSecondary
        }
    }
    Item { Layout.preferredHeight: 4 }
    Repeater {
        model: root.book.asks
        delegate: BookRow { required property var modelData; required property int index; entry: modelData; ask: true; objectName: "futuresAsk_" + index }
    }
    Item { Layout.fillHeight: root.book.displayMode === 0; Layout.preferredHeight: 2 }
    // Last and mark price.
    Column {
        Layout.fillWidth: true
        Text {
            objectName: "futuresBookLast"
            width: parent.width
            elide: Text.ElideRight
            text: root.book.lastPrice.length > 0 ? root.book.lastPrice : "--"
            font.pointSize: ScreenUtil.spFont(15)
            font.weight: Font.DemiBold
            color: root.book.lastTrend > 0 ? AppTheme.colors.positive : root.book.lastTrend < 0 ? AppTheme.colors.negative : AppTheme.colors.textPrimary
            MouseArea { anchors.fill: parent; onClicked: root.book.tapLastPrice() }
        }
        Text {
            objectName: "futuresBookMark"
            text: root.book.markPrice.length > 0 ? root.book.markPrice : "--"
            font.pointSize: ScreenUtil.spFont(10)
            font.underline: true
            color: AppTheme.colors.textSecondary
            MouseArea { anchors.fill: parent; onClicked: root.book.showMarkTip() }
        }
    }
    Item { Layout.fillHeight: root.book.displayMode === 0; Layout.preferredHeight: 2 }
    Repeater {
        model: root.book.bids
        delegate: BookRow { required property var modelData; required property int index; entry: modelData; ask: false; objectName: "futuresBid_" + index }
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
            Text {
                anchors.centerIn: parent
                text: (root.book.stepText.length > 0 ? root.book.stepText : "-") + " ▾"
                font.pointSize: ScreenUtil.spFont(11)
                color: AppTheme.colors.textPrimary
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
