import QtQuick
import App
import App.features.account

// "/security/mobileEnable": the shared verification page that switches SMS verification on or off
// ("mobileFaBizType").
SecurityVerificationPage {
    objectName: "securityMobileEnablePage"
    controllerType: "SecurityMobileEnableController"
}
