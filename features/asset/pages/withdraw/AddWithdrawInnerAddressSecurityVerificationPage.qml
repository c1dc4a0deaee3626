import QtQuick
import App
import App.features.account

// "/withdraw/addInnerAddressVerification": the codes that save an internal account.
SecurityVerificationPage {
    objectName: "addWithdrawInnerAddressSecurityVerificationPage"
    controllerType: "AddWithdrawInnerAddressSecurityVerificationController"
}
