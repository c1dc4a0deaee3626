import QtQuick
import App

// The content of the "Create conversation" sheet: the other user's UID and a confirm button.
Item {
    id: root

    signal done(string uid)

    objectName: "createConversationDialog"

    CreateConversationState {
        id: form
        onDone: (uid) => root.done(uid)
    }

    Column {
        x: 16
        y: 16
        width: parent.width - 32
        spacing: 10
        StyledText {
            text: Lt.text("im_create_conversation")
            weight: "semiBold"
            pixelSize: ScreenUtil.sp(16)
            color: AppTheme.colors.textPrimary
        }
        InputField {
            id: uid
            objectName: "uidInput"
            width: parent.width
            hintText: Lt.text("im_text_12")
            maxLength: 20
            keyboardType: "number"
            textInputAction: "done"
            textColor: AppTheme.colors.textPrimary
            // Checked as the user types; a not-found message goes with the next edit.
            errorText: form.error
            onChanged: (text) => form._onInputChanged(text)
        }
        StyledText {
            text: Lt.text("im_uid_length_limit")
            pixelSize: ScreenUtil.sp(12)
            color: AppTheme.colors.textTertiary
        }
        XTextButton {
            objectName: "uidConfirm"
            width: parent.width
            height: 40
            radius: 20
            backgroundColor: AppTheme.colors.btnPrimary
            onPressed: form.submit(uid.text)
            StyledText {
                text: Lt.text("confirm")
                weight: "medium"
                pixelSize: ScreenUtil.sp(14)
                color: AppTheme.colors.textOnBtn
            }
        }
    }
}
