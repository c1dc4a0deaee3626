import QtQuick
import QtQuick.Layouts
import App
import App.features.user_guide

// The futures trade screen's header: the contract (taps open the contract list), its kind and
// 24-hour change, then demo funds (simulated markets), the chart switch, the K-line and the menu.
Rectangle {
    id: root
    objectName: "futuresHeadMarketWidget"
    // Its own page colour, so its texts keep their contrast over whatever lies under it.
    color: AppTheme.colors.bgCommonPrimary
    property int marketType: 2
    property int unclaimedCouponCount: 0
    readonly property FuturesHeadMarketWidgetState headState: head
    signal changeSymbol(int marketType)
    signal showKlineChanged(bool show)
    implicitHeight: ScreenUtil.h(55)

    component HeadIcon: UiIcon {
        signal tapped()
        width: 20; height: 20
        TapHandler { onTapped: parent.tapped() }
    }

    FuturesHeadMarketWidgetState {
        id: head
        marketType: root.marketType
        unclaimedCouponCount: root.unclaimedCouponCount
        onChangeSymbol: (kind) => root.changeSymbol(kind)
        onShowKlineChanged: (show) => root.showKlineChanged(show)
    }

    Column {
        objectName: "futuresHeadSymbol"
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        Row {
            spacing: 4
            Text {
                objectName: "futuresHeadName"
                IntroStepWidget.key: "futureCoinMap"
                textFormat: Text.PlainText
                text: head.contractName
                font.pointSize: ScreenUtil.spFont(16)
                font.weight: Font.DemiBold
                color: AppTheme.colors.textPrimary
            }
            SafeSvgAsset {
                anchors.verticalCenter: parent.verticalCenter
                width: 10; height: 10
                path: "assets/images/common/ic_arrow_down_single.svg"
                colorFilter: AppTheme.colors.textPrimary
            }
        }
        Row {
            spacing: 6
            Text {
                objectName: "futuresHeadKind"
                textFormat: Text.PlainText
                text: head.kindLabel
                font.pointSize: ScreenUtil.spFont(11)
                color: AppTheme.colors.textSecondary
            }
            Rectangle {
                objectName: "futuresHeadBadge"
                width: badge.implicitWidth + 8
                height: badge.implicitHeight + 2
                radius: 2
                color: AppTheme.colors.pagePrimary
                Text {
                    id: badge
                    objectName: "futuresHeadChange"
                    anchors.centerIn: parent
                    textFormat: Text.PlainText
                    text: head.changeText
                    font.pointSize: ScreenUtil.spFont(11)
                    color: head.changeFalls ? AppTheme.colors.negative : AppTheme.colors.positive
                }
            }
        }
        TapHandler { onTapped: head.tapSymbol() }
    }

    Row {
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 14
        HeadIcon {
            objectName: "futuresHeadDemoFunds"
            visible: head.showDemoFunds
            name: "futures_demoFunds"
            onTapped: head.claimDemoFunds()
        }
        HeadIcon {
            objectName: "futuresHeadChart"
            visible: head.showChartIcon
            name: "futures_klineChart"
            color: head.isShowKline ? AppTheme.colors.themeNormal : AppTheme.colors.textPrimary
            onTapped: head.toggleKline()
        }
        HeadIcon {
            objectName: "futuresHeadKline"
            name: "futures_kline"
            onTapped: head.openKline()
        }
        HeadIcon {
            objectName: "futuresHeadMore"
            IntroStepWidget.key: "futureMoreBtn"
            name: "futures_more"
            onTapped: head.openMenu()
        }
    }
}
