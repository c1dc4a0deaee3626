import QtQuick
import App
import App.features.account

// The second sign-in form ("/login/b"), opened from the passkey user-name page.
LoginFormPage {
    objectName: "loginFormPageB"
    controllerType: "LoginControllerB"
}
