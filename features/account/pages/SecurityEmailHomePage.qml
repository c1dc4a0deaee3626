import QtQuick
import App
import App.features.account

// "/security/emailHome": the bound e-mail address and the way to replace it.
BasePage {
    id: page

    property string routeName
    property var routeArguments: ({})
    readonly property var ctl: page.safeController

    objectName: "securityEmailHomePage"
    controllerType: "SecurityEmailHomeController"

    appBar: Component {
        CommonAppBar {
            title: Lt.text("email_verification")
            leading: Component { NewBackButton {} }
        }
    }

    Component.onCompleted: if (page.ctl) page.ctl.startRefresh()

    Column {
        x: 16
        y: 24
        width: parent.width - 32
        spacing: 12

        Image {
            objectName: "emailHomePicture"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 110
            height: 110
            sourceSize: Qt.size(220, 220)
            source: "qrc:/assets/ravu_images/account/icon-identity-card.png"
        }
        StyledText {
            objectName: "emailHomeState"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: Lt.text(page.ctl && page.ctl.emailBound ? "tips_already_bound_email" : "tips_unbound_email")
            weight: "medium"
            pixelSize: ScreenUtil.sp(16)
            color: AppTheme.colors.textPrimary
        }
        StyledText {
            objectName: "emailHomeAddress"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: page.ctl ? page.ctl.levelEmail : ""
            color: AppTheme.colors.textSecondary
        }
        BindItemView {
            objectName: "emailChangeRow"
            width: parent.width
            visible: page.ctl ? page.ctl.showChange : false
            title: Lt.text("ravu_change_email")
            showArrow: true
            onTap: page.ctl.handleChangeEmail()
        }
    }
}
