import QtQuick
import App
import App.features.ai

// The empty state of the AI sub-pages: a divider row saying there are no investments yet, then a
// card per recommended product (the market's AI-bot card: yield, 30-day chart and statistics)
// opening its subscription page.
Column {
    id: root
    property var ai: null
    property bool fromPool: false
    objectName: "aiRecommended"
    spacing: ScreenUtil.w(10)

    Row {
        width: parent.width
        spacing: ScreenUtil.w(8)
        Rectangle { anchors.verticalCenter: parent.verticalCenter; width: (parent.width - note.width) / 2 - ScreenUtil.w(8); height: 1; color: AppTheme.colors.borderDefault }
        AiLabelText {
            id: note
            width: Math.min(implicitWidth, root.width * 0.4)
            horizontalAlignment: Text.AlignHCenter
            text: Lt.text("team_v1_text32")
            look: "secondary"
            size: 12
        }
        Rectangle { anchors.verticalCenter: parent.verticalCenter; width: (parent.width - note.width) / 2 - ScreenUtil.w(8); height: 1; color: AppTheme.colors.borderDefault }
    }
    Repeater {
        model: root.ai ? root.ai.productCards : []
        delegate: VevozProductCard {
            required property var modelData
            objectName: "aiRecommendedCard_" + modelData.productId
            width: root.width
            productId: modelData.productId
            productName: modelData.productName
            descriptionText: modelData.descriptionText
            isRecommended: modelData.isRecommended
            isFlexible: modelData.isFlexible
            yieldText: modelData.yieldText
            chartPoints: modelData.chartPoints
            historicalProfitText: modelData.historicalProfitText
            ordersCountText: modelData.ordersCountText
            hostedNumberText: modelData.hostedNumberText
            volatilityText: modelData.volatilityText
            onTapped: if (root.ai) root.ai.openProduct(modelData.productId, root.fromPool)
            onDepositTapped: if (root.ai) root.ai.depositProduct(modelData.productId, root.fromPool)
            onInfoRequested: (title, text) => { if (root.ai) root.ai.showInfo(title, text) }
        }
    }
}
