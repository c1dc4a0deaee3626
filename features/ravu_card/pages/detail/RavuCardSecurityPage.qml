import QtQuick
import App
import App.features.account

// "/ravuCard/security": the two-factor codes before the card secrets.
SecurityVerificationPage {
    objectName: "ravuCardSecurityPage"
    controllerType: "RavuCardSecurityController"
}
