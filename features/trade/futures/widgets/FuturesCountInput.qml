import QtQuick
import QtQuick.Controls
import App
import App.features.trade

// The quantity field of the futures order form with its unit selector. The label names the unit
// ("1Cont=0.001BTC" for contracts); contracts take no decimal point. While it has the focus the
// minimum-quantity bar is asked for (on the desktop the focus stands for the keyboard).
// The filter applies to what the user types only: the form's own text (a slider's "25%", a filled
// or cleared quantity) is written with the filter off, so it is shown whole and never comes back
// cut as if typed.
Rectangle {
    id: root
    objectName: "futuresCountInput"
    property int marketType: 2
    property int decimals: 0
    property string value
    property string labelText
    property string unitText
    property bool contracts: false
    property int pulseCount: 0
    property real pulse: 0
    readonly property alias field: field
    readonly property bool floating: field.activeFocus || field.text.length > 0
    readonly property textStyle hintStyle: FuturesTextStyles.orderHintStyleStyle(AppTheme.colors)
    readonly property textStyle inputStyle: FuturesTextStyles.orderInputStyle(AppTheme.colors)
    readonly property textStyle unitStyle: FuturesTextStyles.orderInputRightStyle(AppTheme.colors)
    signal textEdited(string text)
    signal unitTapped()
    implicitWidth: 200
    implicitHeight: ScreenUtil.w(36)
    radius: 6
    color: AppTheme.colors.bg3
    border.width: root.pulse > 0 ? 1 : 0
    border.color: Qt.rgba(AppTheme.colors.themeNormal.r, AppTheme.colors.themeNormal.g, AppTheme.colors.themeNormal.b, root.pulse)

    // The hint bar reads the unit, market kind and contract of the field being typed in.
    function noteHint() { FutruesContractInputHintModel.note(root.marketType) }
    onUnitTextChanged: noteHint()
    onMarketTypeChanged: noteHint()
    Component.onCompleted: { noteHint(); show(value) }
    onValueChanged: show(value)

    function show(t) {
        if (field.text === t)
            return
        field.validator = null
        field.text = t
        field.validator = formatter
    }

    onPulseCountChanged: pulseRun.restart()
    SequentialAnimation {
        id: pulseRun
        NumberAnimation { target: root; property: "pulse"; from: 0; to: 1; duration: 100 }
        NumberAnimation { target: root; property: "pulse"; to: 0; duration: 100 }
    }

    NumberTextInputFormatter { id: formatter; decimalDigits: root.contracts ? 0 : root.decimals }

    Connections {
        target: FutruesContractInputHintModel
        function onDismissKeyboard() { field.focus = false }
    }

    Text {
        objectName: "futuresCountInputLabel"
        x: 10
        y: root.floating ? 3 : (root.height - height) / 2
        width: unitArea.x - 14
        elide: Text.ElideRight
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
        objectName: "futuresCountInputField"
        anchors.left: parent.left
        anchors.right: divider.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        leftPadding: 10
        rightPadding: 4
        topPadding: root.floating ? 14 : 0
        bottomPadding: 0
        verticalAlignment: TextInput.AlignVCenter
        maximumLength: 30
        inputMethodHints: (root.contracts ? Qt.ImhDigitsOnly : Qt.ImhFormattedNumbersOnly) | Qt.ImhNoPredictiveText
        validator: formatter
        color: root.inputStyle.color
        font.family: root.inputStyle.fontFamily
        font.pointSize: ScreenUtil.spFont(14)
        font.weight: root.inputStyle.fontWeight
        background: Item {}
        onTextEdited: root.textEdited(text)
        onActiveFocusChanged: {
            root.noteHint()
            FutruesContractInputHintModel.keyboardChanged(field.activeFocus, field.activeFocus)
        }
    }
    Rectangle {
        id: divider
        anchors.right: unitArea.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        width: 1
        height: 14
        color: AppTheme.colors.dividerPrimary
    }
    Row {
        id: unitArea
        objectName: "futuresCountInputUnit"
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        Text {
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: root.unitText
            font.family: root.unitStyle.fontFamily
            font.pointSize: ScreenUtil.spFont(12)
            font.weight: root.unitStyle.fontWeight
            color: root.unitStyle.color
        }
        SafeSvgAsset {
            anchors.verticalCenter: parent.verticalCenter
            width: 10; height: 10
            path: "assets/images/common/ic_arrow_down_single.svg"
            colorFilter: root.unitStyle.color
        }
    }
    MouseArea {
        anchors.fill: unitArea
        anchors.margins: -6
        onClicked: {
            // The keyboard goes before the unit sheet comes.
            if (field.activeFocus)
                field.focus = false
            root.unitTapped()
        }
    }
}
