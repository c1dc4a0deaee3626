import QtQuick
import App
import App.features.account

// "/security/downloadGA": get the authenticator app, then set it up.
BasePage {
    id: page

    property string routeName
    property var routeArguments: ({})
    readonly property var ctl: page.safeController

    objectName: "securityDownloadGAPage"
    controllerType: "SecurityGAGuideController"

    appBar: Component {
        CommonAppBar {
            title: Lt.text("download_and_install")
            leading: Component { NewBackButton {} }
        }
    }

    Column {
        x: 16
        y: 16
        width: parent.width - 32
        spacing: 32
        StyledText {
            width: parent.width
            wrapMode: Text.Wrap
            text: Lt.text("tips_download_google_authenticator")
            pixelSize: 14
            color: AppTheme.colors.textPrimary
        }
        AuthenticatorArt {
            objectName: "downloadPicture"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 140
            height: 140
            download: true
        }
    }

    Column {
        x: 16
        width: parent.width - 32
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        spacing: 12
        AuthButton {
            objectName: "downloadAuthenticator"
            width: parent.width
            text: Lt.text("download_google_authenticator")
            backgroundColor: AppTheme.colors.btnSecondary
            textColor: AppTheme.colors.textPrimary
            onPressed: page.ctl.openStore()
        }
        AuthButton {
            objectName: "downloadBind"
            width: parent.width
            text: Lt.text("binding")
            onPressed: page.ctl._handleBind()
        }
    }
}
