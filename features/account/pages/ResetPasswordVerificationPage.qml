import QtQuick
import App
import App.features.account

// The reset's verification step ("/reset/verification"): the sign-in verification with the
// reset's check and code type.
LoginVerificationPage {
    objectName: "resetPasswordVerificationPage"
    controllerType: "ResetPasswordVerificationController"
    createController: true
}
