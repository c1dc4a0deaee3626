import QtQuick
import App

// The 12×12 sort mark after a column title. direction: 0 not this column, 1 ascending, 2 descending.
// Market list columns turn the mark by the theme; the change columns of the picker and home cards
// (`themeIndependent`) keep ascending turned and descending upright.
SafeSvgAsset {
    id: root

    property int direction: 0
    property bool themeIndependent: false

    width: ScreenUtil.w(12)
    height: ScreenUtil.w(12)
    path: root.direction === 0 ? "assets/images/common/new_sort_none.svg"
                               : (AppTheme.isDarkMode ? "assets/images/common/new_sort_dark.svg"
                                                      : "assets/images/common/new_sort_light.svg")
    rotation: {
        if (root.direction === 0)
            return 0
        const ascending = root.direction === 1
        if (root.themeIndependent)
            return ascending ? 180 : 0
        return AppTheme.isDarkMode ? (ascending ? 180 : 0) : (ascending ? 0 : 180)
    }
}
