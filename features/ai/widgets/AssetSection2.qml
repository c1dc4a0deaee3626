import QtQuick
import App
import App.features.ai

// One balance type of the all-assets list: the title and total over its coins, folding on a tap of
// the header (open when first shown).
Column {
    id: root

    property string sectionTitle
    /// The formatted total, shown with its unit in brackets, or the mask while amounts are hidden.
    property string totalText
    property string unitText: "USDT"
    /// USDQ rows offer the exchange.
    property bool showExchange: false
    property bool hideAmount: false
    /// [{currency, fullName, logo, amount, usd}]
    property var detailItems: []
    property bool isExpanded: true
    signal exchangeTap()

    Item {
        width: root.width
        height: ScreenUtil.w(44)
        AiLabelText { anchors.verticalCenter: parent.verticalCenter; text: root.sectionTitle; size: 15; bold: true }
        Row {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: ScreenUtil.w(6)
            AiLabelText { objectName: root.objectName + "_total"; text: root.hideAmount ? "******" : root.totalText + " (" + root.unitText + ")"; size: 13 }
            ThemedImage {
                anchors.verticalCenter: parent.verticalCenter
                width: 12
                height: 12
                rotation: root.isExpanded ? 0 : 180
                source: "assets/ravu_images/asset/caret_down.svg"
                tint: AppTheme.colors.textSecondary
            }
        }
        TapHandler { onTapped: root.isExpanded = !root.isExpanded }
    }
    Repeater {
        model: root.isExpanded ? root.detailItems : []
        delegate: SubExpandableInvestmentItem2 {
            required property var modelData
            width: root.width
            detailItem: modelData
            showExchange: root.showExchange && String(modelData.currency || "").toUpperCase() === "USDQ"
            hideAmount: root.hideAmount
            onExchangeTap: root.exchangeTap()
        }
    }
}
