import QtQuick
import App
import App.features.asset
import App.features.trade

// "/asset/fundRecord": seven record tabs kept alive while the page is open; the "tab" parameter
// names the first one. The tab controllers live exactly as long as the page.
BasePage {
    id: page
    objectName: "fundRecordPage"
    property var routeParameters: ({})
    property int currentIndex: records.initialIndex
    property var visited: [records.initialIndex]

    FundRecordController {
        id: records
        routeParameters: page.routeParameters
    }

    function select(i) {
        if (page.visited.indexOf(i) < 0)
            page.visited = page.visited.concat([i])
        page.currentIndex = i
    }

    appBar: Component {
        CommonAppBar {
            objectName: "fundRecordAppBar"
            title: Lt.text("asset_fund_record")
            backCallback: function() { Router.back() }
        }
    }

    Flickable {
        id: tabBar
        objectName: "fundRecordTabBar"
        width: parent.width
        height: 40
        contentWidth: tabRow.width + 32
        flickableDirection: Flickable.HorizontalFlick
        clip: true
        TabStripFollower {
            flickable: tabBar
            tab: tabLabels.count > page.currentIndex ? tabLabels.itemAt(page.currentIndex) : null
            margin: 40
        }
        Row {
            id: tabRow
            x: 16
            height: parent.height
            spacing: 20
            Repeater {
                id: tabLabels
                model: records.tabLabels
                Item {
                    required property string modelData
                    required property int index
                    objectName: "fundRecordTab" + index
                    width: label.implicitWidth
                    height: tabRow.height
                    Text {
                        id: label
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        text: modelData
                        color: index === page.currentIndex ? AppTheme.colors.textPrimary : AppTheme.colors.textTertiary
                        font.pointSize: ScreenUtil.spFont(14)
                        font.weight: index === page.currentIndex ? Font.DemiBold : Font.Medium
                    }
                    CustomIndicator {
                        objectName: "fundRecordTabIndicator" + index
                        visible: index === page.currentIndex
                        bottomInset: 3
                        color: AppTheme.colors.textPrimary
                    }
                    TapHandler { onTapped: page.select(index) }
                }
            }
        }
    }
    Rectangle { id: divider; anchors.top: tabBar.bottom; width: parent.width; height: 1; color: AppTheme.colors.dividerColor }

    Item {
        id: views
        anchors.top: divider.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        Repeater {
            model: [
                { "url": "fund_record/DepositHistoryTab.qml", "ctl": records.deposit },
                { "url": "fund_record/WithdrawHistoryTab.qml", "ctl": records.withdraw },
                { "url": "fund_record/TransferHistoryTab.qml", "ctl": records.transfer },
                { "url": "fund_record/EventContractFundRecordTab.qml", "ctl": records.eventContract },
                { "url": "fund_record/TradeHistoryTab.qml", "ctl": records.trade },
                { "url": "../../otc/pages/OtcOrderListPage.qml", "ctl": null },
                { "url": "fund_record/OtherHistoryTab.qml", "ctl": records.other }
            ]
            Loader {
                required property var modelData
                required property int index
                objectName: "fundRecordView" + index
                anchors.fill: parent
                // Built on first display, then kept with its filters and scroll position.
                active: page.visited.indexOf(index) >= 0
                visible: index === page.currentIndex
                source: Qt.resolvedUrl(modelData.url)
                onLoaded: if (modelData.ctl) item.ctl = modelData.ctl
            }
        }
    }
}
