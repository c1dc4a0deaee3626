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

    // A step's picture, drawn for the current theme.
    component StepPicture: Image {
        property string name
        objectName: name
        width: parent.width
        height: 120
        fillMode: Image.PreserveAspectFit
        sourceSize: Qt.size(320, 240)
        source: "qrc:/assets/images/account/" + name + (AppTheme.isDarkMode ? "_dark" : "") + ".svg"
    }
    // A phone's screen with one line of what the authenticator app shows.
    component PhoneFrame: Rectangle {
        default property alias content: screen.data
        width: 160
        height: 96
        anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
        radius: 14
        color: AppTheme.colors.cardBg1
        border.width: 2
        border.color: AppTheme.colors.textTertiary
        Rectangle {
            width: 28; height: 3; radius: 1.5
            anchors.horizontalCenter: parent.horizontalCenter
            y: 6
            color: AppTheme.colors.textTertiary
        }
        Item {
            id: screen
            anchors.fill: parent
            anchors.margins: 12
            anchors.topMargin: 16
        }
    }

    component Step: StyledText {
        width: parent.width
        wrapMode: Text.Wrap
        weight: "medium"
        pixelSize: 14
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

            // The warning badge beside the text, as on the other binding pages.
            RavuTipsMessage {
                objectName: "gaLockNotice"
                visible: page.ctl ? page.ctl.googleLockEnabled : false
                width: parent.width
                level: RavuTipsMessage.Warn
                message: Lt.message("withdraw_security_lock_ga_changed", [page.ctl ? page.ctl.googleLockHours : 24])
            }

            Step { text: "1. " + Lt.text("ga_tips_open_and_bind") }
            StepPicture { name: "ga_step_open_app" }
            Step { text: "2. " + Lt.text("ga_tips_choose_input_key") }
            StepPicture { name: "ga_step_enter_key" }
            Step { text: "3. " + Lt.text("ga_tips_input_key_v2") }
            Rectangle {
                width: parent.width
                height: 48
                radius: 8
                color: AppTheme.colors.cardBg1
                StyledText {
                    pixelSize: 14
                    objectName: "gaSecretKeyText"
                    x: 16
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 72
                    elide: Text.ElideRight
                    text: page.ctl ? page.ctl.secretKey : ""
                    weight: "medium"
                    color: AppTheme.colors.textPrimary
                }
                SafeSvgAsset {
                    objectName: "gaCopyKey"
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    width: 18
                    height: 18
                    path: "assets/images/common/ic_copy.svg"
                    colorFilter: AppTheme.colors.textSecondary
                    MouseArea { anchors.fill: parent; anchors.margins: -10; onClicked: page.ctl.copyKey() }
                }
            }
            Step { text: "4. " + Lt.text("ga_tips_set_account_name") }
            PhoneFrame {
                objectName: "gaStepAccountName"
                Column {
                    width: parent.width
                    spacing: 6
                    StyledText {
                        objectName: "gaStepAccountNameLabel"
                        text: Lt.text("str_im_account_name")
                        pixelSize: 11
                        color: AppTheme.colors.textSecondary
                    }
                    Rectangle {
                        width: parent.width
                        height: 26
                        radius: 4
                        color: "transparent"
                        border.width: 1
                        border.color: AppTheme.colors.themeNormal
                        StyledText {
                            objectName: "gaStepAccountNameValue"
                            x: 8
                            anchors.verticalCenter: parent.verticalCenter
                            text: "Morventa"
                            weight: "medium"
                            pixelSize: 12
                            color: AppTheme.colors.textPrimary
                        }
                    }
                }
            }
            Step { text: "5. " + Lt.text("ga_tips_click_add_success") }
            PhoneFrame {
                objectName: "gaStepAdd"
                Rectangle {
                    anchors.centerIn: parent
                    width: parent.width * 0.6
                    height: 28
                    radius: 14
                    color: AppTheme.colors.themeNormal
                    StyledText {
                        objectName: "gaStepAddButton"
                        anchors.centerIn: parent
                        text: Lt.text("ga_tips_add_btn")
                        weight: "medium"
                        pixelSize: 12
                        color: "#FFFFFFFF"
                    }
                }
            }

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
