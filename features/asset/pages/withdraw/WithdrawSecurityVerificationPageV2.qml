import QtQuick
import App
import App.features.account

// "/withdraw/verification_v2": the codes of a second-generation withdrawal.
SecurityVerificationPage {
    objectName: "withdrawVerificationPageV2"
    controllerType: "WithdrawSecurityVerificationControllerV2"
}
