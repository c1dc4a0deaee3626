import QtQuick
import App
import App.features.account

// "/user/editProfile": the avatar and nickname, the personal information tab and the "Security
// Settings" tab ("TabIndex" "1", or "tab" 1, opens it), and the sign-out row.
BasePage {
    id: page

    property string routeName
    property var routeArguments: ({})
    readonly property var ctl: page.safeController
    property int tabIndex: {
        const a = page.routeArguments ? page.routeArguments : ({})
        const t = a.TabIndex !== undefined ? parseInt(a.TabIndex) : (a.tab !== undefined ? parseInt(a.tab) : 0)
        return t === 1 ? 1 : 0
    }

    objectName: "userEditProfilePage"
    controllerType: "EditProfileController"

    appBar: Component {
        CommonAppBar {
            title: Lt.text("user_center")
            leading: Component { NewBackButton {} }
        }
    }

    Column {
        id: header
        width: parent.width
        spacing: 8
        topPadding: 12

        Item {
            objectName: "profileAvatar"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 92
            height: 92
            CircleUserAvatar {
                anchors.fill: parent
                imageUrl: page.ctl ? page.ctl.headImg : ""
            }
            ThemedImage {
                objectName: "profileAvatarEdit"
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                width: 24
                height: 24
                source: "assets/images/common/user_avatar_eidt.svg"
            }
            TapHandler { onTapped: page.ctl.changeAvatar() }
        }
        StyledText {
            objectName: "profileNickName"
            anchors.horizontalCenter: parent.horizontalCenter
            text: page.ctl ? page.ctl.displayedNickName : ""
            weight: "semiBold"
            pixelSize: ScreenUtil.sp(16)
            color: AppTheme.colors.textPrimary
        }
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
    }

    // The personal information list.
    PersonalInfo {
        id: personal
        objectName: "profileTabContent"
        visible: page.tabIndex === 0
        anchors.top: header.bottom
        anchors.topMargin: 8
        anchors.bottom: logoutRow.top
        x: 16
        width: parent.width - 32
        controller: page.ctl
    }

    // Built once the page's controller has put the tab's controller in place.
    Loader {
        objectName: "securitySettingLoader"
        active: page.ctl !== null
        visible: page.tabIndex === 1
        anchors.top: header.bottom
        anchors.topMargin: 8
        anchors.bottom: logoutRow.top
        width: parent.width
        sourceComponent: SecuritySetting { objectName: "securitySetting" }
    }

    Item {
        id: logoutRow
        objectName: "profileLogout"
        anchors.bottom: parent.bottom
        width: parent.width
        height: 52
        StyledText {
            anchors.centerIn: parent
            text: Lt.text("logout")
            color: AppTheme.colors.textPrimary
        }
        TapHandler { onTapped: page.ctl.confirmLogout() }
    }
}
