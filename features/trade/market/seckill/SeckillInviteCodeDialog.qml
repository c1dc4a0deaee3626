import QtQuick
import QtQuick.Window
import App

// The flash sale's invitation-code dialog: a code field, "skip" and a confirm button.
Rectangle {
    id: root

    property QtObject controller

    objectName: "seckillInviteCodeDialog"
    width: (Window.width > 0 ? Window.width : ScreenUtil.screenWidth) - ScreenUtil.w(48)
    height: column.implicitHeight
    radius: 16
    color: AppTheme.colors.bgCommonPrimary

    Column {
        id: column
        x: ScreenUtil.w(16)
        width: parent.width - 2 * ScreenUtil.w(16)
        topPadding: ScreenUtil.w(20)
        bottomPadding: ScreenUtil.w(20)
        spacing: ScreenUtil.w(14)

        Rectangle {
            width: parent.width
            height: ScreenUtil.w(44)
            radius: 8
            color: AppTheme.colors.bg2

            TextInput {
                id: field
                objectName: "inviteCodeField"
                anchors.fill: parent
                anchors.leftMargin: ScreenUtil.w(12)
                anchors.rightMargin: ScreenUtil.w(12)
                verticalAlignment: TextInput.AlignVCenter
                color: AppTheme.colors.textPrimary
                font.pointSize: ScreenUtil.spFont(14)
                clip: true
                text: root.controller ? root.controller.code : ""
                onTextEdited: if (root.controller) root.controller.code = text
            }
        }

        Row {
            spacing: ScreenUtil.w(8)
            CustomInkWell {
                objectName: "inviteSkip"
                width: ScreenUtil.w(18)
                height: ScreenUtil.w(18)
                onTap: root.controller.skip = !root.controller.skip
                Rectangle {
                    anchors.fill: parent
                    radius: 4
                    border.width: 1
                    border.color: AppTheme.colors.textSecondary
                    color: root.controller && root.controller.skip ? "#00ADCB" : "transparent"
                }
            }
            TokenText {
                objectName: "inviteSkipText"
                width: column.width - ScreenUtil.w(26)
                wrapMode: Text.Wrap
                token: "regular12textSecondary"
                text: Lt.text("vevoz_skip_invite")
            }
        }

        XTextButton {
            objectName: "inviteConfirm"
            width: parent.width
            height: ScreenUtil.w(44)
            backgroundColor: "#00ADCB"
            enabled: root.controller ? root.controller.buttonEnabled : false
            onPressed: root.controller.bind()
            TokenText { token: "medium14textPrimary"; color: "#FFFFFF"; text: Lt.text("confirm") }
        }
    }
}
