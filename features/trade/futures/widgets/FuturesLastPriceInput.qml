import QtQuick
import QtQuick.Controls
import App
import App.features.trade

// The trigger order's trigger price with the price kind that triggers it ("Mark", "Latest",
// "Index") at its right; a fill pulses the text from 14 to 16. The filter applies to what the user
// types only: a trigger the form writes is shown whole and never comes back cut as if typed.
Rectangle {
    id: root
    objectName: "futuresLastPriceInput"
    property int decimals: 4
    property string value
    property string kindTitle
    property int pulseCount: 0
    property real fontSize: 14
    readonly property alias field: field
    readonly property bool floating: field.activeFocus || field.text.length > 0
    readonly property textStyle hintStyle: FuturesTextStyles.orderHintStyleStyle(AppTheme.colors)
    readonly property textStyle inputStyle: FuturesTextStyles.orderInputStyle(AppTheme.colors)
    readonly property textStyle kindStyle: FuturesTextStyles.orderInputButtonStyle(AppTheme.colors, AppTheme.colors.textPrimary)
    signal textEdited(string text)
    signal kindTapped()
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
    implicitHeight: ScreenUtil.w(32)
    radius: 4
    color: AppTheme.colors.inputBackground

    onPulseCountChanged: pulseRun.restart()
    SequentialAnimation {
        id: pulseRun
        NumberAnimation { target: root; property: "fontSize"; from: 14; to: 16; duration: 100 }
        NumberAnimation { target: root; property: "fontSize"; to: 14; duration: 100 }
    }

    NumberTextInputFormatter { id: formatter; decimalDigits: root.decimals }

    Text {
        textFormat: Text.PlainText
        objectName: "futuresLastPriceInputLabel"
        x: 10
        y: root.floating ? 2 : (root.height - height) / 2
        text: Lt.text("futures_trigger_price")
        visible: root.floating || field.text.length === 0
        font.family: root.hintStyle.fontFamily
        font.weight: root.hintStyle.fontWeight
        font.pointSize: root.floating ? ScreenUtil.spFont(8) : ScreenUtil.spFont(12)
        color: root.hintStyle.color
    }
    TextField {
        id: field
        objectName: "futuresLastPriceInputField"
        anchors.left: parent.left
        anchors.right: kindRow.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        leftPadding: 10
        rightPadding: 4
        topPadding: root.floating ? 12 : 0
        bottomPadding: 0
        verticalAlignment: TextInput.AlignVCenter
        maximumLength: 30
        inputMethodHints: Qt.ImhFormattedNumbersOnly | Qt.ImhNoPredictiveText
        validator: formatter
        color: root.inputStyle.color
        font.family: root.inputStyle.fontFamily
        font.pointSize: ScreenUtil.spFont(root.fontSize)
        font.weight: root.inputStyle.fontWeight
        background: Item {}
        onTextEdited: root.textEdited(text)
    }
    Row {
        id: kindRow
        objectName: "futuresLastPriceInputKind"
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        Text {
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: root.kindTitle
            font.family: root.kindStyle.fontFamily
            font.pointSize: ScreenUtil.spFont(12)
            font.weight: root.kindStyle.fontWeight
            color: root.kindStyle.color
        }
        SafeSvgAsset {
            anchors.verticalCenter: parent.verticalCenter
            width: 10; height: 10
            path: "assets/images/common/ic_arrow_down_single.svg"
            colorFilter: root.kindStyle.color
        }
    }
    MouseArea {
        anchors.fill: kindRow
        anchors.margins: -6
        onClicked: {
            if (field.activeFocus)
                field.focus = false
            root.kindTapped()
        }
    }
}
