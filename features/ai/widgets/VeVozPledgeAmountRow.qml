import QtQuick
import App

// The whole-number amount field of a pledge or a release with its Confirm button, and the line of
// what is selected below it.
Column {
    id: root
    property string name: "pledge"
    property string text
    property string hint
    property string summary
    signal edited(string text)
    signal confirmed()
    spacing: 8
    width: parent ? parent.width : 343
    // Typing replaces the field's binding: a cleared amount (after a submit) is put back by hand.
    onTextChanged: if (input.text !== root.text) input.text = root.text

    Row {
        width: parent.width
        spacing: 8
        Rectangle {
            width: parent.width - confirm.width - 8
            height: 36
            radius: 6
            color: AppTheme.colors.bg2
            TextInput {
                id: input
                objectName: root.name + "AmountField"
                anchors.fill: parent
                anchors.leftMargin: 10
                anchors.rightMargin: 10
                verticalAlignment: TextInput.AlignVCenter
                inputMethodHints: Qt.ImhDigitsOnly
                validator: RegularExpressionValidator { regularExpression: /[0-9]*/ }
                color: AppTheme.colors.textPrimary
                font.pointSize: ScreenUtil.spFont(13)
                clip: true
                text: root.text
                onTextEdited: root.edited(text)
                Text {
                    visible: input.text.length === 0
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: root.hint
                    color: AppTheme.colors.textTertiary
                    font.pointSize: ScreenUtil.spFont(12)
                }
            }
        }
        Rectangle {
            id: confirm
            objectName: root.name + "Confirm"
            width: Math.max(72, confirmText.implicitWidth + 24)
            height: 36
            radius: 18
            color: AppTheme.colors.textPrimary
            Text {
                id: confirmText
                anchors.centerIn: parent
                text: Lt.text("confirm")
                color: AppTheme.colors.textOnBtn
                font.pointSize: ScreenUtil.spFont(13)
                font.weight: Font.Medium
            }
            TapHandler { onTapped: { input.focus = false; root.confirmed() } }
        }
    }
    Rectangle {
        width: parent.width
        height: summaryText.implicitHeight + 16
        radius: 6
        color: AppTheme.colors.bg2
        Text {
            id: summaryText
            objectName: root.name + "Summary"
            x: 8
            y: 8
            width: parent.width - 16
            text: SafeMarkup.styled(root.summary)
            textFormat: Text.StyledText
            color: AppTheme.colors.textSecondary
            font.pointSize: ScreenUtil.spFont(12)
            wrapMode: Text.Wrap
        }
    }
}
