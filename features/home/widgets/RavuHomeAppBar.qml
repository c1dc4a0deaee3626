import QtQuick
import App
import App.features.home

// The bar above the home list: the user centre, the search field, customer service (signed in)
// and the message centre with its unread badge.
Rectangle {
    id: root

    property HomeController home: null
    readonly property bool signedIn: !!root.home && root.home.isLogin

    objectName: "homeAppBar"
    // Drawn from the top of the screen: the row sits below the status bar.
    implicitHeight: ScreenUtil.statusBarHeight + 10 + 32 + 10
    height: implicitHeight
    color: AppTheme.colors.pagePrimary

    Row {
        id: row
        x: 16
        width: parent.width - 32
        y: ScreenUtil.statusBarHeight + 10
        height: 32
        spacing: 0

        Item {
            objectName: "homeUserButton"
            width: ScreenUtil.w(22)
            height: parent.height
            ThemedImage {
                anchors.centerIn: parent
                width: ScreenUtil.w(22); height: width
                source: "assets/image/svg/icon_home_user.svg"
                tint: AppTheme.colors.textPrimary
            }
            MouseArea {
                anchors.fill: parent
                onClicked: {
                    root.home.logEvent("home_sidebar_click")
                    root.home.openRoute("/user/home")
                }
            }
        }

        Item { width: ScreenUtil.w(16); height: 1 }

        Rectangle {
            id: search
            objectName: "homeSearchField"
            width: row.width - ScreenUtil.w(22) * (root.signedIn ? 2 : 1) - (root.signedIn ? ScreenUtil.w(12) : 0)
                   - ScreenUtil.w(22) - ScreenUtil.w(32)
            height: 32
            radius: ScreenUtil.r(6)
            color: AppTheme.colors.bg2
            Row {
                x: 8
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6
                ThemedImage {
                    anchors.verticalCenter: parent.verticalCenter
                    width: ScreenUtil.w(16); height: width
                    source: "assets/ravu_images/home/search.svg"
                    tint: AppTheme.isDarkMode ? "#8A8D91" : AppTheme.colors.textSecondary
                }
                StyledText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: Lt.text("search")
                    weight: "medium"
                    pixelSize: 12
                    color: AppTheme.colors.textSecondary
                }
            }
            MouseArea { anchors.fill: parent; onClicked: root.home.openRoute("/homeSearch") }
        }

        Item { width: ScreenUtil.w(16); height: 1 }

        Item {
            objectName: "homeSupportButton"
            visible: root.signedIn
            width: visible ? ScreenUtil.w(22) + ScreenUtil.w(12) : 0
            height: parent.height
            ThemedImage {
                anchors.verticalCenter: parent.verticalCenter
                width: ScreenUtil.w(22); height: width
                source: "assets/image/svg/support.svg"
                tint: AppTheme.colors.textPrimary
            }
            MouseArea {
                anchors.fill: parent
                onClicked: root.home.openCustomerService()
            }
        }

        Item {
            objectName: "homeMessageButton"
            width: ScreenUtil.w(22)
            height: parent.height
            ThemedImage {
                id: bell
                anchors.verticalCenter: parent.verticalCenter
                width: ScreenUtil.w(22); height: width
                source: "assets/images/message/icon_nav_message.svg"
                tint: AppTheme.colors.textPrimary
            }
            Rectangle {
                objectName: "homeUnreadBadge"
                visible: !!root.home && root.home.messages.hasUnread
                x: 8
                y: bell.y - 4
                height: ScreenUtil.h(14)
                width: Math.max(ScreenUtil.w(14), badgeText.implicitWidth + ScreenUtil.w(8))
                radius: 7
                color: AppTheme.colors.badgeColor
                StyledText {
                    id: badgeText
                    objectName: "homeUnreadBadgeText"
                    anchors.centerIn: parent
                    text: root.home ? root.home.messages.unreadBadgeText : ""
                    pixelSize: ScreenUtil.sp(9)
                    color: AppTheme.colors.textWhiteFixed
                }
            }
            MouseArea {
                anchors.fill: parent
                onClicked: {
                    if (!root.signedIn) {
                        root.home.openRoute("/login")
                        return
                    }
                    root.home.logEvent("home_message_click")
                    root.home.logEvent("home_messagecenter_click")
                    root.home.openMessageCentre()
                }
            }
        }
    }
}
