import QtQuick
import App
import App.features.account

// "/security/mobileHome": the number, the SMS verification switch and the way to replace it.
BasePage {
    id: page

    property string routeName
    property var routeArguments: ({})
    readonly property var ctl: page.safeController

    objectName: "securityMobileHomePage"
    controllerType: "SecurityMobileHomeController"

    appBar: Component {
        CommonAppBar {
            title: Lt.text("mobile_verification")
            leading: Component { NewBackButton {} }
        }
    }

    SecurityMobileHomeState { id: homeState; controller: page.ctl }
    Component.onCompleted: homeState.initState()

    Column {
        x: 16
        y: 24
        width: parent.width - 32
        spacing: 12

        Image {
            objectName: "mobileHomePicture"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 110
            height: 110
            sourceSize: Qt.size(220, 220)
            source: "qrc:/assets/ravu_images/account/icon-identity-card.png"
        }
        StyledText {
            objectName: "mobileHomeState"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: Lt.text(page.ctl && page.ctl.mobileBound ? "tips_already_bound_mobile" : "tips_unbound_mobile")
            weight: "medium"
            pixelSize: 16
            color: AppTheme.colors.textPrimary
        }
        StyledText {
            pixelSize: 14
            objectName: "mobileHomeNumber"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: page.ctl ? page.ctl.levelMobile : ""
            color: AppTheme.colors.textSecondary
        }
        BindItemView {
            objectName: "smsSwitchRow"
            width: parent.width
            title: Lt.text("ravu_mobile_verification")
            showSwitch: true
            showOneTimeTip: true
            switchValue: page.ctl ? page.ctl.mobileOn : false
            onTap: homeState.handleVerify()
        }
        BindItemView {
            objectName: "mobileChangeRow"
            width: parent.width
            visible: page.ctl ? page.ctl.showChange : false
            title: Lt.text("ravu_change_mobile_number")
            showArrow: true
            onTap: homeState.handleChangeMobile()
        }
    }
}
