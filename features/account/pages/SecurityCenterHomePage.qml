import QtQuick
import App
import App.features.account

// "/security/centerHome": the account's security level and every security item.
BasePage {
    id: page

    property string routeName
    property var routeArguments: ({})
    readonly property var ctl: page.safeController

    objectName: "securityCenterHomePage"
    controllerType: "SecurityCenterHomeController"

    appBar: Component {
        CommonAppBar {
            title: Lt.text("security_center")
            leading: Component { NewBackButton { iconSource: "assets/images/common/icon_nav_back.svg"; iconSize: 24 } }
        }
    }

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight + 32
        clip: true

        Column {
            id: column
            x: 16
            y: 16
            width: parent.width - 32
            spacing: 16

            SecurityCenterHeader {
                objectName: "securityCenterHeader"
                width: parent.width
                level: page.ctl ? page.ctl.enabledCount : 0
                levelText: page.ctl ? page.ctl.levelStr : ""
                levelDescription: page.ctl ? page.ctl.levelDesc : ""
                levelColor: page.ctl ? page.ctl.levelColor : "#FF8F34"
            }

            // Rounded at the top only: the frame runs on past the clipped bottom, where a straight line closes it.
            Item {
                objectName: "securityItemsCard"
                width: parent.width
                height: card.implicitHeight + 16
                clip: true
                Rectangle {
                    width: parent.width
                    height: parent.height + radius
                    radius: 12
                    color: "transparent"
                    border.width: 1
                    border.color: AppTheme.colors.dividerPrimary
                }
                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 1
                    color: AppTheme.colors.dividerPrimary
                }

                Column {
                    id: card
                    x: 16
                    y: 8
                    width: parent.width - 32

                    component SectionTitle: StyledText {
                        topPadding: 12
                        bottomPadding: 4
                        weight: "semiBold"
                        pixelSize: ScreenUtil.sp(14)
                        color: AppTheme.colors.textSecondary
                    }

                    SectionTitle { text: Lt.text("two_factor_authentication") }
                    BindItemView {
                        objectName: "gaRow"
                        width: parent.width
                        title: Lt.text("ravu_google_authenticator")
                        statusText: page.ctl ? page.ctl.gaStatus : ""
                        statusColor: page.ctl && page.ctl.gaOn ? AppTheme.colors.themeNormal : undefined
                        showArrow: true
                        onTap: page.ctl.tapGoogle()
                    }
                    BindItemView {
                        objectName: "emailRow"
                        width: parent.width
                        title: Lt.text("ravu_email")
                        statusText: page.ctl ? page.ctl.emailStatus : ""
                        statusColor: page.ctl && page.ctl.emailOn ? AppTheme.colors.themeNormal : undefined
                        showArrow: true
                        onTap: page.ctl.tapEmail()
                    }
                    BindItemView {
                        objectName: "mobileRow"
                        width: parent.width
                        title: Lt.text("mobile_number")
                        statusText: page.ctl ? page.ctl.mobileStatus : ""
                        statusColor: page.ctl && page.ctl.mobileOn ? AppTheme.colors.themeNormal : undefined
                        showArrow: true
                        onTap: page.ctl.tapMobile()
                    }
                    SectionTitle { text: Lt.text("password_management") }
                    BindItemView {
                        objectName: "passwordRow"
                        width: parent.width
                        title: Lt.text("login_password")
                        statusText: Lt.text("change")
                        showArrow: true
                        onTap: page.ctl.tapPassword()
                    }
                    SectionTitle { text: Lt.text("account_management") }
                    BindItemView {
                        objectName: "closeAccountRow"
                        width: parent.width
                        title: Lt.text("close_account")
                        statusText: Lt.text("permanently_close_account")
                        showArrow: true
                        onTap: page.ctl.tapDeleteAccount()
                    }
                }
            }
        }
    }
}
