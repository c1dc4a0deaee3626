import QtQuick
import App
import App.features.ai

// The order list of a hub tab: the product and date filters over the order cards, pulled to reload.
BasePage {
    id: root
    property bool current: true
    readonly property var ctrl: root.safeController
    readonly property real margin: ScreenUtil.w(16)
    bodyOnly: true

    Row {
        id: filters
        x: root.margin
        height: ScreenUtil.w(40)
        spacing: 20
        AiFilterButton {
            objectName: root.objectName + "_product"
            anchors.verticalCenter: parent.verticalCenter
            label: root.ctrl ? root.ctrl.productName : ""
            onTapped: root.ctrl.openProductSheet()
        }
        AiFilterButton {
            objectName: root.objectName + "_date"
            anchors.verticalCenter: parent.verticalCenter
            label: Lt.text("ai_text_date")
            onTapped: root.ctrl.openDateSheet()
        }
    }

    EmptyDataWidget {
        objectName: root.objectName + "_empty"
        anchors.top: filters.bottom
        visible: root.ctrl ? root.ctrl.count === 0 : true
        topSpace: ScreenUtil.w(80)
    }

    PullToRefresh {
        anchors.top: filters.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        visible: root.ctrl ? root.ctrl.count > 0 : false
        controller: root.ctrl ? root.ctrl.refreshController : null
        onRefresh: root.ctrl.reload()
        ListView {
            id: list
            objectName: root.objectName + "_rows"
            anchors.fill: parent
            clip: true
            spacing: ScreenUtil.w(12)
            model: root.ctrl ? root.ctrl.rows : []
            delegate: Rectangle {
                id: card
                required property var modelData
                required property int index
                objectName: root.objectName + "_card" + index
                x: root.margin
                width: list.width - 2 * root.margin
                height: rows.implicitHeight + ScreenUtil.w(24)
                radius: 8
                border.width: 1
                border.color: AppTheme.colors.borderDefault
                color: "transparent"
                // On the card's top-left corner: rounded there and at the bottom right, square elsewhere.
                Rectangle {
                    objectName: root.objectName + "_badge" + card.index
                    visible: card.modelData.badge !== ""
                    width: badge.implicitWidth + ScreenUtil.w(12)
                    height: badge.implicitHeight + ScreenUtil.w(4)
                    radius: card.radius
                    color: AppTheme.colors.paletteTeal
                    Rectangle { objectName: "squareTopRight"; anchors.right: parent.right; width: parent.radius; height: parent.radius; color: parent.color }
                    Rectangle { objectName: "squareBottomLeft"; anchors.bottom: parent.bottom; width: parent.radius; height: parent.radius; color: parent.color }
                    Text { id: badge; anchors.centerIn: parent; textFormat: Text.PlainText; text: card.modelData.badge; color: AppTheme.colors.textOnBtn; font.pointSize: ScreenUtil.spFont(10) }
                }
                Column {
                    id: rows
                    x: ScreenUtil.w(12)
                    y: ScreenUtil.w(14)
                    width: parent.width - ScreenUtil.w(24)
                    spacing: ScreenUtil.w(8)
                    Item {
                        width: parent.width
                        height: name.implicitHeight
                        AiLabelText { id: name; text: card.modelData.productName; size: 15; bold: true }
                        AiLabelText { anchors.right: parent.right; text: card.modelData.status; look: root.current ? "accent" : "primary"; size: 13 }
                    }
                    AiInfoRow { label: card.modelData.amountLabel; value: card.modelData.amount }
                    AiInfoRow {
                        label: Lt.text("ai_text_hosting_period")
                        // How the hosted days and the maturity are counted, behind the dashed label.
                        explain: card.modelData.fixed ? Lt.text("ai_text_date_1") : Lt.text("ai_text_days_1_2_3")
                        value: card.modelData.period
                        value2: card.modelData.periodDate
                    }
                    AiInfoRow { label: card.modelData.rateLabel; value: card.modelData.annualRate; value2: card.modelData.rateLine }
                    AiInfoRow {
                        label: Lt.text("ai_text_expected_profit")
                        value: card.modelData.profit + card.modelData.profitUnit
                        valueLook: "accent"
                        value2: card.modelData.fiat
                    }
                    AiInfoRow { label: Lt.text("ai_text_order_time"); value: card.modelData.orderTime }
                    // Ended cards close with 20 of space over a full-width line; the column's spacing is part of the 20.
                    Item {
                        objectName: "aiInvestmentCardEnd"
                        visible: !root.current
                        width: parent.width
                        height: 20 - rows.spacing + 1
                        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: AppTheme.colors.borderDefault }
                    }
                }
                TapHandler { onTapped: root.ctrl.openOrder(card.index) }
            }
        }
    }
}
