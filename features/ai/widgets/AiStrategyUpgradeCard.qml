import QtQuick
import App
import App.features.ai

// The strategy-upgrade prompt: the expected increase, the link to the boost page and a close icon
// that hides the card for a week once confirmed.
Rectangle {
    id: root
    property var ai: null
    objectName: "aiAssetUpgradeCard"
    visible: root.ai ? root.ai.showStrategyUpgradeCard && root.ai.hasUpgradeableOrder : false
    height: visible ? Math.max(prompt.implicitHeight, art.height) + ScreenUtil.w(24) : 0
    radius: ScreenUtil.w(12)
    color: AppTheme.colors.bgCommonSecondary
    Column {
        id: prompt
        x: ScreenUtil.w(12)
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - art.width - ScreenUtil.w(40)
        spacing: ScreenUtil.w(8)
        AiLabelText {
            width: parent.width
            size: 14
            bold: true
            textFormat: Text.StyledText
            text: SafeMarkup.styled(Lt.text("ai_bot_strategy_upgrade_expected") + " <font color=\"" + AppTheme.colors.paletteTeal + "\">182.5%</font>")
        }
        Row {
            objectName: "aiAssetUpgradeLink"
            spacing: ScreenUtil.w(2)
            AiLabelText { text: Lt.text("ai_bot_upgrade_immediately"); look: "accent"; size: 13; anchors.verticalCenter: parent.verticalCenter }
            ExImage { width: ScreenUtil.w(16); height: ScreenUtil.w(16); name: "arrow_right_small"; anchors.verticalCenter: parent.verticalCenter }
            TapHandler { onTapped: if (root.ai) root.ai.openStrategyBoost() }
        }
    }
    ExImage {
        id: art
        anchors.right: parent.right
        anchors.rightMargin: ScreenUtil.w(20)
        anchors.verticalCenter: parent.verticalCenter
        name: "ai_chatu_zichan"
    }
    // A finger-sized target around the small icon.
    Item {
        objectName: "aiAssetUpgradeClose"
        anchors.right: parent.right
        anchors.top: parent.top
        width: ScreenUtil.w(36)
        height: ScreenUtil.w(36)
        ThemedImage {
            anchors.centerIn: parent
            width: 14
            height: 14
            source: "assets/image/svg/icon_close.svg"
            tint: AppTheme.colors.textSecondary
        }
        TapHandler { onTapped: if (root.ai) root.ai.askCloseUpgradeCard() }
    }
}
