import QtQuick
import App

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
        delegate: Column {
            id: section
            required property var modelData
            required property int index
            property bool expanded: true
            objectName: "aiAssetSection_" + index
            visible: modelData.shown === true
            x: root.margin
            width: root.width - 2 * root.margin
            Item {
                width: parent.width
                height: ScreenUtil.w(44)
                AiLabelText { anchors.verticalCenter: parent.verticalCenter; text: section.modelData.title || ""; size: 15; bold: true }
                Row {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: ScreenUtil.w(6)
                    AiLabelText { objectName: section.objectName + "_total"; text: section.modelData.total || ""; size: 13 }
                    ThemedImage {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 12
                        height: 12
                        rotation: section.expanded ? 0 : 180
                        source: "assets/ravu_images/asset/caret_down.svg"
                        tint: AppTheme.colors.textSecondary
                    }
                }
                TapHandler { onTapped: section.expanded = !section.expanded }
            }
            Repeater {
                model: section.expanded ? (section.modelData.rows || []) : []
                delegate: Item {
                    required property var modelData
                    objectName: "aiAssetRow_" + modelData.currency + "_" + section.index
                    width: section.width
                    height: ScreenUtil.w(56)
                    NetImageWidget {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 24
                        height: 24
                        url: modelData.logo
                    }
                    Column {
                        x: 32
                        anchors.verticalCenter: parent.verticalCenter
                        AiLabelText { text: modelData.currency; size: 14; bold: true }
                        AiLabelText { text: modelData.fullName; look: "secondary"; size: 11 }
                    }
                    Column {
                        anchors.right: exchange.visible ? exchange.left : parent.right
                        anchors.rightMargin: exchange.visible ? ScreenUtil.w(8) : 0
                        anchors.verticalCenter: parent.verticalCenter
                        AiLabelText { anchors.right: parent.right; text: modelData.amount; size: 14 }
                        AiLabelText { anchors.right: parent.right; text: modelData.usd; look: "secondary"; size: 11 }
                    }
                    XTextButton {
                        id: exchange
                        objectName: "aiAssetExchange_" + modelData.currency
                        visible: modelData.exchange === true
                        outlined: true
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        Text { text: Lt.text("ai_text_exchange"); color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(12) }
                        onPressed: if (root.ai) root.ai.openExchange()
                    }
                    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: AppTheme.colors.borderDefault }
                }
            }
        }
    }
}
