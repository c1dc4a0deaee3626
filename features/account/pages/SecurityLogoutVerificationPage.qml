import QtQuick
import App
import App.features.account

// "/security/logoutVerification": the shared verification page for closing the account.
SecurityVerificationPage {
    objectName: "securityLogoutVerificationPage"
    controllerType: "SecurityLogoutVerificationController"
}
