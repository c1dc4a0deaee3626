import QtQuick
import QtQuick.Layouts
import App

// The order book column: asks above the last price, bids below, the step box and the side chooser.
Item {
    id: root
    objectName: "spotTradeRightWidget"
    property SpotTradeRightWidgetState book
    implicitWidth: ScreenUtil.w(167)
    implicitHeight: 372

    component LevelRow: Item {
        id: levelRow
        property var row
        property bool ask: true
        signal tapped()
        width: parent ? parent.width : 0
        height: ScreenUtil.h(20)
        readonly property color sideColor: ask ? AppTheme.colors.negative : AppTheme.colors.positive
        // Rows stand on the page background, so the faint bars read the same wherever the column is placed.
        Rectangle { anchors.fill: parent; color: AppTheme.colors.bgCommonPrimary }
        Rectangle {
            objectName: levelRow.ask ? "askBar" : "bidBar"
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            // The share the bar stands at while it slides, drawn in whole device pixels (as it is drawn
            // anyway): a step of the slide that moves no edge across a pixel changes nothing, so it
            // makes no frame.
            property real share: levelRow.row ? levelRow.row.ratio : 0
            Behavior on share { NumberAnimation { duration: 500; easing.type: Easing.InOutQuad } }
            width: Math.round((levelRow.width - dot.width - 2) * share * Screen.devicePixelRatio) / Screen.devicePixelRatio
            // The side colour at 10 %.
            color: Qt.rgba(levelRow.sideColor.r, levelRow.sideColor.g, levelRow.sideColor.b, 0.1)
        }
        Rectangle {
            id: dot
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: ScreenUtil.w(6); height: width; radius: width / 2
            color: "#151517"
            opacity: levelRow.row && levelRow.row.isMine ? 1 : 0
        }
        Text {
            objectName: levelRow.ask ? "askPrice" : "bidPrice"
            anchors.left: dot.right
            anchors.leftMargin: 2
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width * 0.55
            textFormat: Text.PlainText
            text: levelRow.row ? levelRow.row.price : "--"
            elide: Text.ElideRight
            fontSizeMode: Text.HorizontalFit
            minimumPointSize: 8
            font.pointSize: ScreenUtil.spFont(12)
            color: levelRow.sideColor
        }
        Text {
            objectName: levelRow.ask ? "askAmount" : "bidAmount"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width * 0.4
            horizontalAlignment: Text.AlignRight
            textFormat: Text.PlainText
            text: levelRow.row ? levelRow.row.amount : "--"
            elide: Text.ElideRight
            fontSizeMode: Text.HorizontalFit
            minimumPointSize: 8
            font.pointSize: ScreenUtil.spFont(12)
            color: AppTheme.colors.textSecondary
        }
        MouseArea { anchors.fill: parent; onClicked: levelRow.tapped() }
    }

    ColumnLayout {
        id: column
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 8
            Layout.bottomMargin: 8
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

        Column {
            id: askColumn
            objectName: "askRows"
            Layout.fillWidth: true
            readonly property var rows: root.book ? root.book.askRows : []
            // A count model read by index: a new depth changes the rows in place, so their bars slide.
            Repeater {
                model: askColumn.rows.length
                delegate: LevelRow {
                    required property int index
                    objectName: "askRow"
                    row: askColumn.rows[index] ?? null
                    ask: true
                    onTapped: root.book.tapAsk(index)
                }
            }
        }

        Item {
            objectName: "lastPriceRow"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: ScreenUtil.h(40)
            Column {
                anchors.left: parent.left
                anchors.leftMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2
                Text {
                    objectName: "bookLastPrice"
                    textFormat: Text.PlainText
                    text: root.book ? root.book.lastPriceText : "--"
                    font.pointSize: ScreenUtil.spFont(16)
                    font.weight: Font.DemiBold
                    color: !root.book || root.book.priceTrend === 0 ? AppTheme.colors.textPrimary
                           : root.book.priceTrend === 1 ? AppTheme.colors.positive : AppTheme.colors.negative
                }
                Text {
                    objectName: "bookFiatPrice"
                    textFormat: Text.PlainText
                    text: root.book ? root.book.fiatText : ""
                    font.pointSize: ScreenUtil.spFont(12)
                    color: AppTheme.colors.textSecondary
                }
            }
            MouseArea { anchors.fill: parent; onClicked: root.book.tapLastPrice() }
        }

        Column {
            id: bidColumn
            objectName: "bidRows"
            Layout.fillWidth: true
            readonly property var rows: root.book ? root.book.bidRows : []
            // A count model read by index: a new depth changes the rows in place, so their bars slide.
            Repeater {
                model: bidColumn.rows.length
                delegate: LevelRow {
                    required property int index
                    objectName: "bidRow"
                    row: bidColumn.rows[index] ?? null
                    ask: false
                    onTapped: root.book.tapBid(index)
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 17
            Layout.bottomMargin: 1
            spacing: 9
            Rectangle {
                objectName: "depthStepBox"
                Layout.fillWidth: true
                height: 20
                radius: 6
                color: AppTheme.colors.bg3
                Text {
                    objectName: "depthStepText"
                    anchors.left: parent.left
                    anchors.leftMargin: 6
                    anchors.right: stepArrow.left
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: root.book ? root.book.selectItem : ""
                    elide: Text.ElideRight
                    font.pointSize: ScreenUtil.spFont(12)
                    font.weight: Font.Medium
                    color: AppTheme.colors.textPrimary
                }
                ThemedImage {
                    id: stepArrow
                    objectName: "depthStepArrow"
                    anchors.right: parent.right
                    anchors.rightMargin: 6
                    anchors.verticalCenter: parent.verticalCenter
                    width: 10; height: 10
                    visible: root.book ? !root.book.isNft : true
                    source: "assets/image/svg/arrow_down.svg"
                    tint: AppTheme.colors.textSecondary
                }
                MouseArea { anchors.fill: parent; onClicked: root.book.openStepChooser() }
            }
            ThemedImage {
                objectName: "depthModeButton"
                width: 16; height: ScreenUtil.h(16)
                Layout.preferredWidth: 16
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
            spacing: 4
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
