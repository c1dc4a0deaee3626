import QtQuick
import App
import App.features.ai

// "Current Allocation" of the Personal or Team tab: the total in custody and the order count, the
// ring with each product's share beside it, then the amount per product.
Rectangle {
    id: root

    property var ctrl: null
    property int tab: 1
    readonly property var figures: ctrl ? (ctrl.revision, ctrl.allocation(tab)) : ({})

    objectName: "aiIncomeAllocation" + tab
    width: parent ? parent.width : 0
    height: column.height + ScreenUtil.w(24)
    radius: ScreenUtil.w(8)
    color: "transparent"
    border.width: 1
    border.color: AppTheme.colors.borderDefault

    component ProductRow: Item {
        id: productRow
        property var row: ({})
        property string value
        width: parent.width
        height: ScreenUtil.w(20)
        Rectangle { anchors.verticalCenter: parent.verticalCenter; width: ScreenUtil.w(6); height: width; radius: width / 2; color: productRow.row.color || "transparent" }
        AiLabelText { x: ScreenUtil.w(12); anchors.verticalCenter: parent.verticalCenter; text: productRow.row.label || ""; size: 12; look: "secondary"; wrapMode: Text.NoWrap }
        AiLabelText { anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; text: productRow.value; size: 12; wrapMode: Text.NoWrap }
    }

    Column {
        id: column
        x: ScreenUtil.w(12)
        y: ScreenUtil.w(12)
        width: root.width - ScreenUtil.w(24)
        spacing: ScreenUtil.w(10)
        Row {
            spacing: ScreenUtil.w(4)
            AiLabelText { text: Lt.text("vevoz_revenue_analysis_current_trust_distribution"); size: 15; bold: true; wrapMode: Text.NoWrap }
            ThemedImage { anchors.verticalCenter: parent.verticalCenter; width: ScreenUtil.w(14); height: width; source: "assets/image/svg/icon_ai_chart_info.svg"; tint: AppTheme.colors.textSecondary }
            TapHandler {
                onTapped: root.ctrl.showInfo(Lt.text("vevoz_revenue_analysis_current_trust_distribution"),
                                             Lt.text(root.tab === 2 ? "vevoz_revenue_analysis_current_trust_distribution_team_desc"
                                                                    : "vevoz_revenue_analysis_current_trust_distribution_personal_desc"))
            }
        }
        Item {
            width: parent.width
            height: totalText.height
            AiLabelText { id: totalText; objectName: "aiIncomeAllocationTotal" + root.tab; text: (root.figures.total || "0.00") + "USDT"; size: 16; bold: true; wrapMode: Text.NoWrap }
            AiLabelText { anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; text: Lt.message("ai_text_trust_count", [String(root.figures.count || 0)]); size: 12; look: "secondary"; wrapMode: Text.NoWrap }
        }
        Row {
            width: parent.width
            Item {
                width: parent.width / 2
                height: Math.max(ScreenUtil.w(120), legend.height)
                RingChart {
                    id: ring
                    objectName: "aiIncomeRing" + root.tab
                    // New figures move each section from its old share to its new one over 150 ms.
                    readonly property var target: (root.figures.slices || []).map(s => Number(s.value) || 0)
                    property var from: []
                    property real progress: 1
                    anchors.centerIn: parent
                    // A hole of 50 and sections 20 deep: the ring reaches 10 past the 120 box on each side.
                    width: 2 * (holeRadius + thickness); height: width
                    holeRadius: ScreenUtil.w(50)
                    thickness: ScreenUtil.w(20)
                    gap: 1
                    startAngle: 30
                    colors: (root.figures.slices || []).map(s => s.name === "Null" ? AppTheme.colors.textTertiary : s.color)
                    function shown() {
                        return ring.target.map((v, i) => (ring.from[i] || 0) + (v - (ring.from[i] || 0)) * ring.progress)
                    }
                    onProgressChanged: ring.values = ring.shown()
                    onTargetChanged: {
                        const now = ring.values.map(v => Number(v))
                        if (now.length === ring.target.length && now.every((v, i) => v === ring.target[i]))
                            return
                        if (now.length === 0) {
                            ring.values = ring.target // the first figures are drawn as they are
                            return
                        }
                        ring.from = now
                        change.restart()
                    }
                    Component.onCompleted: ring.values = ring.target
                    NumberAnimation {
                        id: change
                        objectName: "aiIncomeRingChange" + root.tab
                        target: ring
                        property: "progress"
                        from: 0
                        to: 1
                        duration: 150
                        easing.type: Easing.Linear
                    }
                }
            }
            Column {
                id: legend
                width: parent.width / 2
                anchors.verticalCenter: parent.verticalCenter
                Repeater {
                    model: root.figures.rows || []
                    ProductRow { required property var modelData; width: legend.width; row: modelData; value: modelData.share }
                }
            }
        }
        Rectangle { width: parent.width; height: 1; color: AppTheme.colors.borderDefault }
        Item {
            width: parent.width
            height: ScreenUtil.w(18)
            AiLabelText { text: Lt.text("team_daily_product"); size: 12; look: "secondary"; wrapMode: Text.NoWrap }
            AiLabelText { anchors.right: parent.right; text: Lt.text("team_daily_quantity") + "(USDT)"; size: 12; look: "secondary"; wrapMode: Text.NoWrap }
        }
        Repeater {
            model: root.figures.rows || []
            ProductRow { required property var modelData; width: column.width; row: modelData; value: modelData.amount }
        }
    }
}
