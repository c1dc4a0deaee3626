import QtQuick
import App
import App.features.visa

// The passkey road of the confirm step: Start Verification checks the passkey and places the order.
Rectangle {
    id: sheet
    objectName: "visaOutboundPasskeySheet"
    readonly property QtObject flow: VisaOutboundServices.flow("")
    readonly property var v: sheet.flow ? sheet.flow.view : ({})
    Component.onDestruction: if (sheet.flow) sheet.flow.passkeySheetClosed()
    width: parent ? parent.width : ScreenUtil.w(375)
    // Clear of the bottom safe area.
    implicitHeight: column.implicitHeight + 40 + ScreenUtil.bottomSafeInset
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
        spacing: 14
        Rectangle { anchors.horizontalCenter: parent.horizontalCenter; width: 36; height: 4; radius: 2; color: AppTheme.colors.dividerColor }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: Lt.text("visa_outbound_passkey_quick_verify_title")
            color: AppTheme.colors.textPrimary
            font.pointSize: ScreenUtil.pxFont(18)
            font.weight: Font.DemiBold
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: Lt.text("visa_outbound_passkey_quick_verify_desc")
            color: AppTheme.colors.textSecondary
            font.pointSize: ScreenUtil.pxFont(13)
        }
        ThemedImage {
            anchors.horizontalCenter: parent.horizontalCenter
            width: ScreenUtil.w(72)
            height: width
            source: "assets/image/svg/passkey_click_icon.svg"
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: Lt.text("visa_outbound_passkey_quick_verify_hint")
            color: AppTheme.colors.textTertiary
            font.pointSize: ScreenUtil.pxFont(12)
        }
        Row {
            width: parent.width
            spacing: 12
            Rectangle {
                objectName: "visaOutboundPasskeyCancel"
                width: (parent.width - 12) / 2
                height: ScreenUtil.h(44)
                radius: height / 2
                color: AppTheme.colors.inputBackground
                Text { textFormat: Text.PlainText; anchors.centerIn: parent; text: Lt.text("cancel"); color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.pxFont(15) }
                MouseArea { anchors.fill: parent; onClicked: Router.closeBottomSheet() }
            }
            VisaOutboundButton {
                objectName: "visaOutboundPasskeyStart"
                width: (parent.width - 12) / 2
                height: ScreenUtil.h(44)
                text: Lt.text("visa_outbound_passkey_verify_start")
                enabled: !sheet.v.passkeyBusy
                onTapped: sheet.flow.passkeyStart()
            }
        }
    }
}
