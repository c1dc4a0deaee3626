import QtQuick
import App

// The income poster at its least: the headline and a close action.
AiSheetFrame {
    id: root

    property string headline

    objectName: "aiShareIncomePoster"
    title: Lt.text("ai_text_share")

    Rectangle {
        width: parent.width
        height: ScreenUtil.w(120)
        radius: ScreenUtil.w(12)
        color: AppTheme.colors.bgCommonSecondary
        AiLabelText {
            objectName: "posterHeadline"
            anchors.centerIn: parent
            width: parent.width - ScreenUtil.w(32)
            horizontalAlignment: Text.AlignHCenter
            text: root.headline
            look: "accent"
            bold: true
            size: 16
        }
    }
    AiDialogButton {
        objectName: "posterClose"
        width: parent.width
        accent: false
        text: Lt.text("ai_text_text_b15d91")
        onPressed: Router.closeBottomSheet()
    }
}
