import QtQuick
import App
import App.features.asset

// Tab 1: the spot account's total, the money actions and the coins held, each opening the
// single-coin page. Loads when fully shown after being fully hidden, and on pull to refresh.
VisibilityDetector {
    id: root
    objectName: "spotAssetTab"
    key: "spot_asset_tab"
    property real lastVisibleFraction: 0
    readonly property QtObject asset: AssetServices.asset()
    readonly property QtObject tab: AssetServices.spotTab()
    readonly property bool hidden: root.asset ? root.asset.hideAssetAmount : false

    onVisibilityChanged: function(key, fraction) {
        if (fraction === 1 && root.lastVisibleFraction === 0 && root.tab)
            root.tab.load()
        if (fraction === 0 || fraction === 1)
            root.lastVisibleFraction = fraction
    }

    component AccountHeader: Rectangle {
        property string namePrefix: "spot"
        height: 44
        color: AppTheme.colors.pagePrimary
        Text { textFormat: Text.PlainText
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            text: Lt.text("account")
            color: AppTheme.colors.textPrimary
            font.pointSize: ScreenUtil.spFont(16)
            font.weight: Font.DemiBold
        }
        Row {
            objectName: namePrefix + "HideSmall"
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6
            Rectangle {
                objectName: namePrefix + "HideSmallBox"
                anchors.verticalCenter: parent.verticalCenter
                width: 14
                height: 14
                radius: 3
                border.width: 1
                border.color: root.tab && root.tab.hideLessThanOneUsdt ? AppTheme.colors.btnPrimary : AppTheme.colors.borderDefault
                color: root.tab && root.tab.hideLessThanOneUsdt ? AppTheme.colors.btnPrimary : "transparent"
                ThemedImage {
                    anchors.fill: parent
                    anchors.margins: 1
                    visible: root.tab && root.tab.hideLessThanOneUsdt
                    source: "assets/ravu_images/asset/list-item-selected.svg"
                    tint: AppTheme.colors.textOnBtn
                }
            }
            Text { textFormat: Text.PlainText
                text: Lt.text("hide_less_one_dollar_asset")
                color: AppTheme.colors.textSecondary
                font.pointSize: ScreenUtil.spFont(12)
            }
            TapHandler { onTapped: root.tab.toggleHideLessThanOneUsdt() }
        }
    }

    PullToRefresh {
        anchors.fill: parent
        anchors.topMargin: ScreenUtil.statusBarHeight + 40
        controller: root.asset ? root.asset.spotRefreshController : null
        onRefresh: if (root.tab) root.tab.refresh()
        ListView {
            id: list
            objectName: "spotAssetList"
            anchors.fill: parent
            boundsBehavior: Flickable.DragOverBounds
            model: root.tab ? root.tab.rows : null
            header: Column {
                width: list.width
                // Where the account header sits in the header: past it, the pinned copy shows.
                readonly property real pinAt: accountHeader.y
                AssetTotalBlock {
                    width: parent.width
                    namePrefix: "spot"
                    asset: root.asset
                    showRecords: true
                    figure: root.tab ? root.tab.totalAssetAmount : "--"
                    fiatLine: root.asset && root.tab ? root.asset.totalFiatLine(root.tab.totalAssetFiatCurrencyAmount) : ""
                    actions: [
                        { "name": "deposit", "icon": "assets/ravu_images/asset/deposit.svg", "caption": Lt.text("do_charge"), "primary": true },
                        { "name": "withdraw", "icon": "assets/ravu_images/asset/withdraw.svg", "caption": Lt.text("do_withdraw"), "primary": false },
                        { "name": "transfer", "icon": "assets/ravu_images/asset/transfer.svg", "caption": Lt.text("do_transfer"), "primary": false }
                    ]
                    onTitleTapped: root.asset.toggleHideAssetAmount()
                    onRecordsTapped: AssetServices.openRoute("/asset/fundRecord")
                    onCurrencyTapped: AssetServices.openValuationSheet()
                    onActionTapped: function(name) {
                        if (name === "deposit") AssetServices.openDeposit("asset_spot_deposit_click")
                        else if (name === "withdraw") AssetServices.openWithdraw()
                        else AssetServices.openTransfer("SPOT")
                    }
                }
                AccountHeader {
                    id: accountHeader
                    width: parent.width
                }
                AssetEmptyState {
                    objectName: "spotEmpty"
                    visible: !root.tab || root.tab.rowCount === 0
                    height: visible ? implicitHeight : 0
                }
            }
            delegate: Item {
                id: row
                required property var item
                required property int index
                objectName: "spotRow" + index
                width: list.width
                height: 68
                NetWorkImage {
                    id: logo
                    x: 16
                    anchors.verticalCenter: parent.verticalCenter
                    width: 28
                    height: 28
                    radius: 14
                    url: row.item.logo
                    placeholder: ThemedImage {
                        width: 28
                        height: 28
                        source: ImageLoader.emptyCoin(logo).source
                    }
                }
                Column {
                    anchors.left: logo.right
                    anchors.leftMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width / 2 - 40
                    spacing: 2
                    Text {
                        objectName: "spotRowName" + row.index
                        textFormat: Text.PlainText
                        text: row.item.displayName
                        color: AppTheme.colors.textPrimary
                        font.pointSize: ScreenUtil.spFont(15)
                        font.weight: Font.Medium
                    }
                    Text {
                        visible: row.item.fullName.length > 0
                        textFormat: Text.PlainText
                        text: row.item.fullName
                        color: AppTheme.colors.textTertiary
                        font.pointSize: ScreenUtil.spFont(11)
                        elide: Text.ElideRight
                        width: parent.width
                    }
                    Rectangle {
                        visible: row.item.tag.length > 0
                        width: tagText.implicitWidth + 8
                        height: tagText.implicitHeight + 2
                        radius: 2
                        // Red for a closed withdrawal whatever the user's rise/fall colours.
                        color: row.item.tag === "closed" ? AppTheme.colors.errorColor : AppTheme.colors.bg3
                        Text {
                            id: tagText
                            anchors.centerIn: parent
                            textFormat: Text.PlainText
                            text: row.item.tag === "closed" ? Lt.text("withdraw_currency_closed_tag") : Lt.text("spot_asset_delisted_withdraw_only")
                            color: row.item.tag === "closed" ? AppTheme.colors.accentError : AppTheme.colors.textSecondary
                            font.pointSize: ScreenUtil.spFont(10)
                        }
                    }
                }
                Column {
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width / 2 - 24
                    AutoSizeText {
                        objectName: "spotRowQuantity" + row.index
                        width: parent.width
                        horizontalAlignment: Text.AlignRight
                        text: row.item.quantity
                        color: AppTheme.colors.textPrimary
                        font.pointSize: ScreenUtil.spFont(15)
                        font.weight: Font.Medium
                    }
                    AutoSizeText {
                        objectName: "spotRowFiat" + row.index
                        width: parent.width
                        horizontalAlignment: Text.AlignRight
                        text: row.item.fiat
                        color: AppTheme.colors.textSecondary
                        font.pointSize: ScreenUtil.spFont(12)
                    }
                }
                TapHandler { onTapped: root.tab.openRow(row.index) }
            }
        }
        // The account header stays at the top while the coins scroll under it.
        AccountHeader {
            objectName: "spotPinnedHeader"
            namePrefix: "spotPinned"
            width: list.width
            visible: list.headerItem !== null && list.contentY - list.originY >= list.headerItem.pinAt
        }
    }
}
