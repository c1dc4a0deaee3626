import QtQuick
import App

// The help text of the "Didn't receive a verification code?" dialog.
Column {
    objectName: "dontReceiveDynamicCode"
    width: parent ? parent.width : 300
    spacing: 12

    StyledText {
        width: parent.width
        wrapMode: Text.Wrap
        text: Lt.text("tips_dont_receive_email_code")
        color: AppTheme.colors.textPrimary
    }
    Rectangle {
        width: parent.width
        height: lines.implicitHeight + 24
        color: "transparent"
        border.width: 0.5
        border.color: AppTheme.colors.textTertiary
        radius: 4
        Column {
            id: lines
            x: 12
            y: 12
            width: parent.width - 24
            spacing: 8
            Repeater {
                model: ["tips_dont_receive_email_code_content1", "tips_dont_receive_email_code_content2",
                        "tips_dont_receive_email_code_content3"]
                delegate: StyledText {
                    required property string modelData
                    width: lines.width
                    wrapMode: Text.Wrap
                    text: Lt.text(modelData)
                    color: AppTheme.colors.textSecondary
                }
            }
        }
    }
    StyledText {
        width: parent.width
        wrapMode: Text.Wrap
        text: Lt.text("tips_dont_receive_email_code_contact_us")
        color: AppTheme.colors.themeNormal
    }
}
