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

    bottomPadding: ScreenUtil.w(24)
    topPadding: ScreenUtil.w(16)
    spacing: ScreenUtil.w(10)

    EmptyDataWidget {
        objectName: "aiAllAssetsEmpty"
        visible: root.sections.length === 0
        topSpace: ScreenUtil.screenHeight * 0.2
    }

    Repeater {
        model: root.sections
        delegate: AssetSection2 {
            required property var modelData
            required property int index
            objectName: "aiAssetSection_" + index
            visible: modelData.shown === true
            x: root.margin
            width: root.width - 2 * root.margin
            sectionTitle: modelData.title || ""
            totalText: modelData.total || ""
            detailItems: modelData.rows || []
            onExchangeTap: if (root.ai) root.ai.openExchange()
        }
    }
}
