import QtQuick
import QtQuick.Window
import App

// The app's one window: the navigator's pages inside the theme carrier, and the overlay layer
// (toasts, the loading overlay) above everything.
Window {
    id: window
    objectName: "appWindow"
    width: 375
    height: 812
    visible: true
    title: "Ravu"

    AppThemeWidget {
        id: theme
        objectName: "appTheme"
        anchors.fill: parent
        dark: AppThemeData.isDarkMode

        RouterStackView {
            anchors.fill: parent
        }

        OverlayLayer {
            anchors.fill: parent
        }
    }
}
