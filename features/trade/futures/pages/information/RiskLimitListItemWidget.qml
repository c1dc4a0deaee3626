import QtQuick
import App
import App.features.trade

// One leverage tier: "LV" and its number, then its position range, highest leverage and
// maintenance margin rate; each metric's title opens its tip.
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
    implicitHeight: column.implicitHeight + 1

    Column {
        id: column
        x: 16
        width: root.width - 32
        topPadding: 12
        bottomPadding: 12
        spacing: 12
        Text {
            objectName: "riskLimitTier_" + root.position
            textFormat: Text.PlainText
            text: "LV" + root.tier
            font.pointSize: ScreenUtil.spFont(16)
            font.weight: Font.Medium
            color: AppTheme.colors.textPrimary
        }
        Repeater {
            model: [[Lt.format("flutter_futures_have_position_value", [root.positionUnit]), root.range,
                     Lt.text("futures_infors_position_tip"), "riskLimitRange_"],
                    [Lt.text("futures_infors_max_leverage"), root.leverage, Lt.text("futures_infors_max_leverage_tip"),
                     "riskLimitLeverage_"],
                    [Lt.text("futures_infors_maint_margin"), root.rate, Lt.text("futures_infors_maint_margin_tip"),
                     "riskLimitRate_"]]
            delegate: FuturesInforsTitleValue {
                required property var modelData
                width: column.width
                title: modelData[0]
                value: modelData[1]
                tip: modelData[2]
                valueName: modelData[3] + root.position
                onTipTapped: if (root.listState) root.listState.showTip(tip)
            }
        }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: AppTheme.colors.dividerColor
    }
}
