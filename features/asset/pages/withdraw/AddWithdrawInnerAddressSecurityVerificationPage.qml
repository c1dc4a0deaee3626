import QtQuick
import App

// "/withdraw/addInnerAddressVerification": the codes that save an internal account.
SecurityVerificationPage {
    objectName: "addWithdrawInnerAddressSecurityVerificationPage"
    controllerType: "AddWithdrawInnerAddressSecurityVerificationController"
}
