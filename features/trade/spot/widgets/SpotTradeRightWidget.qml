import QtQuick
import QtQuick.Layouts
import App
import App.features.trade

// The order book column: asks above the last price, bids below, the step box and the side chooser.
// Its texts are in fixed points; the column and its rows scale with the screen (the row counts keep
// their 372-point rule).
Item {
    id: root
    objectName: "spotTradeRightWidget"
    property SpotTradeRightWidgetState book
    implicitWidth: ScreenUtil.w(167)
    implicitHeight: ScreenUtil.h(372)

    readonly property real rowHeight: ScreenUtil.h(20)
    readonly property real dotWidth: ScreenUtil.w(6)

    // One side's rows over the page background (so the faint bars read the same wherever the column
    // is placed), with the side's bars behind them in one item on one clock, anchored at the right.
    component BookSide: Item {
        id: side
        property RoleListModel rows: null
        property bool ask: true
        signal tapped(int index)
        implicitHeight: sideRows.implicitHeight
        Rectangle { anchors.fill: parent; color: AppTheme.colors.bgCommonPrimary }
        DepthBars {
            id: bars
            objectName: side.ask ? "askBars" : "bidBars"
            anchors.fill: parent
            count: repeater.count
            rowHeight: root.rowHeight
            originX: width
            span: width - root.dotWidth - 2
            color: side.ask ? AppTheme.colors.negativeA10 : AppTheme.colors.positiveA10
        }
        Column {
            id: sideRows
            width: parent.width
            // A row model by field: a new depth changes only the fields that moved, in place, so the
            // other rows' bindings stay still and the bars slide.
            Repeater {
                id: repeater
                model: side.rows
                delegate: LevelRow {
                    required property int index
                    required property string price
                    required property string amount
                    required property real ratio
                    required property bool isMine
                    objectName: side.ask ? "askRow" : "bidRow"
                    ask: side.ask
                    priceText: price
                    amountText: amount
                    mine: isMine
                    // The fields arrive one by one while the row is made: its bar is set once it is whole.
                    property bool made: false
                    onRatioChanged: if (made) bars.setShare(index, ratio)
                    Component.onCompleted: {
                        made = true
                        bars.setShare(index, ratio, false)
                    }
                }
            }
        }
        // One tap area for the side instead of one per row: fewer items for every frame to walk.
        MouseArea {
            anchors.fill: sideRows
            onClicked: (mouse) => {
                const index = Math.floor(mouse.y / root.rowHeight)
                if (index >= 0 && index < repeater.count)
                    side.tapped(index)
            }
        }
    }

    component LevelRow: Item {
        id: levelRow
        property string priceText: "--"
        property string amountText: "--"
        property bool mine: false
        property bool ask: true
        width: parent ? parent.width : 0
        height: root.rowHeight
        readonly property color sideColor: ask ? AppTheme.colors.negative : AppTheme.colors.positive
        Rectangle {
            id: dot
            objectName: levelRow.ask ? "askMine" : "bidMine"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: root.dotWidth; height: width; radius: width / 2
            color: "#151517"
            // Hidden rather than transparent: no scene node for a level without an own order.
            visible: levelRow.mine
        }
        Text {
            objectName: levelRow.ask ? "askPrice" : "bidPrice"
            anchors.left: dot.right
            anchors.leftMargin: ScreenUtil.w(2)
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width * 0.55
            textFormat: Text.PlainText
            text: levelRow.priceText
            elide: Text.ElideRight
            fontSizeMode: Text.HorizontalFit
            minimumPointSize: 8
            font.pointSize: ScreenUtil.pxFont(12)
            color: levelRow.sideColor
        }
        Text {
            objectName: levelRow.ask ? "askAmount" : "bidAmount"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width * 0.4
            horizontalAlignment: Text.AlignRight
            textFormat: Text.PlainText
            text: levelRow.amountText
            elide: Text.ElideRight
            fontSizeMode: Text.HorizontalFit
            minimumPointSize: 8
            font.pointSize: ScreenUtil.pxFont(12)
            color: AppTheme.colors.textSecondary
        }
    }

    ColumnLayout {
        id: column
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: ScreenUtil.w(8)
            Layout.bottomMargin: ScreenUtil.h(8)
            Text {
                objectName: "bookPriceTitle"
                textFormat: Text.PlainText
                text: root.book ? root.book.priceTitle : ""
                font.pointSize: ScreenUtil.spFont(10)
                color: AppTheme.colors.textSecondary
            }
            Item { Layout.fillWidth: true }
            Text {
                objectName: "bookQuantityTitle"
                horizontalAlignment: Text.AlignRight
                textFormat: Text.PlainText
                text: root.book ? root.book.quantityTitle : ""
                font.pointSize: ScreenUtil.spFont(10)
                color: AppTheme.colors.textSecondary
            }
        }

        BookSide {
            objectName: "askRows"
            Layout.fillWidth: true
            rows: root.book ? root.book.askRowModel : null
            ask: true
            onTapped: (index) => root.book.tapAsk(index)
        }

        Item {
            objectName: "lastPriceRow"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: ScreenUtil.h(40)
            Column {
                anchors.left: parent.left
                anchors.leftMargin: ScreenUtil.w(8)
                anchors.verticalCenter: parent.verticalCenter
                spacing: ScreenUtil.h(2)
                Text {
                    objectName: "bookLastPrice"
                    textFormat: Text.PlainText
                    text: root.book ? root.book.lastPriceText : "--"
                    font.pointSize: ScreenUtil.pxFont(16)
                    font.weight: Font.DemiBold
                    color: !root.book || root.book.priceTrend === 0 ? AppTheme.colors.textPrimary
                           : root.book.priceTrend === 1 ? AppTheme.colors.positive : AppTheme.colors.negative
                }
                Text {
                    objectName: "bookFiatPrice"
                    textFormat: Text.PlainText
                    text: root.book ? root.book.fiatText : ""
                    font.pointSize: ScreenUtil.pxFont(12)
                    color: AppTheme.colors.textSecondary
                }
            }
            MouseArea { anchors.fill: parent; onClicked: root.book.tapLastPrice() }
        }

        BookSide {
            objectName: "bidRows"
            Layout.fillWidth: true
            rows: root.book ? root.book.bidRowModel : null
            ask: false
            onTapped: (index) => root.book.tapBid(index)
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: ScreenUtil.h(17)
            Layout.bottomMargin: ScreenUtil.h(1)
            spacing: ScreenUtil.w(9)
            Rectangle {
                objectName: "depthStepBox"
                Layout.fillWidth: true
                height: ScreenUtil.h(20)
                radius: ScreenUtil.r(6)
                color: AppTheme.colors.bg3
                Text {
                    objectName: "depthStepText"
                    anchors.left: parent.left
                    anchors.leftMargin: ScreenUtil.w(6)
                    anchors.right: stepArrow.left
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: root.book ? root.book.selectItem : ""
                    elide: Text.ElideRight
                    font.pointSize: ScreenUtil.pxFont(12)
                    font.weight: Font.Medium
                    color: AppTheme.colors.textPrimary
                }
                ThemedImage {
                    id: stepArrow
                    objectName: "depthStepArrow"
                    anchors.right: parent.right
                    anchors.rightMargin: ScreenUtil.w(6)
                    anchors.verticalCenter: parent.verticalCenter
                    width: ScreenUtil.w(10); height: ScreenUtil.w(10)
                    visible: root.book ? !root.book.isNft : true
                    source: "assets/image/svg/arrow_down.svg"
                    tint: AppTheme.colors.textSecondary
                }
                MouseArea { anchors.fill: parent; onClicked: root.book.openStepChooser() }
            }
            ThemedImage {
                objectName: "depthModeButton"
                width: ScreenUtil.w(16); height: ScreenUtil.h(16)
                Layout.preferredWidth: ScreenUtil.w(16)
                Layout.preferredHeight: ScreenUtil.h(16)
                source: root.book ? root.book.bookStyleIcon : "assets/image/svg/ic_view_def.svg"
                MouseArea { anchors.fill: parent; onClicked: root.book.openModeChooser() }
            }
        }
    }

    // Trading suspended: the column is covered.
    Rectangle {
        objectName: "pauseOverlay"
        anchors.fill: parent
        visible: root.book ? root.book.tradingPaused : false
        color: AppTheme.colors.bgCommonPrimary
        Column {
            anchors.centerIn: parent
            spacing: ScreenUtil.h(4)
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                textFormat: Text.PlainText
                text: root.book ? root.book.pausedSymbol : ""
                font.pointSize: ScreenUtil.spFont(14)
                font.weight: Font.Medium
                color: AppTheme.colors.textPrimary
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: Lt.text("pause_trade")
                font.pointSize: ScreenUtil.spFont(12)
                color: AppTheme.colors.textTertiary
            }
        }
    }
}
