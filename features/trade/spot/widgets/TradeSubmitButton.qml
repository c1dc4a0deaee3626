import QtQuick
import App

// The order form's submit button, in the side's rise or fall colour (faded while trading is off).
// Its label follows the form; a tap while a submission runs does nothing.
Rectangle {
    id: button

    property var form
    readonly property bool buying: button.form ? button.form.side === 0 : true
    readonly property bool disabled: button.form ? button.form.tradingDisabled : true
    readonly property color sideColor: button.buying ? AppTheme.colors.positive : AppTheme.colors.negative

    objectName: "submitButton"
    height: 36
    radius: 18
    // Trading off: the side's colour at 20 %.
    color: button.disabled ? (button.buying ? AppTheme.colors.positiveA20 : AppTheme.colors.negativeA20) : button.sideColor
    opacity: button.form && button.form.submitting ? 0.6 : 1
    Text {
        objectName: "submitButtonLabel"
        anchors.centerIn: parent
        textFormat: Text.PlainText
        text: button.form ? button.form.submitLabel : ""
        font.pointSize: ScreenUtil.spFont(14)
        font.weight: Font.DemiBold
        color: AppTheme.colors.btnWhite
    }
    MouseArea {
        anchors.fill: parent
        enabled: button.form ? !button.form.submitting : false
        onClicked: button.form.submit()
    }
}
