import QtQuick
import App

// "Staked Successfully": the invite link's QR code, the invite code to copy, and the share offer.
Rectangle {
    id: root
    property QtObject actions: null
    objectName: "financePledgeSuccessDialog"
    width: ScreenUtil.w(315)
    height: column.implicitHeight + 58
    radius: 12
    color: AppTheme.colors.pagePrimary
    clip: true
    ThemedImage {
        anchors.fill: parent
        source: "assets/images/finance/finance_order_success_bg.svg"
    }
    Column {
        id: column
        x: 16
        y: 40
        width: parent.width - 32
        spacing: 10
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 4
            Text { text: "✓"; color: "#00ADCB"; font.pointSize: ScreenUtil.spFont(16) }
            Text { text: Lt.text("finance_order_tip_success_title"); color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(14); font.weight: Font.Medium }
        }
        Rectangle {
            width: parent.width
            height: 186
            radius: 8
            color: AppTheme.colors.bgCommonSecondary
            QrImageWithLogo {
                objectName: "financeSuccessQr"
                anchors.centerIn: parent
                size: 130
                qrData: root.actions ? root.actions.link : ""
            }
        }
        Text { anchors.horizontalCenter: parent.horizontalCenter; text: Lt.text("finance_order_tip_success_invite_friend"); color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(14); font.bold: true; font.italic: true }
        Text { width: parent.width; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap; text: Lt.text("finance_order_tip_success_invite_reward"); color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(22); font.bold: true; font.italic: true }
        Rectangle {
            objectName: "financeSuccessCode"
            anchors.horizontalCenter: parent.horizontalCenter
            width: codeText.implicitWidth + 24
            height: 30
            radius: 15
            color: "#00ADCB"
            Text { id: codeText; anchors.centerIn: parent; textFormat: Text.PlainText; text: Lt.text("finance_order_tip_success_invite_code") + ": " + (root.actions ? root.actions.inviteCode : "") + " ⧉"; color: "white"; font.pointSize: ScreenUtil.spFont(12) }
            TapHandler { onTapped: root.actions.copyCode() }
        }
        Item { width: 1; height: 25 }
        Row {
            width: parent.width
            spacing: 12
            XTextButton {
                objectName: "financeSuccessLater"
                width: (parent.width - 12) / 2
                backgroundColor: AppTheme.colors.bgCommonSecondary
                onPressed: root.actions.later()
                Text { text: Lt.text("finance_order_tip_success_cancel"); color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(14) }
            }
            XTextButton {
                objectName: "financeSuccessInvite"
                width: (parent.width - 12) / 2
                backgroundColor: AppTheme.colors.btnPrimary
                onPressed: root.actions.invite()
                Text { text: Lt.text("finance_order_tip_success_ok"); color: AppTheme.colors.textOnButton; font.pointSize: ScreenUtil.spFont(14) }
            }
        }
    }
}
