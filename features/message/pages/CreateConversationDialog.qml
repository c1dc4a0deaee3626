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
        Rectangle {
            width: parent.width
            height: 44
            radius: 8
            color: AppTheme.colors.inputBg
            TextInput {
                id: uid
                objectName: "uidInput"
                anchors.fill: parent
                anchors.leftMargin: 12
                anchors.rightMargin: 12
                verticalAlignment: TextInput.AlignVCenter
                maximumLength: 20
                inputMethodHints: Qt.ImhDigitsOnly
                font.family: AppTheme.fontFamily
                font.pointSize: ScreenUtil.spFont(14)
                color: AppTheme.colors.textPrimary
                onTextChanged: form.onInputChanged(uid.text)
                onAccepted: form.submit(uid.text)
                StyledText {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: uid.text.length === 0
                    text: Lt.text("im_text_12")
                    pixelSize: ScreenUtil.sp(14)
                    color: AppTheme.colors.textTertiary
                }
            }
        }
        StyledText {
            objectName: "uidError"
            visible: form.error.length > 0
            text: form.error
            pixelSize: ScreenUtil.sp(12)
            color: AppTheme.colors.errorColor
        }
        StyledText {
            text: Lt.text("im_uid_length_limit")
            pixelSize: ScreenUtil.sp(12)
            color: AppTheme.colors.textTertiary
        }
        Rectangle {
            objectName: "uidConfirm"
            width: parent.width
            height: 40
            radius: 20
            color: AppTheme.colors.btnPrimary
            StyledText {
                anchors.centerIn: parent
                text: Lt.text("confirm")
                weight: "medium"
                pixelSize: ScreenUtil.sp(14)
                color: AppTheme.colors.textOnBtn
            }
            MouseArea {
                anchors.fill: parent
                onClicked: form.submit(uid.text)
            }
        }
    }
}
