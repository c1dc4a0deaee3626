import QtQuick
import App
import App.features.trade

// One leverage tier: "LV" and its number, then its position range, highest leverage and
// maintenance margin rate; each metric's title opens its tip. The lists around it draw the lines
// between tiers.
Item {
    id: root
    objectName: "riskLimitListItemWidget"
    property int position: 0
    property string positionUnit: "USDT"
    property string tier
    property string leverage
    property string range
    property string rate
    property QtObject listState
    readonly property textStyle valueStyle: FuturesTextStyles.valueTextStyle(AppTheme.colors)
    implicitHeight: column.implicitHeight

    component MetricRow: Item {
        id: metric
        property string title
        property string value
        property string tip
        property string valueName
        width: column.width
        implicitHeight: Math.max(titleText.implicitHeight, valueText.implicitHeight)
        Text {
            id: titleText
            objectName: metric.valueName + "Title"
            width: Math.max(0, metric.width - valueText.width - 16)
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: metric.title
            font.pointSize: ScreenUtil.spFont(14)
            font.weight: Font.Normal
            color: AppTheme.colors.textSecondary
            TapHandler { onTapped: if (root.listState) root.listState.showTip(metric.tip) }
        }
        Text {
            id: valueText
            objectName: metric.valueName
            anchors.right: parent.right
            width: Math.min(implicitWidth, metric.width * 0.6)
            horizontalAlignment: Text.AlignRight
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: metric.value
            font.family: root.valueStyle.fontFamily
            font.pointSize: ScreenUtil.spFont(root.valueStyle.fontSize)
            font.weight: root.valueStyle.fontWeight
            color: root.valueStyle.color
        }
    }

    Column {
        id: column
        x: 16
        width: root.width - 32
        topPadding: 12
        bottomPadding: 12
        Text {
            objectName: "riskLimitTier_" + root.position
            bottomPadding: 8
            textFormat: Text.PlainText
            text: "LV" + root.tier
            font.pointSize: ScreenUtil.spFont(16)
            font.weight: Font.Medium
            color: AppTheme.colors.textPrimary
        }
        Column {
            spacing: 12
            MetricRow {
                title: Lt.format("flutter_futures_have_position_value", [root.positionUnit])
                value: root.range
                tip: Lt.text("futures_infors_position_tip")
                valueName: "riskLimitRange_" + root.position
            }
            MetricRow {
                title: Lt.text("futures_infors_max_leverage")
                value: root.leverage
                tip: Lt.text("futures_infors_max_leverage_tip")
                valueName: "riskLimitLeverage_" + root.position
            }
            MetricRow {
                title: Lt.text("futures_infors_maint_margin")
                value: root.rate
                tip: Lt.text("futures_infors_maint_margin_tip")
                valueName: "riskLimitRate_" + root.position
            }
        }
    }
}
