import QtQuick
import App

// One placeholder shape of a loading screen: a rounded bar swept by a shimmer, a highlight band
// crossing from the theme's base colour and back (2 s a sweep), running only while it is shown.
Rectangle {
    id: root

    readonly property color baseColor: AppTheme.isDarkMode ? "#232326" : "#EDEFF2"
    readonly property color highlightColor: AppTheme.isDarkMode ? "#373737" : "#FFFFFF"
    /// The shape under the shimmer; the shimmer covers all of it.
    readonly property color shapeColor: "#BDBDBD"
    /// Where the highlight band's centre is, from -0.5 (before the left edge) to 1.5 (past the right).
    property real phase: -0.5
    readonly property bool sweeping: root.visible && root.Window.window !== null && root.Window.window.visible

    function stop(at) { return Math.max(0, Math.min(1, at)) }

    implicitWidth: parent ? parent.width : 0
    implicitHeight: ScreenUtil.w(12)
    radius: ScreenUtil.r(2)
    color: root.shapeColor
    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0; color: root.baseColor }
        GradientStop { position: root.stop(root.phase - 0.5); color: root.baseColor }
        GradientStop { position: root.stop(root.phase); color: root.highlightColor }
        GradientStop { position: root.stop(root.phase + 0.5); color: root.baseColor }
        GradientStop { position: 1; color: root.baseColor }
    }

    NumberAnimation on phase {
        running: root.sweeping
        loops: Animation.Infinite
        from: -0.5
        to: 1.5
        duration: 2000
    }
}
