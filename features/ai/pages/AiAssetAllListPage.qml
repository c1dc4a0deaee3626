import QtQuick
import App
import App.features.ai

// The all-assets sub-page: what the AI account holds per balance type, each a folding section with
// its total and one row per coin; USDQ rows of the available balance offer the exchange.
Column {
    id: root
    property var ai: null
    readonly property real margin: ScreenUtil.w(16)
    readonly property var sections: root.ai ? root.ai.assetSections : []
    // Each section's folding by position, kept when new figures rebuild the sections.
    property var collapsed: []

    bottomPadding: root.sections.length === 0 ? 0 : ScreenUtil.w(24)
    topPadding: root.sections.length === 0 ? 0 : ScreenUtil.w(16)

    // Nothing held: the placeholder alone, centred in 70 % of the screen's height.
    Item {
        objectName: "aiAllAssetsEmptyBox"
        visible: root.sections.length === 0
        width: root.width
        height: visible ? ScreenUtil.screenHeight * 0.7 : 0
        EmptyDataWidget {
            objectName: "aiAllAssetsEmpty"
            anchors.centerIn: parent
        }
    }

    // Every entry is followed by a 10-high gap, also one that shows nothing.
    Repeater {
        model: root.sections
        delegate: Column {
            id: entry
            required property var modelData
            required property int index
            width: root.width
            AssetSection2 {
                objectName: "aiAssetSection_" + entry.index
                visible: entry.modelData.shown === true
                x: root.margin
                width: root.width - 2 * root.margin
                sectionTitle: entry.modelData.title || ""
                totalText: entry.modelData.total || ""
                unitText: "USDT"
                showExchange: entry.modelData.showExchange === true
                hideAmount: root.ai ? root.ai.hideAssetAmount : false
                detailItems: entry.modelData.rows || []
                onExchangeTap: if (root.ai) root.ai.openExchange()
                isExpanded: root.collapsed[entry.index] !== true
                onIsExpandedChanged: if ((root.collapsed[entry.index] === true) === isExpanded) {
                    const c = root.collapsed.slice()
                    c[entry.index] = !isExpanded
                    root.collapsed = c
                }
            }
            Item { objectName: "aiAssetSectionGap_" + entry.index; width: 1; height: ScreenUtil.w(10) }
        }
    }
}
