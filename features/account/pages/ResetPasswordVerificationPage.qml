import QtQuick
import App
import App.features.account

// The reset's verification step ("/reset/verification"): the sign-in verification with the
// reset's check and code type, and labels of its own.
LoginVerificationPage {
    objectName: "resetPasswordVerificationPage"
    controllerType: "ResetPasswordVerificationController"
    createController: true
    emailLabel: (ctl ? ctl.email : "") + "  " + Lt.text("ravu_email_verification_code")
    mobileLabel: "+" + (ctl ? ctl.countryCode : "") + " " + (ctl ? ctl.mobile : "") + " " + Lt.text("tips_6_digit_mobile_verification_code")
    googleEmptyKey: "security_google_authentication"
}
