import QtQuick
import App
import App.features.trade

// Whole-number field with minus and plus (leverage): the suffix shows while not editing (10X).
//   FocusAmountField { step: "1"; minimum: "1"; maximum: "125"; initialValue: "10"; suffix: "X"
//                      onValueChanged: (v) => leverage = v }
Rectangle {
    id: root

    property alias step: fieldState.step
    property alias minimum: fieldState.minimum
    property alias maximum: fieldState.maximum
    property alias initialValue: fieldState.initialValue
    property alias suffix: fieldState.suffix
    readonly property alias text: fieldState.text
    readonly property bool editing: field.hasFocus
    property alias font: field.font
    property alias textColor: field.color
    property var formatters: [{ formatText: (old, t) => NumberInputFilter.format(t, "", 0) }]

    signal valueChanged(string value)

    // The owner's value shown again (a slider moved, another side chosen): suffixed unless being edited.
    function setValue(value) {
        const shown = String(value) + (field.hasFocus ? "" : fieldState.suffix)
        if (fieldState.text !== shown)
            fieldState.text = shown
    }

    objectName: "focusAmountField"
    implicitWidth: ScreenUtil.w(160)
    implicitHeight: Math.max(40, field.implicitHeight + 2 * 8)
    radius: 8
    color: AppTheme.colors.cardBg1

    FocusAmountFieldState {
        id: fieldState
        onValueChanged: (v) => root.valueChanged(v)
    }

    component StepIcon: Item {
        id: stepIcon
        property string path
        signal tap()
        width: 11 + 2 * ScreenUtil.w(16)
        height: parent ? parent.height : 40
        // Every tap counts, the second of a quick pair too (a mouse area would take it as a double click).
        TapHandler { onTapped: stepIcon.tap() }
        SafeSvgAsset {
            anchors.centerIn: parent
            width: 11
            height: 11
            path: stepIcon.path
            colorFilter: AppTheme.colors.textPrimary
        }
    }

    StepIcon {
        objectName: root.objectName + "Minus"
        anchors.left: parent.left
        path: "assets/images/common/ic_amount_minus.svg"
        onTap: fieldState.sub()
    }

    AppTextField {
        id: field
        objectName: root.objectName + "Text"
        anchors.fill: parent
        // the icon's tap area, then the field's own inset
        anchors.leftMargin: 11 + 2 * ScreenUtil.w(16) + ScreenUtil.w(12)
        anchors.rightMargin: 11 + 2 * ScreenUtil.w(16) + ScreenUtil.w(12)
        horizontalAlignment: TextInput.AlignHCenter
        inputMethodHints: Qt.ImhFormattedNumbersOnly
        font.family: AppTheme.fontFamily
        font.weight: Font.Medium
        font.pointSize: ScreenUtil.spFont(14)
        formatters: root.formatters
        text: fieldState.text
        onChanged: (typed) => fieldState.change(typed)
        onHasFocusChanged: fieldState.focusChanged(field.hasFocus)
    }

    StepIcon {
        objectName: root.objectName + "Plus"
        anchors.right: parent.right
        path: "assets/images/common/ic_amount_plus.svg"
        onTap: {
            if (field.hasFocus)
                field.inputItem.focus = false
            fieldState.add()
        }
    }
}
