import QtQuick
import App
import App.features.trade

// The K-line page's futures information tab: "Token Info", "Trading Rules" and "Risk Limit" pills
// over the chosen body; a body is made afresh each time its pill is chosen. Token Info is the coin
// introduction of the contract's base coin.
Rectangle {
    id: root
    objectName: "futuresKLineInformationPage"
    color: AppTheme.colors.bgCommonPrimary
    property string symbol: ""
    property int marketType: 2
    property int selected: 1
    // The contract's base coin as the futures state knows it; none, and Token Info stays empty.
    readonly property string coinName: info.coinName
    FuturesKLineInformationPageState { id: info; marketType: root.marketType; symbol: root.symbol }

    Row {
        id: pills
        x: 16
        y: 10
        spacing: 16
        Repeater {
            model: [Lt.text("k_line_coin_info_title"), Lt.text("futures_trading_rules"), Lt.text("futures_risk_limits")]
            delegate: Rectangle {
                required property int index
                required property string modelData
                readonly property bool chosen: root.selected === index + 1
                objectName: "infoPill_" + (index + 1)
                height: 24
                width: Math.min(label.implicitWidth + 16, 88)
                radius: 12
                color: chosen ? AppTheme.colors.bgCommonSecondary : "transparent"
                Text {
                    id: label
                    anchors.centerIn: parent
                    width: Math.min(implicitWidth, 72)
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                    text: modelData
                    font.pointSize: ScreenUtil.spFont(12)
                    color: parent.chosen ? AppTheme.colors.textPrimary : AppTheme.colors.textSecondary
                }
                TapHandler { onTapped: root.selected = index + 1 }
            }
        }
    }
    Rectangle {
        id: divider
        anchors.top: pills.bottom
        anchors.topMargin: 10
        width: parent.width
        height: 1
        color: AppTheme.colors.dividerColor
    }
    Loader {
        objectName: "infoPillBody"
        anchors.top: divider.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        sourceComponent: root.selected === 1 ? (root.coinName.length > 0 ? tokenInfo : null)
                       : root.selected === 2 ? tradingRules : root.selected === 3 ? riskLimits : null
    }
    Component {
        id: tokenInfo
        CoinIntroductionPage {
            coin: root.coinName.toLowerCase()
            isEtf: false
        }
    }
    Component { id: tradingRules; FuturesInformationTabPageTradingRules { symbol: root.symbol; marketType: root.marketType } }
    Component { id: riskLimits; FuturesInformationTabPageRiskLimits { symbol: root.symbol; marketType: root.marketType } }
}
