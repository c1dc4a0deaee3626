import QtQuick
import App

// "/ravuCard/payee/create/sign": the recipient's name written by hand, with the phone held
// sideways (the body is turned a quarter clockwise).
BasePage {
    id: page

    property string routeName
    property var routeParameters: ({})
    property var routeArguments: ({})
    readonly property var ctl: page.safeController

    objectName: "ravuCardPayeeCreateSignPage"
    controllerType: "RavuCardPayeeCreateSignLogic"

    appBar: Component { AppToolbar { title: Lt.text("ravu_payee_sign_title") } }

    Item {
        id: turned
        width: parent.height
        height: parent.width
        anchors.centerIn: parent
        rotation: 90
        Rectangle { anchors.fill: parent; color: AppTheme.colors.inputBg }
        StyledText { pixelSize: 14; x: 16; y: 16; text: Lt.text("ravu_payee_sign_placeholder"); color: AppTheme.colors.textTertiary }
        SignaturePad {
            objectName: "ravuPayeeSignPad"
            anchors.fill: parent
            control: page.ctl ? page.ctl.signatureControl : null
            penColor: AppTheme.colors.textPrimary
        }
        Row {
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 16
            spacing: 12
            XTextButton {
                objectName: "ravuPayeeSignRetry"
                outlined: true
                onPressed: page.ctl.onReset()
                StyledText { text: Lt.text("ravu_payee_sign_rewrite"); color: AppTheme.colors.textPrimary; pixelSize: 14 }
            }
            XTextButton {
                objectName: "ravuPayeeSignConfirm"
                backgroundColor: AppTheme.colors.btnPrimary
                onPressed: page.ctl.onConfirm(AppTheme.colors.textPrimary)
                StyledText { text: Lt.text("confirm"); color: AppTheme.colors.textOnButton; pixelSize: 14 }
            }
        }
    }
}
