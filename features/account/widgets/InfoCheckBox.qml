import QtQuick
import App
import App.features.account

// A tick box with its label; a tap flips it and reports the new value.
Row {
    id: root
    property string text
    property bool checked: false
    signal toggled(bool value)
    spacing: 6
    height: 24
    ThemedImage {
        objectName: "infoCheckBoxMark"
        anchors.verticalCenter: parent.verticalCenter
        width: 16
        height: 16
        source: AppThemeData.asset(root.checked ? "assets/images/account/info_security_checked.svg"
                                                : "assets/images/account/info_security_uncheck.svg")
    }
    StyledText {
        anchors.verticalCenter: parent.verticalCenter
        width: root.width - 22
        elide: Text.ElideRight
        text: root.text
        pixelSize: ScreenUtil.sp(14)
        color: AppTheme.colors.textPrimary
    }
    TapHandler { onTapped: root.toggled(!root.checked) }
}
