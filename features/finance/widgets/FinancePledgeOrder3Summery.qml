import QtQuick
import App

// The staking overview of the first stake form and the coupon order.
Column {
    id: root
    property var view: ({})
    objectName: "financeSummary1"
    width: parent ? parent.width : 0
    spacing: 10
    // One overview row: the label takes the free width, the value sits at the end.
    component SummaryRow: Item {
        property string label
        property string value
        property bool highlight: false
        property string valueName
        width: parent ? parent.width : 0
        height: Math.max(l.implicitHeight, v.implicitHeight)
        Text { id: l; width: parent.width - v.implicitWidth - 8; textFormat: Text.PlainText; text: parent.label; color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.spFont(12); elide: Text.ElideRight }
        Text { id: v; objectName: parent.valueName; anchors.right: parent.right; textFormat: Text.PlainText; text: parent.value; color: parent.highlight ? "#00ADCB" : AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(12); font.weight: Font.Medium }
    }
    readonly property var labels: root.view.labels || []
    Text { textFormat: Text.PlainText; text: root.labels[0] || ""; color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(14); font.weight: Font.Medium }
    SummaryRow { label: root.labels[1] || ""; value: root.view.ratio || "" }
    SummaryRow { label: root.labels[2] || ""; value: root.view.qty || "--" }
    SummaryRow { label: root.labels[3] || ""; value: root.view.value || "--" }
    Rectangle { width: root.width; height: 1; color: AppTheme.colors.dividerPrimary }
    SummaryRow { label: root.labels[4] || ""; value: root.view.daily || ""; highlight: true }
    SummaryRow { label: root.labels[5] || ""; value: root.view.total || ""; highlight: true }
}
