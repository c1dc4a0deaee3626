import QtQuick
import App
import App.features.account

// "/withdraw/verification" and "/withdraw/verification_v1": the codes of a first-generation withdrawal.
SecurityVerificationPage {
    objectName: "withdrawVerificationPage"
    controllerType: "WithdrawSecurityVerificationController"
}
