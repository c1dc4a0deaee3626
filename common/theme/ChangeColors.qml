pragma Singleton
import QtQuick
import App

// The colour of a change figure and its arrow: the rise colour above zero, the fall colour below,
// and at zero the flat colour the caller gives (a market's grey; the tertiary text grey by default).
QtObject {
    function of(sign, flat) {
        return sign > 0 ? AppTheme.colors.positive
             : sign < 0 ? AppTheme.colors.negative
             : flat !== undefined ? flat : AppTheme.colors.textTertiary
    }
}
