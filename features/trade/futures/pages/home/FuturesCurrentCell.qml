import QtQuick
import QtQuick.Layouts
import App

// One open futures order: name, type and side, its time, price and quantity, and "Cancel Order".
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
    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: AppTheme.colors.dividerColor }
    ColumnLayout {
        id: cellColumn
        x: 16; y: 12
        width: parent.width - 32
        spacing: 8
        RowLayout {
            Layout.fillWidth: true
            Text { textFormat: Text.PlainText; text: cell.order.name || ""; font.pointSize: ScreenUtil.spFont(14); font.weight: Font.DemiBold; color: AppTheme.colors.textPrimary }
            Text { textFormat: Text.PlainText; text: cell.order.typeSide || ""; font.pointSize: ScreenUtil.spFont(11); color: cell.order.sideRole === "negative" ? AppTheme.colors.negative : AppTheme.colors.positive }
            Item { Layout.fillWidth: true }
            ListRightBtn {
                objectName: "orderCancel_" + cell.cellIndex
                text: Lt.text("spot_cancel_order")
                TapHandler { onTapped: cell.cancelTapped() }
            }
        }
        Text { textFormat: Text.PlainText; text: cell.order.time || ""; font.pointSize: ScreenUtil.spFont(10); color: AppTheme.colors.textTertiary }
        RowLayout {
            Layout.fillWidth: true
            Text { textFormat: Text.PlainText; text: cell.order.price || ""; font.pointSize: ScreenUtil.spFont(12); color: AppTheme.colors.textPrimary }
            Item { Layout.fillWidth: true }
            Text { textFormat: Text.PlainText; text: cell.order.quantity || ""; font.pointSize: ScreenUtil.spFont(12); color: AppTheme.colors.textPrimary }
        }
    }
}
