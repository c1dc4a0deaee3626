import QtQuick
import App
import App.features.account

// "/withdraw/deleteAddressVerification": the codes that delete an address.
SecurityVerificationPage {
    objectName: "deleteWithdrawAddressSecurityVerificationPage"
    controllerType: "DeleteWithdrawAddressSecurityVerificationController"
}
