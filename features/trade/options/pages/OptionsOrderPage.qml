import QtQuick
import App
import App.features.trade

// "/trade/options/order": open positions and settled history, each a list that pages on by the
// id of its last order and reloads whenever its tab is chosen or pulled down; a failed load shows
// the error view, which reloads on a tap.
BasePage {
    id: page
    property string routeName
    property var routeArguments
    objectName: "optionsOrderPage"
    controllerType: "OptionsOrderPageState"
    backgroundColor: AppTheme.colors.bgCommonPrimary
    readonly property QtObject ctl: page.safeController

    appBar: Component {
        CommonAppBar {
            objectName: "optionsOrderAppBar"
            width: parent ? parent.width : ScreenUtil.screenWidth
            title: Lt.text("my_order")
            backCallback: function() { Router.back() }
        }
    }

    Column {
        id: tabs
        width: parent.width
        Row {
            x: ScreenUtil.w(16)
            spacing: ScreenUtil.w(24)
            Repeater {
                model: [Lt.text("options_position_details"), Lt.text("options_transaction_history")]
                CustomInkWell {
                    id: tabCell
                    required property var modelData
                    required property int index
                    readonly property bool chosen: page.ctl ? page.ctl.tab === index : index === 0
                    objectName: "optionsOrderTab_" + index
                    implicitWidth: label.implicitWidth
                    implicitHeight: label.implicitHeight + ScreenUtil.w(14)
                    onTap: page.ctl.tab = index
                    StyledText {
                        id: label
                        y: ScreenUtil.w(4)
                        text: tabCell.modelData
                        weight: tabCell.chosen ? "medium" : "regular"
                        pixelSize: ScreenUtil.sp(14)
                        color: tabCell.chosen ? AppTheme.colors.textPrimary : AppTheme.colors.textSecondary
                    }
                    Rectangle {
                        visible: tabCell.chosen
                        anchors.bottom: parent.bottom
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: ScreenUtil.w(20)
                        height: 2
                        color: AppTheme.colors.textPrimary
                    }
                }
            }
        }
        Rectangle { width: parent.width; height: 0.5; color: AppTheme.colors.dividerPrimary }
    }

    Repeater {
        model: 2
        Item {
            id: tabPage
            required property int index
            readonly property bool settled: index === 1
            readonly property bool failed: page.ctl ? (tabPage.settled ? page.ctl.historyFailed : page.ctl.positionsFailed) : false
            y: tabs.height
            width: parent ? parent.width : 375
            height: parent ? parent.height - tabs.height : 0
            visible: page.ctl ? page.ctl.tab === index : index === 0
            PullToRefresh {
                anchors.fill: parent
                controller: page.ctl ? (tabPage.settled ? page.ctl.historyRefresh : page.ctl.positionsRefresh) : null
                onRefresh: page.ctl.refreshTab(tabPage.index)
                ListView {
                    id: list
                    objectName: "optionsOrderList_" + tabPage.index
                    anchors.fill: parent
                    clip: true
                    model: page.ctl ? (tabPage.settled ? page.ctl.history : page.ctl.positions) : []
                    onAtYEndChanged: if (atYEnd && count > 0) page.ctl.loadMoreTab(tabPage.index)
                    delegate: Column {
                        required property var modelData
                        required property int index
                        objectName: "optionsOrderItem_" + tabPage.index + "_" + index
                        x: ScreenUtil.w(16)
                        width: list.width - ScreenUtil.w(32)
                        topPadding: ScreenUtil.w(16)
                        spacing: ScreenUtil.w(4)
                        Item {
                            width: parent.width
                            height: head.implicitHeight
                            Column {
                                id: head
                                Row {
                                    spacing: ScreenUtil.w(6)
                                    NetImageWidget {
                                        anchors.verticalCenter: parent.verticalCenter
                                        width: ScreenUtil.w(18)
                                        height: ScreenUtil.w(18)
                                        cornerRadius: ScreenUtil.w(9)
                                        url: modelData.logo || ""
                                    }
                                    StyledText { text: modelData.pair; weight: "medium"; pixelSize: ScreenUtil.sp(14); color: AppTheme.colors.textPrimary }
                                }
                                StyledText { text: modelData.type; pixelSize: ScreenUtil.sp(12); color: AppTheme.colors[modelData.typeColor] }
                            }
                            Rectangle {
                                anchors.right: parent.right
                                width: tag.implicitWidth + ScreenUtil.w(12)
                                height: tag.implicitHeight + ScreenUtil.w(6)
                                radius: 4
                                color: tabPage.settled ? AppTheme.colors.bgCommonSecondary : "#1A407FF9"
                                StyledText {
                                    id: tag
                                    anchors.centerIn: parent
                                    text: tabPage.settled ? Lt.text("status_done") : Lt.text("optoins_positions")
                                    weight: "medium"
                                    pixelSize: ScreenUtil.sp(12)
                                    color: tabPage.settled ? AppTheme.colors.textPrimary : "#FF407FF9"
                                }
                            }
                        }
                        OptionsOrderLine { pixelSize: ScreenUtil.sp(12); gap: ScreenUtil.w(8); title: Lt.text("futures_opening_time"); value: modelData.openTime }
                        OptionsOrderLine { pixelSize: ScreenUtil.sp(12); gap: ScreenUtil.w(8); title: Lt.text("options_opening_price"); value: modelData.price }
                        OptionsOrderLine { pixelSize: ScreenUtil.sp(12); gap: ScreenUtil.w(8); title: Lt.text("options_purchase_amount"); value: modelData.amount }
                        OptionsOrderLine { pixelSize: ScreenUtil.sp(12); gap: ScreenUtil.w(8); title: Lt.text("options_profit_margin"); value: modelData.margin }
                        OptionsOrderLine { pixelSize: ScreenUtil.sp(12); gap: ScreenUtil.w(8); visible: tabPage.settled; title: Lt.text("options_closing_price"); value: modelData.closePrice }
                        OptionsOrderLine { pixelSize: ScreenUtil.sp(12); gap: ScreenUtil.w(8); title: Lt.text("futures_closeout_time"); value: modelData.closeTime }
                        OptionsOrderLine { pixelSize: ScreenUtil.sp(12); gap: ScreenUtil.w(8); visible: tabPage.settled; title: Lt.text("options_profit"); value: modelData.profit; valueColor: AppTheme.colors[modelData.profitColor] }
                        OptionsOrderLine { pixelSize: ScreenUtil.sp(12); gap: ScreenUtil.w(8); title: Lt.text("fee"); value: modelData.fee }
                        Rectangle { width: parent.width; height: 0.5; color: AppTheme.colors.dividerPrimary }
                    }
                }
            }
            EmptyDataWidget {
                objectName: "optionsOrderEmpty_" + tabPage.index
                anchors.centerIn: parent
                visible: list.count === 0 && !tabPage.failed
                message: tabPage.settled ? undefined : Lt.text("options_empty_positions_tip")
            }
            ErrorDataWidget {
                id: failedView
                objectName: "optionsOrderError_" + tabPage.index
                anchors.centerIn: parent
                visible: list.count === 0 && tabPage.failed
            }
            CustomInkWell {
                objectName: "optionsOrderRetry_" + tabPage.index
                anchors.fill: failedView
                visible: failedView.visible
                onTap: page.ctl.refreshTab(tabPage.index)
            }
        }
    }
}
