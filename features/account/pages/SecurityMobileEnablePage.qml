import QtQuick
import App

// "/security/mobileEnable": the shared verification page that switches SMS verification on or off
// ("mobileFaBizType").
SecurityVerificationPage {
    objectName: "securityMobileEnablePage"
    controllerType: "SecurityMobileEnableController"
}
