import QtQuick
import App

// The bull or bear picture of a position's direction, the light or dark file as the theme is; a
// host on a coloured ground (the order buttons) tints it.
ThemedImage {
    id: root
    property bool bullish: true
    property real size: 20
    width: ScreenUtil.w(root.size)
    height: ScreenUtil.w(root.size)
    source: "assets/images/common/icon_event_contract_direction_" + (root.bullish ? "bull" : "bear")
            + (AppTheme.isDarkMode ? "_dark" : "_light") + ".svg"
}
