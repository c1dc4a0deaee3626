import QtQuick
import App
import App.features.asset
import App.features.visa

// The assets page's card tab: the card account's balance with Recharge, Transfer, Fund Flow and
// Profile; the virtual and physical cards as card faces that open into their detail panel; the
// application entries; and the limit statistics of the selected virtual card. Reloads each time
// it comes fully into view after having been fully hidden, and on a pull.
VisibilityDetector {
    id: root
    objectName: "visaAssetTab"
    key: "visa_asset_tab"

    VisaAssetTabState { id: tabState }
    readonly property QtObject card: tabState.controller
    readonly property bool hidden: tabState.hidden
    readonly property var shownCards: root.card.cardTypeTabIndex === 0 ? root.card.virtualCards : root.card.physicalCards

    onVisibilityChanged: function(key, fraction) { tabState.visibilityChanged(fraction) }

    Rectangle {
        anchors.fill: parent
        color: AppTheme.colors.bgCommonPrimary
    }

    readonly property var actions: [
        { "name": "recharge", "icon": "assets/images/asset/icon_assets_deposit.png", "caption": Lt.text("ai_text_recharge"), "primary": true },
        { "name": "transfer", "icon": "assets/images/asset/icon_transfer.png", "caption": Lt.text("visa_outbound_transfer_title"), "primary": false },
        { "name": "flow", "icon": "assets/images/asset/icon_assets_history.png", "caption": Lt.text("asset_fund_record"), "primary": false },
        { "name": "profile", "icon": "assets/images/asset/icon_assets_profile.png", "caption": Lt.text("ravu_mine_profile"), "primary": false }
    ]

    PullToRefresh {
        anchors.fill: parent
        anchors.topMargin: ScreenUtil.statusBarHeight + ScreenUtil.h(40)
        controller: tabState.refreshController
        onRefresh: tabState.pullRefresh()
        Flickable {
            objectName: "visaAssetList"
            anchors.fill: parent
            contentHeight: content.height
            boundsBehavior: Flickable.DragOverBounds
            flickableDirection: Flickable.VerticalFlick
            Column {
                id: content
                width: parent.width
                topPadding: ScreenUtil.h(16)
                // The bottom gap as padding: a spacer item would also take the column's spacing.
                bottomPadding: ScreenUtil.h(24)
                spacing: ScreenUtil.h(8)
                Row {
                    objectName: "visaOverviewTitle"
                    x: ScreenUtil.w(16)
                    spacing: ScreenUtil.w(6)
                    Text {
                        objectName: "visaOverviewLabel"
                        text: Lt.text("visa_account_1")
                        color: AppTheme.colors.textSecondary
                        font.pointSize: ScreenUtil.pxFont(14)
                    }
                    // The app's eye pictures: 12 wide in the secondary text colour.
                    ExImage {
                        objectName: "visaEye"
                        anchors.verticalCenter: parent.verticalCenter
                        name: root.hidden ? "icon_eye_hide" : "icon_eye_show"
                    }
                    TapHandler { onTapped: tabState.toggleHide() }
                }
                Row {
                    x: ScreenUtil.w(16)
                    width: parent.width - ScreenUtil.w(32)
                    spacing: ScreenUtil.w(6)
                    AutoSizeText {
                        id: balance
                        objectName: "visaBalance"
                        width: Math.min(implicitWidth, parent.width - unit.width - ScreenUtil.w(6))
                        text: tabState.balanceText
                        color: AppTheme.colors.textPrimary
                        // 28 px, shrinking to no less than 12 px on one line.
                        minimumPointSize: ScreenUtil.pxFont(12)
                        font.pointSize: ScreenUtil.pxFont(28)
                        font.weight: Font.Bold
                    }
                    Text {
                        id: unit
                        objectName: "visaBalanceUnit"
                        anchors.baseline: balance.baseline
                        text: "USDT"
                        color: AppTheme.colors.textPrimary
                        font.pointSize: ScreenUtil.pxFont(14)
                    }
                }
                AutoSizeText {
                    objectName: "visaFiatLine"
                    x: ScreenUtil.w(16)
                    width: parent.width - ScreenUtil.w(32)
                    text: tabState.fiatLine
                    color: AppTheme.colors.textSecondary
                    minimumPointSize: ScreenUtil.pxFont(12)
                    font.pointSize: ScreenUtil.pxFont(13)
                }
                Row {
                    x: ScreenUtil.w(16)
                    width: parent.width - ScreenUtil.w(32)
                    topPadding: ScreenUtil.h(8)
                    Repeater {
                        model: root.actions
                        CustomInkWell {
                            required property var modelData
                            objectName: "visaActionSlot_" + modelData.name
                            width: parent.width / root.actions.length
                            height: action.implicitHeight
                            onTap: {
                                if (modelData.name === "recharge") tabState.recharge()
                                else if (modelData.name === "transfer") tabState.transfer()
                                else if (modelData.name === "flow") tabState.openFundFlow()
                                else tabState.openProfile()
                            }
                            AssetActionIconText {
                                id: action
                                objectName: "visaAction_" + modelData.name
                                anchors.horizontalCenter: parent.horizontalCenter
                                icon: modelData.icon
                                caption: modelData.caption
                                // Recharge alone is filled: the brand colour with a white icon in both themes.
                                backgroundColor: modelData.primary ? AppTheme.colors.brand : "transparent"
                                borderColor: modelData.primary ? AppTheme.colors.brand : AppTheme.colors.borderDefault
                                iconColor: modelData.primary ? "#FFFFFFFF" : AppTheme.colors.textPrimary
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
                    visible: root.card.showCardSection
                    x: Math.max(0, (parent.width - width) / 2)
                    width: Math.min(parent.width, 620)
                    spacing: ScreenUtil.h(12)
                    // The two kinds in a row that scrolls sideways when their labels outgrow it.
                    Flickable {
                        objectName: "visaCardTypeTabs"
                        width: parent.width
                        height: typeTabs.height
                        contentWidth: typeTabs.width + ScreenUtil.w(32)
                        flickableDirection: Flickable.HorizontalFlick
                        boundsBehavior: Flickable.StopAtBounds
                        interactive: contentWidth > width
                        clip: true
                    Row {
                        id: typeTabs
                        x: ScreenUtil.w(16)
                        spacing: ScreenUtil.w(20)
                        Repeater {
                            model: [Lt.text("visa_card_virtual_tab"), Lt.text("visa_card_physical_tab")]
                            Column {
                                required property string modelData
                                required property int index
                                readonly property int count: index === 0 ? root.card.virtualCards.length : root.card.physicalCards.length
                                objectName: "visaCardType" + index
                                spacing: ScreenUtil.h(4)
                                Text {
                                    objectName: "visaCardTypeLabel" + index
                                    textFormat: Text.PlainText
                                    text: modelData + (count > 0 ? " (" + count + ")" : "")
                                    color: root.card.cardTypeTabIndex === index ? AppTheme.colors.textPrimary : AppTheme.colors.textSecondary
                                    font.pointSize: ScreenUtil.pxFont(14)
                                    font.weight: root.card.cardTypeTabIndex === index ? Font.DemiBold : Font.Medium
                                }
                                Rectangle {
                                    objectName: "visaCardTypeBar" + index
                                    visible: root.card.cardTypeTabIndex === index
                                    width: ScreenUtil.w(24)
                                    height: ScreenUtil.h(2)
                                    color: AppTheme.colors.textPrimary
                                }
                                TapHandler { onTapped: root.card.cardTypeTabIndex = index }
                            }
                        }
                    }
                    }
                    Loader {
                        objectName: "visaGuide"
                        visible: root.shownCards.length === 0
                        active: visible
                        width: parent.width
                        // 32 below the guide: its own padding and the section's spacing.
                        sourceComponent: VisaCardApplyGuide { physical: root.card.cardTypeTabIndex === 1; bottomPadding: ScreenUtil.h(32) - ScreenUtil.h(12) }
                    }
                    Repeater {
                        model: root.shownCards
                        Column {
                            id: cardRow
                            required property var modelData
                            required property int index
                            x: ScreenUtil.w(16)
                            width: parent.width - ScreenUtil.w(32)
                            VisaCardFace {
                                objectName: "visaCard" + index
                                width: parent.width
                                cardData: modelData
                                tab: tabState
                                expanded: root.card.expandedCards[modelData.key] === true
                            }
                            // Most cards carry none: built only under a card that does.
                            Loader {
                                objectName: "visaReminder" + index
                                width: parent.width
                                visible: modelData.reminder === true
                                active: visible
                                sourceComponent: VisaRechargeReminderCard { createTime: cardRow.modelData.createDate || "" }
                            }
                        }
                    }
                    VisaCardApplyEntry {
                        objectName: "visaApplyEntry"
                        x: ScreenUtil.w(16)
                        width: parent.width - ScreenUtil.w(32)
                        visible: root.card.cardTypeTabIndex === 0 ? root.card.canApplyVirtualCard
                                                                   : root.card.physicalCards.length === 0
                        physical: root.card.cardTypeTabIndex === 1
                        applyStatus: root.card.physicalApplyStatus
                        promo: root.card.promoText
                        onTapped: {
                            if (!physical) root.card.tapVirtualApplyEntry()
                            else if (applyStatus !== "" && applyStatus !== "UNALLOCATED") root.card.showPhysicalApplyStatusDialog()
                            else root.card.showPhysicalVirtualCardSheet()
                        }
                    }
                }
                Column {
                    objectName: "visaLimits"
                    visible: root.card.showLimits
                    x: ScreenUtil.w(16)
                    width: parent.width - ScreenUtil.w(32)
                    spacing: ScreenUtil.h(10)
                    topPadding: ScreenUtil.h(12)
                    Text {
                        objectName: "visaStatTitle"
                        text: Lt.text("visa_stat")
                        color: AppTheme.colors.textPrimary
                        font.pointSize: ScreenUtil.pxFont(16)
                        font.weight: Font.DemiBold
                    }
                    Rectangle {
                        width: parent.width
                        height: limitBox.height + ScreenUtil.h(32)
                        radius: ScreenUtil.w(12)
                        color: AppTheme.colors.cardBg1
                        Column {
                            id: limitBox
                            x: ScreenUtil.w(16)
                            y: ScreenUtil.h(16)
                            width: parent.width - ScreenUtil.w(32)
                            spacing: ScreenUtil.h(10)
                            Row {
                                objectName: "visaLimitType"
                                spacing: ScreenUtil.w(4)
                                Text {
                                    objectName: "visaLimitTitle"
                                    textFormat: Text.PlainText
                                    text: tabState.limitTitle
                                    color: AppTheme.colors.textPrimary
                                    font.pointSize: ScreenUtil.pxFont(14)
                                    font.weight: Font.Medium
                                }
                                ThemedImage {
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: ScreenUtil.w(12)
                                    height: ScreenUtil.w(12)
                                    source: "assets/ravu_images/asset/caret_down.svg"
                                    tint: AppTheme.colors.textSecondary
                                }
                                TapHandler { onTapped: tabState.openLimitDialog() }
                            }
                            Item {
                                width: parent.width
                                height: used.height
                                Column {
                                    id: used
                                    spacing: ScreenUtil.h(2)
                                    Text { textFormat: Text.PlainText; text: Lt.text("finance_bonus_state_used"); color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.pxFont(12) }
                                    Text { objectName: "visaLimitUsed"; textFormat: Text.PlainText; text: tabState.limitUsedText; color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.pxFont(14); font.weight: Font.Medium }
                                }
                                Column {
                                    anchors.right: parent.right
                                    spacing: ScreenUtil.h(2)
                                    Text { textFormat: Text.PlainText; anchors.right: parent.right; text: Lt.text("visa_limit_1"); color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.pxFont(12) }
                                    Text { objectName: "visaLimitAmount"; anchors.right: parent.right; textFormat: Text.PlainText; text: tabState.limitAmountText; color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.pxFont(14); font.weight: Font.Medium }
                                }
                            }
                            Rectangle {
                                width: parent.width
                                height: ScreenUtil.h(4)
                                radius: height / 2
                                color: AppTheme.colors.dividerColor
                                Rectangle {
                                    objectName: "visaLimitBar"
                                    width: parent.width * tabState.limitFraction
                                    height: parent.height
                                    radius: height / 2
                                    color: "#4A90E2"
                                }
                            }
                            Text { textFormat: Text.PlainText; text: Lt.text("visa_663568bb"); color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.pxFont(12) }
                            Text { objectName: "visaLimitAvailable"; textFormat: Text.PlainText; text: tabState.limitAvailableText; color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.pxFont(14); font.weight: Font.Medium }
                        }
                    }
                }
            }
        }
    }
}
