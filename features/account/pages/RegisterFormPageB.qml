import QtQuick
import App
import App.features.account

// The sign-up form after a provider sign-in without an account ("/register/form/b").
RegisterFormPage {
    objectName: "registerFormPageB"
    controllerType: "RegisterControllerB"
}
