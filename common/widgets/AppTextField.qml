import QtQuick
import App

// The app's single-line text field: cursor 2 wide, a hint while empty, typed text passed through
// its formatters (objects with formatText(oldText, newText)), and a change callback after each
// typed change.
Item {
    id: root

    property alias text: input.text
    property string hintText
    property color hintColor: "#808080"
    property font hintFont: input.font
    property alias font: input.font
    property alias color: input.color
    property alias horizontalAlignment: input.horizontalAlignment
    property alias echoMode: input.echoMode
    property alias readOnly: input.readOnly
    property alias inputMethodHints: input.inputMethodHints
    property alias inputItem: input
    property color cursorColor: AppTheme.colors.themeNormal
    property var formatters: []
    property int maxLength: -1
    /// The keyboard's action key ("search" on a search field).
    property int enterKeyType: Qt.EnterKeyDefault
    readonly property bool hasFocus: input.activeFocus

    signal changed(string text)
    signal editingComplete()

    objectName: "appTextField"
    implicitHeight: Math.max(input.implicitHeight, hint.implicitHeight)
    clip: true

    Text {
        id: hint
        objectName: root.objectName + "Hint"
        anchors.fill: parent
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: input.horizontalAlignment
        visible: input.text.length === 0
        textFormat: Text.PlainText
        text: root.hintText
        color: root.hintColor
        font: root.hintFont
        elide: Text.ElideRight
    }

    TextInput {
        id: input
        property string previous: ""
        objectName: root.objectName + "Input"
        anchors.fill: parent
        verticalAlignment: TextInput.AlignVCenter
        maximumLength: root.maxLength > 0 ? root.maxLength : 32767
        color: AppTheme.colors.textPrimary
        font.family: AppTheme.fontFamily
        selectByMouse: true
        cursorDelegate: Rectangle {
            width: 2
            color: root.cursorColor
            visible: input.activeFocus && input.cursorVisible
        }
        onTextEdited: {
            let t = input.text
            for (let i = 0; i < root.formatters.length; ++i)
                t = root.formatters[i].formatText(input.previous, t)
            // A rewrite is an assignment and ends an owner's binding on `text`: an owner that goes
            // on writing figures binds again after each edit.
            if (t !== input.text)
                input.text = t
            root.changed(input.text)
        }
        // An edit is announced before its text change, so this is the text before the next edit,
        // also when the owner wrote it while the field has the focus.
        onTextChanged: input.previous = input.text
        onAccepted: root.editingComplete()
        EnterKey.type: root.enterKeyType
    }
}
