import QtQuick
import App
import App.features.trade

// Trading Rules: the contract's price, order-size and cost rules in three sections.
Item {
    id: root
    objectName: "futuresTradingRulesList"
    property int coinType: 2
    property string symbol: ""
    readonly property QtObject listState: listData
    FuturesTradingRulesListState { id: listData }
    Component.onCompleted: { listData.marketType = root.coinType; listData.symbol = root.symbol; listData.start() }

    Column {
        objectName: "infoShimmer"
        visible: listData.isWaitingLoad
        width: parent.width
        Repeater {
            model: 10
            delegate: FuturesTradingRulesCellShimmer { width: root.width }
        }
    }
    FuturesInforsScreenView {
        id: head
        visible: !listData.isWaitingLoad
        width: parent.width
        listState: listData
    }
    PullToRefresh {
        visible: !listData.isWaitingLoad
        anchors.top: head.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        controller: listData.refresher
        Flickable {
            id: body
            objectName: "tradingRulesBody"
            anchors.fill: parent
            contentHeight: sections.height + ScreenUtil.bottomSafeInset
            boundsBehavior: Flickable.DragOverBounds
            Column {
                id: sections
                width: parent.width
                topPadding: 12
                Repeater {
                    model: listData.rows
                    delegate: Column {
                        id: section
                        required property var modelData
                        required property int index
                        width: sections.width
                        Text {
                            objectName: "tradingRulesSection_" + section.index
                            x: 16
                            bottomPadding: 12
                            textFormat: Text.PlainText
                            text: section.modelData.title
                            font.pointSize: ScreenUtil.spFont(16)
                            font.weight: Font.Medium
                            color: AppTheme.colors.textPrimary
                        }
                        Repeater {
                            model: section.modelData.rows
                            delegate: Item {
                                required property var modelData
                                required property int index
                                width: section.width
                                height: cell.implicitHeight + 12
                                FuturesTradingRulesCell {
                                    id: cell
                                    objectName: "tradingRule_" + section.index + "_" + index
                                    x: 16
                                    width: parent.width - 32
                                    item: modelData
                                    valueName: "tradingRuleValue_" + section.index + "_" + index
                                    listState: listData
                                }
                            }
                        }
                        Item {
                            width: parent.width
                            height: 33
                            Rectangle {
                                x: 16
                                y: 16
                                width: parent.width - 32
                                height: 1
                                color: AppTheme.colors.dividerColor
                            }
                        }
                    }
                }
            }
        }
    }
    BackToTopWidget { flickable: body }
}
