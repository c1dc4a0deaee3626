import QtQuick
import App
import App.features.account

// "/login/scanConfirm": where the web sign-in comes from; authorise it or cancel.
BasePage {
    id: page

    property string routeName
    property var routeArguments: ({})
    readonly property var ctl: page.safeController

    objectName: "scanLoginConfirmPage"
    controllerType: "ScanLoginController"

    appBar: Component {
        CommonAppBar {
            leading: Component {
                Item {
                    implicitWidth: 24
                    implicitHeight: 24
                    StyledText {
                        objectName: "scanConfirmClose"
                        anchors.centerIn: parent
                        text: "\u2715"
                        pixelSize: 18
                        color: AppTheme.colors.textPrimary
                    }
                    MouseArea { anchors.fill: parent; anchors.margins: -8; onClicked: page.ctl.close() }
                }
            }
        }
    }

    Component.onCompleted: if (page.ctl) page.ctl.setArguments(page.routeArguments || {})

    Column {
        x: 16
        y: 16
        width: parent.width - 32
        spacing: 12

        StyledText {
            objectName: "confirmLoginTitle"
            width: parent.width
            wrapMode: Text.Wrap
            text: Lt.text("confirm_login")
            weight: "bold"
            pixelSize: 24
            color: AppTheme.colors.textPrimary
        }
        StyledText {
            pixelSize: 14
            width: parent.width
            wrapMode: Text.Wrap
            text: Lt.text("tips_scan_login_message1") + "\n" + Lt.text("tips_scan_login_message2")
            color: AppTheme.colors.textSecondary
        }
        Item { width: 1; height: 8 }

        // The location card.
        ScanLoginLocationCard {
            width: parent.width
            ipAddress: page.ctl ? page.ctl.clientIp : ""
            location: page.ctl ? page.ctl.clientIpAddr : ""
            device: page.ctl ? page.ctl.clientDeviceName : ""
        }
    }

    Row {
        x: 16
        width: parent.width - 32
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24
        spacing: 12
        AuthButton {
            objectName: "scanCancel"
            width: (parent.width - 12) / 2
            text: Lt.text("cancel")
            active: false
            onPressed: page.ctl.cancel()
        }
        AuthButton {
            objectName: "scanAuthorize"
            width: (parent.width - 12) / 2
            text: Lt.text("authorize_login")
            onPressed: page.ctl.authorize()
        }
    }
}
