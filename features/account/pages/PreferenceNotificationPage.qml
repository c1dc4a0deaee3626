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

    component NoticeSwitch: ToggleSwitch {
        width: 42
        height: 24
    }

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight + 48
        clip: true
        Column {
            id: column
            x: 16
            y: 24
            width: parent.width - 32

            StyledText {
                bottomPadding: 12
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
                topPadding: 2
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
                height: 48
                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 4
                    StyledText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: Lt.text("operational_updates")
                        maximumLineCount: 1
                        color: AppTheme.colors.textPrimary
                    }
                    ThemedImage {
                        objectName: "operationalUpdatesTips"
                        anchors.verticalCenter: parent.verticalCenter
                        width: 14
                        height: 14
                        source: "assets/ravu_images/account/tips.svg"
                        tint: AppTheme.colors.textPrimary
                        TapHandler { onTapped: page.ctl.showPushTips() }
                    }
                }
                NoticeSwitch {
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
                topPadding: 2
                wrapMode: Text.Wrap
                text: Lt.text("tips_marketing_emails")
                pixelSize: ScreenUtil.sp(12)
                color: AppTheme.colors.textSecondary
            }
        }
    }
}
