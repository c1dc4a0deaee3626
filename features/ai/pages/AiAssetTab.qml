import QtQuick
import App

// The AI tab of the assets page at its least: the strategy-upgrade prompt that opens the strategy
// boost page and the entry to ending the custody of AI Daily orders. Reloads each time it comes
// fully into view.
VisibilityDetector {
    id: root
    objectName: "aiAssetTab"
    key: "ai_asset_tab"
    property real lastVisibleFraction: 0
    readonly property real margin: ScreenUtil.w(16)

    AiAssetController { id: ai }

    onVisibilityChanged: function(key, fraction) {
        if (fraction === 1 && root.lastVisibleFraction === 0)
            ai.refresh()
        if (fraction === 0 || fraction === 1)
            root.lastVisibleFraction = fraction
    }

    LoadStateLayout {
        anchors.fill: parent
        anchors.topMargin: ScreenUtil.statusBarHeight + 40
        state: ai.loadState
        content: Component {
            Column {
                topPadding: ScreenUtil.w(16)
                spacing: ScreenUtil.w(12)

                // Strategy-upgrade prompt
                Rectangle {
                    objectName: "aiAssetUpgradeCard"
                    visible: ai.hasUpgradeableOrder
                    x: root.margin
                    width: root.width - 2 * root.margin
                    height: Math.max(prompt.implicitHeight, art.height) + ScreenUtil.w(24)
                    radius: ScreenUtil.w(12)
                    color: AppTheme.colors.bgCommonSecondary
                    Column {
                        id: prompt
                        x: ScreenUtil.w(12)
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - art.width - ScreenUtil.w(32)
                        spacing: ScreenUtil.w(8)
                        AiLabelText {
                            width: parent.width
                            size: 14
                            bold: true
                            textFormat: Text.StyledText
                            text: Lt.text("ai_bot_strategy_upgrade_expected") + " <font color=\"" + AppTheme.colors.paletteTeal
                                  + "\">182.5%</font>"
                        }
                        Row {
                            objectName: "aiAssetUpgradeLink"
                            spacing: ScreenUtil.w(2)
                            AiLabelText { text: Lt.text("ai_bot_upgrade_immediately"); look: "accent"; size: 13; anchors.verticalCenter: parent.verticalCenter }
                            ExImage { width: ScreenUtil.w(16); height: ScreenUtil.w(16); name: "arrow_right_small"; anchors.verticalCenter: parent.verticalCenter }
                            TapHandler { onTapped: ai.openStrategyBoost() }
                        }
                    }
                    ExImage {
                        id: art
                        anchors.right: parent.right
                        anchors.rightMargin: ScreenUtil.w(12)
                        anchors.verticalCenter: parent.verticalCenter
                        name: "ai_chatu_zichan"
                    }
                }

                // End of custody of AI Daily orders
                Rectangle {
                    objectName: "aiAssetEndDelegation"
                    visible: ai.hasDailyOrder
                    x: root.margin
                    width: root.width - 2 * root.margin
                    height: ScreenUtil.w(52)
                    radius: ScreenUtil.w(12)
                    color: AppTheme.colors.bgCommonSecondary
                    AiLabelText {
                        x: ScreenUtil.w(12)
                        anchors.verticalCenter: parent.verticalCenter
                        text: Lt.text("ai_text_end_delegation")
                        size: 14
                    }
                    ExImage {
                        anchors.right: parent.right
                        anchors.rightMargin: ScreenUtil.w(12)
                        anchors.verticalCenter: parent.verticalCenter
                        width: ScreenUtil.w(16)
                        height: ScreenUtil.w(16)
                        name: "arrow_right_small"
                    }
                    TapHandler { onTapped: ai.openEndDelegation() }
                }
            }
        }
    }
}
