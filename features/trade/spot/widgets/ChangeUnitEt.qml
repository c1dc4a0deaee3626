import QtQuick
import QtQuick.Controls
import App
import App.features.trade

// A numeric field with its unit at the right end; a switchable unit shows an arrow and reports taps.
// The filter applies to what the user types only. The owner's text is written with the filter
// taken off for the write, focused or not: a total with more decimals than the field takes is shown
// whole, and Qt Quick never cuts it and reports the cut as an edit, so a figure derived from another
// field does not come back as if typed.
Rectangle {
    id: root
    property bool enabled: true
    property string unitName
    property bool unitSwitchable: false
    property int decimals: 16
    property string labelText
    property bool hasError: false
    /// The owner's figure; what the user types is reported through textEdited.
    property string text
    property alias field: field
    property real pulse: 0
    signal unitTap()
    signal textEdited(string text)
    /// The field took or left the focus; its filter already follows.
    signal focusMoved(bool focused)
    onTextChanged: show(text)
    Component.onCompleted: show(text)

    function show(t) {
        if (field.text === t)
            return
        const typing = field.validator
        field.validator = null
        field.text = t
        field.validator = typing
    }
    implicitWidth: ScreenUtil.w(200)
    implicitHeight: 40
    radius: ScreenUtil.r(4)
    color: AppTheme.colors.bg3
    border.width: hasError ? 1 : (pulse > 0 ? 1 : 0)
    border.color: hasError ? "#FFEF454A" : Qt.rgba(AppTheme.colors.themeNormal.r, AppTheme.colors.themeNormal.g, AppTheme.colors.themeNormal.b, pulse)

    NumberTextInputFormatter {
        id: formatter
        decimalDigits: root.decimals
    }

    TextField {
        id: field
        objectName: root.objectName + "Field"
        anchors.left: parent.left
        anchors.right: unit.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        enabled: root.enabled
        inputMethodHints: Qt.ImhFormattedNumbersOnly | Qt.ImhNoPredictiveText
        // Set here rather than bound, so it is in place before the owner hears of the move.
        validator: null
        onActiveFocusChanged: {
            validator = activeFocus ? formatter : null
            root.focusMoved(activeFocus)
        }
        // Enabled, the label floats above the text once there is text or focus; disabled, it is a hint.
        readonly property bool floating: activeFocus || text.length > 0
        placeholderText: root.enabled ? "" : root.labelText
        placeholderTextColor: FuturesTextStyles.orderHintStyleStyle(AppTheme.colors).color
        topPadding: root.enabled && floating && root.labelText.length > 0 ? ScreenUtil.h(14) : ScreenUtil.h(6)
        bottomPadding: root.enabled && floating && root.labelText.length > 0 ? ScreenUtil.h(2) : ScreenUtil.h(6)
        color: FuturesTextStyles.orderInputStyle(AppTheme.colors).color
        font.pointSize: ScreenUtil.spFont(14)
        font.weight: FuturesTextStyles.orderInputStyle(AppTheme.colors).fontWeight
        background: Item {}
        onTextEdited: root.textEdited(text)
    }
    Text {
        id: floatingLabel
        objectName: root.objectName + "Label"
        visible: root.enabled && root.labelText.length > 0
        x: field.leftPadding
        y: field.floating ? ScreenUtil.h(3) : (root.height - height) / 2
        textFormat: Text.PlainText
        text: root.labelText
        color: FuturesTextStyles.orderHintStyleStyle(AppTheme.colors).color
        font.pointSize: ScreenUtil.spFont(field.floating ? 10 : 12)
    }
    Row {
        id: unit
        objectName: root.objectName + "Unit"
        anchors.right: parent.right
        anchors.rightMargin: ScreenUtil.w(8)
        anchors.verticalCenter: parent.verticalCenter
        spacing: ScreenUtil.w(4)
        Text {
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: root.unitName
            font.pointSize: ScreenUtil.spFont(12)
            font.weight: Font.Medium
            color: AppTheme.colors.textPrimary
        }
        ExImage {
            objectName: root.objectName + "UnitArrow"
            anchors.verticalCenter: parent.verticalCenter
            visible: root.unitSwitchable
            name: "icon_arrow_down"
        }
    }
    MouseArea {
        anchors.fill: unit
        enabled: root.unitSwitchable
        onClicked: root.unitTap()
    }
}
