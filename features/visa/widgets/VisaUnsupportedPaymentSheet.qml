import QtQuick
import App

// Asked before applying for a card made for another phone system's wallet: Back or Confirm.
Rectangle {
    id: sheet
    objectName: "visaUnsupportedPaymentSheet"
    property string paymentMethod: "Google Pay"
    width: parent ? parent.width : 375
    height: body.implicitHeight + ScreenUtil.bottomSafeInset
    radius: 16
    color: AppTheme.colors.bgCommonPrimary
    // Only the top corners are rounded.
    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: parent.radius; color: parent.color }

    Column {
        id: body
        width: parent.width
        topPadding: 8
        bottomPadding: 16
        spacing: 16
        Rectangle { anchors.horizontalCenter: parent.horizontalCenter; width: 36; height: 4; radius: 2; color: AppTheme.colors.dividerColor }
        Rectangle {
            objectName: "visaUnsupportedBadge"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 56
            height: 56
            radius: 28
            color: AppTheme.colors.warningBg
            Text { textFormat: Text.PlainText; anchors.centerIn: parent; text: "!"; color: AppTheme.colors.warningDefault; font.pointSize: ScreenUtil.pxFont(28); font.weight: Font.Bold }
        }
        Text {
            objectName: "visaUnsupportedMessage"
            x: 24
            width: parent.width - 48
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            text: Lt.message("visa_card_unsupported_payment", [sheet.paymentMethod])
            color: AppTheme.colors.textPrimary
            font.pointSize: ScreenUtil.pxFont(16)
            font.weight: Font.Bold
        }
        Row {
            x: 16
            width: parent.width - 32
            spacing: 12
            Rectangle {
                objectName: "visaUnsupportedBack"
                width: (parent.width - 12) / 2
                height: 44
                radius: 22
                color: AppTheme.colors.btnSecondary
                Text { textFormat: Text.PlainText; anchors.centerIn: parent; text: Lt.text("visa_card_go_back"); color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.pxFont(15); font.weight: Font.Medium }
                TapHandler { onTapped: Router.closeBottomSheet(false) }
            }
            Rectangle {
                objectName: "visaUnsupportedConfirm"
                width: (parent.width - 12) / 2
                height: 44
                radius: 22
                color: AppTheme.colors.btnPrimary
                Text { textFormat: Text.PlainText; anchors.centerIn: parent; text: Lt.text("confirm"); color: AppTheme.colors.textOnBtn; font.pointSize: ScreenUtil.pxFont(15); font.weight: Font.Medium }
                TapHandler { onTapped: Router.closeBottomSheet(true) }
            }
        }
    }
}
