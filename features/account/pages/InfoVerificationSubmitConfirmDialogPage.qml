import QtQuick
import App
import App.features.account

// The questionnaire's last check before sending: the 24-hour notice, then submit or cancel.
InfoVerificationDialogCard {
    id: dialog
    readonly property var ctl: binding.safeController

    objectName: "infoVerificationSubmitConfirmDialog"
    title: Lt.text("info_verification_submit_confirm_title")

    PageControllerBinding {
        id: binding
        typeName: "ResetSecurityInfoVerificationController"
        tag: "resetSecurityInfoVerification"
        createController: false
        deleteOnClose: false
    }

    Rectangle {
        width: parent.width
        height: notice.implicitHeight + 24
        radius: 8
        color: "#1AFECA39"
        SafeSvgAsset { x: 12; y: 12; width: 16; height: 16; path: "assets/images/common/icon_tip.svg" }
        StyledText {
            id: notice
            x: 32
            y: 12
            width: parent.width - 44
            wrapMode: Text.Wrap
            text: Lt.text("info_verification_submit_confirm_notice")
            pixelSize: 12
            color: AppTheme.colors.warningDefault
        }
    }
    PillButton {
        objectName: "confirmSubmission"
        primary: true
        text: Lt.text("info_verification_submit_confirm_confirm")
        onTapped: if (dialog.ctl) dialog.ctl.confirmSubmission()
    }
    PillButton {
        objectName: "cancelSubmission"
        text: Lt.text("cancel")
        onTapped: Router.closeDialog(false)
    }
}
