import QtQuick
import App

// The standard single-line form field: a 48-pixel box for 14sp text, filled cardBg1, outline
// transparent, white78 when focused and red3 when in error (a focused field keeps the focus outline
// and shows the error only by its text). A given outline colour for a state replaces its default.
AppTextFormField {
    id: root

    /// The text being edited (an ExTextEditingController); the field follows it and writes typed text back.
    property QtObject controller: null
    /// The focus handle the page shares: call forceActiveFocus() on it, read its activeFocus.
    readonly property Item focusNode: root.field.inputItem
    /// "onUserInteraction" validates once the text is edited, "always" from the start, "disabled" only
    /// when the owner sets `touched`.
    property string autovalidateMode: "onUserInteraction"
    property string hintText
    property color textColor: AppTheme.colors.white78
    /// A textStyle for the entered text (regular 14sp in white78 when absent).
    property var style: undefined
    /// A textStyle for the hint (regular 14sp in the fixed grey when absent).
    property var hintStyle: undefined
    /// {left, top, right, bottom}; any other shape (a start/end inset) is ignored.
    property var contentPadding: undefined
    readonly property bool _plainPadding: root.contentPadding !== undefined && root.contentPadding !== null
                                          && ["left", "top", "right", "bottom"].every(
                                              k => typeof root.contentPadding[k] === "number")
    property bool prefixGap: false
    property bool obscureText: false
    property var inputFormatters: []
    property int maxLength: -1
    /// "number", "emailAddress", "text", "visiblePassword", "phone" or "decimal"; "" for the default.
    property string keyboardType: ""
    /// "next" moves the focus on, "done" ends editing; "" for the default.
    property string textInputAction: ""
    property bool autofocus: false
    property int textAlign: TextInput.AlignLeft
    property color cursorColor: AppTheme.colors.themeNormal
    /// Per-state outline colours; undefined keeps the default of the state.
    property var border: undefined
    property var enabledBorder: undefined
    property var focusedBorder: undefined
    property var errorBorder: undefined
    property var focusedErrorBorder: undefined

    objectName: "inputField"
    width: parent ? parent.width : implicitWidth
    validateOnInteraction: root.autovalidateMode === "onUserInteraction"
    touched: root.autovalidateMode === "always"
    leftPadding: root.prefixGap ? 0 : (root._plainPadding ? root.contentPadding.left : ScreenUtil.w(16))
    rightPadding: root._plainPadding ? root.contentPadding.right : ScreenUtil.w(16)
    // The text is centred in the box, so a given top and bottom count by their sum.
    verticalPadding: root._plainPadding ? (root.contentPadding.top + root.contentPadding.bottom) / 2
                                                       : (48 - 1.2 * ScreenUtil.sp(14)) / 2
    prefixWidth: root.prefixGap ? ScreenUtil.w(16) : 0
    // Every state has its own outline, so `border` (the toolkit's fallback) is never the one drawn.
    normalBorderColor: !root.enabled ? "transparent"
                       : root.enabledBorder !== undefined ? root.enabledBorder : "transparent"
    focusBorderColor: root.shownError.length > 0
                      ? (root.focusedErrorBorder !== undefined ? root.focusedErrorBorder : AppTheme.colors.white78)
                      : (root.focusedBorder !== undefined ? root.focusedBorder : AppTheme.colors.white78)
    errorBorderColor: root.errorBorder !== undefined ? root.errorBorder : AppTheme.colors.red3
    field.hintText: root.hintText
    field.color: root.style !== undefined ? root.style.color : root.textColor
    field.font.family: root.style !== undefined ? root.style.font.family : AppTheme.fontFamily
    field.font.weight: root.style !== undefined ? root.style.font.weight : Font.Normal
    field.font.pointSize: root.style !== undefined ? root.style.font.pointSize : ScreenUtil.spFont(14)
    field.hintColor: root.hintStyle !== undefined ? root.hintStyle.color : "#808080"
    field.inputItem.activeFocusOnTab: true
    // While an error shows, the cursor takes the fixed input-border teal.
    field.cursorColor: root.shownError.length > 0 ? AppTheme.colors.textInputBorder : root.cursorColor
    field.readOnly: !root.enabled
    field.horizontalAlignment: root.textAlign
    field.echoMode: root.obscureText ? TextInput.Password : TextInput.Normal
    field.formatters: root.inputFormatters
    field.maxLength: root.maxLength
    field.inputMethodHints: {
        switch (root.keyboardType) {
        case "number": return Qt.ImhDigitsOnly
        case "decimal": return Qt.ImhFormattedNumbersOnly
        case "phone": return Qt.ImhDialableCharactersOnly
        case "emailAddress": return Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
        case "visiblePassword": return Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase | Qt.ImhSensitiveData
        default: return Qt.ImhNone
        }
    }

    // The hint in its own style, else regular 14sp whatever the entered text's style.
    Binding {
        target: root.field
        property: "hintFont"
        value: root.hintStyle !== undefined ? root.hintStyle.font : TextStyles.regular(undefined, ScreenUtil.sp(14)).font
    }

    Connections {
        target: root.field.inputItem
        function onAccepted() {
            if (root.textInputAction === "next") {
                const next = root.field.inputItem.nextItemInFocusChain(true)
                if (next)
                    next.forceActiveFocus()
            } else if (root.textInputAction === "done") {
                root.field.inputItem.focus = false
            }
        }
    }

    Connections {
        target: root.controller
        function onValueChanged() {
            if (root.text !== root.controller.text)
                root.text = root.controller.text
        }
    }
    onChanged: (text) => { if (root.controller && root.controller.text !== text) root.controller.text = text }

    Component.onCompleted: {
        if (root.controller)
            root.text = root.controller.text
        if (root.autofocus)
            root.field.inputItem.forceActiveFocus()
    }
}
