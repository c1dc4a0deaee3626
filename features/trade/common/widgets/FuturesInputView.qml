import QtQuick
import App
import App.features.trade

// Bordered input box with a floating label and a unit (futures order dialogs). Disabled, the label
// is a hint that never floats and the unit is hidden but keeps its space.
//   FuturesInputView { label: "Price"; unit: "USDT"; onChanged: (t) => form.price = t }
Rectangle {
    id: root

    property bool enabled: true
    property string label
    property string unit
    property bool unitEmphasised: false
    property alias text: field.text
    property alias horizontalAlignment: field.horizontalAlignment
    property alias inputMethodHints: field.inputMethodHints
    property var formatters: []
    /// The inner field's object name (tests and journeys find the field by it).
    property string fieldName: "futuresInputViewField"
    readonly property bool hasFocus: field.hasFocus
    // set by a tap on the field, cleared by a tap outside
    property bool focused: false
    readonly property bool floating: root.enabled && (field.hasFocus || field.text.length > 0)

    // The futures order input and hint styles; the floating label is the hint at 9.
    readonly property textStyle inputStyle: FuturesTextStyles.orderInputStyle(AppTheme.colors)
    readonly property textStyle hintStyle: FuturesTextStyles.orderHintStyleStyle(AppTheme.colors)

    signal changed(string text)

    objectName: "futuresInputView"
    implicitWidth: ScreenUtil.w(200)
    implicitHeight: ScreenUtil.w(44)
    radius: ScreenUtil.w(4)
    color: root.enabled ? AppTheme.colors.inputDefault : AppTheme.colors.inputHovered
    border.width: ScreenUtil.w(1)
    border.color: root.focused && root.enabled ? AppTheme.colors.themeNormal : AppTheme.colors.inputDefault

    // tap outside: drop the focus
    Connections {
        target: root.Window.window ? root.Window.window : null
        ignoreUnknownSignals: true
        function onActiveFocusItemChanged() {
            if (root.focused && !field.hasFocus)
                root.focused = false
        }
    }

    Item {
        anchors.fill: parent
        anchors.leftMargin: root.horizontalAlignment === TextInput.AlignHCenter ? 0 : 10

        Text {
            id: labelText
            objectName: "futuresInputViewLabel"
            x: 0
            y: root.floating ? ScreenUtil.w(4) : (parent.height - height) / 2
            width: field.width
            horizontalAlignment: field.horizontalAlignment
            textFormat: Text.PlainText
            text: root.label
            color: root.hintStyle.color
            font.family: root.hintStyle.font.family
            font.weight: root.hintStyle.font.weight
            font.pointSize: root.floating ? ScreenUtil.spFont(9) : root.hintStyle.font.pointSize
            visible: root.label.length > 0 && (root.floating || field.text.length === 0)
            elide: Text.ElideRight
            // the hint style's line height of 1.0: one font size, not the font's taller line
            lineHeightMode: Text.FixedHeight
            lineHeight: ScreenUtil.fontPixels(font)
        }

        AppTextField {
            id: field
            objectName: root.fieldName
            anchors.left: parent.left
            anchors.right: unitText.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.topMargin: root.floating ? ScreenUtil.w(4) + labelText.height : 0
            anchors.bottomMargin: root.floating ? ScreenUtil.w(6) : 0
            readOnly: !root.enabled
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            formatters: root.formatters
            font: root.inputStyle.font
            color: root.inputStyle.color
            onChanged: (t) => {
                root.changed(t)
                field.inputItem.cursorPosition = field.text.length
            }
            onHasFocusChanged: if (field.hasFocus && !root.focused) root.focused = true
        }

        TokenText {
            id: unitText
            objectName: "futuresInputViewUnit"
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            leftPadding: 10
            token: root.unitEmphasised ? "medium14textPrimary" : "regular12textTertiary"
            text: root.unit
            opacity: root.enabled ? 1 : 0
        }
    }
}
