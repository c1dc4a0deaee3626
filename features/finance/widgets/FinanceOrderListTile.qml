import QtQuick
import QtQuick.Shapes
import App

// One earn order in the lists: status badge, staked value, the rows of its status and, for an
// order pending redemption, "Reinvest".
Item {
    id: root
    property var order: ({})
    signal tapped()
    signal reorder()
    signal tip(string title, string text)
    objectName: "financeOrderTile_" + (root.order.id || "")
    implicitHeight: card.height + 12

    Rectangle {
        id: card
        x: 16
        y: 6
        width: root.width - 32
        height: column.implicitHeight + 32
        radius: 4
        color: "transparent"
        border.width: 0.5
        border.color: Qt.rgba(AppTheme.colors.blackWhite.r, AppTheme.colors.blackWhite.g, AppTheme.colors.blackWhite.b, 0.08)
        TapHandler { onTapped: root.tapped() }

        // The status badge: corners 14 at the left (as round as its height allows), 4 top right,
        // square bottom right, over a 10 x 10 corner piece of the same tint.
        Item {
            id: badgeBox
            objectName: "financeOrderBadge"
            readonly property color tint: Qt.rgba(root.order.statusColor ? root.order.statusColor.r : 0, root.order.statusColor ? root.order.statusColor.g : 0, root.order.statusColor ? root.order.statusColor.b : 0, 0.08)
            readonly property real leftRadius: Math.min(14, height / 2)
            anchors.right: parent.right
            anchors.top: parent.top
            width: badge.implicitWidth + 20
            height: 24
            Rectangle { objectName: "financeOrderBadgeCorner"; anchors.right: parent.right; anchors.top: parent.top; width: 10; height: 10; color: badgeBox.tint }
            Shape {
                anchors.fill: parent
                ShapePath {
                    strokeWidth: -1
                    fillColor: badgeBox.tint
                    startX: badgeBox.leftRadius
                    startY: 0
                    PathLine { x: badgeBox.width - 4; y: 0 }
                    PathArc { x: badgeBox.width; y: 4; radiusX: 4; radiusY: 4 }
                    PathLine { x: badgeBox.width; y: badgeBox.height }
                    PathLine { x: badgeBox.leftRadius; y: badgeBox.height }
                    PathArc { x: 0; y: badgeBox.height - badgeBox.leftRadius; radiusX: badgeBox.leftRadius; radiusY: badgeBox.leftRadius }
                    PathLine { x: 0; y: badgeBox.leftRadius }
                    PathArc { x: badgeBox.leftRadius; y: 0; radiusX: badgeBox.leftRadius; radiusY: badgeBox.leftRadius }
                }
            }
            Text { id: badge; anchors.centerIn: parent; textFormat: Text.PlainText; text: root.order.statusTitle || ""; color: root.order.statusColor || AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(12); font.weight: Font.Medium }
        }

        Column {
            id: column
            x: 12
            y: 16
            width: parent.width - 24
            // Gaps are spacers: the rows stand 30 apart, with none between them.
            spacing: 0
            Item {
                width: valueLabel.width
                height: valueLabel.height
                Row {
                    id: valueLabel
                    objectName: "financeOrderValueLabel"
                    spacing: 6
                    // The bonus frame: an outer gradient line around the inner gradient.
                    Rectangle {
                        objectName: "financeOrderBonusBadge"
                        visible: root.order.bonus === true
                        anchors.verticalCenter: parent.verticalCenter
                        width: bonusRow.implicitWidth + 10
                        height: 18
                        radius: 4
                        gradient: Gradient {
                            orientation: Gradient.Horizontal
                            GradientStop { position: 0; color: "#FC6039" }
                            GradientStop { position: 1; color: "#FF8C1C" }
                        }
                        Rectangle {
                            anchors.fill: parent
                            anchors.margins: 1
                            radius: 3
                            gradient: Gradient {
                                orientation: Gradient.Horizontal
                                GradientStop { position: 0; color: "#FF7A2F" }
                                GradientStop { position: 1; color: "#FF9D0A" }
                            }
                        }
                        Row {
                            id: bonusRow
                            anchors.centerIn: parent
                            spacing: 2
                            ThemedImage { objectName: "financeOrderBonusLogo"; anchors.verticalCenter: parent.verticalCenter; width: 14; height: 12; source: "assets/images/finance/finance_bonus_logo.svg" }
                            Text { textFormat: Text.PlainText; anchors.verticalCenter: parent.verticalCenter; text: root.order.bonusTitle || ""; color: "white"; font.pointSize: ScreenUtil.spFont(10) }
                        }
                    }
                    Text { textFormat: Text.PlainText; anchors.verticalCenter: parent.verticalCenter; text: Lt.text("finance_pledge_value"); color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.spFont(12) }
                    ThemedImage {
                        objectName: "financeOrderBonusInfo"
                        visible: root.order.bonus === true
                        anchors.verticalCenter: parent.verticalCenter
                        width: 12
                        height: 12
                        source: "assets/images/finance/ic_finance_pledge_info.svg"
                        tint: AppTheme.colors.textSecondary
                    }
                }
                // A bonus order's row keeps its taps: a tap on it does not open the detail.
                TapHandler { objectName: "financeOrderBonusTaps"; enabled: root.order.bonus === true; gesturePolicy: TapHandler.ReleaseWithinBounds }
            }
            Item { width: 1; height: 4 }
            Row {
                spacing: 4
                Text { objectName: "financeOrderValue"; textFormat: Text.PlainText; text: root.order.value || "0.00"; color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(24); font.weight: Font.DemiBold }
                Text { anchors.baseline: parent.children[0].baseline; text: "USDT"; color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(16); font.weight: Font.DemiBold }
            }
            Rectangle {
                objectName: "financeOrderValueLine"
                visible: (root.order.rows || []).length > 0
                width: parent.width
                height: 0.5
                color: Qt.rgba(AppTheme.colors.blackWhite.r, AppTheme.colors.blackWhite.g, AppTheme.colors.blackWhite.b, 0.08)
            }
            Item { visible: (root.order.rows || []).length > 0; width: 1; height: 6 }
            Repeater {
                model: root.order.rows || []
                Item {
                    objectName: "financeOrderRow" + index
                    required property var modelData
                    required property int index
                    width: column.width
                    height: 30
                    Text {
                        id: title
                        visible: parent.modelData.tipValue === undefined
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        text: parent.modelData.title || ""
                        color: AppTheme.colors.textSecondary
                        font.pointSize: ScreenUtil.spFont(12)
                    }
                    TextWithTipsWidget {
                        id: tipTitle
                        objectName: "financeOrderTipTitle"
                        visible: parent.modelData.tipValue !== undefined
                        anchors.verticalCenter: parent.verticalCenter
                        text: parent.modelData.title || ""
                        tipsType: 1
                        tapAction: () => root.tip(tipTitle.parent.modelData.title, tipTitle.parent.modelData.tipValue)
                    }
                    Row {
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.min(implicitWidth, parent.width - (title.visible ? title.implicitWidth : tipTitle.implicitWidth) - 8)
                        Text { textFormat: Text.PlainText; text: parent.parent.modelData.value || ""; color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(12); font.weight: Font.Medium; elide: Text.ElideLeft }
                        Text { visible: parent.parent.modelData.subValue !== undefined; textFormat: Text.PlainText; text: parent.parent.modelData.subValue || ""; color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.spFont(12); font.weight: Font.Medium }
                    }
                }
            }
            Item {
                visible: root.order.reorder === true
                width: parent.width
                height: 28
                Rectangle {
                    objectName: "financeOrderReorder"
                    anchors.right: parent.right
                    width: reorderText.implicitWidth + 32
                    height: 28
                    radius: 6
                    color: "black"
                    Text { id: reorderText; anchors.centerIn: parent; textFormat: Text.PlainText; text: root.order.reorderTitle || ""; color: "white"; font.pointSize: ScreenUtil.spFont(14); font.weight: Font.Medium }
                    TapHandler { gesturePolicy: TapHandler.ReleaseWithinBounds; onTapped: root.reorder() }
                }
            }
        }
    }
}
