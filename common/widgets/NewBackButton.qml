import QtQuick
import App

// The back arrow of the app bars. A tap calls tapCallback, or pops the current route without one.
CustomInkWell {
    id: root

    property var color: undefined
    property var tapCallback: null
    property real iconSize: ScreenUtil.w(24)
    /// The arrow's picture (a screen may name its own).
    property string iconSource: "assets/images/common/icon_nav_back_new.svg"

    objectName: "newBackButton"
    onTap: {
        if (root.tapCallback)
            root.tapCallback()
        else
            WidgetUtils.popHybrid()
    }

    ThemedImage {
        objectName: "newBackButtonIcon"
        source: root.iconSource
        width: root.iconSize
        height: root.iconSize
        tint: root.color !== undefined && root.color !== null ? root.color : AppTheme.colors.textPrimary
    }
}
