import QtQuick
import App

// The coin picker of the filter: search, "All Assets" and the earn coins; a row closes the sheet
// with its coin ("" for every coin).
Rectangle {
    id: root
    property string current
    readonly property var ctrl: binding.safeController
    objectName: "financeCoinFilterPage"
    width: parent ? parent.width : 375
    height: ScreenUtil.screenHeight * 0.57
    color: AppTheme.colors.bgCommonPrimary
    radius: 16

    PageControllerBinding { id: binding; typeName: "FinanceCoinFilterLogic" }

    Text { id: title; x: 16; y: 16; text: Lt.text("finance_coin_search_title"); color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(16); font.weight: Font.Medium }
    ThemedImage { objectName: "financeCoinFilterClose"; anchors.right: parent.right; anchors.rightMargin: 16; anchors.verticalCenter: title.verticalCenter; width: 24; height: 24; source: "assets/images/icon_close_dialog.svg"; TapHandler { onTapped: Router.closeBottomSheet() } }
    Rectangle {
        id: searchBox
        x: 16
        anchors.top: title.bottom
        anchors.topMargin: 12
        width: parent.width - 32
        height: 36
        radius: 18
        color: AppTheme.colors.bgCommonSecondary
        ThemedImage {
            id: searchIcon
            objectName: "financeCoinSearchIcon"
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            width: 16
            height: 16
            source: "assets/images/finance/ic_finance_search.svg"
            tint: AppTheme.colors.textTertiary
        }
        TextInput {
            id: searchField
            objectName: "financeCoinSearch"
            anchors.left: searchIcon.right
            anchors.leftMargin: 8
            anchors.right: parent.right
            anchors.rightMargin: 14
            anchors.verticalCenter: parent.verticalCenter
            clip: true
            color: AppTheme.colors.textPrimary
            font.pointSize: ScreenUtil.spFont(13)
            onTextEdited: if (root.ctrl) root.ctrl.search = text
            Text { visible: !searchField.text; text: Lt.text("search"); color: AppTheme.colors.textTertiary; font: searchField.font }
        }
    }
    Loader {
        anchors.top: searchBox.bottom
        anchors.topMargin: 8
        anchors.bottom: parent.bottom
        width: parent.width
        active: root.ctrl !== null
        sourceComponent: PullToRefresh {
            controller: root.ctrl.refreshController
            enablePullUp: true
            ListView {
                id: list
                objectName: "financeCoinList"
                anchors.fill: parent
                boundsBehavior: Flickable.DragOverBounds
                clip: true
                model: root.ctrl.coins
                delegate: Item {
                    required property var modelData
                    objectName: "financeCoinRow_" + (modelData.coin || "all")
                    width: list.width
                    height: 48
                    Text { x: 16; anchors.verticalCenter: parent.verticalCenter; textFormat: Text.PlainText; text: parent.modelData.title; color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(14) }
                    ThemedImage { visible: parent.modelData.coin !== "" && parent.modelData.coin === root.current; anchors.right: parent.right; anchors.rightMargin: 16; anchors.verticalCenter: parent.verticalCenter; width: 16; height: 16; source: "assets/images/common/ic_checked_green.svg" }
                    TapHandler { onTapped: Router.closeBottomSheet(parent.modelData.coin) }
                }
            }
        }
    }
    EmptyDataWidget { anchors.centerIn: parent; visible: root.ctrl !== null && root.ctrl.coins.length === 0 }
}
