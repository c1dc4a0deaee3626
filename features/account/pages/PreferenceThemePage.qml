import QtQuick
import App
import App.features.account

// "/preference/theme": day or night for every screen at once.
BasePage {
    id: page

    property string routeName
    property var routeArguments: ({})

    objectName: "preferenceThemePage"

    appBar: Component {
        CommonAppBar {
            title: Lt.text("theme_mode")
            leading: Component { NewBackButton {} }
        }
    }

    Column {
        x: ScreenUtil.w(16)
        y: ScreenUtil.h(24)
        width: parent.width - ScreenUtil.w(32)
        PreferenceItemView {
            objectName: "themeDay"
            text: Lt.text("theme_mode_day")
            selected: !AppTheme.isDarkMode
            highlightSelected: true
            onTap: AppThemeData.setDarkMode(false)
        }
        PreferenceItemView {
            objectName: "themeNight"
            text: Lt.text("theme_mode_night")
            selected: AppTheme.isDarkMode
            highlightSelected: true
            onTap: AppThemeData.setDarkMode(true)
        }
    }
}
