import QtQuick
import App

// The redeem sheet: a code of at most 20 characters, the rule, and the button. A refusal's
// message stands under the field until the code changes.
Column {
    id: root
    objectName: "couponExchangePage"
    property QtObject controller
    property string errorText: ""
    readonly property bool canSubmit: codeField.text.trim().length > 0
    readonly property bool busy: root.controller ? root.controller.redeeming : false

    width: parent ? parent.width : ScreenUtil.screenWidth
    topPadding: ScreenUtil.w(8)
    spacing: ScreenUtil.w(12)

    Connections {
        target: root.controller
        function onRedeemErrorChanged(message) { root.errorText = message }
    }

    Rectangle {
        x: ScreenUtil.w(16)
        width: root.width - ScreenUtil.w(32)
        height: ScreenUtil.w(44)
        radius: ScreenUtil.w(6)
        color: AppTheme.colors.inputBg
        border.width: root.errorText.length > 0 ? 1 : 0
        border.color: AppTheme.colors.accentError
        TextInput {
            id: codeField
            objectName: "couponCodeField"
            x: ScreenUtil.w(12)
            width: parent.width - ScreenUtil.w(24)
            anchors.verticalCenter: parent.verticalCenter
            maximumLength: 20
            clip: true
            color: AppTheme.colors.textPrimary
            font.family: AppTheme.fontFamily
            font.pointSize: ScreenUtil.spFont(14)
            onTextChanged: root.errorText = ""
            onAccepted: root.submit()
            Text {
                visible: !codeField.text
                text: Lt.text("placeholder_input_coupon_code")
                color: AppTheme.colors.textTertiary
                font: codeField.font
            }
        }
    }
    StyledText {
        objectName: "couponCodeError"
        visible: root.errorText.length > 0
        x: ScreenUtil.w(16)
        width: root.width - ScreenUtil.w(32)
        text: root.errorText
        pixelSize: ScreenUtil.sp(12)
        color: AppTheme.colors.accentError
        wrapMode: Text.Wrap
    }
    StyledText {
        x: ScreenUtil.w(16)
        width: root.width - ScreenUtil.w(32)
        text: Lt.text("rule_message_coupon_code")
        pixelSize: ScreenUtil.sp(12)
        color: AppTheme.colors.textSecondary
        wrapMode: Text.Wrap
    }
    XTextButton {
        id: redeemSubmit
        objectName: "couponRedeemSubmit"
        x: ScreenUtil.w(16)
        width: root.width - ScreenUtil.w(32)
        height: ScreenUtil.w(40)
        radius: ScreenUtil.w(6)
        enabled: root.canSubmit && !root.busy
        backgroundColor: AppTheme.colors.textPrimary
        disabledColor: AppTheme.colors.bgButtonGray
        onPressed: root.submit()
        StyledText {
            objectName: "couponRedeemSubmitText"
            text: Lt.text("trade_exchange_coupon")
            weight: "medium"
            pixelSize: ScreenUtil.sp(14)
            // Readable on the grey fill while the code is missing.
            color: redeemSubmit.enabled ? AppTheme.colors.bgCommonPrimary : AppTheme.colors.textSecondary
        }
    }

    function submit() {
        if (root.busy)
            return
        if (!root.canSubmit) {
            root.errorText = Lt.text("placeholder_input_coupon_code")
            return
        }
        root.controller.redeem(codeField.text.trim())
    }
}
