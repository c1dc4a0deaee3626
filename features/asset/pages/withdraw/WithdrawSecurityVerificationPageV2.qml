import QtQuick
import App

// "/withdraw/verification_v2": the codes of a second-generation withdrawal.
SecurityVerificationPage {
    objectName: "withdrawVerificationPageV2"
    controllerType: "WithdrawSecurityVerificationControllerV2"
}
