import QtQuick
import App

// "/withdraw/deleteAddressVerification": the codes that delete an address.
SecurityVerificationPage {
    objectName: "deleteWithdrawAddressSecurityVerificationPage"
    controllerType: "DeleteWithdrawAddressSecurityVerificationController"
}
