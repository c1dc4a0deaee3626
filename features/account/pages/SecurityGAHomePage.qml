import QtQuick
import App
import App.features.account

// "/security/gaHome": whether the authenticator is bound and on, its switch and "Change".
BasePage {
    id: page

    property string routeName
    property var routeArguments: ({})
    readonly property var ctl: page.safeController

    objectName: "securityGAHomePage"
    controllerType: "SecurityGAHomeController"

    SecurityGAHomeState { id: homeState; controller: page.ctl }
    Component.onCompleted: homeState.initState()

    appBar: Component {
        CommonAppBar {
            title: Lt.text("ravu_google_authenticator")
            leading: Component { NewBackButton {} }
        }
    }


    Column {
        x: 16
        y: 24
        width: parent.width - 32
        spacing: 16

        Image {
            objectName: "gaHomePicture"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 80
            height: 80
            sourceSize: Qt.size(160, 160)
            source: "qrc:/assets/ravu_images/account/icon-identity-card.png"
        }
        StyledText {
            objectName: "gaHomeState"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: Lt.text(page.ctl && page.ctl.gaBound ? "tips_already_bound_ga" : "tips_not_bound_ga")
            weight: "medium"
            pixelSize: 16
            color: AppTheme.colors.textPrimary
        }
        BindItemView {
            objectName: "gaSwitchRow"
            width: parent.width
            title: Lt.text("ravu_google_authenticator")
            showOneTimeTip: true
            showSwitch: true
            switchValue: page.ctl ? page.ctl.gaOn : false
            onTap: homeState.handleVerify()
        }
        BindItemView {
            objectName: "gaChangeRow"
            width: parent.width
            visible: page.ctl ? page.ctl.gaBound : false
            title: Lt.text("ravu_change_google_authenticator")
            showArrow: true
            onTap: homeState.handleChangeGA()
        }
    }
}
