import QtQuick
import App

// One card's balance: total, frozen and available USDT.
Column {
    id: dialog
    objectName: "visaBalanceDialog"
    property var rows: ({})
    width: parent ? parent.width : 375
    spacing: 16
    bottomPadding: 24
    Text {
        x: 16
        text: Lt.text("my_team_account_balance")
        color: AppTheme.colors.textPrimary
        font.pointSize: ScreenUtil.pxFont(16)
        font.weight: Font.Bold
    }
    Rectangle { width: parent.width; height: 0.5; color: AppTheme.colors.dividerColor }
    Repeater {
        model: [["total", Lt.text("my_team_total_balance")], ["frozen", Lt.text("frozen") + Lt.text("futures_balance")],
                ["available", Lt.text("transfer_ico_bill")]]
        Column {
            required property var modelData
            x: 16
            width: dialog.width - 32
            spacing: 4
            Text { textFormat: Text.PlainText; text: modelData[1]; color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.pxFont(13) }
            Item {
                width: parent.width
                height: amount.implicitHeight
                Text {
                    id: amount
                    objectName: "visaBalanceRow_" + modelData[0]
                    textFormat: Text.PlainText
                    text: dialog.rows[modelData[0]] || "--"
                    color: AppTheme.colors.textPrimary
                    font.pointSize: ScreenUtil.pxFont(20)
                    font.weight: Font.Bold
                }
                Text { textFormat: Text.PlainText; anchors.right: parent.right; anchors.baseline: amount.baseline; text: "USDT"; color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.pxFont(13) }
            }
        }
    }
    Rectangle {
        objectName: "visaBalanceConfirm"
        x: 16
        width: parent.width - 32
        height: 44
        radius: 22
        color: AppTheme.colors.btnPrimary
        Text { textFormat: Text.PlainText; anchors.centerIn: parent; text: Lt.text("confirm"); color: AppTheme.colors.textOnBtn; font.pointSize: ScreenUtil.pxFont(15); font.weight: Font.Medium }
        TapHandler { onTapped: Router.closeBottomSheet() }
    }
}
