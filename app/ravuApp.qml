import QtQuick
import QtQuick.Window
import App

// The app's root (ravuApp): its one window, the navigator's pages inside the theme carrier, and the
// overlay layer (toasts, the loading overlay) above everything. Lower-case file: it is loaded by address.
Window {
    id: window
    objectName: "appWindow"
    width: 375
    height: 812
    visible: true
    title: ""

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
