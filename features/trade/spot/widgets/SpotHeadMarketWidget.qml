import QtQuick
import QtQuick.Layouts
import App
import App.features.trade
import App.features.user_guide

// The bar at the top of the trade page: pair and 24-hour change, the leveraged-token tag, the
// chart switch, the K-line link and the "more" button.
Rectangle {
    id: root
    objectName: "spotHeadMarketWidget"
    property SpotTradePageState pageState
    property bool chartShown: false
    /// The symbol area was tapped; bizType is the spot kind ("SPOT").
    signal symbolTap(string bizType)
    signal more()
    signal chartToggle(bool on)
    implicitWidth: 375
    implicitHeight: ScreenUtil.h(52)
    color: AppTheme.colors.bgCommonPrimary
    Rectangle { anchors.top: parent.top; width: parent.width; height: 0.5; color: AppTheme.colors.dividerColor }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: ScreenUtil.w(16)
        anchors.rightMargin: ScreenUtil.w(16)
        spacing: ScreenUtil.w(8)
        Item {
            objectName: "spotSymbolArea"
            IntroStepWidget.key: "spotCoinMap"
            implicitWidth: symbolArea.implicitWidth
            implicitHeight: symbolArea.implicitHeight
            MouseArea { anchors.fill: parent; onClicked: root.symbolTap("SPOT") }
        Column {
            id: symbolArea
            spacing: ScreenUtil.h(2)
            Row {
                spacing: ScreenUtil.w(4)
                Text {
                    objectName: "spotSymbol"
                    textFormat: Text.PlainText
                    text: root.pageState ? root.pageState.displayName : ""
                    font.pointSize: ScreenUtil.spFont(18)
                    font.weight: Font.DemiBold
                    color: AppTheme.colors.textPrimary
                }
                ExImage {
                    objectName: "spotSymbolArrow"
                    anchors.verticalCenter: parent.verticalCenter
                    name: "icon_arrow_down"
                }
            }
            Text {
                objectName: "spotChange"
                textFormat: Text.PlainText
                text: root.pageState ? root.pageState.changeText : "+0.00%"
                font.pointSize: ScreenUtil.spFont(12)
                color: root.pageState && root.pageState.changeFalls ? AppTheme.colors.negative : AppTheme.colors.positive
            }
        }
        }
        Rectangle {
            objectName: "etfTag"
            visible: root.pageState ? root.pageState.etfTag.length > 0 : false
            implicitWidth: etfText.implicitWidth + ScreenUtil.w(8)
            implicitHeight: ScreenUtil.h(16)
            radius: ScreenUtil.r(2)
            readonly property bool long_: root.pageState ? root.pageState.etfLong : false
            readonly property color tagColor: long_ ? AppTheme.colors.positive : AppTheme.colors.negative
            color: long_ ? AppTheme.colors.positiveA10 : AppTheme.colors.negativeA10
            Text {
                id: etfText
                anchors.centerIn: parent
                textFormat: Text.PlainText
                text: root.pageState ? root.pageState.etfTag : ""
                font.pointSize: ScreenUtil.spFont(10)
                color: parent.tagColor
            }
        }
        Item { Layout.fillWidth: true }
        // The chart switch.
        SafeSvgAsset {
            id: chartSwitch
            objectName: "chartSwitch"
            visible: root.pageState ? root.pageState.showChartSwitch : false
            implicitWidth: ScreenUtil.w(20); implicitHeight: ScreenUtil.w(20)
            readonly property color tint: root.chartShown ? AppTheme.colors.themeNormal : AppTheme.colors.textPrimary
            path: "assets/images/common/new_kline_icon.svg"
            colorFilter: chartSwitch.tint
            MouseArea {
                anchors.fill: parent
                onClicked: { root.chartShown = !root.chartShown; root.chartToggle(root.chartShown) }
            }
        }
        // The K-line detail link.
        SafeSvgAsset {
            objectName: "klineLink"
            implicitWidth: ScreenUtil.w(20); implicitHeight: ScreenUtil.w(20)
            path: "assets/images/common/new_trade_detail.svg"
            colorFilter: AppTheme.colors.textPrimary
            MouseArea { anchors.fill: parent; anchors.margins: -ScreenUtil.w(6); onClicked: root.pageState.openKline() }
        }
        SafeSvgAsset {
            objectName: "moreButton"
            implicitWidth: ScreenUtil.w(20); implicitHeight: ScreenUtil.w(20)
            path: "assets/images/trade/icon_more.svg"
            colorFilter: AppTheme.colors.textPrimary
            MouseArea { anchors.fill: parent; onClicked: root.more() }
        }
    }
}
