import QtQuick
import App

// "/withdraw/verification" and "/withdraw/verification_v1": the codes of a first-generation withdrawal.
SecurityVerificationPage {
    objectName: "withdrawVerificationPage"
    controllerType: "WithdrawSecurityVerificationController"
}
