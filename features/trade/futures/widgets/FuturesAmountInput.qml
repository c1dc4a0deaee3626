import QtQuick
import QtQuick.Controls
import App
import App.features.trade

// The limit price field of the futures order form: "Price" floats above the typed price, the
// contract's price decimals, and a short border pulse when the book fills it. The filter applies
// to what the user types only: a price the form writes (a book tap, the last price) is shown whole
// and never comes back cut as if typed.
Rectangle {
    id: root
    objectName: "futuresAmountInput"
    property int decimals: 4
    property string value
    property string labelText: Lt.text("price")
    /// Grows by one with every fill; each step runs the pulse once.
    property int pulseCount: 0
    property real pulse: 0
    readonly property alias field: field
    readonly property bool floating: field.activeFocus || field.text.length > 0
    readonly property textStyle hintStyle: FuturesTextStyles.orderHintStyleStyle(AppTheme.colors)
    readonly property textStyle inputStyle: FuturesTextStyles.orderInputStyle(AppTheme.colors)
    signal textEdited(string text)
    onValueChanged: show(value)
    Component.onCompleted: show(value)

    function show(t) {
        if (field.text === t)
            return
        field.validator = null
        field.text = t
        field.validator = formatter
    }
    implicitWidth: 200
    implicitHeight: ScreenUtil.w(36)
    radius: 6
    color: AppTheme.colors.bg3
    border.width: root.pulse > 0 ? 1 : 0
    border.color: Qt.rgba(AppTheme.colors.themeNormal.r, AppTheme.colors.themeNormal.g, AppTheme.colors.themeNormal.b, root.pulse)

    onPulseCountChanged: pulseRun.restart()
    SequentialAnimation {
        id: pulseRun
        NumberAnimation { target: root; property: "pulse"; from: 0; to: 1; duration: 100 }
        NumberAnimation { target: root; property: "pulse"; to: 0; duration: 100 }
    }

    NumberTextInputFormatter { id: formatter; decimalDigits: root.decimals }

    Text {
        objectName: "futuresAmountInputLabel"
        x: 10
        y: root.floating ? 3 : (root.height - height) / 2
        textFormat: Text.PlainText
        text: root.labelText
        visible: root.floating || field.text.length === 0
        font.family: root.hintStyle.fontFamily
        font.weight: root.hintStyle.fontWeight
        font.pointSize: root.floating ? ScreenUtil.spFont(9) : ScreenUtil.spFont(12)
        color: root.hintStyle.color
    }
    TextField {
        id: field
        objectName: "futuresAmountInputField"
        anchors.fill: parent
        leftPadding: 10
        rightPadding: 10
        topPadding: root.floating ? 14 : 0
        bottomPadding: 0
        verticalAlignment: TextInput.AlignVCenter
        maximumLength: 30
        inputMethodHints: Qt.ImhFormattedNumbersOnly | Qt.ImhNoPredictiveText
        validator: formatter
        color: root.inputStyle.color
        font.family: root.inputStyle.fontFamily
        font.pointSize: ScreenUtil.spFont(12)
        font.weight: root.inputStyle.fontWeight
        background: Item {}
        onTextEdited: root.textEdited(text)
    }
}
