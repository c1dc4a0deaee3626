import QtQuick
import App

// The content of the "Create conversation" sheet (the sheet carries the title): the other user's
// UID and a confirm button; the sheet closes with the UID of a user who exists.
Item {
    id: root

    objectName: "createConversationDialog"
    implicitHeight: form_.implicitHeight + 16

    CreateConversationState {
        id: form
        onDone: (uid) => Router.closeBottomSheet(uid)
    }

    Column {
        id: form_
        x: 16
        width: parent.width - 32
        spacing: 10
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
