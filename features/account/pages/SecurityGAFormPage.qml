import QtQuick
import App
import App.features.account

// "/security/gaForm": the shared verification page for binding, unbinding, switching on or off
// the authenticator ("gaFaBizType").
SecurityVerificationPage {
    objectName: "securityGAFormPage"
    controllerType: "SecurityGAFormController"
}
