import QtQuick
import App
import App.features.account

// "/security/gaSecretKey": the setup key and the steps to add it to an authenticator app; in update
// mode also the new app's first code.
BasePage {
    id: page

    property string routeName
    property var routeArguments: ({})
    readonly property var ctl: page.safeController

    objectName: "securityGASecretKeyPage"
    controllerType: "SecurityGASecretKeyController"

    appBar: Component {
        CommonAppBar {
            title: Lt.text("ga_bind_title")
            leading: Component { NewBackButton {} }
        }
    }

    Component.onCompleted: if (page.ctl) page.ctl.setArguments(page.routeArguments || {})

    Connections {
        target: page.ctl
        ignoreUnknownSignals: true
        function onGoogleCodeRequested(text) { googleCode.text = text; googleCode.touched = true }
    }

    component Step: StyledText {
        width: parent.width
        wrapMode: Text.Wrap
        weight: "medium"
        pixelSize: ScreenUtil.sp(14)
        color: AppTheme.colors.textPrimary
    }

    Flickable {
        anchors.fill: parent
        anchors.bottomMargin: bottomArea.height + 16
        contentHeight: steps.implicitHeight + 32
        clip: true

        Column {
            id: steps
            x: 16
            y: 16
            width: parent.width - 32
            spacing: 12

            Rectangle {
                objectName: "gaLockNotice"
                visible: page.ctl ? page.ctl.googleLockEnabled : false
                width: parent.width
                height: visible ? lockText.implicitHeight + 20 : 0
                radius: 8
                color: AppTheme.colors.cardBg1
                StyledText {
                    id: lockText
                    x: 12
                    y: 10
                    width: parent.width - 24
                    wrapMode: Text.Wrap
                    text: "! " + Lt.message("withdraw_security_lock_ga_changed", [page.ctl ? page.ctl.googleLockHours : 24])
                    pixelSize: ScreenUtil.sp(12)
                    color: AppTheme.colors.textSecondary
                }
            }

            Step { text: "1. " + Lt.text("ga_tips_open_and_bind") }
            Step { text: "2. " + Lt.text("ga_tips_choose_input_key") }
            Step { text: "3. " + Lt.text("ga_tips_input_key_v2") }
            Rectangle {
                width: parent.width
                height: 48
                radius: 8
                color: AppTheme.colors.cardBg1
                StyledText {
                    objectName: "gaSecretKeyText"
                    x: 16
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 72
                    elide: Text.ElideRight
                    text: page.ctl ? page.ctl.secretKey : ""
                    weight: "medium"
                    color: AppTheme.colors.textPrimary
                }
                StyledText {
                    objectName: "gaCopyKey"
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    text: Lt.text("copy")
                    weight: "medium"
                    color: AppTheme.colors.themeNormal
                    MouseArea { anchors.fill: parent; anchors.margins: -8; onClicked: page.ctl.copyKey() }
                }
            }
            Step { text: "4. " + Lt.text("ga_tips_set_account_name") }
            Step { text: "5. " + Lt.text("ga_tips_click_add_success") }

            SecurityCodeInput {
                id: googleCode
                objectName: "gaUpdateCode"
                width: parent.width
                visible: page.ctl ? page.ctl.isUpdateBind : false
                title: Lt.text("ravu_google_authenticator")
                hintKey: "placeholder_input_google_verify"
                actionText: Lt.text("paste")
                validator: function(t) { return page.ctl ? page.ctl.codeError(t, "security_google_authentication") : "" }
                onActionTapped: page.ctl.paste()
            }
        }
    }

    AuthButton {
        id: bottomArea
        objectName: "gaNext"
        x: 16
        width: parent.width - 32
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        text: Lt.text("next")
        onPressed: {
            googleCode.touched = page.ctl.isUpdateBind
            page.ctl.handleBind(googleCode.text)
        }
    }
}
