import QtQuick
import QtQuick.Layouts
import App
import App.features.trade

// One open futures order: its contract and "Cancel Order", the kind, side and margin tags, then the
// labelled figures of its tab, and for a limit order with triggers the coloured "TP/SL" row.
Rectangle {
    id: cell
    property var order: ({})
    property int cellIndex: 0
    signal cancelTapped()
    objectName: "orderCell_" + cell.cellIndex
    implicitWidth: 375
    implicitHeight: cellColumn.implicitHeight + 24
    Layout.preferredHeight: implicitHeight
    color: AppTheme.colors.bgCommonPrimary
    readonly property bool rise: cell.order.sideRole !== "negative"

    component Tag: Rectangle {
        property alias text: label.text
        property color textColor: AppTheme.colors.textSecondary
        property color fill: AppTheme.colors.bgCommonSecondary
        visible: label.text.length > 0
        implicitWidth: label.implicitWidth + 8
        implicitHeight: 16
        radius: 2
        color: fill
        Text {
            id: label
            anchors.centerIn: parent
            textFormat: Text.PlainText
            font.pointSize: ScreenUtil.spFont(10)
            color: parent.textColor
        }
    }

    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: AppTheme.colors.dividerColor }
    ColumnLayout {
        id: cellColumn
        x: 16; y: 12
        width: parent.width - 32
        spacing: 8
        RowLayout {
            Layout.fillWidth: true
            Text {
                objectName: "orderName_" + cell.cellIndex
                Layout.fillWidth: true
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: cell.order.name || ""
                font.pointSize: ScreenUtil.spFont(14)
                font.weight: Font.DemiBold
                color: AppTheme.colors.textPrimary
            }
            // A tappable text: the cancel goes at once, without a confirmation.
            Text {
                objectName: "orderCancel_" + cell.cellIndex
                textFormat: Text.PlainText
                text: Lt.text("spot_cancel_order")
                font.pointSize: ScreenUtil.spFont(12)
                font.weight: Font.Medium
                color: AppTheme.colors.textPrimary
                TapHandler { onTapped: cell.cancelTapped() }
            }
        }
        Row {
            spacing: 4
            Tag {
                objectName: "orderKind_" + cell.cellIndex
                text: cell.order.kindTag || ""
                textColor: cell.rise ? AppTheme.colors.positive : AppTheme.colors.negative
                fill: cell.rise ? AppTheme.colors.positiveBg : AppTheme.colors.negativeBg
            }
            Tag {
                objectName: "orderSide_" + cell.cellIndex
                text: cell.order.sideTag || ""
                textColor: cell.rise ? AppTheme.colors.positive : AppTheme.colors.negative
                fill: cell.rise ? AppTheme.colors.positiveBg : AppTheme.colors.negativeBg
            }
            Tag {
                objectName: "orderMargin_" + cell.cellIndex
                text: cell.order.marginTag || ""
            }
        }
        Repeater {
            model: cell.order.lines || []
            delegate: RowLayout {
                required property var modelData
                required property int index
                objectName: "orderLine_" + cell.cellIndex + "_" + index
                Layout.fillWidth: true
                Layout.topMargin: modelData.gapBefore ? 8 : 0
                Text {
                    objectName: "orderLineTitle_" + cell.cellIndex + "_" + index
                    textFormat: Text.PlainText
                    text: modelData.title
                    font.pointSize: ScreenUtil.spFont(12)
                    color: AppTheme.colors.textSecondary
                }
                Item { Layout.fillWidth: true }
                Text {
                    objectName: "orderLineValue_" + cell.cellIndex + "_" + index
                    textFormat: Text.PlainText
                    text: modelData.value
                    font.pointSize: ScreenUtil.spFont(12)
                    color: AppTheme.colors.textPrimary
                }
            }
        }
        RowLayout {
            objectName: "orderTpSl_" + cell.cellIndex
            visible: (cell.order.tp || "").length > 0
            Layout.fillWidth: true
            Text {
                textFormat: Text.PlainText
                text: Lt.text("futures_tp_sl_divider")
                font.pointSize: ScreenUtil.spFont(12)
                color: AppTheme.colors.textSecondary
            }
            Item { Layout.fillWidth: true }
            Text {
                objectName: "orderTp_" + cell.cellIndex
                textFormat: Text.PlainText
                text: cell.order.tp || ""
                font.pointSize: ScreenUtil.spFont(12)
                color: AppTheme.colors.positive
            }
            Text {
                textFormat: Text.PlainText
                text: "/"
                font.pointSize: ScreenUtil.spFont(12)
                color: AppTheme.colors.textPrimary
            }
            Text {
                objectName: "orderSl_" + cell.cellIndex
                textFormat: Text.PlainText
                text: cell.order.sl || ""
                font.pointSize: ScreenUtil.spFont(12)
                color: AppTheme.colors.negative
            }
        }
    }
}
