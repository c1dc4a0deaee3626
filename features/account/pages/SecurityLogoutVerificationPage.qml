import QtQuick
import App

// "/security/logoutVerification": the shared verification page for closing the account.
SecurityVerificationPage {
    objectName: "securityLogoutVerificationPage"
    controllerType: "SecurityLogoutVerificationController"
}
