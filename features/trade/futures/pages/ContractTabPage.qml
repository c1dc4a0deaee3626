import QtQuick
import App

// The contract page of the bottom navigation: the tab frame under the status bar, and the futures
// tour once per device.
Rectangle {
    id: root
    objectName: "contractTabPage"
    property string title: Lt.text("tab_contract")
    property bool showBack: false
    property FuturesContractTabState tabState: FuturesContractTabState {
        onScreen: root.visible
    }
    color: AppTheme.colors.bgCommonPrimary

    HomeFuturesPage {
        anchors.fill: parent
        topInset: ScreenUtil.statusBarHeight
        tabState: root.tabState
    }

    // The futures tour, once per device, after the first frame.
    QtObject { Component.onCompleted: UserIntro.show("future", root) }
}
