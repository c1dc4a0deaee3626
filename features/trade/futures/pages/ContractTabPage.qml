import QtQuick
import App

// The contract tab: the USDT-margined trade body (header, order form slot, positions and orders).
Rectangle {
    id: root
    objectName: "contractTabPage"
    property string title: Lt.text("tab_contract")
    property bool showBack: false
    color: AppTheme.colors.bgCommonPrimary

    HomeFuturesPageList {
        id: body
        objectName: "contractTabBody"
        y: ScreenUtil.statusBarHeight
        width: parent.width
        height: parent.height - y
        marketType: 2
    }
}
