import QtQuick
import App
import App.features.account

// "/preference/home": language, displayed currency, theme, notifications (signed in) and rise/fall colours.
BasePage {
    id: page

    property string routeName
    property var routeArguments: ({})
    readonly property var ctl: page.safeController

    objectName: "preferenceSettingPage"
    controllerType: "PreferenceSettingController"

    appBar: Component {
        CommonAppBar {
            title: Lt.text("preference_setting")
            leading: Component { NewBackButton {} }
        }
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

            SettingItemView {
                objectName: "preferenceLanguage"
                title: Lt.text("language")
                value: page.ctl ? page.ctl.languageName : "English"
                showArrow: true
                onTap: page.ctl.openLanguage()
            }
            SettingItemView {
                objectName: "preferenceCurrency"
                title: Lt.text("exchange_rate")
                value: page.ctl ? page.ctl.currencySymbol : ""
                showArrow: true
                onTap: page.ctl.openCurrency()
            }
            SettingItemView {
                objectName: "preferenceTheme"
                title: Lt.text("theme_mode")
                value: Lt.text(page.ctl && page.ctl.isDarkTheme ? "theme_mode_night" : "theme_mode_day")
                showArrow: true
                onTap: page.ctl.switchTheme()
            }
            SettingItemView {
                objectName: "preferenceNotification"
                visible: page.ctl ? page.ctl.isLogin : false
                title: Lt.text("notification_settings")
                value: ""
                showArrow: true
                onTap: page.ctl.openNotification()
            }
            SettingItemView {
                objectName: "preferenceColor"
                title: Lt.text("color_preference")
                showArrow: true
                trailing: Component {
                    ThemedImage {
                        objectName: "preferenceColorIcon"
                        width: ScreenUtil.w(24)
                        height: ScreenUtil.w(24)
                        source: "assets/images/common/up_down_line.svg"
                        rotation: page.ctl ? page.ctl.colorIconRotation : 0
                    }
                }
                onTap: page.ctl.openColorSheet()
            }
        }
    }
}
