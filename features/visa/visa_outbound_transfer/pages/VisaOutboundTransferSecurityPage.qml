import QtQuick
import App
import App.features.account

// "/ravu/visa/outbound/verification": the codes for the transfer; closes with the result id.
SecurityVerificationPage {
    objectName: "visaOutboundSecurityPage"
    controllerType: "VisaOutboundTransferSecurityController"
    primaryButtonBorderRadius: ScreenUtil.r(24)
}
