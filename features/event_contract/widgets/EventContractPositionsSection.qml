import QtQuick
import App

// The user's positions: "Predicting" cards with a live settlement countdown and index price, and
// "Completed" cells page by page; the history icon opens the transaction history.
Column {
    id: root

    property QtObject ctl
    readonly property int tabIndex: root.ctl ? root.ctl.positionTabIndex : 0
    readonly property int openCount: root.ctl ? root.ctl.openPositions.count : 0
    readonly property int closedCount: closedList.count
    readonly property real tabBarExtent: ScreenUtil.h(50)
    // How far the page has scrolled past the section's top: the tab bar stays pinned there until
    // the section's end pushes it up.
    property real pinnedOffset: 0

    objectName: "ecPositionsSection"

    // Tab bar: the strip, its fixed-width underline and the history icon.
    Rectangle {
        objectName: "ecPositionsTabBar"
        width: parent.width
        height: root.tabBarExtent
        color: AppTheme.colors.bgCommonPrimary
        z: 1
        transform: Translate { y: Math.max(0, Math.min(root.pinnedOffset, root.height - root.tabBarExtent)) }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 0.5
            color: AppTheme.colors.dividerColor
        }
        Row {
            x: ScreenUtil.w(16)
            height: parent.height
            spacing: ScreenUtil.w(24)
            Repeater {
                model: [Lt.message("event_contract_positions_tab_predicting", [root.openCount]),
                        Lt.text("event_contract_positions_tab_completed")]
                delegate: Item {
                    id: tab
                    required property string modelData
                    required property int index
                    readonly property bool chosen: root.tabIndex === index
                    width: label.implicitWidth
                    height: root.tabBarExtent
                    Text {
                        id: label
                        objectName: "ecPositionsTab" + tab.index
                        anchors.centerIn: parent
                        textFormat: Text.PlainText
                        text: tab.modelData
                        color: tab.chosen ? AppTheme.colors.textPrimary : AppTheme.colors.textTertiary
                        font.pointSize: ScreenUtil.spFont(14)
                        font.weight: tab.chosen ? Font.DemiBold : Font.Medium
                        lineHeightMode: Text.FixedHeight
                        lineHeight: 1.2 * ScreenUtil.fontPixels(font)
                    }
                    // A fixed-width underline centred under the label, on the box's bottom edge.
                    Rectangle {
                        objectName: "ecPositionsTabUnderline" + tab.index
                        visible: tab.chosen && tab.width > 0
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.bottom: parent.bottom
                        width: ScreenUtil.w(24)
                        height: ScreenUtil.h(2)
                        color: "#00BCD4"
                    }
                    TapHandler {
                        onTapped: {
                            const i = tab.index
                            if (root.ctl)
                                root.ctl.onPositionTabChanged(i)
                        }
                    }
                }
            }
        }
        ThemedImage {
            objectName: "ecPositionsHistoryIcon"
            anchors.right: parent.right
            anchors.rightMargin: ScreenUtil.w(16)
            anchors.verticalCenter: parent.verticalCenter
            width: ScreenUtil.w(20)
            height: ScreenUtil.w(20)
            source: "assets/images/common/icon_description.svg"
            tint: AppTheme.colors.textPrimary
            TapHandler {
                margin: 8
                onTapped: if (root.ctl) root.ctl.onPositionHistoryIconTap()
            }
        }
    }
    Item { width: 1; height: ScreenUtil.h(4) }

    component Metric: Column {
        property string label
        property string value
        property bool highlighted: false
        property int align: Text.AlignLeft
        property string valueName
        spacing: ScreenUtil.h(4)
        Text {
            width: parent.width
            horizontalAlignment: parent.align
            textFormat: Text.PlainText
            text: parent.label
            elide: Text.ElideRight
            color: AppTheme.colors.textSecondary
            font.pointSize: ScreenUtil.spFont(12)
        }
        Text {
            objectName: parent.valueName
            width: parent.width
            horizontalAlignment: parent.align
            textFormat: Text.PlainText
            text: parent.value
            elide: Text.ElideRight
            color: parent.highlighted ? AppTheme.colors.brand : AppTheme.colors.textPrimary
            font.pointSize: ScreenUtil.spFont(12)
            font.weight: Font.Medium
        }
    }

    ListView {
        id: openList
        objectName: "ecPositions"
        width: parent.width
        visible: root.tabIndex === 0
        height: visible ? contentHeight : 0
        interactive: false
        model: root.ctl ? root.ctl.openPositions : null
        delegate: Item {
            id: card
            required property int index
            required property string orderId
            required property string symbol
            required property bool isHigher
            required property string countdownText
            required property string openQuantityText
            required property string strikeText
            required property string payoutText
            required property string openSettlePriceText
            required property string openStartTimeText
            required property string openSettleTimeText
            required property string couponText
            objectName: "ecOpenCard" + index
            width: openList.width
            height: cardColumn.height + ScreenUtil.h(24)
            Rectangle {
                visible: card.index > 0
                width: parent.width
                height: 0.5
                color: AppTheme.colors.borderDefault
            }
            Column {
                id: cardColumn
                x: ScreenUtil.w(16)
                y: ScreenUtil.h(12)
                width: parent.width - ScreenUtil.w(32)
                spacing: ScreenUtil.h(10)
                Item {
                    width: parent.width
                    height: Math.max(dirIcon.height, pair.implicitHeight, countdown.implicitHeight)
                    EventContractDirectionIcon {
                        id: dirIcon
                        bullish: card.isHigher
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    Text {
                        id: pair
                        anchors.left: dirIcon.right
                        anchors.leftMargin: ScreenUtil.w(6)
                        anchors.right: countdown.left
                        anchors.rightMargin: ScreenUtil.w(8)
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        text: card.symbol.length ? card.symbol : (root.ctl ? root.ctl.displaySymbol : "")
                        elide: Text.ElideRight
                        color: AppTheme.colors.textPrimary
                        font.pointSize: ScreenUtil.spFont(14)
                        font.weight: Font.DemiBold
                    }
                    Text {
                        id: countdown
                        objectName: "ecCardRight" + card.index
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.min(implicitWidth, parent.width * 0.55)
                        horizontalAlignment: Text.AlignRight
                        maximumLineCount: 2
                        wrapMode: Text.WordWrap
                        textFormat: Text.PlainText
                        text: card.countdownText
                        color: AppTheme.colors.brand
                        font.pointSize: ScreenUtil.spFont(12)
                        font.weight: Font.Medium
                    }
                }
                // The detail grid: two rows of three figures.
                Row {
                    width: parent.width
                    Metric { width: parent.width / 3; label: Lt.text("event_contract_quantity_usdt"); value: card.openQuantityText }
                    Metric {
                        width: parent.width / 3; valueName: "ecCardStrike" + card.index
                        label: Lt.text("event_contract_open_price_label"); value: card.strikeText
                    }
                    Metric {
                        width: parent.width / 3; align: Text.AlignRight
                        label: Lt.text("event_contract_start_time_label"); value: card.openStartTimeText
                    }
                }
                Row {
                    width: parent.width
                    Metric {
                        width: parent.width / 3; highlighted: true
                        label: Lt.text("event_contract_pay_rate_label"); value: card.payoutText
                    }
                    Metric {
                        width: parent.width / 3; valueName: "ecCardPrice" + card.index
                        label: Lt.text("event_contract_settlement_price_label"); value: card.openSettlePriceText
                    }
                    Metric {
                        width: parent.width / 3; align: Text.AlignRight
                        label: Lt.text("event_contract_settlement_time_label"); value: card.openSettleTimeText
                    }
                }
                EventContractPositionWelfareCouponRow {
                    width: parent.width
                    couponText: card.couponText
                }
            }
        }
    }

    ListView {
        id: closedList
        objectName: "ecClosedPositions"
        width: parent.width
        visible: root.tabIndex === 1
        height: visible ? contentHeight : 0
        interactive: false
        model: root.ctl ? root.ctl.closedPositions : null
        delegate: EventContractClosedPositionCell {
            objectName: "ecClosedRow" + index
            width: closedList.width
        }
    }
    Text {
        objectName: "ecNoMoreData"
        visible: root.tabIndex === 1 && root.closedCount > 0 && root.ctl !== null && !root.ctl.closedHasMore
        width: parent.width
        height: visible ? ScreenUtil.h(40) : 0
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: Lt.text("event_contract_no_more_data")
        color: AppTheme.colors.textSecondary
        font.pointSize: ScreenUtil.spFont(12)
    }
    // Either tab without items.
    Item {
        objectName: "ecPositionsEmpty"
        visible: (root.tabIndex === 0 && root.openCount === 0) || (root.tabIndex === 1 && root.closedCount === 0)
        width: parent.width
        height: visible ? empty.implicitHeight + ScreenUtil.h(64) : 0
        // The section's own empty state: a grey picture over a medium "No records", centred.
        Column {
            id: empty
            anchors.centerIn: parent
            width: parent.width
            spacing: ScreenUtil.h(8)
            ThemedImage {
                objectName: "ecPositionsEmptyImage"
                anchors.horizontalCenter: parent.horizontalCenter
                width: ScreenUtil.w(64)
                height: width
                source: "assets/image/svg/event_contract_no_records.svg"
                tint: AppTheme.colors.textSecondary
            }
            Text { textFormat: Text.PlainText
                objectName: "ecPositionsEmptyText"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: Lt.text("event_contract_no_records")
                color: AppTheme.colors.textSecondary
                font.family: AppTheme.fontFamily
                font.pointSize: ScreenUtil.spFont(14)
                font.weight: Font.Medium
            }
        }
    }
}
