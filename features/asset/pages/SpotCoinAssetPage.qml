import QtQuick
import App
import App.features.asset

// "/asset/spot/coinDetail": one coin's spot holding, its live pairs and its bills by category.
BasePage {
    id: page
    objectName: "spotCoinAssetPage"
    property string routeName
    property var routeArguments
    readonly property QtObject asset: AssetServices.asset()
    readonly property var coin: coinState.coin

    SpotCoinAssetController { id: coinState }
    Component.onCompleted: coinState.attach(page.routeArguments)
    Component.onDestruction: coinState.detach()

    appBar: Component {
        LifecycleWrapper {
            key: "spot_coin_asset_page"
            width: parent ? parent.width : 375
            observer: coinState
            height: bar.height
            CommonAppBar {
                id: bar
                objectName: "spotCoinAppBar"
                width: parent.width
                backCallback: function() { Router.back() }
                titleWidget: Component {
                    Row {
                        objectName: "spotCoinTitle"
                        spacing: 6
                        NetWorkImage {
                            id: coinLogo
                            width: 24
                            height: 24
                            radius: 12
                            url: page.coin.logo || ""
                            placeholder: ThemedImage {
                                width: 24
                                height: 24
                                source: ImageLoader.emptyCoin(coinLogo).source
                            }
                        }
                        Text {
                            objectName: "spotCoinTitleName"
                            anchors.verticalCenter: parent.verticalCenter
                            textFormat: Text.PlainText
                            text: page.coin.displayName || ""
                            color: AppTheme.colors.textPrimary
                            font.pointSize: ScreenUtil.spFont(16)
                            font.weight: Font.Medium
                        }
                    }
                }
            }
        }
    }

    // The bill header; its pinned copy stays at the top once the list is scrolled up to it.
    component BillHeader: Rectangle {
        objectName: "spotCoinBillHeader"
        height: 52
        color: AppTheme.colors.pagePrimary
        Column {
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            Text { textFormat: Text.PlainText
                text: Lt.text("asset_financial_record")
                color: AppTheme.colors.textPrimary
                font.pointSize: ScreenUtil.spFont(16)
                font.weight: Font.DemiBold
            }
            Text { textFormat: Text.PlainText
                text: Lt.text("check_time_tips")
                color: AppTheme.colors.textTertiary
                font.pointSize: ScreenUtil.spFont(10)
            }
        }
        Row {
            objectName: parent.objectName === "spotCoinBillHeader" ? "spotCoinBillType" : "spotCoinPinnedBillType"
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            Text {
                textFormat: Text.PlainText
                text: coinState.billTypeName
                color: AppTheme.colors.textPrimary
                font.pointSize: ScreenUtil.spFont(13)
            }
            ThemedImage {
                anchors.verticalCenter: parent.verticalCenter
                width: 12
                height: 12
                source: "assets/ravu_images/asset/caret_down.svg"
                tint: AppTheme.colors.textPrimary
            }
            TapHandler {
                onTapped: BottomSheets.showBottomDialog("qrc:/App/features/asset/widgets/SpotBillTypeSheet.qml",
                                                       { "choices": coinState.billTypeChoices() },
                                                       Lt.text("asset_select_type"), {},
                                                       function(r) { if (r) coinState.changeBillType(r) })
            }
        }
    }
    Flickable {
        id: scroller
        objectName: "spotCoinScroll"
        anchors.fill: parent
        anchors.bottomMargin: bottomBar.height
        contentHeight: content.height
        clip: true
        onMovementEnded: if (contentY >= contentHeight - height - 1) coinState.loadMore()

        Column {
            id: content
            width: scroller.width
            spacing: 12
            topPadding: 12

            Column {
                objectName: "spotCoinBalance"
                x: 16
                width: parent.width - 32
                spacing: 6
                Text {
                    objectName: "spotCoinTotalLabel"
                    text: Lt.text("asset_overview_total_valuation")
                    color: AppTheme.colors.textSecondary
                    font.pointSize: ScreenUtil.spFont(13)
                    TapHandler { onTapped: if (page.asset) page.asset.toggleHideAssetAmount() }
                }
                AutoSizeText {
                    objectName: "spotCoinTotal"
                    width: parent.width
                    text: page.coin.total || "0.00"
                    color: AppTheme.colors.textPrimary
                    font.pointSize: ScreenUtil.spFont(26)
                    font.weight: Font.Bold
                }
                Text {
                    objectName: "spotCoinFiat"
                    textFormat: Text.PlainText
                    text: page.coin.fiat || ""
                    color: AppTheme.colors.textSecondary
                    font.pointSize: ScreenUtil.spFont(12)
                }
                Row {
                    width: parent.width
                    topPadding: 8
                    Repeater {
                        model: [{ "key": "asset_available", "value": page.coin.available || "0.00", "name": "Available" },
                                { "key": "asset_unavailable", "value": page.coin.frozen || "0.00", "name": "Frozen" }]
                        Column {
                            required property var modelData
                            width: content.width / 2 - 16
                            spacing: 4
                            Text {
                                textFormat: Text.PlainText
                                text: Lt.text(modelData.key)
                                color: AppTheme.colors.textSecondary
                                font.pointSize: ScreenUtil.spFont(12)
                            }
                            Text {
                                objectName: "spotCoin" + modelData.name
                                textFormat: Text.PlainText
                                text: modelData.value
                                color: AppTheme.colors.textPrimary
                                font.pointSize: ScreenUtil.spFont(15)
                                font.weight: Font.Medium
                            }
                        }
                    }
                }
            }

            Column {
                visible: coinState.pairs.length > 0
                width: parent.width
                spacing: 8
                Text {
                    x: 16
                    text: Lt.text("go_trade")
                    color: AppTheme.colors.textPrimary
                    font.pointSize: ScreenUtil.spFont(16)
                    font.weight: Font.DemiBold
                }
                ListView {
                    objectName: "spotCoinPairs"
                    x: 16
                    width: parent.width - 16
                    height: 64
                    orientation: ListView.Horizontal
                    spacing: 8
                    model: coinState.pairs
                    delegate: Rectangle {
                        required property var modelData
                        required property int index
                        objectName: "spotCoinPair" + index
                        width: 140
                        height: 64
                        radius: 8
                        color: AppTheme.colors.cardBg1
                        Column {
                            x: 10
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 4
                            Text {
                                textFormat: Text.PlainText
                                text: modelData.pair
                                color: AppTheme.colors.textPrimary
                                font.pointSize: ScreenUtil.spFont(13)
                                font.weight: Font.Medium
                            }
                            Row {
                                spacing: 4
                                Text {
                                    textFormat: Text.PlainText
                                    text: modelData.price
                                    color: AppTheme.colors.textPrimary
                                    font.pointSize: ScreenUtil.spFont(11)
                                }
                                Text {
                                    textFormat: Text.PlainText
                                    text: modelData.change
                                    color: modelData.direction > 0 ? AppTheme.colors.positive
                                         : (modelData.direction < 0 ? AppTheme.colors.negative : AppTheme.colors.textTertiary)
                                    font.pointSize: ScreenUtil.spFont(11)
                                }
                            }
                        }
                        TapHandler { onTapped: coinState.tapPair(modelData.symbol) }
                    }
                }
            }

            BillHeader {
                id: billHeader
                width: parent.width
            }
            AssetEmptyState {
                objectName: "spotCoinNoBills"
                visible: coinState.bills !== undefined && coinState.bills.length === 0
                caption: Lt.text("no_data")
            }
            Repeater {
                model: coinState.bills === undefined ? [] : coinState.bills
                Item {
                    required property var modelData
                    required property int index
                    objectName: "spotCoinBill" + index
                    width: content.width
                    height: 64
                    Column {
                        x: 16
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 2
                        Text {
                            textFormat: Text.PlainText
                            text: modelData.title
                            color: AppTheme.colors.textPrimary
                            font.pointSize: ScreenUtil.spFont(14)
                            font.weight: Font.Medium
                        }
                        Row {
                            objectName: "spotCoinBillInfo" + index
                            visible: modelData.info.length > 0
                            spacing: 4
                            Text {
                                objectName: "spotCoinBillFrom" + index
                                textFormat: Text.PlainText
                                text: modelData.fromName
                                color: AppTheme.colors.textSecondary
                                font.pointSize: ScreenUtil.spFont(11)
                            }
                            ThemedImage {
                                anchors.verticalCenter: parent.verticalCenter
                                width: 12
                                height: 12
                                source: "assets/image/svg/arrow_right.svg"
                                tint: AppTheme.colors.textSecondary
                            }
                            Text {
                                objectName: "spotCoinBillTo" + index
                                textFormat: Text.PlainText
                                text: modelData.toName
                                color: AppTheme.colors.textSecondary
                                font.pointSize: ScreenUtil.spFont(11)
                            }
                        }
                        Text {
                            textFormat: Text.PlainText
                            text: modelData.time
                            color: AppTheme.colors.textTertiary
                            font.pointSize: ScreenUtil.spFont(11)
                        }
                    }
                    Text {
                        objectName: "spotCoinBillAmount" + index
                        anchors.right: parent.right
                        anchors.rightMargin: 16
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        text: modelData.amount
                        color: modelData.add ? AppTheme.colors.positive : AppTheme.colors.negative
                        font.pointSize: ScreenUtil.spFont(14)
                        font.weight: Font.Medium
                    }
                }
            }
        }
    }

    BillHeader {
        objectName: "spotCoinPinnedBillHeader"
        width: scroller.width
        visible: scroller.contentY >= billHeader.y
    }
    // Fixed below the scrolling area, above the bottom safe area.
    Rectangle {
        id: bottomBar
        anchors.bottom: parent.bottom
        width: parent.width
        height: 64 + ScreenUtil.bottomSafeInset
        color: AppTheme.colors.pagePrimary
    Row {
        objectName: "spotCoinBottomBar"
        width: parent.width
        height: 64
        leftPadding: 16
        spacing: 8
        Repeater {
            model: [{ "name": "transfer", "key": "do_transfer", "on": page.coin.transferOn !== false, "filled": true },
                    { "name": "deposit", "key": "do_charge", "on": page.coin.depositOn !== false, "filled": false },
                    { "name": "withdraw", "key": "do_withdraw", "on": page.coin.withdrawOn !== false, "filled": false }]
            Rectangle {
                required property var modelData
                objectName: "spotCoinAction_" + modelData.name
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                width: (page.width - 32 - 16) / 3
                height: 40
                radius: 20
                color: modelData.filled ? AppTheme.colors.btnPrimary : AppTheme.colors.btnSecondary
                Text {
                    anchors.centerIn: parent
                    textFormat: Text.PlainText
                    text: Lt.text(modelData.key)
                    color: !modelData.on ? AppTheme.colors.textTertiary
                         : (modelData.filled ? AppTheme.colors.textOnBtn : AppTheme.colors.textPrimary)
                    font.pointSize: ScreenUtil.spFont(14)
                    font.weight: Font.Medium
                }
                TapHandler {
                    onTapped: {
                        if (modelData.name === "transfer") coinState.tapTransfer()
                        else if (modelData.name === "deposit") coinState.tapDeposit()
                        else coinState.tapWithdraw()
                    }
                }
            }
        }
    }
    }
}
