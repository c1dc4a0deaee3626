import QtQuick
import App
import App.features.account

// "/security/gaSuccess": the result of a security-item change and the way back.
BasePage {
    id: page

    property string routeName
    property var routeArguments: ({})
    readonly property var ctl: page.safeController

    objectName: "securityGASuccessPage"
    controllerType: "SecurityGASuccessController"

    appBar: Component {
        CommonAppBar {
            title: Lt.text("security_verification")
            leading: Component { NewBackButton { tapCallback: function() { page.ctl.handleBack() } } }
        }
    }

    Component.onCompleted: if (page.ctl) page.ctl.setArguments(page.routeArguments || {})

    Column {
        x: 24
        y: 64
        width: parent.width - 48
        spacing: 20
        Rectangle {
            objectName: "successPicture"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 72
            height: 72
            radius: 36
            color: AppTheme.colors.themeNormal
            TickMark {
                anchors.centerIn: parent
                color: AppTheme.colors.bgCommonPrimary
                size: ScreenUtil.sp(36)
            }
        }
        StyledText {
            objectName: "successMessage"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: page.ctl ? page.ctl.message : ""
            weight: "medium"
            pixelSize: 16
            color: AppTheme.colors.textPrimary
        }
    }

    AuthButton {
        objectName: "successButton"
        x: 16
        width: parent.width - 32
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24
        text: page.ctl ? page.ctl.buttonText : ""
        onPressed: page.ctl.handleButton()
    }
}
