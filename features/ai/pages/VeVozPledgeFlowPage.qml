import QtQuick
import App

// The Capital Flow tab: pledge money movements by type and date, 20 a page; a card opens its
// detail sheet.
Item {
    id: root
    property QtObject ctrl: null
    objectName: "veVozPledgeFlowPage"
    readonly property var rows: ctrl ? ctrl.flowRows : []

    component FilterButton: Row {
        id: button
        property string label
        property bool isSet: false
        signal tapped()
        spacing: 6
        Text {
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: button.label
            color: button.isSet ? AppTheme.colors.textPrimary : AppTheme.colors.textSecondary
            font.pointSize: ScreenUtil.spFont(12)
        }
        ExImage { anchors.verticalCenter: parent.verticalCenter; width: 12; height: 12; name: "icon_down_arrow" }
        TapHandler { onTapped: button.tapped() }
    }

    Item {
        id: bar
        width: parent.width
        height: 40
        Row {
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            spacing: 20
            FilterButton {
                objectName: "flowTypeFilter"
                label: root.ctrl ? root.ctrl.flowTypeLabel : ""
                isSet: root.ctrl ? root.ctrl.flowTypeSet : false
                onTapped: root.ctrl.openFlowTypeSheet()
            }
            FilterButton {
                objectName: "flowDateFilter"
                label: root.ctrl ? root.ctrl.flowDateLabel : ""
                isSet: root.ctrl ? root.ctrl.flowDateSet : false
                onTapped: root.ctrl.openFlowDateSheet()
            }
        }
    }

    EmptyDataWidget {
        objectName: "flowEmpty"
        anchors.top: bar.bottom
        visible: root.rows.length === 0
        topSpace: 40
    }

    PullToRefresh {
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        visible: root.rows.length > 0
        enablePullUp: true
        controller: root.ctrl ? root.ctrl.flowRefreshController : null
        onRefresh: root.ctrl.refreshList(3)
        onLoadMore: root.ctrl.loadMoreList(3)
        ListView {
            id: list
            objectName: "flowList"
            anchors.fill: parent
            clip: true
            spacing: 8
            model: root.rows
            delegate: Rectangle {
                id: card
                required property var modelData
                required property int index
                objectName: "flowCard_" + index
                x: 16
                width: list.width - 32
                height: column.implicitHeight + 24
                radius: 12
                color: "transparent"
                border.width: 1
                border.color: AppTheme.colors.borderDefault
                Column {
                    id: column
                    x: 12
                    y: 12
                    width: parent.width - 24
                    spacing: 6
                    Item {
                        width: parent.width
                        height: title.implicitHeight
                        Text {
                            id: title
                            width: parent.width * 0.6
                            textFormat: Text.PlainText
                            text: card.modelData.title
                            color: AppTheme.colors.textPrimary
                            font.pointSize: ScreenUtil.spFont(14)
                            font.weight: Font.Medium
                            elide: Text.ElideRight
                        }
                        Row {
                            anchors.right: parent.right
                            spacing: 4
                            Text {
                                objectName: "flowAmount_" + card.index
                                textFormat: Text.PlainText
                                text: card.modelData.sign + card.modelData.amount
                                // Incoming money is the fixed cyan, not the user's rise colour.
                                color: card.modelData.positive ? "#00BDDE" : AppTheme.colors.negative // fixed side colour
                                font.pointSize: ScreenUtil.spFont(14)
                                font.weight: Font.DemiBold
                            }
                            Text { textFormat: Text.PlainText; text: "USDT"; color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(14) }
                        }
                    }
                    Item {
                        width: parent.width
                        height: time.implicitHeight
                        Text { id: time; textFormat: Text.PlainText; text: card.modelData.time; color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.spFont(12) }
                        Text {
                            objectName: "flowStatus_" + card.index
                            anchors.right: parent.right
                            textFormat: Text.PlainText
                            text: card.modelData.status
                            color: AppTheme.colors.textSecondary
                            font.pointSize: ScreenUtil.spFont(12)
                        }
                    }
                }
                TapHandler { onTapped: root.ctrl.openFlowDetail(card.index) }
            }
        }
    }
}
