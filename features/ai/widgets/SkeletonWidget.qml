import QtQuick
import App

// One placeholder shape of a loading screen: a rounded bar swept by a shimmer between the theme's
// base and highlight colours (2 s a sweep), running only while it is shown.
Rectangle {
    id: root

    readonly property color baseColor: AppTheme.isDarkMode ? "#232326" : "#EDEFF2"
    readonly property color highlightColor: AppTheme.isDarkMode ? "#373737" : "#FFFFFF"

    implicitWidth: parent ? parent.width : 0
    implicitHeight: ScreenUtil.w(12)
    radius: 2
    color: baseColor

    SequentialAnimation on color {
        running: root.visible && root.Window.window !== null && root.Window.window.visible
        loops: Animation.Infinite
        ColorAnimation { to: root.highlightColor; duration: 1000 }
        ColorAnimation { to: root.baseColor; duration: 1000 }
    }
}
