import QtQuick
import App

// "/ravuCard/security": the two-factor codes before the card secrets.
SecurityVerificationPage {
    objectName: "ravuCardSecurityPage"
    controllerType: "RavuCardSecurityController"
}
