import QtQuick
import QtQuick.Layouts
import App
import App.features.trade

// "Bonus Flow": every bill of the trial bonus, by kind and date range, page by page.
Rectangle {
    id: root
    objectName: "futuresContractGiftBillsPage"
    property FuturesContractGiftBillsPageState pageState: FuturesContractGiftBillsPageState {}
    color: AppTheme.colors.bgCommonPrimary
    Component.onCompleted: pageState.refresh(false)

    AppNavBar {
        id: bar
        width: parent.width
        title: Lt.text("futures_bonus_text_16")
    }
    Row {
        id: filters
        anchors.top: bar.bottom
        x: 16
        height: 40
        spacing: 24
        Repeater {
            model: [{"name": "giftFilterKind", "text": root.pageState.filterLabel, "on": !root.pageState.filterIsAll},
                    {"name": "giftFilterDate", "text": root.pageState.dateText, "on": root.pageState.dateSet}]
            delegate: Row {
                required property int index
                required property var modelData
                objectName: modelData.name
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4
                Text {
                    textFormat: Text.PlainText
                    text: modelData.text
                    font.pointSize: ScreenUtil.spFont(13)
                    color: modelData.on ? AppTheme.colors.textPrimary : AppTheme.colors.textSecondary
                }
                SafeSvgAsset {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 10; height: 10
                    path: "assets/images/common/ic_arrow_down_single.svg"
                    colorFilter: AppTheme.colors.textSecondary
                }
                TapHandler { onTapped: index === 0 ? root.pageState.openFilterSheet() : root.pageState.openDateSheet() }
            }
        }
    }
    EmptyDataWidget {
        objectName: "giftBillsEmpty"
        visible: root.pageState.items.length === 0
        anchors.top: filters.bottom
        anchors.topMargin: 60
        anchors.horizontalCenter: parent.horizontalCenter
    }
    PullToRefresh {
        visible: root.pageState.items.length > 0
        anchors.top: filters.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        controller: root.pageState.refresher
        enablePullUp: root.pageState.hasNext
        ListView {
            id: list
            objectName: "giftBillsList"
            anchors.fill: parent
            anchors.leftMargin: 16
            anchors.rightMargin: 16
            spacing: 8
            boundsBehavior: Flickable.DragOverBounds
            model: root.pageState.items
            delegate: FuturesContractGiftBillCard {
                required property var modelData
                width: list.width
                item: modelData
            }
        }
    }
}
