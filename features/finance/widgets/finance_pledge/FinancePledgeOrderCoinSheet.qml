import QtQuick
import App
import App.features.finance

// "Select Asset" for the stake forms: the earn coins with balance and value, searched as typed and
// paged on pull-up; a row closes the sheet with its coin, the close icon with nothing.
Rectangle {
    id: root
    readonly property var ctrl: binding.safeController
    objectName: "financePledgeCoinSheet"
    width: parent ? parent.width : 375
    height: ScreenUtil.screenHeight * 0.75
    color: AppTheme.colors.bgCommonPrimary
    radius: 12

    PageControllerBinding { id: binding; typeName: "CurrencySelectorBottomSheetState" }

    // The sheet keeps 16 of padding on every side.
    Item {
        id: header
        objectName: "financePledgeCoinHeader"
        x: 16
        y: 16
        width: parent.width - 32
        height: 24
        Text { anchors.verticalCenter: parent.verticalCenter; textFormat: Text.PlainText; text: root.ctrl ? root.ctrl.title : ""; color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(16); font.weight: Font.Medium }
        ThemedImage {
            objectName: "financePledgeCoinClose"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: 24
            height: 24
            source: "assets/images/icon_close_dialog.svg"
            TapHandler { onTapped: Router.closeBottomSheet() }
        }
    }
    Rectangle { id: divider; objectName: "financePledgeCoinDivider"; x: 16; anchors.top: header.bottom; anchors.topMargin: 12; width: parent.width - 32; height: 1; color: AppTheme.colors.dividerPrimary }
    Rectangle {
        id: searchBox
        x: 16
        anchors.top: divider.bottom
        anchors.topMargin: 12
        width: parent.width - 32
        height: 36
        radius: 18
        color: AppTheme.colors.bgCommonSecondary
        ThemedImage { id: searchIcon; x: 12; anchors.verticalCenter: parent.verticalCenter; width: 16; height: 16; source: "assets/images/finance/ic_finance_search.svg"; tint: AppTheme.colors.textSecondary }
        TextInput {
            id: searchField
            objectName: "financePledgeCoinSearch"
            anchors.left: searchIcon.right
            anchors.leftMargin: 8
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            clip: true
            color: AppTheme.colors.textPrimary
            font.pointSize: ScreenUtil.spFont(13)
            onTextEdited: if (root.ctrl) root.ctrl.search = text
            Text { visible: !searchField.text; text: Lt.text("finance_coin_search_hint"); color: AppTheme.colors.textTertiary; font: searchField.font }
        }
    }
    Loader {
        id: listArea
        x: 16
        anchors.top: searchBox.bottom
        anchors.topMargin: 16
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16 + ScreenUtil.bottomSafeInset
        width: parent.width - 32
        active: root.ctrl !== null
        sourceComponent: PullToRefresh {
            controller: root.ctrl.refreshController
            enablePullUp: true
            ListView {
                id: list
                objectName: "financePledgeCoinList"
                anchors.fill: parent
                boundsBehavior: Flickable.DragOverBounds
                clip: true
                model: root.ctrl.rows
                delegate: CustomListTile {
                    required property var modelData
                    required property int index
                    objectName: "financePledgeCoinRow_" + modelData.coin
                    width: list.width
                    icon: modelData.icon
                    title: modelData.title
                    subtitle: modelData.subtitle
                    value: modelData.value
                    subValue: modelData.subValue
                    TapHandler { onTapped: root.ctrl.choose(parent.index) }
                }
            }
        }
    }
    EmptyDataWidget {
        objectName: "financePledgeCoinEmpty"
        visible: root.ctrl !== null && root.ctrl.rows.length === 0
        anchors.centerIn: listArea
    }
}
