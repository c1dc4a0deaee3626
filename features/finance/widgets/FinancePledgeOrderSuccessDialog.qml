import QtQuick
import App

// "Staked Successfully": the invite link's QR code, the invite code to copy, and the share offer.
Rectangle {
    id: root
    property QtObject actions: null
    // The background picture is light in both themes: the dialog keeps the light theme's colours on it.
    readonly property color ink: "#070808"
    readonly property color panel: "#F7F7F7"
    // The primary button: black in the light theme, teal in the dark one.
    readonly property color primaryButton: AppTheme.isDarkMode ? "#00ADCB" : "#000000"
    function text(key) { return root.actions ? root.actions.text(key) : "" }
    objectName: "financePledgeSuccessDialog"
    width: ScreenUtil.w(315)
    height: column.implicitHeight + 58
    radius: 12
    color: "white"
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
        spacing: 0
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 4
            ThemedImage { objectName: "financeSuccessCheck"; anchors.verticalCenter: parent.verticalCenter; width: 20; height: 20; source: "assets/images/finance/ic_finance_success.svg" }
            // One line: a long translation shrinks down to 12.
            Text { textFormat: Text.PlainText
                objectName: "financeSuccessTitle"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, column.width - 24)
                text: root.text("finance_order_tip_success_title")
                color: root.ink
                font.pointSize: ScreenUtil.spFont(14)
                font.weight: Font.Medium
                maximumLineCount: 1
                fontSizeMode: Text.HorizontalFit
                minimumPointSize: ScreenUtil.spFont(12)
            }
        }
        Item {
            width: parent.width
            height: 186
            ThemedImage {
                objectName: "financeSuccessCodeBg"
                anchors.fill: parent
                source: "assets/images/finance/finance_order_success_code_bg.svg"
            }
            ThemedImage {
                objectName: "financeSuccessCodeFrame"
                anchors.centerIn: parent
                width: 130 + 2 * 16
                height: width
                source: "assets/images/finance/finance_order_success_rect.svg"
            }
            QrImageWithLogo {
                objectName: "financeSuccessQr"
                anchors.centerIn: parent
                size: 130
                qrData: root.actions ? root.actions.link : ""
            }
        }
        Text { textFormat: Text.PlainText; anchors.horizontalCenter: parent.horizontalCenter; text: root.text("finance_order_tip_success_invite_friend"); color: root.ink; font.pointSize: ScreenUtil.spFont(14); font.bold: true; font.italic: true }
        Text { textFormat: Text.PlainText; width: parent.width; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap; text: root.text("finance_order_tip_success_invite_reward"); color: root.ink; font.pointSize: ScreenUtil.spFont(22); font.bold: true; font.italic: true }
        Item { width: 1; height: 14 }
        Rectangle {
            objectName: "financeSuccessCode"
            anchors.horizontalCenter: parent.horizontalCenter
            width: codeRow.implicitWidth + 24
            height: 30
            radius: 15
            color: "#00ADCB"
            Row {
                id: codeRow
                anchors.centerIn: parent
                spacing: 0
                Text { id: codeText; objectName: "financeSuccessCodeText"; anchors.verticalCenter: parent.verticalCenter; textFormat: Text.PlainText; text: root.text("finance_order_tip_success_invite_code") + ": " + (root.actions ? root.actions.inviteCode : "") + " "; color: "white"; font.pointSize: ScreenUtil.spFont(12) }
                ThemedImage { objectName: "financeSuccessCodeCopy"; anchors.verticalCenter: parent.verticalCenter; width: 12; height: 12; source: "assets/images/common/ic_copy.svg"; tint: "white" }
            }
            TapHandler { onTapped: root.actions.copyCode() }
        }
        Item { width: 1; height: 35 }
        Row {
            width: parent.width
            spacing: 12
            XTextButton {
                objectName: "financeSuccessLater"
                width: (parent.width - 12) / 2
                radius: 12
                backgroundColor: root.panel
                onPressed: root.actions.later()
                Text { textFormat: Text.PlainText; text: root.text("finance_order_tip_success_cancel"); color: root.ink; font.pointSize: ScreenUtil.spFont(14) }
            }
            XTextButton {
                objectName: "financeSuccessInvite"
                width: (parent.width - 12) / 2
                radius: 12
                backgroundColor: root.primaryButton
                onPressed: root.actions.invite()
                Text { objectName: "financeSuccessInviteText"; textFormat: Text.PlainText; text: root.text("finance_order_tip_success_ok"); color: "white"; font.pointSize: ScreenUtil.spFont(14) }
            }
        }
    }
}
