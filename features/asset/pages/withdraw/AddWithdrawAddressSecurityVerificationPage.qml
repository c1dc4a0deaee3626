import QtQuick
import App

// "/withdraw/addAddressVerification": the codes that save an on-chain address.
SecurityVerificationPage {
    objectName: "addWithdrawAddressSecurityVerificationPage"
    controllerType: "AddWithdrawAddressSecurityVerificationController"
}
