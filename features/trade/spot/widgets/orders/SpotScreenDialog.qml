import QtQuick
import App
import App.features.trade

// "Other Filters": direction, date range, order type and status (by the screen type), with Reset
// (stays open) and Confirm (closes with the filters).
Column {
    id: root
    property var values: ({})
    readonly property SpotScreenDialogState state: sheetState

    objectName: "spotScreenDialog"
    width: parent ? parent.width : 375
    padding: ScreenUtil.w(16)
    // Padded by the on-screen keyboard while it shows.
    property real keyboardInset: Qt.inputMethod.visible ? Qt.inputMethod.keyboardRectangle.height : 0
    Behavior on keyboardInset { NumberAnimation { duration: 50 } }
    bottomPadding: ScreenUtil.h(16) + root.keyboardInset
    spacing: 12

    SpotScreenDialogState {
        id: sheetState
        Component.onCompleted: values = root.values
    }

    component Cell: SelectableContainer {
        id: cell
        property string label
        height: 32
        hideCheckMark: true
        filled: true
        fillColor: selected ? AppTheme.colors.pageSecondary : AppTheme.colors.pageTertiary
        Text {
            width: cell.width
            height: 32
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            textFormat: Text.PlainText
            text: cell.label
            color: cell.selected ? AppTheme.colors.themeNormal : AppTheme.colors.textPrimary
            font.pointSize: ScreenUtil.spFont(12)
            font.weight: cell.selected ? Font.Medium : Font.Normal
        }
    }
    component Caption: Text {
        color: AppTheme.colors.textPrimary
        font.pointSize: ScreenUtil.spFont(14)
        font.weight: Font.Medium
    }
    readonly property real rowWidth: width - 2 * ScreenUtil.w(16)
    readonly property real third: (rowWidth - 24) / 3

    Caption { visible: sheetState.showsDirection; text: Lt.text("direction") }
    Row {
        visible: sheetState.showsDirection
        spacing: 12
        Cell { objectName: "sideAll"; width: root.third; label: Lt.text("all"); selected: sheetState.side === -1; onTap: sheetState.side = -1 }
        Cell { objectName: "sideBuy"; width: root.third; label: Lt.text("trade_side_buy"); selected: sheetState.side === 0; onTap: sheetState.side = 0 }
        Cell { objectName: "sideSell"; width: root.third; label: Lt.text("trade_side_sell"); selected: sheetState.side === 1; onTap: sheetState.side = 1 }
    }
    Caption { text: Lt.text("copytrade_date_time") }
    Text {
        width: root.rowWidth
        wrapMode: Text.Wrap
        text: Lt.text("date_filter_tips_three_month")
        color: AppTheme.colors.textSecondary
        font.pointSize: ScreenUtil.spFont(12)
    }
    Row {
        spacing: 8
        readonly property real w: (root.rowWidth - 16) / 3
        Cell { objectName: "last7"; width: parent.w; label: Lt.text("last_seven_day"); selected: sheetState.isLast7; onTap: sheetState.setLastDays(7) }
        Cell { objectName: "last30"; width: parent.w; label: Lt.text("last_month"); selected: sheetState.isLast30; onTap: sheetState.setLastDays(30) }
        Cell { objectName: "last90"; width: parent.w; label: Lt.text("last_three_month"); selected: sheetState.isLast90; onTap: sheetState.setLastDays(90) }
    }
    Row {
        spacing: 8
        readonly property real w: (root.rowWidth - 16 - 24) / 2
        Cell { objectName: "startDate"; width: parent.w; label: sheetState.startText; onTap: sheetState.pickRange(true) }
        Rectangle { anchors.verticalCenter: parent.verticalCenter; width: 24; height: 2; color: AppTheme.colors.textSecondary }
        Cell { objectName: "endDate"; width: parent.w; label: sheetState.endText; onTap: sheetState.pickRange(false) }
    }
    Caption { visible: sheetState.showsOrderSections; text: Lt.text("order_type") }
    Row {
        visible: sheetState.showsOrderSections
        spacing: 12
        Cell { objectName: "typeAll"; width: root.third; label: Lt.text("all"); selected: sheetState.orderType === -1; onTap: sheetState.orderType = -1 }
        Cell { objectName: "typeMarket"; width: root.third; label: Lt.text("market_order"); selected: sheetState.orderType === 1; onTap: sheetState.orderType = 1 }
        Cell { objectName: "typeLimit"; width: root.third; label: Lt.text("limit_order"); selected: sheetState.orderType === 0; onTap: sheetState.orderType = 0 }
    }
    Caption { visible: sheetState.showsOrderSections; text: Lt.text("status") }
    Row {
        visible: sheetState.showsOrderSections
        spacing: 12
        Cell { objectName: "statusAll"; width: root.third; label: Lt.text("all"); selected: sheetState.orderStatus === ""; onTap: sheetState.orderStatus = "" }
        Cell { objectName: "statusFilled"; width: root.third; label: Lt.text("spot_full_trade"); selected: sheetState.orderStatus === "FILLED"; onTap: sheetState.orderStatus = "FILLED" }
        Cell { objectName: "statusCanceled"; width: root.third; label: Lt.text("revoked"); selected: sheetState.orderStatus === "CANCELED"; onTap: sheetState.orderStatus = "CANCELED" }
    }
    Row {
        visible: sheetState.showsOrderSections
        spacing: 12
        Cell { objectName: "statusExpired"; width: root.third; label: Lt.text("cancelled"); selected: sheetState.orderStatus === "EXPIRED"; onTap: sheetState.orderStatus = "EXPIRED" }
    }
    Row {
        spacing: 8
        readonly property real w: (root.rowWidth - 8) / 2
        Rectangle {
            objectName: "filterReset"
            width: parent.w; height: 40; radius: height / 2
            color: AppTheme.colors.pageTertiary
            Text { anchors.centerIn: parent; text: Lt.text("reset"); color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(14) }
            MouseArea { anchors.fill: parent; onClicked: sheetState.reset() }
        }
        Rectangle {
            objectName: "filterConfirm"
            width: parent.w; height: 40; radius: height / 2
            color: AppTheme.colors.btnPrimary
            Text { anchors.centerIn: parent; text: Lt.text("confirm"); color: AppTheme.colors.textOnBtn; font.pointSize: ScreenUtil.spFont(14) }
            MouseArea { anchors.fill: parent; onClicked: Router.closeBottomSheet(sheetState.result()) }
        }
    }
}
