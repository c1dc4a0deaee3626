import QtQuick
import App

// Tab 4 ("Card"): the card account's balance with Recharge, Transfer, Fund Flow and Profile, then
// the user's cards as a virtual and a physical list. Reloads each time it comes fully into view.
VisibilityDetector {
    id: root
    objectName: "visaAssetTab"
    key: "visa_asset_tab"
    property real lastVisibleFraction: 0
    readonly property bool hidden: card.hidden

    VisaAssetTabState { id: card }

    onVisibilityChanged: function(key, fraction) {
        if (fraction === 1 && root.lastVisibleFraction === 0)
            card.refresh()
        if (fraction === 0 || fraction === 1)
            root.lastVisibleFraction = fraction
    }

    readonly property var actions: [
        { "name": "recharge", "icon": "assets/ravu_images/asset/deposit.svg", "caption": Lt.text("ai_text_recharge"), "primary": true },
        { "name": "transfer", "icon": "assets/ravu_images/asset/transfer.svg", "caption": Lt.text("visa_outbound_transfer_title"), "primary": false },
        { "name": "flow", "icon": "assets/ravu_images/asset/record.svg", "caption": Lt.text("asset_fund_record"), "primary": false },
        { "name": "profile", "icon": "assets/ravu_images/asset/profile.svg", "caption": Lt.text("ravu_mine_profile"), "primary": false }
    ]
    readonly property var shownCards: card.cardTypeTabIndex === 0 ? card.virtualCards : card.physicalCards

    PullToRefresh {
        anchors.fill: parent
        anchors.topMargin: ScreenUtil.statusBarHeight + 40
        controller: card.refreshController
        onRefresh: card.refresh()
        ListView {
            objectName: "visaAssetList"
            anchors.fill: parent
            boundsBehavior: Flickable.DragOverBounds
            model: 1
            delegate: Column {
                width: ListView.view.width
                topPadding: 16
                spacing: 8
                Row {
                    objectName: "visaOverviewTitle"
                    x: 16
                    spacing: 6
                    Text {
                        text: Lt.text("visa_account_1")
                        color: AppTheme.colors.textSecondary
                        font.pointSize: ScreenUtil.spFont(14)
                    }
                    ThemedImage {
                        objectName: "visaEye"
                        anchors.verticalCenter: parent.verticalCenter
                        width: 16
                        height: 16
                        source: root.hidden ? "assets/ravu_images/asset/eye_hide.svg" : "assets/ravu_images/asset/eye_show.svg"
                        tint: AppTheme.colors.textSecondary
                    }
                    TapHandler { onTapped: card.toggleHide() }
                }
                Row {
                    x: 16
                    width: parent.width - 32
                    spacing: 6
                    AutoSizeText {
                        id: balance
                        objectName: "visaBalance"
                        width: Math.min(implicitWidth, parent.width - unit.width - 6)
                        text: card.balanceText
                        color: AppTheme.colors.textPrimary
                        font.pointSize: ScreenUtil.spFont(28)
                        font.weight: Font.Bold
                    }
                    Text {
                        id: unit
                        anchors.baseline: balance.baseline
                        text: "USDT"
                        color: AppTheme.colors.textPrimary
                        font.pointSize: ScreenUtil.spFont(14)
                    }
                }
                AutoSizeText {
                    objectName: "visaFiatLine"
                    x: 16
                    width: parent.width - 32
                    text: card.fiatLine
                    color: AppTheme.colors.textSecondary
                    font.pointSize: ScreenUtil.spFont(13)
                }
                Row {
                    x: 16
                    width: parent.width - 32
                    topPadding: 8
                    Repeater {
                        model: root.actions
                        Item {
                            required property var modelData
                            width: (parent.width) / root.actions.length
                            height: action.implicitHeight
                            AssetActionIconText {
                                id: action
                                objectName: "visaAction_" + modelData.name
                                anchors.horizontalCenter: parent.horizontalCenter
                                icon: modelData.icon
                                caption: modelData.caption
                                backgroundColor: modelData.primary ? AppTheme.colors.btnPrimary : "transparent"
                                borderColor: modelData.primary ? AppTheme.colors.btnPrimary : AppTheme.colors.borderDefault
                                iconColor: modelData.primary ? AppTheme.colors.textOnBtn : AppTheme.colors.textPrimary
                                onTapped: {
                                    if (modelData.name === "recharge") card.recharge()
                                    else if (modelData.name === "transfer") card.transfer()
                                    else if (modelData.name === "flow") card.openFundFlow()
                                    else card.openProfile()
                                }
                            }
                        }
                    }
                }
                Rectangle {
                    width: parent.width
                    height: 0.5
                    color: AppTheme.colors.dividerColor
                }
                Column {
                    objectName: "visaCardSection"
                    visible: card.showCardSection
                    x: Math.max(0, (parent.width - width) / 2)
                    width: Math.min(parent.width, 620)
                    spacing: 8
                    Row {
                        x: 16
                        spacing: 20
                        Repeater {
                            model: [Lt.text("visa_card_virtual_tab"), Lt.text("visa_card_physical_tab")]
                            Column {
                                required property string modelData
                                required property int index
                                readonly property int count: index === 0 ? card.virtualCards.length : card.physicalCards.length
                                objectName: "visaCardType" + index
                                spacing: 4
                                Text {
                                    text: modelData + (count > 0 ? " (" + count + ")" : "")
                                    color: card.cardTypeTabIndex === index ? AppTheme.colors.textPrimary : AppTheme.colors.textSecondary
                                    font.pointSize: ScreenUtil.spFont(14)
                                    font.weight: card.cardTypeTabIndex === index ? Font.DemiBold : Font.Medium
                                }
                                Rectangle {
                                    visible: card.cardTypeTabIndex === index
                                    width: 24
                                    height: 2
                                    color: AppTheme.colors.textPrimary
                                }
                                TapHandler { onTapped: card.cardTypeTabIndex = index }
                            }
                        }
                    }
                    Repeater {
                        model: root.shownCards
                        Rectangle {
                            required property var modelData
                            required property int index
                            objectName: "visaCard" + index
                            x: 16
                            width: parent.width - 32
                            height: 56
                            radius: 12
                            color: AppTheme.colors.cardBg1
                            Text {
                                x: 16
                                anchors.verticalCenter: parent.verticalCenter
                                text: modelData.mask
                                color: AppTheme.colors.textPrimary
                                font.pointSize: ScreenUtil.spFont(15)
                                font.weight: Font.Medium
                            }
                        }
                    }
                }
                Rectangle {
                    width: parent.width
                    height: Math.max(24, root.height - 320)
                    color: AppTheme.colors.pagePrimary
                }
            }
        }
    }
}
