import QtQuick
import App

// A text drawn in a TextStyle at the style's size on the screen's text scale; `size` overrides the
// size and `tight` makes the line height equal to it (rows whose boxes must not grow with leading).
Text {
    id: styled
    property textStyle textStyle: FuturesTextStyles.valueTextStyle(AppTheme.colors)
    property real size: styled.textStyle.fontSize
    property bool tight: false
    font.family: styled.textStyle.fontFamily
    font.weight: styled.textStyle.fontWeight
    font.pointSize: ScreenUtil.spFont(styled.size)
    color: styled.textStyle.color
    textFormat: Text.PlainText
    lineHeightMode: styled.tight ? Text.FixedHeight : Text.ProportionalHeight
    lineHeight: styled.tight ? ScreenUtil.sp(styled.size) : 1.0
}
