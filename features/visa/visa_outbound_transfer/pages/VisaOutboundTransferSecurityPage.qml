import QtQuick
import App

// "/ravu/visa/outbound/verification": the codes for the transfer; closes with the result id.
SecurityVerificationPage {
    objectName: "visaOutboundSecurityPage"
    controllerType: "VisaOutboundTransferSecurityController"
}
