import QtQuick
import App

// The four password rules of sign-up, each ticked once the password meets it.
Column {
    id: root

    /// {"hasValidLength", "hasUppercase", "hasLowercase", "hasNumber"}, as AccountRules.passwordStrength gives.
    property var strength: ({})

    spacing: 6

    Repeater {
        model: [
            { "key": "register_password_rule", "flag": "hasValidLength" },
            { "key": "ravu_at_least_one_uppercase", "flag": "hasUppercase" },
            { "key": "ravu_at_least_one_lowercase", "flag": "hasLowercase" },
            { "key": "ravu_at_least_one_number", "flag": "hasNumber" }
        ]
        delegate: Row {
            required property var modelData
            readonly property bool ticked: !!root.strength && root.strength[modelData.flag] === true
            objectName: "rule_" + modelData.flag
            spacing: 6
            ThemedImage {
                objectName: parent.ticked ? "ruleTicked" : "ruleOpen"
                anchors.verticalCenter: parent.verticalCenter
                width: 16
                height: 16
                source: !parent.ticked ? "assets/ravu_images/account/ic_radio_unchecked.svg"
                        : AppTheme.isDarkMode ? "assets/ravu_images/kyc/icon-checkbox-box_black.svg"
                                              : "assets/ravu_images/kyc/icon-checkbox-box.svg"
            }
            StyledText {
                objectName: "ruleText"
                width: root.width - 22
                wrapMode: Text.Wrap
                text: Lt.text(parent.modelData.key)
                pixelSize: ScreenUtil.sp(12)
                color: AppTheme.colors.white78
            }
        }
    }
}
