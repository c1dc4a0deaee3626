import QtQuick
import App

// The centred title of the trading pages' bar: one line, ellipsis.
TokenText {
    objectName: "appBarTitle"
    token: "semiBold16textPrimary"
    maximumLineCount: 1
    elide: Text.ElideRight
    wrapMode: Text.NoWrap
    horizontalAlignment: Text.AlignHCenter
}
