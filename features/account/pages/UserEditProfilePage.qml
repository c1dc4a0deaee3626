import QtQuick
import App
import App.features.account

// "/user/editProfile": the avatar and nickname, the personal information tab and the "Security
// Settings" tab ("TabIndex" "1" opens it), and the sign-out row.
BasePage {
    id: page

    property string routeName
    property var routeArguments: ({})
    readonly property var ctl: page.safeController
    property int tabIndex: {
        const a = page.routeArguments ? page.routeArguments : ({})
        const t = a.TabIndex !== undefined ? parseInt(a.TabIndex) : 0
        return t === 1 ? 1 : 0
    }

    objectName: "userEditProfilePage"
    controllerType: "EditProfileController"
    // The sign-out row sits inside the bottom safe area.
    safeAreaBottom: true

    appBar: Component {
        CommonAppBar {
            title: Lt.text("user_center")
            leading: Component { NewBackButton {} }
        }
    }

    // The active tab's list drives the header: it slides up with the list's first 180 and leaves the
    // tab bar pinned; each tab keeps its own scroll position under the tabs.
    readonly property real headerHeight: ScreenUtil.h(220)
    readonly property real tabBarHeight: ScreenUtil.h(40)
    readonly property real collapseRange: headerHeight - tabBarHeight
    readonly property Flickable activeList: page.tabIndex === 0 ? personal
                                             : (security.item ? security.item.list : null)
    readonly property real headerOffset: page.activeList
                                         ? Math.max(0, Math.min(page.collapseRange, page.activeList.contentY - page.activeList.originY))
                                         : 0

    function selectTab(index) {
        if (index === page.tabIndex)
            return
        const offset = page.headerOffset
        page.tabIndex = index
        const list = page.activeList
        if (!list)
            return
        // The header stays where it is; a list that had scrolled past it keeps its place.
        const own = list.contentY - list.originY
        if (offset < page.collapseRange || own < page.collapseRange)
            list.contentY = list.originY + offset
    }

    // Lets a short list still collapse the header all the way.
    function roomBelow(list) {
        return Math.max(0, list.height + page.collapseRange - list.contentHeight)
    }

    Item {
        id: tabArea
        anchors.top: parent.top
        anchors.bottom: logoutRow.top
        width: parent.width
        clip: true

        PersonalInfo {
            id: personal
            objectName: "profileTabContent"
            visible: page.tabIndex === 0
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            x: ScreenUtil.w(16)
            width: parent.width - ScreenUtil.w(32)
            controller: page.ctl
            topSpace: page.headerHeight
            bottomSpace: page.roomBelow(personal)
        }

        // Built once the page's controller has put the tab's controller in place.
        Loader {
            id: security
            objectName: "securitySettingLoader"
            active: page.ctl !== null
            visible: page.tabIndex === 1
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: parent.width
            sourceComponent: SecuritySetting {
                id: securitySetting
                objectName: "securitySetting"
                topSpace: page.headerHeight
                bottomSpace: page.roomBelow(securitySetting.list)
            }
        }

        Rectangle {
            id: header
            objectName: "profileHeader"
            y: -page.headerOffset
            width: parent.width
            height: page.headerHeight
            color: page.backgroundColor

            Column {
                anchors.horizontalCenter: parent.horizontalCenter
                y: (page.collapseRange - height) / 2
                spacing: ScreenUtil.h(8)

                Item {
                    objectName: "profileAvatar"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: ScreenUtil.w(92)
                    height: ScreenUtil.w(92)
                    CircleUserAvatar {
                        anchors.fill: parent
                        imageUrl: page.ctl ? page.ctl.headImg : ""
                    }
                    ThemedImage {
                        objectName: "profileAvatarEdit"
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        width: ScreenUtil.w(24)
                        height: ScreenUtil.w(24)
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
            }
            Row {
                id: tabs
                objectName: "profileTabs"
                x: ScreenUtil.w(16)
                anchors.bottom: parent.bottom
                spacing: ScreenUtil.w(24)
                height: page.tabBarHeight
                Repeater {
                    model: ["ravu_mine_profile", "security_setting"]
                    Column {
                        id: tab
                        required property string modelData
                        required property int index
                        objectName: "profileTab" + index
                        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                        spacing: ScreenUtil.h(6)
                        StyledText {
                            text: Lt.text(tab.modelData)
                            weight: page.tabIndex === tab.index ? "semiBold" : "regular"
                            pixelSize: ScreenUtil.sp(16)
                            color: page.tabIndex === tab.index ? AppTheme.colors.textPrimary : AppTheme.colors.textSecondary
                        }
                        TabSizeIndicator {
                            objectName: "profileTabIndicator" + tab.index
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: ScreenUtil.w(16)
                            height: ScreenUtil.h(3)
                            indicatorWidth: ScreenUtil.w(16)
                            borderSide: ({color: AppTheme.colors.textPrimary, width: ScreenUtil.h(3)})
                            // Kept in the layout so both titles sit on one line.
                            opacity: page.tabIndex === tab.index ? 1 : 0
                        }
                        TapHandler { onTapped: page.selectTab(tab.index) }
                    }
                }
            }
        }
    }

    Item {
        id: logoutRow
        objectName: "profileLogout"
        anchors.bottom: parent.bottom
        width: parent.width
        height: ScreenUtil.h(52)
        StyledText {
            anchors.centerIn: parent
            text: Lt.text("logout")
            color: AppTheme.colors.textPrimary
        }
        TapHandler { onTapped: page.ctl.confirmLogout() }
    }
}
