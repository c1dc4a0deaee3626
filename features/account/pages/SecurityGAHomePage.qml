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

        Rectangle {
            objectName: "gaHomePicture"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 88
            height: 64
            radius: 8
            color: "transparent"
            border.width: 2
            border.color: AppTheme.colors.themeNormal
            StyledText {
                anchors.centerIn: parent
                text: "G"
                weight: "bold"
                pixelSize: ScreenUtil.sp(28)
                color: AppTheme.colors.themeNormal
            }
        }
        StyledText {
            objectName: "gaHomeState"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: Lt.text(page.ctl && page.ctl.gaBound ? "tips_already_bound_ga" : "tips_not_bound_ga")
            weight: "medium"
            pixelSize: ScreenUtil.sp(16)
            color: AppTheme.colors.textPrimary
        }
        BindItemView {
            objectName: "gaSwitchRow"
            width: parent.width
            title: Lt.text("ravu_google_authenticator")
            showOneTimeTip: true
            showSwitch: true
            switchValue: page.ctl ? page.ctl.gaOn : false
            onTapped: homeState.handleVerify()
        }
        BindItemView {
            objectName: "gaChangeRow"
            width: parent.width
            visible: page.ctl ? page.ctl.gaBound : false
            title: Lt.text("ravu_change_google_authenticator")
            showArrow: true
            onTapped: homeState.handleChangeGA()
        }
    }
}
