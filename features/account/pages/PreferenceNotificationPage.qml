import QtQuick
import App
import App.features.account

// "/preference/notification": the device's permission, the notification language and the three
// switches the back end keeps.
BasePage {
    id: page

    property string routeName
    property var routeArguments: ({})
    readonly property var ctl: page.safeController

    objectName: "preferenceNotificationPage"
    controllerType: "PreferenceNotificationController"

    appBar: Component {
        CommonAppBar {
            title: Lt.text("notification_settings")
            leading: Component { NewBackButton {} }
        }
    }

    // The permission is read again whenever the page comes back into view.
    onVisibleChanged: if (visible && page.ctl) page.ctl.pageShown()
    Component.onCompleted: if (page.ctl) page.ctl.pageShown()

    // The shared switch at its own size (42 by 24, knob 18); a row's loader takes the size it is given.
    component NoticeSwitch: ToggleSwitch {
        width: implicitWidth
        height: implicitHeight
    }

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight + ScreenUtil.h(48)
        clip: true
        Column {
            id: column
            x: ScreenUtil.w(16)
            y: ScreenUtil.h(24)
            width: parent.width - ScreenUtil.w(32)

            StyledText {
                bottomPadding: ScreenUtil.h(12)
                text: Lt.text("app_push")
                weight: "medium"
                color: AppTheme.colors.textPrimary
            }
            SettingItemView {
                objectName: "notificationDevicePermission"
                title: Lt.text("device_permission")
                value: Lt.text(page.ctl && page.ctl.devicePermission ? "enabled" : "disabled")
                valueColor: AppTheme.colors.textPrimary
                showArrow: true
                onTap: page.ctl.tapDevicePermission()
            }
            SettingItemView {
                objectName: "notificationLanguage"
                title: Lt.text("notification_language")
                value: page.ctl ? page.ctl.notificationLanguageName : ""
                valueColor: AppTheme.colors.textPrimary
                showArrow: true
                onTap: page.ctl.tapNotificationLanguage()
            }
            StyledText {
                width: parent.width
                topPadding: ScreenUtil.h(2)
                wrapMode: Text.Wrap
                text: Lt.text("tips_notification_language")
                pixelSize: ScreenUtil.sp(12)
                color: AppTheme.colors.textSecondary
            }
            SettingItemView {
                title: Lt.text("system_messages")
                trailing: Component {
                    NoticeSwitch {
                        objectName: "switchSystemMessage"
                        value: page.ctl ? page.ctl.systemMessage : false
                        onToggle: (v) => page.ctl.changeSystemMessage(v)
                    }
                }
            }
            Item {
                width: parent.width
                height: ScreenUtil.h(48)
                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: ScreenUtil.w(4)
                    StyledText {
                        anchors.verticalCenter: parent.verticalCenter
                        // One line: room for the icon, then 8 before the switch.
                        width: Math.min(implicitWidth, parent.parent.width - updatesSwitch.width - ScreenUtil.w(8 + 4 + 14))
                        text: Lt.text("operational_updates")
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        color: AppTheme.colors.textPrimary
                    }
                    ThemedImage {
                        objectName: "operationalUpdatesTips"
                        anchors.verticalCenter: parent.verticalCenter
                        width: ScreenUtil.w(14)
                        height: ScreenUtil.w(14)
                        source: "assets/ravu_images/account/tips.svg"
                        tint: AppTheme.colors.textPrimary
                        TapHandler { onTapped: page.ctl.showPushTips() }
                    }
                }
                NoticeSwitch {
                    id: updatesSwitch
                    objectName: "switchOperationalUpdates"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    value: page.ctl ? page.ctl.operationalUpdates : false
                    onToggle: (v) => page.ctl.changeOperationalUpdates(v)
                }
            }
            SettingItemView {
                title: Lt.text("marketing_emails")
                trailing: Component {
                    NoticeSwitch {
                        objectName: "switchMarketingEmails"
                        value: page.ctl ? page.ctl.marketingEmails : false
                        onToggle: (v) => page.ctl.changeMarketingEmails(v)
                    }
                }
            }
            StyledText {
                width: parent.width
                topPadding: ScreenUtil.h(2)
                wrapMode: Text.Wrap
                text: Lt.text("tips_marketing_emails")
                pixelSize: ScreenUtil.sp(12)
                color: AppTheme.colors.textSecondary
            }
        }
    }
}
