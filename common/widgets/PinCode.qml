import QtQuick
import App

// The six-cell code entry: digits as typed, a white78 border on filled cells and on the current one
// while focused, red3 on every cell while in error (errorController's triggered() starts it).
Item {
    id: root

    property int length: 6
    property alias text: input.text
    property QtObject errorController: null
    property bool hasError: false
    /// Asked before pasted text goes in: function(text) returning whether to let it in; null lets
    /// every paste through.
    property var beforeTextPaste: null

    signal changed(string text)
    signal completed(string text)
    signal submitted(string text)
    signal editingComplete()
    signal saved(string text)

    objectName: "pinCode"
    implicitWidth: ScreenUtil.w(48) * root.length + ScreenUtil.w(8) * (root.length - 1)
    implicitHeight: ScreenUtil.w(48)

    function triggerError() { root.hasError = true; shake.restart() }

    Connections {
        target: root.errorController
        ignoreUnknownSignals: true
        function onTriggered() { root.triggerError() }
    }

    TextInput {
        id: input
        property string previous: ""
        objectName: "pinCodeInput"
        width: 1
        height: 1
        opacity: 0
        maximumLength: root.length
        inputMethodHints: Qt.ImhDigitsOnly
        EnterKey.type: Qt.EnterKeyDone
        validator: RegularExpressionValidator { regularExpression: /[0-9]*/ }
        onTextEdited: {
            // More than one character at once is a paste: the owner may refuse it.
            if (input.text.length - input.previous.length > 1 && root.beforeTextPaste
                    && !root.beforeTextPaste(input.text.substring(input.previous.length))) {
                input.text = input.previous
                return
            }
            input.previous = input.text
            root.hasError = false
            root.changed(input.text)
            if (input.text.length === root.length)
                root.completed(input.text)
        }
        onTextChanged: if (!input.activeFocus) input.previous = input.text
        onAccepted: {
            root.submitted(input.text)
            root.saved(input.text)
        }
        onEditingFinished: root.editingComplete()
    }

    Row {
        id: cells
        anchors.fill: parent
        spacing: root.length > 1 ? (root.width - ScreenUtil.w(48) * root.length) / (root.length - 1) : 0
        SequentialAnimation on x {
            id: shake
            running: false
            NumberAnimation { to: -6; duration: 50 }
            NumberAnimation { to: 6; duration: 100 }
            NumberAnimation { to: 0; duration: 50 }
        }
        Repeater {
            model: root.length
            Rectangle {
                required property int index
                readonly property bool filled: index < input.text.length
                readonly property bool current: input.activeFocus && (index === input.text.length
                                                                      || (input.text.length === root.length && index === root.length - 1))
                objectName: "pinCell_" + index
                width: ScreenUtil.w(48)
                height: ScreenUtil.w(48)
                radius: ScreenUtil.w(12)
                color: AppTheme.colors.cardBg1
                border.width: ScreenUtil.w(1)
                border.color: root.hasError ? AppTheme.colors.red3
                              : (filled || current) ? AppTheme.colors.white78 : "transparent"
                Rectangle {
                    objectName: "pinCursor_" + parent.index
                    visible: parent.current && !parent.filled
                    anchors.centerIn: parent
                    width: 2
                    height: ScreenUtil.sp(20)
                    color: AppTheme.colors.themeNormal
                }
                TokenText {
                    anchors.centerIn: parent
                    token: "medium20white78"
                    text: parent.filled ? input.text.charAt(parent.index) : ""
                    opacity: parent.filled ? 1 : 0
                    Behavior on opacity { NumberAnimation { duration: 200; easing.type: Easing.InOutQuad } }
                }
            }
        }
    }

    MouseArea {
        anchors.fill: parent
        onClicked: input.forceActiveFocus()
    }
}
