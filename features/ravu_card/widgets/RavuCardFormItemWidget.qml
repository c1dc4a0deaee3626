import QtQuick
import App

// One text row of the card forms: an optional title, the field and, once the user has edited it,
// the field's error. The field follows `text` (a pre-fill arriving later included); each change
// the user makes goes out through edited().
Column {
    id: root

    property string title
    /// The title's look ({ weight, pixelSize, color }); medium 12 in the primary text colour by default.
    property var titleTextStyle: ({})
    /// The hint.
    property string subTitle
    /// The value shown; a new value from the page replaces what the field shows.
    property string text
    /// A chosen, not typed, row: read-only, and a tap anywhere on the field runs tap().
    property bool editable: true
    /// The down arrow as the field's suffix (an empty 12-wide gap otherwise).
    property bool showArrowRight: false
    property string error
    /// A check of the text: a function giving the error text, or "" when the text passes; it
    /// replaces `error` when set.
    property var validator: null
    /// "onUserInteraction": the error shows once the user has edited the field; "always": at once.
    property string autoValidateMode: "onUserInteraction"
    /// Formatters of the field, applied after `allowed`.
    property var inputFormatters: []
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
    /// The same change under the form row's other name.
    signal changed(string text)
    signal tap()
    /// The caret moved inside the focused field without a text change.
    signal cursorMoved()
    readonly property string currentText: field.text

    // The title, 8 above the field.
    spacing: ScreenUtil.w(8)

    StyledText {
        objectName: root.objectName + "Title"
        visible: root.title !== ""
        width: root.width
        wrapMode: Text.Wrap
        text: root.title
        weight: root.titleTextStyle.weight || "medium"
        pixelSize: root.titleTextStyle.pixelSize || ScreenUtil.sp(12)
        color: root.titleTextStyle.color || AppTheme.colors.textPrimary
    }
    Item {
        width: root.width
        height: field.height
        InputField {
            id: field
            objectName: root.objectName + "Field"
            width: root.width
            hintText: root.subTitle
            textColor: AppTheme.colors.textPrimary
            maxLength: root.maxLength
            keyboardType: root.keyboardType
            textInputAction: root.textInputAction
            textAlign: root.textAlign
            contentPadding: ({ "left": root.sidePadding, "right": root.sidePadding, "top": (ScreenUtil.w(48) - 1.2 * ScreenUtil.sp(14)) / 2, "bottom": (ScreenUtil.w(48) - 1.2 * ScreenUtil.sp(14)) / 2 })
            errorText: root.touched || root.autoValidateMode === "always"
                       ? (typeof root.validator === "function" ? (root.validator(field.text) || "") : root.error) : ""
            inputFormatters: (root.allowed === "" ? [] : [{ formatText: (old, t) => t.replace(new RegExp("[^" + root.allowed + "]", "g"), "") }])
                             .concat(root.inputFormatters || [])
            onTextChanged: if (field.text !== root.text) { root.touched = true; root.edited(field.text); root.changed(field.text) }
            Component.onCompleted: field.text = root.text
            enabled: root.editable
            suffixIcon: root.showArrowRight ? arrowRight : null
        }
        MouseArea {
            objectName: root.objectName + "Tap"
            anchors.fill: field
            enabled: !root.editable
            visible: !root.editable
            onClicked: root.tap()
        }
    }
    Component {
        id: arrowRight
        ThemedImage {
            objectName: root.objectName + "Arrow"
            width: ScreenUtil.w(16)
            height: ScreenUtil.w(16)
            source: "assets/images/common/ic_arrow_down.svg"
            tint: AppTheme.colors.textPrimary
        }
    }
    Connections {
        target: field.field.inputItem
        function onCursorPositionChanged() { if (field.field.inputItem.activeFocus) root.cursorMoved() }
    }
    onTextChanged: if (field.text !== root.text) field.text = root.text
}
