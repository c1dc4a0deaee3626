import QtQuick
import App
import App.features.account

// The questionnaire was accepted; "OK" returns to where the flow began.
InfoVerificationDialogCard {
    objectName: "infoVerificationSubmitSuccessDialog"
    submitted: true
    title: Lt.text("info_verification_submit_success_title")
    subtitle: Lt.text("info_verification_submit_success_subtitle")
    PillButton {
        objectName: "submitSuccessOk"
        primary: true
        text: Lt.text("i_know")
        onTapped: InfoVerificationNav.backToForgotSecurityItemEntry(true)
    }
}
