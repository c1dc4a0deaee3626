import QtQuick
import App
import App.features.account

// "/preference/about": the app's icon, name and version, the update check, the legal pages and the
// log upload. A double tap on the version opens the test build's proxy page.
BasePage {
    id: page

    property string routeName
    property var routeArguments: ({})
    readonly property var ctl: page.safeController

    objectName: "preferenceAboutPage"
    controllerType: "PreferenceAboutController"

    // The plain bar: back control, no title, no divider.
    appBar: Component { AppToolbar {} }

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight + ScreenUtil.h(32)
        clip: true
        Column {
            id: column
            x: ScreenUtil.w(16)
            width: parent.width - ScreenUtil.w(32)

            ThemedImage {
                objectName: "aboutAppIcon"
                anchors.horizontalCenter: parent.horizontalCenter
                width: ScreenUtil.w(60)
                height: ScreenUtil.w(60)
                fit: "contain"
                // The icon's own corners come out at 16 at this size.
                source: "assets/ravu_images/common/icon_new.svg"
                TapHandler { onDoubleTapped: page.ctl.copyPushToken() }
            }
            Item { width: 1; height: ScreenUtil.h(12) }
            StyledText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Morventa"
                weight: "medium"
                pixelSize: ScreenUtil.sp(24)
                color: AppTheme.colors.textPrimary
            }
            StyledText {
                objectName: "aboutVersion"
                anchors.horizontalCenter: parent.horizontalCenter
                text: Lt.text("version") + "：" + (page.ctl ? page.ctl.appVersion : "")
                pixelSize: ScreenUtil.sp(12)
                color: "#808080"
                TapHandler { onDoubleTapped: page.ctl.openDebug() }
            }
            Item { width: 1; height: ScreenUtil.h(48) }
            SettingItemView {
                objectName: "aboutCheckForUpdates"
                title: Lt.text("check_for_updates")
                showArrow: true
                onTap: page.ctl.checkForUpdates()
            }
            SettingItemView {
                objectName: "aboutUserAgreement"
                title: Lt.text("user_agreement")
                showArrow: true
                onTap: page.ctl.openWebPage("user_agreement", "agreement")
            }
            SettingItemView {
                objectName: "aboutPrivacyPolicy"
                title: Lt.text("privacy_policy")
                showArrow: true
                onTap: page.ctl.openWebPage("privacy_policy", "privacy")
            }
            SettingItemView {
                objectName: "aboutDisclaimer"
                title: Lt.text("disclaimer")
                showArrow: true
                onTap: page.ctl.openWebPage("disclaimer", "disclaimer")
            }
            SettingItemView {
                objectName: "aboutUploadLogs"
                title: Lt.text("preference_upload_logs")
                showArrow: true
                onTap: page.ctl.uploadLogs()
            }
        }
    }
}
