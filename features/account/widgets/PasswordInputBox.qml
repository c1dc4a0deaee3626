import QtQuick
import App

// The password field of the account screens: hidden text with an eye toggle, at most 20
// characters, a clear control while it has text and focus. A new box always hides the password.
InputField {
    id: root

    property bool obscure: true
    property bool hasText: false
    readonly property bool showClear: root.field.hasFocus && root.hasText

    objectName: "passwordInputBox"
    maxLength: 20
    // The suffix ends 12 from the edge; the text alone keeps the field's own padding.
    rightPadding: root.hasText ? 12 : ScreenUtil.w(16)
    obscureText: root.obscure
    keyboardType: "visiblePassword"
    textInputAction: "next"
    onChanged: (text) => root.hasText = text.length > 0

    suffixIcon: Component {
        Row {
            spacing: 12
            visible: root.hasText
            SafeSvgAsset {
                objectName: root.objectName + "Eye"
                width: 16
                height: 16
                path: root.obscure ? "assets/ravu_images/account/ic_input_eye_hidden.svg" : "assets/ravu_images/account/ic_input_eye.svg"
                colorFilter: AppTheme.colors.textTertiary
                MouseArea { anchors.fill: parent; anchors.margins: -8; onClicked: root.obscure = !root.obscure }
            }
            ExImage {
                objectName: root.objectName + "Clear"
                visible: root.showClear
                width: 16
                height: 16
                name: "icon_close"
                args: ({ "width": 16, "height": 16, "color": AppTheme.colors.textTertiary })
                MouseArea {
                    anchors.fill: parent
                    anchors.margins: -8
                    onClicked: { root.text = ""; root.hasText = false }
                }
            }
        }
    }
}
