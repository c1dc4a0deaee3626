import QtQuick
import App

// The flow's full-width action button; disabled, it is drawn in the disabled colours and ignores taps.
Rectangle {
    id: button
    property string text
    property bool enabled: true
    /// The label's size and, while disabled, its colour (the recipient page gives its own).
    property real labelSize: 15
    property color disabledLabelColor: AppTheme.colors.textOnBtn
    signal tapped()
    height: ScreenUtil.h(48)
    radius: height / 2
    color: button.enabled ? AppTheme.colors.btnPrimary : AppTheme.colors.btnPrimaryDisabled
    Text {
        anchors.centerIn: parent
        textFormat: Text.PlainText
        text: button.text
        color: button.enabled ? AppTheme.colors.textOnBtn : button.disabledLabelColor
        font.pointSize: ScreenUtil.pxFont(button.labelSize)
        font.weight: Font.Medium
    }
    MouseArea {
        anchors.fill: parent
        enabled: button.enabled
        onClicked: button.tapped()
    }
}
