import QtQuick
import App

// One line of text that shrinks its font to fit its width, down to 12 sp.
Text {
    maximumLineCount: 1
    wrapMode: Text.NoWrap
    fontSizeMode: Text.HorizontalFit
    minimumPointSize: ScreenUtil.spFont(12)
    elide: Text.ElideNone
    textFormat: Text.PlainText
}
