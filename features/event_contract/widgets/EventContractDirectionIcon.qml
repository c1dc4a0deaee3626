import QtQuick
import App

// The bull or bear picture of a position's direction, in the rise or fall role of the theme.
ThemedImage {
    id: root
    property bool bullish: true
    property real size: 20
    width: ScreenUtil.w(root.size)
    height: ScreenUtil.w(root.size)
    source: "assets/images/common/icon_event_contract_direction_" + (root.bullish ? "bull" : "bear")
            + (AppTheme.isDarkMode ? "_dark" : "_light") + ".svg"
    tint: root.bullish ? AppTheme.colors.positive : AppTheme.colors.negative
}
