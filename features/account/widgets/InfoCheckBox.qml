import QtQuick
import App
import App.features.account

// A tick box with its label, on the shared checkbox; a tap flips it and reports the new value. The
// caller keys it by its value, so a new value builds it afresh from the controller.
Item {
    id: root
    property string text
    property bool checked: false
    signal toggled(bool value)
    height: 24
    implicitWidth: box.implicitWidth

    CustomCheckbox {
        id: box
        objectName: "infoCheckBox"
        width: root.width
        anchors.verticalCenter: parent.verticalCenter
        initialValue: root.checked
        checkedPicture: AppThemeData.asset("assets/images/account/info_security_checked.svg")
        uncheckedPicture: AppThemeData.asset("assets/images/account/info_security_uncheck.svg")
        labelComponent: StyledText {
            width: root.width - 24
            elide: Text.ElideRight
            text: root.text
            pixelSize: ScreenUtil.sp(14)
            color: AppTheme.colors.textPrimary
        }
        onChanged: (value) => root.toggled(value)
    }
    Binding { target: box; property: "value"; value: root.checked }
}
