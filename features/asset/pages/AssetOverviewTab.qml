import QtQuick
import App
import App.features.asset
import App.features.user_guide

// Tab 0: the total with its fiat line, the eye, Deposit / Withdraw / Transfer, then the account
// rows or the ring chart. A signed-in user without a first deposit sees the deposit task card.
VisibilityDetector {
    id: root
    objectName: "assetOverviewTab"
    key: "asset_overview_tab"
    property real lastVisibleFraction: 0
    property bool showPieChart: false
    property bool tourOffered: false
    readonly property QtObject asset: AssetServices.asset()
    readonly property QtObject firstDeposit: AssetServices.firstDeposit()
    readonly property bool hidden: root.asset ? root.asset.hideAssetAmount : false
    readonly property bool depositTask: root.asset !== null && root.asset.signedIn && root.firstDeposit !== null
                                        && root.firstDeposit.firstDepositExists === false
    readonly property string stateName: "_AssetOverviewTabState"
    readonly property string screen: "Assets Overview"

    onVisibilityChanged: function(key, fraction) {
        if (fraction === 1 && root.lastVisibleFraction === 0 && root.asset) {
            root.asset.logView(root.stateName, root.screen, Lt.text("asset_tab_overview"))
            root.asset.reload()
        }
        if (fraction === 0 || fraction === 1)
            root.lastVisibleFraction = fraction
    }

    function tap(label) { if (root.asset) root.asset.logTap(root.stateName, root.screen, label) }

    readonly property var rows: [
        { "name": "spot", "label": Lt.text("ravu_asset_spot_account"), "key": "SPOT",
          "amount": root.asset ? root.asset.spotAssetAmount : "--" },
        { "name": "future", "label": Lt.text("asset_future_account"), "key": "FUTURES_U",
          "amount": root.asset ? root.asset.futureAssetAmount : "--" },
        { "name": "ai", "label": "AI", "key": "INVEST", "amount": root.asset ? root.asset.aiAssetAmount : "--" },
        { "name": "card", "label": "Card", "key": "VISA", "amount": root.asset ? root.asset.visaCardAssetAmount : "--" }
    ]
    // Read so the rows follow the balance and the small-accounts switch.
    readonly property var shownRows: {
        const deps = [root.asset ? root.asset.hasBalance : false, root.asset ? root.asset.overviewHideLessThanOneUsdt : false,
                      root.asset ? root.asset.totalAssetAmount : ""]
        return root.rows.filter(r => root.asset ? root.asset.accountShown(r.key) : true)
    }

    AssetDepositTaskWidget {
        visible: root.depositTask
        anchors.fill: parent
        anchors.topMargin: ScreenUtil.statusBarHeight + ScreenUtil.w(40)
    }

    PullToRefresh {
        visible: !root.depositTask
        anchors.fill: parent
        anchors.topMargin: ScreenUtil.statusBarHeight + ScreenUtil.w(40)
        controller: root.asset ? root.asset.overviewRefreshController : null
        onRefresh: if (root.asset) root.asset.reload()
        ListView {
            objectName: "assetOverviewList"
            anchors.fill: parent
            boundsBehavior: Flickable.DragOverBounds
            model: 1
            delegate: Column {
                width: ListView.view.width
                AssetTotalBlock {
                    width: parent.width
                    namePrefix: "overview"
                    introAnchors: true
                    asset: root.asset
                    // The account tour, the first time the selector is fully on screen (the tour
                    // itself shows once per user).
                    onSelectorShown: if (!root.tourOffered) {
                        root.tourOffered = true
                        UserIntro.show("account", root)
                    }
                    figure: root.asset ? root.asset.totalAssetAmount : "--"
                    fiatLine: root.asset ? root.asset.totalFiatLine(root.asset.totalAssetFiatCurrencyAmount) : ""
                    actions: [
                        { "name": "deposit", "icon": "assets/ravu_images/asset/deposit.svg", "caption": Lt.text("do_charge"), "primary": true },
                        { "name": "withdraw", "icon": "assets/ravu_images/asset/withdraw.svg", "caption": Lt.text("do_withdraw"), "primary": false },
                        { "name": "transfer", "icon": "assets/ravu_images/asset/transfer.svg", "caption": Lt.text("do_transfer"), "primary": false }
                    ]
                    onTitleTapped: { root.tap(Lt.text("home_est_total_value")); root.asset.toggleHideAssetAmount() }
                    onCurrencyTapped: { root.tap(root.asset.cryptoCode); AssetServices.openValuationSheet() }
                    onActionTapped: function(name) {
                        if (name === "deposit") { root.tap(Lt.text("do_charge")); AssetServices.openDeposit("asset_overview_deposit_click") }
                        else if (name === "withdraw") { root.tap(Lt.text("do_withdraw")); AssetServices.openWithdraw() }
                        else { root.tap(Lt.text("do_transfer")); AssetServices.openTransfer("SPOT") }
                    }
                }
                Item {
                    width: parent.width
                    height: 48
                    Text {
                        x: 16
                        anchors.verticalCenter: parent.verticalCenter
                        text: Lt.text("account")
                        color: AppTheme.colors.textPrimary
                        font.pointSize: ScreenUtil.spFont(16)
                        font.weight: Font.DemiBold
                    }
                    Rectangle {
                        id: modeSwitch
                        objectName: "overviewModeSwitch"
                        anchors.right: parent.right
                        anchors.rightMargin: 16
                        anchors.verticalCenter: parent.verticalCenter
                        width: 64
                        height: 28
                        radius: 14
                        color: AppTheme.colors.cardBg1
                        Rectangle {
                            x: root.showPieChart ? 32 : 2
                            y: 2
                            width: 30
                            height: 24
                            radius: 12
                            color: AppTheme.colors.bgCommonPrimary
                            Behavior on x { NumberAnimation { duration: 200 } }
                        }
                        ThemedImage {
                            objectName: "overviewListMode"
                            x: 8; y: 6; width: 16; height: 16
                            source: "assets/ravu_images/asset/list.svg"
                            tint: root.showPieChart ? AppTheme.colors.textTertiary : AppTheme.colors.textPrimary
                            TapHandler { onTapped: root.showPieChart = false }
                        }
                        ThemedImage {
                            objectName: "overviewPieMode"
                            x: 40; y: 6; width: 16; height: 16
                            source: "assets/ravu_images/asset/pie.svg"
                            tint: root.showPieChart ? AppTheme.colors.textPrimary : AppTheme.colors.textTertiary
                            TapHandler { onTapped: root.showPieChart = true }
                        }
                    }
                }
                Column {
                    visible: !root.showPieChart
                    width: parent.width
                    Repeater {
                        model: root.shownRows
                        Item {
                            required property var modelData
                            objectName: "overviewRow_" + modelData.name
                            width: parent.width
                            height: 60
                            Text {
                                x: 16
                                anchors.verticalCenter: parent.verticalCenter
                                textFormat: Text.PlainText
                                text: modelData.label
                                color: AppTheme.colors.textPrimary
                                font.pointSize: ScreenUtil.spFont(15)
                            }
                            Column {
                                anchors.right: parent.right
                                anchors.rightMargin: 16
                                anchors.verticalCenter: parent.verticalCenter
                                width: parent.width / 2
                                Text {
                                    objectName: "overviewRowAmount_" + modelData.name
                                    width: parent.width
                                    horizontalAlignment: Text.AlignRight
                                    textFormat: Text.PlainText
                                    text: root.hidden ? "****" : modelData.amount
                                    color: AppTheme.colors.textPrimary
                                    font.pointSize: ScreenUtil.spFont(15)
                                    font.weight: Font.Medium
                                }
                                AutoSizeText {
                                    objectName: "overviewRowFiat_" + modelData.name
                                    width: parent.width
                                    horizontalAlignment: Text.AlignRight
                                    text: root.asset ? (root.hidden ? "****" : root.asset.rowFiatLine(modelData.amount)) : ""
                                    color: AppTheme.colors.textSecondary
                                    font.pointSize: ScreenUtil.spFont(12)
                                }
                            }
                            TapHandler {
                                onTapped: {
                                    if (!root.asset) return
                                    if (modelData.name === "spot") root.asset.goToSpotAssetTab()
                                    else if (modelData.name === "future") root.asset.goToFutureAssetTab()
                                    else if (modelData.name === "ai") root.asset.goToAiAssetTab()
                                    else root.asset.goToRavuCardAssetTab()
                                }
                            }
                        }
                    }
                    AssetEmptyState {
                        objectName: "overviewEmpty"
                        visible: root.shownRows.length === 0
                    }
                }
                FundCommonPieChart {
                    visible: root.showPieChart
                    width: parent.width
                    height: implicitHeight
                    pieData: AssetServices.fundPieData({
                        "currency": root.asset ? root.asset.cryptoCode : "",
                        "totalAmount": root.asset ? root.asset.totalAssetAmount : "0",
                        "hideAmount": root.hidden,
                        "items": [
                            { "name": Lt.text("ravu_asset_spot_account"), "amount": root.asset ? root.asset.spotAssetAmount : "0" },
                            { "name": Lt.text("ravu_asset_future_account"), "amount": root.asset ? root.asset.futureAssetAmount : "0" },
                            { "name": "AI", "amount": root.asset ? root.asset.aiAssetAmount : "0" },
                            { "name": "Card", "amount": root.asset ? root.asset.visaCardAssetAmount : "0" }
                        ]
                    })
                }
                Rectangle {
                    width: parent.width
                    height: Math.max(0, root.height - 400)
                    color: AppTheme.colors.pagePrimary
                }
            }
        }
    }
}
