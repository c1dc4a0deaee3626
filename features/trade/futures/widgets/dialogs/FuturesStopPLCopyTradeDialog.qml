import QtQuick
import QtQuick.Layouts
import App
import App.features.trade

// "Set TP/SL" of one copy-trade order: entry, mark and latest price, the TP/SL form, Confirm.
Rectangle {
    id: root
    objectName: "futuresStopPLCopyTradeDialog"
    property int marketType: 2
    property var order: ({})
    property FuturesCopyTradeDialogState dialog: FuturesCopyTradeDialogState {
        marketType: root.marketType
        order: root.order
        onClosed: Router.back()
    }
    implicitWidth: 375
    implicitHeight: column.implicitHeight + 16
    color: AppTheme.colors.pageSecondary
    radius: 10
    TapHandler { onTapped: root.forceActiveFocus() }

    ColumnLayout {
        id: column
        width: parent.width
        spacing: 0
        FuturesSheetTitleWidget {
            Layout.fillWidth: true
            // The title and symbol line stand 16 in from the sheet's sides, as the rows below.
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            title: Lt.text("futures_set_profit_loss")
            // A display name may carry the contract type already.
            displayName: root.dialog.name
            contractTypeDesc: root.dialog.name.endsWith(root.dialog.contractType) ? "" : root.dialog.contractType
            sideLong: root.dialog.isLong
            sideText: root.dialog.sideText
            tagText: root.dialog.modeText
            partPrefix: "sheet"
        }
        Item { implicitHeight: 10 }
        Repeater {
            model: root.dialog.stopPLRows
            delegate: RowLayout {
                required property var modelData
                required property int index
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                Layout.preferredHeight: 30
                Text { textFormat: Text.PlainText; text: parent.modelData.title; font.pointSize: ScreenUtil.spFont(14); color: AppTheme.colors.textSecondary }
                Item { Layout.fillWidth: true }
                Text { objectName: "copyStopPLRow_" + parent.index; textFormat: Text.PlainText; text: parent.modelData.value; font.pointSize: ScreenUtil.spFont(14); color: AppTheme.colors.textPrimary }
            }
        }
        Rectangle { Layout.fillWidth: true; Layout.topMargin: 10; implicitHeight: 6; color: AppTheme.colors.dividerPrimary }
        FuturesStopPLSettingsFormWidget {
            objectName: "copyStopPLForm"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.topMargin: 10
            marketType: root.marketType
            tabType: 3
            position: root.dialog.position
            onConfirmEnabledChanged: (enabled) => Qt.callLater(() => { root.dialog.confirmEnabled = enabled })
        }
        Rectangle {
            objectName: "copyStopPLConfirm"
            Layout.fillWidth: true
            Layout.margins: 16
            implicitHeight: 40
            radius: 20
            color: AppTheme.colors.themeNormal
            Text { textFormat: Text.PlainText; anchors.centerIn: parent; text: Lt.text("confirm"); font.pointSize: ScreenUtil.spFont(14); font.weight: Font.Medium; color: AppTheme.colors.bgCommonPrimary }
            TapHandler { onTapped: root.dialog.tapStopPLConfirm() }
        }
    }
}
