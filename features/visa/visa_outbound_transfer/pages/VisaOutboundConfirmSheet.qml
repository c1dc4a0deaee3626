import QtQuick
import App
import App.features.visa

// The yes/no sheet before a frequent payee or a recent transfer is deleted: Confirm answers true,
// Cancel false, and closing it any other way answers nothing.
Rectangle {
    id: sheet
    objectName: "visaOutboundConfirmSheet"
    property string question
    width: parent ? parent.width : ScreenUtil.w(375)
    // The panel sits above the bottom safe area.
    implicitHeight: column.implicitHeight + 36 + ScreenUtil.bottomSafeInset
    height: implicitHeight
    radius: 16
    color: AppTheme.colors.bgCommonPrimary
    // Only the top corners are rounded.
    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: parent.radius; color: parent.color }
    Column {
        id: column
        x: 20
        y: 12
        width: sheet.width - 40
        spacing: 16
        Rectangle { anchors.horizontalCenter: parent.horizontalCenter; width: 36; height: 4; radius: 2; color: AppTheme.colors.dividerColor }
        ThemedImage {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 72
            height: 72
            source: "assets/ravu_images/trade/futures_cancel_tips.svg"
        }
        Text {
            objectName: "visaOutboundConfirmQuestion"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            text: sheet.question
            color: AppTheme.colors.textPrimary
            font.pointSize: ScreenUtil.pxFont(16)
            font.weight: Font.DemiBold
        }
        VisaOutboundButton {
            objectName: "visaOutboundConfirmYes"
            width: parent.width
            text: Lt.text("confirm")
            onTapped: Router.closeBottomSheet(true)
        }
        Rectangle {
            objectName: "visaOutboundConfirmNo"
            width: parent.width
            height: ScreenUtil.h(48)
            radius: height / 2
            color: AppTheme.colors.inputBackground
            Text { textFormat: Text.PlainText; anchors.centerIn: parent; text: Lt.text("cancel"); color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.pxFont(16) }
            MouseArea { anchors.fill: parent; onClicked: Router.closeBottomSheet(false) }
        }
    }
}
