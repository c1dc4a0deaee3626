import QtQuick
import App

// The contract tab until its trade screen lands: the USDT-margined header over a placeholder.
Rectangle {
    id: root
    objectName: "contractTabPage"
    property string title: Lt.text("tab_contract")
    property bool showBack: false
    property FuturesContractTabState tabState: FuturesContractTabState {}
    color: AppTheme.colors.bgCommonPrimary

    FuturesHeadMarketWidget {
        id: header
        y: ScreenUtil.statusBarHeight
        width: parent.width
        marketType: root.tabState.marketType
    }
    Text {
        objectName: "contractTabPlaceholder"
        anchors.centerIn: parent
        text: root.title
        font.pointSize: ScreenUtil.spFont(16)
        color: AppTheme.colors.textSecondary
    }
}
