import QtQuick
import App

// One AI-bot order in the pledge lists: product, term tag and principal, the expected rate, the
// paid earnings and the caller's extra rows. In select mode a round checkbox stands at the left
// and a tap on a selectable card ticks it; outside it a tap opens the order's detail.
Item {
    id: root
    property bool isSelectMode: false
    property bool isSelected: false
    property bool isSelectable: false
    property var orderSummary: null
    property string fallbackTitle: ""
    property var extraRows: []
    property bool dimUnselectable: false
    property bool greyDisabledFill: false
    property bool showPaidProfit: false
    /// The holdings page hides these figures with the rest of its amounts; the pledge pages never do.
    property bool hideAmounts: false
    /// The new ticked state, after a tap on a selectable card in select mode.
    signal selectedChanged(bool value)
    signal openDetail(string orderId, string productId)

    readonly property bool effectivelySelected: isSelectable && isSelected
    readonly property bool highlighted: isSelectMode && effectivelySelected
    readonly property bool dimmed: isSelectMode && !isSelectable && dimUnselectable
    readonly property color disabledFill: greyDisabledFill ? AppTheme.colors.bg2 : AppTheme.colors.textTertiary
    readonly property bool hasSummary: orderSummary !== null && orderSummary !== undefined

    function two(v) { return Number(v || 0).toFixed(2) }

    component InfoRow: Item {
        id: infoRow
        property string label
        property string value
        property color valueColor: AppTheme.colors.textPrimary
        width: parent ? parent.width : 0
        height: Math.max(infoLabel.implicitHeight, infoValue.implicitHeight)
        Text { id: infoLabel; textFormat: Text.PlainText; text: infoRow.label; color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.spFont(12); width: infoRow.width * 0.55; wrapMode: Text.Wrap }
        Text { id: infoValue; anchors.right: parent.right; textFormat: Text.PlainText; text: infoRow.value; color: infoRow.valueColor; font.pointSize: ScreenUtil.spFont(12); horizontalAlignment: Text.AlignRight }
    }

    width: parent ? parent.width : 343
    implicitHeight: card.height

    Rectangle {
        id: check
        objectName: "pledgeCheck"
        visible: root.isSelectMode
        anchors.verticalCenter: card.verticalCenter
        width: 18
        height: 18
        radius: 9
        color: !root.isSelectable ? root.disabledFill : root.effectivelySelected ? AppTheme.colors.brand : "transparent"
        border.width: 1
        border.color: !root.isSelectable ? root.disabledFill : root.effectivelySelected ? AppTheme.colors.brand : AppTheme.colors.textSecondary
        ThemedImage {
            objectName: "pledgeCheckTick"
            anchors.centerIn: parent
            visible: root.effectivelySelected
            width: 14
            height: 14
            source: "assets/image/svg/icon_checkmark.svg"
            tint: "white"
        }
    }

    Rectangle {
        id: card
        x: root.isSelectMode ? 28 : 0
        width: root.width - x
        height: body.implicitHeight + 24
        radius: 12
        border.width: 1
        border.color: root.highlighted ? AppTheme.colors.brand : AppTheme.colors.borderDefault
        color: root.dimmed ? AppTheme.colors.bg2
             : root.highlighted ? Qt.rgba(AppTheme.colors.brand.r, AppTheme.colors.brand.g, AppTheme.colors.brand.b, 0.1)
             : "transparent"

        Column {
            id: body
            x: 12
            y: 12
            width: parent.width - 24
            spacing: 8

            Item {
                width: parent.width
                height: 24
                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 6
                    NetImageWidget {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 20
                        height: 20
                        radius: 10
                        url: root.hasSummary && root.orderSummary.icon ? root.orderSummary.icon : ""
                    }
                    Text {
                        objectName: "pledgeOrderTitle"
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        text: String(root.hasSummary && root.orderSummary.productName ? root.orderSummary.productName : root.fallbackTitle).toUpperCase()
                        color: AppTheme.colors.textPrimary
                        font.pointSize: ScreenUtil.spFont(14)
                        font.weight: Font.DemiBold
                        elide: Text.ElideRight
                        width: Math.min(implicitWidth, body.width * 0.5)
                    }
                    Rectangle {
                        visible: root.hasSummary
                        anchors.verticalCenter: parent.verticalCenter
                        width: tag.implicitWidth + 8
                        height: 16
                        radius: 3
                        color: "transparent"
                        border.width: 1
                        border.color: AppTheme.colors.borderDefault
                        Text {
                            id: tag
                            anchors.centerIn: parent
                            textFormat: Text.PlainText
                            text: root.hasSummary ? (root.orderSummary.overPeriod || 0) + "/" + (root.orderSummary.hostingPeriod || 0) : ""
                            color: AppTheme.colors.textSecondary
                            font.pointSize: ScreenUtil.spFont(10)
                        }
                    }
                }
                Text {
                    objectName: "pledgeOrderQuantity"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: root.hideAmounts ? "******" : (root.hasSummary ? root.two(root.orderSummary.quantity) : "--") + " USDQ"
                    color: AppTheme.colors.textPrimary
                    font.pointSize: ScreenUtil.spFont(14)
                    font.weight: Font.DemiBold
                }
            }

            InfoRow {
                objectName: "pledgeOrderRate"
                label: Lt.text("ai_text_expected_annual_rate")
                value: root.hideAmounts ? "******" : root.hasSummary ? root.two(root.orderSummary.yearReturnRate) + "%" : "--"
            }
            InfoRow {
                visible: root.showPaidProfit
                label: Lt.text("ai_text_paid_profit")
                value: root.hideAmounts ? "******"
                     : root.hasSummary ? (Number(root.orderSummary.paidProfit || 0) > 0 ? "+" : "") + root.two(root.orderSummary.paidProfit) + " USDQ" : "-- USDQ"
                valueColor: "#00ADCB"
            }
            Repeater {
                model: root.extraRows
                delegate: InfoRow {
                    required property var modelData
                    label: modelData.label
                    value: modelData.value
                }
            }
        }
    }

    TapHandler {
        onTapped: {
            if (root.isSelectMode) {
                if (root.isSelectable)
                    root.selectedChanged(!root.effectivelySelected)
            } else if (root.hasSummary && root.orderSummary.orderId && root.orderSummary.productId) {
                root.openDetail(String(root.orderSummary.orderId), String(root.orderSummary.productId))
            }
        }
    }
}
