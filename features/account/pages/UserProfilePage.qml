import QtQuick
import App

// "/userProfile": a developer page of shortcuts to the account flows and what the user service holds,
// reached only by its route name.
BasePage {
    id: page

    property string routeName
    property var routeArguments: ({})
    readonly property var ctl: page.safeController

    objectName: "userProfilePage"
    controllerType: "UserProfileController"

    appBar: Component {
        CommonAppBar {
            title: "User Profile"
            titleToken: "semiBold16textPrimary"
            leading: Component { NewBackButton {} }
            // Shown, and does nothing.
            action: Component {
                ThemedImage { objectName: "userProfileSearch"; width: ScreenUtil.w(24); height: ScreenUtil.w(24); source: "assets/images/icon_search.svg"; tint: AppTheme.colors.textPrimary }
            }
        }
    }

    Column {
        objectName: "userProfileButtons"
        x: ScreenUtil.w(16)
        y: ScreenUtil.h(16)
        width: parent.width - ScreenUtil.w(32)
        spacing: 0
        Column {
            width: parent.width
            spacing: ScreenUtil.h(10)
            Repeater {
                model: ["Register", "Login", "Logout", "Scan", "User Information"]
                XTextButton {
                    id: button
                    required property string modelData
                    required property int index
                    objectName: "userProfileButton" + index
                    width: parent.width
                    height: ScreenUtil.h(40)
                    radius: height / 2
                    backgroundColor: AppTheme.colors.navigationTabSelectedColor
                    // White on the tab colour in both themes (the theme's on-button text turns dark).
                    StyledText {
                        objectName: "userProfileButtonLabel" + button.index
                        text: button.modelData
                        weight: "semiBold"
                        pixelSize: ScreenUtil.sp(16)
                        color: AppTheme.colors.staticWhite
                    }
                    onPressed: {
                        switch (button.index) {
                        case 0: page.ctl.registerUser(); break
                        case 1: page.ctl.login(); break
                        case 2: page.ctl.logout(); break
                        case 3: page.ctl.scan(); break
                        default: page.ctl.userInformationTapped(); break
                        }
                    }
                }
            }
        }
        StyledText {
            objectName: "userProfileInfoLabel"
            topPadding: ScreenUtil.h(10)
            text: Lt.text("ravu_user_info")
            weight: "bold"
            pixelSize: ScreenUtil.sp(16)
            color: AppTheme.colors.textPrimary
        }
        StyledText {
            objectName: "userProfileInfo"
            topPadding: ScreenUtil.h(5)
            width: parent.width
            wrapMode: Text.Wrap
            text: page.ctl ? page.ctl.info : ""
            color: AppTheme.colors.textPrimary
        }
    }
}
