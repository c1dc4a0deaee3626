import QtQuick
import App

// The redeem sheet: a code of at most 20 characters, the rule, and the button. A refusal's
// message stands under the field until the code changes.
Column {
    id: root
    objectName: "couponExchangePage"
    property QtObject controller
    property string errorText: ""
    readonly property bool canSubmit: code.text.trim().length > 0
    readonly property bool busy: root.controller ? root.controller.redeeming : false

    width: parent ? parent.width : ScreenUtil.screenWidth
    topPadding: ScreenUtil.w(8)
    spacing: ScreenUtil.w(12)

    Connections {
        target: root.controller
        function onRedeemErrorChanged(message) { root.errorText = message }
    }

    // The shared form field: validated as the user types, the refusal's message under it.
    InputField {
        id: code
        objectName: "couponCode"
        field.inputItem.objectName: "couponCodeField"
        x: ScreenUtil.w(16)
        width: root.width - ScreenUtil.w(32)
        hintText: Lt.text("placeholder_input_coupon_code")
        maxLength: 20
        keyboardType: "text"
        textInputAction: "done"
        autovalidateMode: "onUserInteraction"
        validator: text => text.length === 0 ? Lt.text("placeholder_input_coupon_code") : ""
        errorText: root.errorText
        textColor: AppTheme.colors.textPrimary
        onChanged: root.errorText = ""
        Connections {
            target: code.field.inputItem
            function onAccepted() { root.submit() }
        }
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
        code.touched = true
        if (!root.canSubmit)
            return
        root.controller.redeem(code.text.trim())
    }
}
