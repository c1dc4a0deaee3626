import QtQuick
import QtQuick.Layouts
import App
import App.features.trade

// The two order buttons of the futures form, each under its rows (estimated liquidation price,
// maximum and margin while opening, closable size while closing), and a limit order's time in force.
ColumnLayout {
    id: root
    objectName: "futuresBuySellButtonWidget"
    property FuturesTradeFormStackWidgetState form: null
    property bool opening: true
    property bool limit: false
    // Each row binds to its own figure, so a new price re-runs only the rows it moved.
    readonly property FuturesBuySellButtonWidgetState rows: root.form ? root.form.buttons : null
    // Gaps as stated: 5 above each button, 4 between the two columns; the rows follow each other.
    spacing: 0

    component ValueRow: TitleValueRowWidget {
        Layout.fillWidth: true
    }

    component OrderButton: Rectangle {
        id: button
        property string label
        property string caption
        property color enabledColor
        property color disabledColor
        property bool buy: true
        Layout.fillWidth: true
        Layout.topMargin: 5
        Layout.preferredHeight: 36
        radius: 18
        color: root.rows && root.rows.canPlace ? enabledColor : disabledColor
        Column {
            anchors.centerIn: parent
            width: parent.width - 16
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: button.label
                font.pointSize: ScreenUtil.spFont(13)
                font.weight: Font.Medium
                color: AppTheme.colors.btnWhite
            }
            Text {
                width: parent.width
                visible: button.caption.length > 0
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: button.caption
                font.pointSize: ScreenUtil.spFont(9)
                color: AppTheme.colors.btnWhite
            }
        }
        MouseArea { anchors.fill: parent; onClicked: if (root.form) root.form.placeOrder(button.buy) }
    }

    // The buy (upper) column.
    ValueRow { visible: !!root.rows && root.rows.showLiq; title: Lt.text("liquidate_price"); value: (root.rows && root.rows.liqLong) || "--"; objectName: "futuresLiqLong" }
    ValueRow { visible: root.opening; title: Lt.text("futures_max"); value: (root.rows && root.rows.maxLong) || "--"; objectName: "futuresMaxLong" }
    ValueRow {
        visible: root.opening
        title: Lt.text("futures_margin")
        value: (root.rows && root.rows.marginLong) || "--"
        objectName: "futuresMarginLong"
        titleTappable: true
        onTitleTap: if (root.form) root.form.showMarginTip()
    }
    ValueRow { visible: !root.opening; title: Lt.text("futures_to_short"); value: (root.rows && root.rows.closeShort) || "--"; objectName: "futuresCloseShortMax" }
    OrderButton {
        objectName: "futuresBuyButton"
        buy: true
        label: (root.rows && root.rows.buyLabel) || ""
        caption: (root.rows && root.rows.buyCaption) || ""
        // Opening draws the fixed brand colours, closing the user's rise and fall colours.
        enabledColor: root.opening ? "#FF00B7D4" : AppTheme.colors.positive
        disabledColor: AppTheme.colors.positiveA40
    }
    Item { Layout.preferredHeight: 4 }
    // The sell (lower) column.
    ValueRow { visible: !!root.rows && root.rows.showLiq; title: Lt.text("liquidate_price"); value: (root.rows && root.rows.liqShort) || "--"; objectName: "futuresLiqShort" }
    ValueRow { visible: root.opening; title: Lt.text("futures_empty"); value: (root.rows && root.rows.maxShort) || "--"; objectName: "futuresMaxShort" }
    ValueRow {
        visible: root.opening
        title: Lt.text("futures_margin")
        value: (root.rows && root.rows.marginShort) || "--"
        objectName: "futuresMarginShort"
        titleTappable: true
        onTitleTap: if (root.form) root.form.showMarginTip()
    }
    ValueRow { visible: !root.opening; title: Lt.text("futures_to_long"); value: (root.rows && root.rows.closeLong) || "--"; objectName: "futuresCloseLongMax" }
    OrderButton {
        objectName: "futuresSellButton"
        buy: false
        label: (root.rows && root.rows.sellLabel) || ""
        caption: (root.rows && root.rows.sellCaption) || ""
        enabledColor: root.opening ? "#FFFC495C" : AppTheme.colors.negative
        disabledColor: AppTheme.colors.negativeA40
    }
    // Time in force (limit orders).
    RowLayout {
        objectName: "futuresTimeInForce"
        Layout.fillWidth: true
        Layout.topMargin: 6
        visible: root.limit
        Text { textFormat: Text.PlainText; text: Lt.text("futures_tif"); font.pointSize: ScreenUtil.spFont(11); color: AppTheme.colors.textSecondary }
        Item { Layout.fillWidth: true }
        Row {
            objectName: "futuresStrategy"
            spacing: 2
            Text {
                objectName: "futuresStrategyText"
                textFormat: Text.PlainText
                text: (root.rows && root.rows.strategy) || "GTC"
                font.pointSize: ScreenUtil.spFont(11)
                color: AppTheme.colors.textPrimary
            }
            SafeSvgAsset {
                anchors.verticalCenter: parent.verticalCenter
                width: 10; height: 10
                path: "assets/images/common/ic_arrow_down_single.svg"
                colorFilter: AppTheme.colors.textPrimary
            }
            TapHandler { margin: 6; onTapped: if (root.form) root.form.tapStrategy() }
        }
    }
}
