import QtQuick
import App
import App.features.account

// "/user/home": the profile header, the entry grid (guests see seven entries, signed-in users
// twelve), and the About Us bar with the version. The app bar has the scan and account-switch
// icons for a signed-in user and the theme toggle.
BasePage {
    id: page

    property string routeName
    property var routeArguments: ({})
    property string setting
    readonly property var ctl: page.safeController

    objectName: "userHomePage"
    controllerType: "UserHomeController"

    // The cache size is walked again on each return, never while the page is covered.
    Binding {
        target: page.ctl
        property: "pageOnScreen"
        value: page.pageOnScreen
        when: page.ctl !== null
        restoreMode: Binding.RestoreNone
    }

    appBar: Component {
        CommonAppBar {
            leading: Component { NewBackButton {} }
            action: Component {
                Row {
                    spacing: ScreenUtil.w(12)
                    ThemedImage {
                        objectName: "userHomeScan"
                        visible: page.ctl ? page.ctl.isLogin : false
                        width: ScreenUtil.w(30)
                        height: ScreenUtil.w(30)
                        source: "assets/ravu_images/home/scan.svg"
                        tint: AppTheme.colors.textPrimary
                        TapHandler { onTapped: page.ctl.openScan() }
                    }
                    UiIcon {
                        objectName: "userHomeSwitchAccount"
                        visible: page.ctl ? page.ctl.isLogin : false
                        width: ScreenUtil.w(30)
                        height: ScreenUtil.w(30)
                        name: "assets/images/account/ic_switch_account.svg"
                        color: AppTheme.colors.textPrimary
                        TapHandler { onTapped: page.ctl.showSwitchAccountPage() }
                    }
                    ExImage {
                        objectName: "userHomeThemeToggle"
                        width: ScreenUtil.w(30)
                        height: ScreenUtil.w(30)
                        name: AppTheme.isDarkMode ? "icon_light" : "icon_dark"
                        args: ({ "width": ScreenUtil.w(30), "height": ScreenUtil.w(30) })
                        TapHandler { onTapped: page.ctl.updateThemeX() }
                    }
                }
            }
        }
    }

    Flickable {
        id: scroller
        objectName: "userHomeScroll"
        anchors.top: parent.top
        anchors.bottom: aboutBar.top
        width: parent.width
        contentHeight: column.implicitHeight
        clip: true

        Column {
            id: column
            width: parent.width

            UserProfileHeader {
                isLogin: page.ctl ? page.ctl.isLogin : false
                displayName: page.ctl ? page.ctl.displayName : "-"
                uid: page.ctl ? page.ctl.uid : "-"
                headImg: page.ctl ? page.ctl.headImg : ""
                kycStatus: page.ctl ? page.ctl.kycBadge : 0
                vipName: page.ctl ? page.ctl.vipName : "VIP0"
                vipLevel: page.ctl ? page.ctl.vipLevel : 0
                vipLogo: page.ctl ? page.ctl.vipLogo : ""
                vipRateText: page.ctl ? page.ctl.vipRateText : "--"
                vipEntry: page.ctl ? page.ctl.vipEntry : null
                onLogin: page.ctl.handleLogin()
                onEditProfile: page.ctl.handleEditProfile()
                onCopyUid: page.ctl.copyUid()
                onOpenKyc: page.ctl.openKyc()
                onOpenVipLevel: page.ctl.openVipLevel()
            }

            StyledText {
                x: ScreenUtil.w(16)
                text: Lt.text("home_page_shortcuts")
                weight: "bold"
                color: AppTheme.colors.textPrimary
            }
            Item { width: 1; height: ScreenUtil.h(24) }

            Grid {
                id: grid
                objectName: "userHomeGrid"
                x: ScreenUtil.w(16)
                width: parent.width - ScreenUtil.w(32)
                columns: 3
                rowSpacing: ScreenUtil.h(24)
                Repeater {
                    model: page.ctl ? page.ctl.items : []
                    Item {
                        id: cell
                        required property var modelData
                        objectName: "userHomeEntry_" + modelData.type
                        width: grid.width / 3
                        height: cellColumn.implicitHeight
                        Column {
                            id: cellColumn
                            width: parent.width
                            spacing: ScreenUtil.h(4)
                            // The open icon set's picture of the entry, else the app's own.
                            UiIcon {
                                objectName: "userHomeEntryIcon"
                                anchors.horizontalCenter: parent.horizontalCenter
                                width: ScreenUtil.w(32)
                                height: ScreenUtil.w(32)
                                name: "assets/image/svg/" + cell.modelData.icon + ".svg"
                                color: AppTheme.colors.textPrimary
                            }
                            StyledText {
                                objectName: "userHomeEntryTitle"
                                width: parent.width - ScreenUtil.w(8)
                                anchors.horizontalCenter: parent.horizontalCenter
                                horizontalAlignment: Text.AlignHCenter
                                text: Lt.text(cell.modelData.titleKey)
                                weight: "medium"
                                pixelSize: ScreenUtil.sp(12)
                                wrapMode: Text.Wrap
                                maximumLineCount: 2
                                elide: Text.ElideRight
                                color: AppTheme.colors.textPrimary
                            }
                        }
                        TapHandler { onTapped: page.ctl.userItemAction(cell.modelData.type) }
                    }
                }
            }
            Item { width: 1; height: ScreenUtil.h(24) }
        }
    }

    Item {
        id: aboutBar
        objectName: "userHomeAboutBar"
        anchors.bottom: parent.bottom
        width: parent.width
        height: ScreenUtil.h(48)
        Row {
            anchors.centerIn: parent
            spacing: ScreenUtil.w(8)
            ExImage {
                anchors.verticalCenter: parent.verticalCenter
                name: "icon_tab_home_0"
                args: ({ "width": ScreenUtil.w(20), "height": ScreenUtil.w(20) })
            }
            StyledText {
                objectName: "userHomeAboutText"
                anchors.verticalCenter: parent.verticalCenter
                text: Lt.text("about_us") + " " + (page.ctl ? page.ctl.versionText : "")
                weight: "medium"
                color: AppTheme.colors.textPrimary
            }
            ThemedImage {
                anchors.verticalCenter: parent.verticalCenter
                width: ScreenUtil.w(16)
                height: ScreenUtil.w(16)
                source: "assets/image/svg/ic_aboutus_right.svg"
                tint: AppTheme.colors.textPrimary
            }
        }
        TapHandler { onTapped: page.ctl.userItemAction("about") }
    }

    // The test build's back-end switch.
    Rectangle {
        objectName: "userHomeQaEnvSwitch"
        visible: page.ctl ? page.ctl.isQaFlavor : false
        anchors.right: parent.right
        anchors.rightMargin: ScreenUtil.w(16)
        anchors.bottom: aboutBar.top
        anchors.bottomMargin: ScreenUtil.h(16)
        width: ScreenUtil.w(56)
        height: ScreenUtil.w(56)
        radius: width / 2
        color: AppTheme.colors.btnPrimary
        StyledText {
            objectName: "userHomeQaEnvLabel"
            anchors.centerIn: parent
            width: parent.width - ScreenUtil.w(8)
            height: parent.height - ScreenUtil.w(8)
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: "切换\n环境"
            pixelSize: ScreenUtil.sp(12)
            // Two lines, made smaller rather than cut on a small button.
            fontSizeMode: Text.Fit
            minimumPixelSize: 6
            color: AppTheme.colors.textOnBtn
        }
        TapHandler { onTapped: page.ctl.showQaEnvSwitchDialog() }
    }
}
