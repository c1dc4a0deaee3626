import QtQuick
import App

// Once a day, when a live virtual card has run dry: top up before the bank freezes it.
// A tap outside closes it like its button.
Rectangle {
    id: dialog
    objectName: "visaRechargeReminderDialog"
    readonly property color barrierColor: "#99000000"
    width: ScreenUtil.w(311)
    height: body.implicitHeight
    radius: 16
    color: AppTheme.colors.bgCommonPrimary

    Column {
        id: body
        width: parent.width
        topPadding: 24
        bottomPadding: 20
        spacing: 12
        Rectangle {
            objectName: "visaRechargeReminderBadge"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 56
            height: 56
            radius: 28
            color: AppTheme.colors.warningBg
            Text { textFormat: Text.PlainText; anchors.centerIn: parent; text: "!"; color: AppTheme.colors.warningDefault; font.pointSize: ScreenUtil.pxFont(28); font.weight: Font.Bold }
        }
        Text {
            objectName: "visaRechargeReminderTitle"
            x: 20
            width: parent.width - 40
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            text: Lt.text("visa_card_important_prompt")
            color: AppTheme.colors.textPrimary
            font.pointSize: ScreenUtil.pxFont(16)
            font.weight: Font.DemiBold
        }
        Text {
            objectName: "visaRechargeReminderText"
            x: 20
            width: parent.width - 40
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            text: Lt.text("visa_card_recharge_reminder")
            color: AppTheme.colors.textSecondary
            font.pointSize: ScreenUtil.pxFont(14)
        }
        Item { width: 1; height: 8 }
        Rectangle {
            objectName: "visaRechargeReminderOk"
            x: 20
            width: parent.width - 40
            height: 44
            radius: 22
            color: AppTheme.colors.btnPrimary
            Text { textFormat: Text.PlainText; anchors.centerIn: parent; text: Lt.text("i_know"); color: AppTheme.colors.textOnBtn; font.pointSize: ScreenUtil.pxFont(15); font.weight: Font.Medium }
            TapHandler { onTapped: Router.closeDialog() }
        }
    }
}
