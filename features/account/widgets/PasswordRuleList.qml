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
            ExImage {
                objectName: parent.ticked ? "ruleTicked" : "ruleOpen"
                anchors.verticalCenter: parent.verticalCenter
                name: parent.ticked ? "icon_check_fill" : "icon_check_circle_unselect"
                args: ({ "width": 16, "height": 16 })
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
