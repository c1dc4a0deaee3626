import QtQuick
import App

// The stake input: one line in a rounded box with the fixed suffix "USDT". While it has focus the
// page shows the stake range above the keyboard.
Rectangle {
    id: root

    property alias text: field.text
    property alias input: field
    property string hintText: Lt.text("enter_count")
    property alias keyboardType: field.inputMethodHints
    property alias textStyle: field.font
    readonly property bool focused: field.activeFocus
    signal edited(string text)

    objectName: "ecQuantityInputBar"
    height: ScreenUtil.h(44)
    radius: ScreenUtil.w(6)
    color: AppTheme.colors.inputBackground

    TextInput {
        id: field
        objectName: "ecStakeInput"
        anchors.left: parent.left
        anchors.right: unit.left
        anchors.leftMargin: ScreenUtil.w(12)
        anchors.rightMargin: ScreenUtil.w(8)
        anchors.verticalCenter: parent.verticalCenter
        inputMethodHints: Qt.ImhFormattedNumbersOnly | Qt.ImhNoPredictiveText
        // What a decimal keyboard without sign types: digits and points, however many. A full
        // keyboard's letters stay out; text that is no number counts as a stake of 0.
        validator: RegularExpressionValidator { regularExpression: /[0-9.]*/ }
        color: AppTheme.colors.textPrimary
        font.pointSize: ScreenUtil.spFont(15)
        clip: true
        onTextEdited: root.edited(field.text)
        onAccepted: field.focus = false
        Text {
            visible: !field.text.length
            textFormat: Text.PlainText
            text: root.hintText
            color: AppTheme.colors.textTertiary
            font: field.font
        }
    }
    Text {
        id: unit
        anchors.right: parent.right
        anchors.rightMargin: ScreenUtil.w(12)
        anchors.verticalCenter: parent.verticalCenter
        text: "USDT"
        color: AppTheme.colors.textSecondary
        font.pointSize: ScreenUtil.spFont(14)
    }
}
