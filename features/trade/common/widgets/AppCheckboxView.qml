import QtQuick
import App

// A tick icon with an optional label; a tap anywhere asks for the negation of `checked`. It keeps
// no state: the owner passes the new value back.
//   AppCheckboxView { checked: prefs.confirm; label: "Don't remind me"; onChanged: (v) => prefs.confirm = v }
CustomInkWell {
    id: root

    property bool checked: false
    property string label
    property real iconSize: ScreenUtil.w(16)
    property real gap: 8
    property string labelToken: "regular12textSecondary"
    property string checkedIcon: "assets/ravu_images/ic-spot-checked.svg"
    property string uncheckedIcon: "assets/ravu_images/ic-spot-uncheck.svg"

    signal changed(bool value)

    objectName: "appCheckboxView"
    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight
    onTap: root.changed(!root.checked)

    Row {
        id: row
        spacing: root.label.length > 0 ? ScreenUtil.w(root.gap) : 0
        SafeSvgAsset {
            objectName: root.objectName + "Icon"
            anchors.verticalCenter: parent.verticalCenter
            width: root.iconSize
            height: root.iconSize
            path: root.checked ? root.checkedIcon : root.uncheckedIcon
        }
        TokenText {
            visible: root.label.length > 0
            anchors.verticalCenter: parent.verticalCenter
            token: root.labelToken
            lineHeightMode: Text.FixedHeight
            lineHeight: 1.3333333333333333 * ScreenUtil.fontPixels(font)
            text: root.label
        }
    }
}
