import QtQuick
import QtQuick.Controls
import App
import App.features.trade

// The price field: one line, at most 30 characters, the trade number filter; disabled it shows
// a fixed text such as "Market". The filter is for typing: the owner's value is written with it taken
// off, so a price the app fills in is never cut and reported back as typed.
Rectangle {
    id: root
    property int decimals: 16
    property string labelText
    property bool enabled: true
    property var fixedText: undefined
    /// The value the field shows while it takes input; the owner's value, so what is shown is what is sent.
    property string value
    readonly property alias text: field.text
    property alias field: field
    /// 0..1 while the owner's price pulse runs.
    property real pulse: 0
    signal textEdited(string text)
    readonly property string shownText: fixedText !== undefined ? fixedText : value
    property bool writing: false
    onShownTextChanged: show()
    Component.onCompleted: show()

    function show() {
        if (field.text === shownText)
            return
        writing = true
        field.text = shownText
        writing = false
    }
    implicitWidth: ScreenUtil.w(200)
    implicitHeight: 40
    radius: ScreenUtil.r(4)
    color: AppTheme.colors.bg3
    border.width: pulse > 0 ? 1 : 0
    border.color: Qt.rgba(AppTheme.colors.themeNormal.r, AppTheme.colors.themeNormal.g, AppTheme.colors.themeNormal.b, pulse)

    NumberTextInputFormatter {
        id: formatter
        decimalDigits: root.decimals
    }

    TextField {
        id: field
        objectName: root.objectName + "Field"
        anchors.fill: parent
        enabled: root.enabled
        maximumLength: 30
        inputMethodHints: Qt.ImhFormattedNumbersOnly | Qt.ImhNoPredictiveText
        // A fixed text ("Market") is no number: the filter applies only while the field takes input.
        validator: root.enabled && !root.writing ? formatter : null
        // The label floats above the text once there is text or focus.
        readonly property bool floating: activeFocus || text.length > 0
        placeholderText: ""
        placeholderTextColor: FuturesTextStyles.orderHintStyleStyle(AppTheme.colors).color
        topPadding: root.enabled && floating && root.labelText.length > 0 ? ScreenUtil.h(14) : ScreenUtil.h(6)
        bottomPadding: root.enabled && floating && root.labelText.length > 0 ? ScreenUtil.h(2) : ScreenUtil.h(6)
        color: root.enabled ? FuturesTextStyles.orderInputStyle(AppTheme.colors).color : "#FF808080"
        font.pointSize: ScreenUtil.spFont(14)
        font.weight: root.enabled ? FuturesTextStyles.orderInputStyle(AppTheme.colors).fontWeight : Font.Normal
        background: Item {}
        onTextEdited: root.textEdited(text)
    }
    Text {
        objectName: root.objectName + "Label"
        visible: root.enabled && root.labelText.length > 0
        x: field.leftPadding
        y: field.floating ? ScreenUtil.h(3) : (root.height - height) / 2
        textFormat: Text.PlainText
        text: root.labelText
        color: FuturesTextStyles.orderHintStyleStyle(AppTheme.colors).color
        font.pointSize: ScreenUtil.spFont(field.floating ? 10 : 14)
    }
}
