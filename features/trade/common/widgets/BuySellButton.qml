import QtQuick
import App
import App.features.trade

// The two-sided buy/sell selector. A tap on either half flips the side and reports it; the shown
// side follows `positiveSelected` from the owner.
//   BuySellButton { positiveLabel: "Buy"; negativeLabel: "Sell"; positiveSelected: form.buy
//                   onChanged: (buy) => form.buy = buy }
Rectangle {
    id: root

    property string positiveLabel
    property string negativeLabel
    property bool positiveSelected: true
    property string positivePath: TradeKit.positivePath
    property string negativePath: TradeKit.negativePath

    signal changed(bool positive)

    objectName: "buySellButton"
    implicitWidth: ScreenUtil.w(343)
    implicitHeight: ScreenUtil.w(40)
    radius: 4
    color: AppTheme.colors.inputBg
    clip: true

    component Half: CustomInkWell {
        id: half
        property bool selected
        property string label
        property string background
        width: root.width / 2
        height: root.height
        onTap: root.changed(!root.positiveSelected)
        SafeSvgAsset {
            anchors.fill: parent
            visible: half.selected
            fit: "fill"
            path: half.background
        }
        Text {
            anchors.centerIn: parent
            textFormat: Text.PlainText
            text: half.label
            color: half.selected ? AppTheme.colors.whiteBlack : AppTheme.colors.textPrimary
            font.family: AppTheme.fontFamily
            font.weight: half.selected ? Font.Medium : Font.Normal
            font.pointSize: ScreenUtil.spFont(14)
        }
    }

    Row {
        anchors.fill: parent
        Half {
            objectName: "buySellButtonPositive"
            selected: root.positiveSelected
            label: root.positiveLabel
            background: root.positivePath
        }
        Half {
            objectName: "buySellButtonNegative"
            selected: !root.positiveSelected
            label: root.negativeLabel
            background: root.negativePath
        }
    }
}
