import QtQuick
import App

// One text row of the card forms: an optional title, the field and, once the user has edited it,
// the field's error. The field follows `value` (a pre-fill arriving later included); each change
// the user makes goes out through edited().
Column {
    id: root

    property string title
    property string hint
    property string value
    property string error
    property int maxLength: -1
    /// A pattern of the characters the field accepts; others are dropped as they are typed.
    property string allowed
    property string keyboardType: ""
    property int textAlign: TextInput.AlignLeft
    /// Narrow fields (the address row) take less side padding.
    property real sidePadding: ScreenUtil.w(16)
    property bool touched: false
    /// The keyboard's return action: "done", "next" or "" for the default.
    property string textInputAction: ""
    signal edited(string text)
    /// The caret moved inside the focused field without a text change.
    signal cursorMoved()
    readonly property string currentText: field.text

    // The title, 8 above the field.
    spacing: 8

    StyledText {
        objectName: root.objectName + "Title"
        visible: root.title !== ""
        width: root.width
        wrapMode: Text.Wrap
        text: root.title
        weight: "medium"
        pixelSize: ScreenUtil.sp(12)
        color: AppTheme.colors.textPrimary
    }
    InputField {
        id: field
        objectName: root.objectName + "Field"
        width: root.width
        hintText: root.hint
        textColor: AppTheme.colors.textPrimary
        maxLength: root.maxLength
        keyboardType: root.keyboardType
        textInputAction: root.textInputAction
        textAlign: root.textAlign
        contentPadding: ({ "left": root.sidePadding, "right": root.sidePadding, "top": (48 - 1.2 * ScreenUtil.sp(14)) / 2, "bottom": (48 - 1.2 * ScreenUtil.sp(14)) / 2 })
        errorText: root.touched ? root.error : ""
        inputFormatters: root.allowed === "" ? [] : [{ formatText: (old, t) => t.replace(new RegExp("[^" + root.allowed + "]", "g"), "") }]
        onTextChanged: if (field.text !== root.value) { root.touched = true; root.edited(field.text) }
        Component.onCompleted: field.text = root.value
    }
    Connections {
        target: field.field.inputItem
        function onCursorPositionChanged() { if (field.field.inputItem.activeFocus) root.cursorMoved() }
    }
    onValueChanged: if (field.text !== root.value) field.text = root.value
}
