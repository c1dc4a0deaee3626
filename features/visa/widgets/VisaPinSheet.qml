import QtQuick
import App

// A physical card's PIN sheet: activation (new PIN twice and the e-mailed activation code) or change
// (old PIN, new PIN twice). Digits only; PINs are 6 long and hidden, the code 8 long.
Rectangle {
    id: root
    objectName: create ? "visaCreatePinSheet" : "visaModifyPinSheet"
    width: parent ? parent.width : ScreenUtil.screenWidth
    height: column.implicitHeight + 40 + ScreenUtil.bottomSafeInset
    radius: 16
    color: AppTheme.colors.bgCommonPrimary

    PageControllerBinding { id: binding; typeName: "VisaModifyPinController"; createController: false; deleteOnClose: false }
    readonly property QtObject ctl: binding.safeController
    readonly property bool create: ctl ? ctl.create : true

    component PinField: Column {
        id: pinField
        property string label
        property int length: 6
        property bool secret: true
        property alias text: input.text
        width: parent.width
        spacing: 8
        Text { textFormat: Text.PlainText; text: pinField.label; color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.spFont(13) }
        InputField {
            id: input
            objectName: pinField.objectName + "Field"
            width: parent.width
            hintText: pinField.label
            maxLength: pinField.length
            obscureText: pinField.secret
            enabledBorder: AppTheme.colors.dividerColor
            field.inputItem.passwordCharacter: "•"
            field.inputMethodHints: Qt.ImhDigitsOnly | Qt.ImhNoPredictiveText
            onChanged: function(text) {
                const kept = root.ctl ? root.ctl.digitsOnly(text, pinField.length) : text
                if (kept !== text)
                    input.text = kept
            }
        }
    }

    Column {
        id: column
        x: 16
        y: 20
        width: parent.width - 32
        spacing: 16
        Item {
            width: parent.width
            height: 28
            Text {
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: Lt.text(root.create ? "visa_activate_physical_card" : "visa_modify_pin")
                color: AppTheme.colors.textPrimary
                font.pointSize: ScreenUtil.spFont(16)
                font.weight: Font.Bold
            }
            Text {
                textFormat: Text.PlainText
                objectName: "visaPinClose"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: "✕"
                color: AppTheme.colors.textSecondary
                font.pointSize: ScreenUtil.spFont(16)
                MouseArea { anchors.fill: parent; anchors.margins: -8; onClicked: Router.closeBottomSheet() }
            }
        }
        Text {
            width: parent.width
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            text: Lt.text(root.create ? "visa_pin_instruction" : "visa_modify_pin_instruction")
            color: AppTheme.colors.textSecondary
            font.pointSize: ScreenUtil.spFont(13)
        }
        PinField { id: first; objectName: "visaPinFirst"; label: Lt.text(root.create ? "visa_set_pin" : "visa_old_pin") }
        PinField { id: second; objectName: "visaPinSecond"; label: Lt.text(root.create ? "visa_repeat_pin" : "visa_new_pin") }
        PinField {
            id: third
            objectName: "visaPinThird"
            label: Lt.text(root.create ? "visa_card_activation_code" : "visa_repeat_new_pin")
            length: root.create ? 8 : 6
            secret: !root.create
        }
        Rectangle {
            objectName: "visaPinSubmit"
            width: parent.width
            height: 46
            radius: 23
            color: AppTheme.colors.btnPrimary
            Text {
                textFormat: Text.PlainText
                anchors.centerIn: parent
                text: Lt.text("submint")
                color: AppTheme.colors.textOnBtn
                font.pointSize: ScreenUtil.spFont(15)
                font.weight: Font.Medium
            }
            MouseArea { anchors.fill: parent; onClicked: root.ctl.submit(first.text, second.text, third.text) }
        }
    }
}
