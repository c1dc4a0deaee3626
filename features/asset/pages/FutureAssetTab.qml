import QtQuick
import App
import App.features.asset

// Tab 2: the USDT-margined futures account. Not open: the long/short note and "Enable Futures".
// Open: the total, Trade and Transfer, one card per balance entry, the bonus notice and, for a
// signed pledge notice, the AI-bot pledge card. Polls every 5 s while fully on screen.
LifecycleWrapper {
    id: root
    objectName: "futureAssetTab"
    key: "futures_asset_tab"
    readonly property QtObject asset: AssetServices.asset()
    readonly property QtObject tab: AssetServices.futureTab()
    readonly property QtObject pledge: AssetServices.aiPledge()
    readonly property bool hidden: root.asset ? root.asset.hideAssetAmount : false
    readonly property bool notOpen: root.tab !== null && root.tab.futureAccountOpened === false
    observer: root.tab

    component Figure: Column {
        id: fig
        property string labelKey
        property string value
        property string tipKey
        property bool alignRight: false
        property bool brand: false
        spacing: 4
        Text {
            id: figLabel
            anchors.right: fig.alignRight ? parent.right : undefined
            textFormat: Text.PlainText
            text: Lt.text(fig.labelKey)
            color: AppTheme.colors.textSecondary
            font.pointSize: ScreenUtil.spFont(12)
            TapHandler { enabled: fig.tipKey.length > 0; onTapped: AssetServices.showTip(fig.labelKey, fig.tipKey) }
            DashedUnderlinePainter {
                objectName: "figureUnderline"
                visible: fig.tipKey.length > 0
                y: figLabel.height + 1
                width: figLabel.width
                dashWidth: 3
                dashSpace: 2
                thickness: 0.5
                color: AppTheme.colors.textSecondary
            }
        }
        AutoSizeText {
            width: fig.width
            horizontalAlignment: fig.alignRight ? Text.AlignRight : Text.AlignLeft
            text: fig.value
            color: fig.brand ? AppTheme.colors.themeNormal : AppTheme.colors.textPrimary
            font.pointSize: ScreenUtil.spFont(15)
            font.weight: Font.Medium
        }
    }

    Rectangle {
        objectName: "futureNotOpen"
        visible: root.notOpen
        anchors.fill: parent
        anchors.topMargin: ScreenUtil.statusBarHeight + 40
        radius: 16
        color: AppTheme.colors.bgCommonPrimary
        Column {
            width: parent.width
            spacing: 16
            topPadding: 24
            AssetEmptyState { caption: "" ; bottomPadding: 0 }
            Row {
                x: 16
                spacing: 12
                Repeater {
                    model: ["asset_future_up_tip", "asset_future_down_tip"]
                    Rectangle {
                        required property string modelData
                        width: (root.width - 44) / 2
                        height: 64
                        radius: 8
                        color: "transparent"
                        border.width: 1
                        border.color: AppTheme.colors.borderDefault
                        Text {
                            x: 12
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width - 48
                            wrapMode: Text.WordWrap
                            textFormat: Text.PlainText
                            text: Lt.text(modelData)
                            color: AppTheme.colors.textPrimary
                            font.pointSize: ScreenUtil.spFont(12)
                        }
                        ThemedImage {
                            anchors.right: parent.right
                            anchors.rightMargin: 10
                            anchors.verticalCenter: parent.verticalCenter
                            width: 24
                            height: 24
                            source: "assets/ravu_images/asset/trade.svg"
                            tint: modelData === "asset_future_up_tip" ? AppTheme.colors.positive : AppTheme.colors.negative
                            // The falling chart is the rising one turned upside down.
                            transform: Scale {
                                origin.y: 12
                                yScale: modelData === "asset_future_up_tip" ? 1 : -1
                            }
                        }
                    }
                }
            }
            Rectangle {
                objectName: "enableFutures"
                x: 16
                width: root.width - 32
                height: 44
                radius: 22
                color: AppTheme.colors.btnPrimary
                Text {
                    anchors.centerIn: parent
                    text: Lt.text("open_future_account")
                    color: AppTheme.colors.textOnBtn
                    font.pointSize: ScreenUtil.spFont(15)
                    font.weight: Font.DemiBold
                }
                TapHandler { onTapped: root.tab.openAccount() }
            }
        }
    }

    PullToRefresh {
        visible: !root.notOpen
        anchors.fill: parent
        anchors.topMargin: ScreenUtil.statusBarHeight + 40
        controller: root.asset ? root.asset.futureRefreshController : null
        onRefresh: if (root.tab) root.tab.refresh()
        ListView {
            id: list
            objectName: "futureAssetList"
            anchors.fill: parent
            boundsBehavior: Flickable.DragOverBounds
            model: root.tab ? root.tab.cards : []
            header: Column {
                width: list.width
                AssetTotalBlock {
                    width: parent.width
                    namePrefix: "future"
                    asset: root.asset
                    showRecords: true
                    figure: root.asset ? root.asset.futureAssetAmount : "--"
                    fiatLine: root.asset ? root.asset.totalFiatLine(root.asset.futureTotalAssetFiatCurrencyAmount) : ""
                    actions: [
                        { "name": "trade", "icon": "assets/ravu_images/asset/trade.svg", "caption": Lt.text("do_trade"), "primary": true },
                        { "name": "transfer", "icon": "assets/ravu_images/asset/transfer.svg", "caption": Lt.text("do_transfer"), "primary": false }
                    ]
                    onTitleTapped: root.asset.toggleHideAssetAmount()
                    onRecordsTapped: AssetServices.openRoute("/futureTrade/futureHistory")
                    onCurrencyTapped: AssetServices.openValuationSheet()
                    onActionTapped: function(name) {
                        if (name === "trade") AssetServices.goFutureTrade()
                        else AssetServices.openTransfer("FUTURES", "USDT")
                    }
                }
                AssetEmptyState {
                    objectName: "futureEmpty"
                    visible: list.count === 0
                    height: visible ? implicitHeight : 0
                }
            }
            delegate: Column {
                id: card
                required property var modelData
                required property int index
                objectName: "futureCard" + index
                width: list.width
                spacing: 10
                topPadding: 16
                Text {
                    x: 16
                    text: Lt.text("asset_future_account")
                    color: AppTheme.colors.textPrimary
                    font.pointSize: ScreenUtil.spFont(16)
                    font.weight: Font.DemiBold
                }
                Rectangle {
                    x: 16
                    width: card.width - 32
                    height: grid.height + 24
                    radius: 12
                    color: "transparent"
                    border.width: 1
                    border.color: AppTheme.colors.borderDefault
                    Column {
                        id: grid
                        x: 12
                        y: 12
                        width: parent.width - 24
                        spacing: 12
                        Row {
                            width: parent.width
                            Figure { width: grid.width / 2; labelKey: "wallet_balance"; value: card.modelData.walletBalance; tipKey: "wallet_balance_tip_temp"; objectName: "futureWallet" + card.index }
                            Figure { width: grid.width / 2; labelKey: "unrealized_pnl"; value: card.modelData.notProfit; tipKey: "unrealized_pnl_tip"; alignRight: true }
                        }
                        Row {
                            width: parent.width
                            Figure { width: grid.width / 2; labelKey: "margin_balance"; value: card.modelData.totalAmount; tipKey: "margin_balance_tip" }
                            Figure { width: grid.width / 2; labelKey: "net_asset_balance"; value: card.modelData.amount; tipKey: "net_asset_balance_tip"; alignRight: true }
                        }
                        Figure { width: grid.width; labelKey: "futures_bonus_text_4"; value: card.modelData.bonus; tipKey: ""; brand: true; objectName: "futureBonus" + card.index }
                    }
                }
                Rectangle {
                    x: 16
                    width: card.width - 32
                    height: notice.implicitHeight + 16
                    radius: 8
                    color: AppTheme.colors.cardBg1
                    ThemedImage {
                        x: 8
                        y: 9
                        width: 14
                        height: 14
                        source: "assets/ravu_images/asset/info.svg"
                        tint: AppTheme.colors.textSecondary
                    }
                    Text {
                        id: notice
                        x: 28
                        y: 8
                        width: parent.width - 36
                        wrapMode: Text.WordWrap
                        text: Lt.text("futures_bonus_text_5")
                        color: AppTheme.colors.textSecondary
                        font.pointSize: ScreenUtil.spFont(11)
                    }
                }
            }
            footer: VeVozPledgeOverviewCard {
                visible: list.count > 0 && root.pledge !== null && root.pledge.registrationStatus === true
                height: visible ? implicitHeight : 0
                width: list.width
                texts: root.tab ? root.tab.pledgeTexts : ({})
                isLoading: !root.tab || !root.tab.hasPledgeOverview
            }
        }
    }
}
