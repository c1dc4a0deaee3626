import QtQuick
import QtQuick.Window
import App
import App.features.trade

// The coin notice as the trade page opens it: a card with rounded corners, 40 in from each side.
Rectangle {
    id: root
    objectName: "coinTipsDialogFrame"
    property string coin: "xfr"
    // The route frame fades it and its veil in over this long.
    readonly property int openTransitionMs: 300
    readonly property real screenWidth: Window.width > 0 ? Window.width : ScreenUtil.screenWidth

    width: root.screenWidth - 80
    height: tips.implicitHeight
    radius: ScreenUtil.r(10)
    color: AppTheme.colors.pageSecondary

    DialogWidget {
        id: tips
        width: root.width
        coin: root.coin
    }
}
