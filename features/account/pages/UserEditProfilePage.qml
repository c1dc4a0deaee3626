import QtQuick
import App

// "/user/editProfile": the profile tab (name, id, the account switch) and the "Security Settings" tab
// ("tab": 1 opens it).
BasePage {
    id: page

    property string routeName
    property var routeArguments: ({})
    readonly property var ctl: page.safeController
    property int tabIndex: page.routeArguments && page.routeArguments.tab === 1 ? 1 : 0

    objectName: "userEditProfilePage"
    controllerType: "UserEditProfileController"

    appBar: Component { CommonAppBar { leading: Component { NewBackButton {} } } }

    Row {
        id: tabs
        x: 16
        spacing: 24
        height: 40
        Repeater {
            model: ["ravu_mine_profile", "security_setting"]
            Column {
                id: tab
                required property string modelData
                required property int index
                objectName: "profileTab" + index
                spacing: 6
                StyledText {
                    text: Lt.text(tab.modelData)
                    weight: page.tabIndex === tab.index ? "semiBold" : "regular"
                    pixelSize: ScreenUtil.sp(16)
                    color: page.tabIndex === tab.index ? AppTheme.colors.textPrimary : AppTheme.colors.textSecondary
                }
                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 16
                    height: 3
                    radius: 1.5
                    visible: page.tabIndex === tab.index
                    color: AppTheme.colors.textPrimary
                }
                TapHandler { onTapped: page.tabIndex = tab.index }
            }
        }
    }

    Column {
        objectName: "profileTabContent"
        visible: page.tabIndex === 0
        x: 16
        anchors.top: tabs.bottom
        anchors.topMargin: 24
        width: parent.width - 32
        spacing: 16
        Rectangle {
            width: 64
            height: 64
            radius: 32
            color: AppTheme.colors.avatarBg
            StyledText {
                anchors.centerIn: parent
                text: page.ctl && page.ctl.userName.length > 0 ? page.ctl.userName.charAt(0).toUpperCase() : "?"
                weight: "semiBold"
                pixelSize: ScreenUtil.sp(24)
                color: AppTheme.colors.textPrimary
            }
        }
        Row {
            spacing: 8
            StyledText { text: Lt.text("ravu_personal_information"); color: AppTheme.colors.textSecondary }
            StyledText { objectName: "profileUserName"; text: page.ctl ? page.ctl.userName : ""; color: AppTheme.colors.textPrimary }
        }
        Row {
            spacing: 8
            StyledText { text: Lt.text("uid"); color: AppTheme.colors.textSecondary }
            StyledText { objectName: "profileUid"; text: page.ctl ? page.ctl.uid : ""; color: AppTheme.colors.textPrimary }
        }
        // The saved accounts of this device, to switch to, remove or add.
        Item {
            objectName: "profileSwitchAccount"
            width: parent.width
            height: 44
            StyledText {
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                text: Lt.text("switch_account")
                pixelSize: ScreenUtil.sp(14)
                color: AppTheme.colors.textPrimary
            }
            Image {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 16
                height: 16
                sourceSize: Qt.size(16, 16)
                source: "qrc:/assets/images/icon_arrow_right.svg"
            }
            MouseArea { anchors.fill: parent; onClicked: if (page.ctl) page.ctl._showSwitchAccountPage() }
        }
    }

    // Built once the page's controller has put the tab's controller in place.
    Loader {
        objectName: "securitySettingLoader"
        active: page.ctl !== null
        visible: page.tabIndex === 1
        anchors.top: tabs.bottom
        anchors.topMargin: 16
        anchors.bottom: parent.bottom
        width: parent.width
        sourceComponent: SecuritySetting { objectName: "securitySetting" }
    }
}
