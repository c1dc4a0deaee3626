import QtQuick
import App
import App.features.account

// "/withdraw/addAddressVerification": the codes that save an on-chain address.
SecurityVerificationPage {
    objectName: "addWithdrawAddressSecurityVerificationPage"
    controllerType: "AddWithdrawAddressSecurityVerificationController"
}
