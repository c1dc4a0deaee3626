import QtQuick
import App

// "/security/gaForm": the shared verification page for binding, unbinding, switching on or off
// the authenticator ("gaFaBizType").
SecurityVerificationPage {
    objectName: "securityGAFormPage"
    controllerType: "SecurityGAFormController"
}
