import QtQuick
import App
import App.features.account

// "/security/gaTutorial": six cards on setting up the authenticator, then the secret-key page.
BasePage {
    id: page

    property string routeName
    property var routeArguments: ({})
    readonly property var ctl: page.safeController

    objectName: "securityGATutorialPage"
    controllerType: "SecurityGAGuideController"

    appBar: Component {
        CommonAppBar {
            titleWidget: Component {
                StyledText {
                    width: ScreenUtil.screenWidth - 120
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    text: Lt.text("instructions_binding_ga")
                    weight: "semiBold"
                    pixelSize: 16
                    color: AppTheme.colors.textPrimary
                }
            }
            leading: Component { NewBackButton {} }
        }
    }

    GATutorialSwiper {
        x: 16
        y: 24
        width: parent.width - 32
        ctl: page.ctl
    }

    AuthButton {
        objectName: "skipTutorial"
        x: 16
        width: parent.width - 32
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        text: Lt.text("skip_tutorial")
        onPressed: page.ctl._handleSkip()
    }
}
