import QtQuick
import QtQuick.Layouts
import App
import App.features.trade

// The "Assets" tab: the pair's two balances, then (unless limited to the pair) the other ones.
Column {
    id: root
    objectName: "spotTradeAsset"
    property SpotTradeAssetState assets
    width: parent ? parent.width : 375
    spacing: 0
    // Read once per change; the rows below are counted and read by index, so a new balance or
    // rate updates them in place instead of making them again.
    readonly property var pairRows: assets ? assets.pairRows : []
    readonly property var otherRows: assets && !assets.pairOnly ? assets.otherRows : []

    component AssetRow: Item {
        id: assetRow
        property var row
        width: root.width
        height: ScreenUtil.h(56)
        GridLayout {
            anchors.fill: parent
            anchors.leftMargin: ScreenUtil.w(16)
            anchors.rightMargin: ScreenUtil.w(16)
            columns: 2
            rowSpacing: ScreenUtil.h(2)
            Text {
                objectName: "assetCurrency"
                // The left column takes the free width, so the amounts stand at the right edge.
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: assetRow.row ? assetRow.row.currency : ""
                font.pointSize: ScreenUtil.spFont(14)
                font.weight: Font.Medium
                color: AppTheme.colors.textPrimary
            }
            Text {
                objectName: "assetAmount"
                Layout.alignment: Qt.AlignRight
                textFormat: Text.PlainText
                text: assetRow.row ? assetRow.row.amount : ""
                font.pointSize: ScreenUtil.spFont(14)
                font.weight: Font.Medium
                color: AppTheme.colors.textPrimary
            }
            Text {
                Layout.fillWidth: true
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: assetRow.row ? assetRow.row.fullName : ""
                font.pointSize: ScreenUtil.spFont(12)
                color: AppTheme.colors.textSecondary
            }
            Text {
                objectName: "assetFiat"
                Layout.alignment: Qt.AlignRight
                textFormat: Text.PlainText
                text: assetRow.row ? assetRow.row.fiat : ""
                font.pointSize: ScreenUtil.spFont(12)
                color: AppTheme.colors.textSecondary
            }
        }
        MouseArea { anchors.fill: parent; onClicked: root.assets.openCoin(assetRow.row.coin) }
    }

    AppCheckboxView {
        objectName: "pairOnlyCheck"
        x: ScreenUtil.w(16)
        height: ScreenUtil.h(36)
        checked: root.assets ? root.assets.pairOnly : false
        label: Lt.text("current_pair_assets")
        onChanged: (v) => root.assets.pairOnly = v
    }
    Repeater {
        model: root.pairRows.length
        delegate: AssetRow {
            required property int index
            objectName: "pairAssetRow"
            row: root.pairRows[index] ?? null
        }
    }
    Text {
        x: ScreenUtil.w(16)
        height: ScreenUtil.h(32)
        verticalAlignment: Text.AlignVCenter
        visible: root.assets ? !root.assets.pairOnly : false
        text: Lt.text("other_non_0_assets")
        font.pointSize: ScreenUtil.spFont(12)
        color: AppTheme.colors.textSecondary
    }
    Repeater {
        model: root.otherRows.length
        delegate: AssetRow {
            required property int index
            objectName: "otherAssetRow"
            row: root.otherRows[index] ?? null
        }
    }
}
