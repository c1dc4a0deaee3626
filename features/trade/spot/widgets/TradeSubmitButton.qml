import QtQuick
import App

// The order form's submit button: cyan to buy, red to sell, the side's pale rise or fall colour while
// the symbol's trading is off. The form gives the label (it follows a sign-in made meanwhile).
Rectangle {
    id: button

    /// 0 buy, 1 sell.
    property int side: 0
    /// Trading is off for the symbol: taps do nothing.
    property bool disabled: false
    /// The form's check, run before a submission; a false answer stops it.
    property var canSubmit: null
    property var marketConfig: null
    property string label: ""
    /// Signed in now; read at the tap.
    property var isLogin: null
    signal submit()
    signal login()

    readonly property bool buying: button.side === 0

    objectName: "submitButton"
    implicitHeight: ScreenUtil.h(36)
    radius: height / 2
    color: button.disabled ? (button.buying ? AppTheme.colors.positiveA20 : AppTheme.colors.negativeA20)
                           : button.enabledColor
    // The button's own cyan and red, whatever the rise/fall choice.
    readonly property color enabledColor: button.buying ? "#00B7D4" : "#FC495C" // fixed side colour
    Text {
        objectName: "submitButtonLabel"
        anchors.centerIn: parent
        textFormat: Text.PlainText
        text: button.label
        font.pointSize: ScreenUtil.spFont(14)
        font.weight: Font.DemiBold
        color: AppTheme.colors.btnWhite
    }
    MouseArea {
        anchors.fill: parent
        onClicked: {
            if (button.disabled)
                return
            if (button.isLogin && !button.isLogin()) {
                button.login()
                return
            }
            if (!button.canSubmit || button.canSubmit())
                button.submit()
        }
    }
}
