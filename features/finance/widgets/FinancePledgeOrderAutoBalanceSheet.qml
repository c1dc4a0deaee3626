import QtQuick
import App

// How RAVU is bought when the held RAVU does not cover the staking ratio: the estimated sale and
// purchase, the fee rate and why; the explanation opens the fee-rate page over the sheet.
Rectangle {
    id: root
    property var view: ({})
    objectName: "financeAutoBalanceSheet"
    width: parent ? parent.width : 375
    height: column.height + 16 + ScreenUtil.bottomSafeInset
    color: AppTheme.colors.bgCommonPrimary
    radius: 12


    function highlight(text) {
        const level = root.view.level || ""
        const safe = text.replace(/&/g, "&amp;").replace(/</g, "&lt;")
        // Medium, not bold: a weight of 500 needs rich text (styled text only knows bold).
        return level === "" ? safe : safe.split(level).join("<font color=\"#00ADCB\"><span style=\"font-weight:500\">" + level + "</span></font>")
    }

    component ExplanationRow: Item {
        property string label
        property string value
        readonly property alias text: valueText.text
        width: column.width
        height: Math.max(labelText.implicitHeight, valueText.implicitHeight)
        Text { id: labelText; width: parent.width - valueText.implicitWidth - 8; elide: Text.ElideRight; textFormat: Text.PlainText; text: parent.label; color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.spFont(14) }
        Text { id: valueText; anchors.right: parent.right; textFormat: Text.PlainText; text: parent.value; color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(14); font.weight: Font.Medium }
    }

    Column {
        id: column
        x: 16
        width: parent.width - 32
        spacing: 16
        Item {
            width: parent.width
            height: 52
            Text { anchors.verticalCenter: parent.verticalCenter; textFormat: Text.PlainText; text: root.view.title || ""; color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(16); font.weight: Font.DemiBold }
            ThemedImage {
                objectName: "financeAutoBalanceClose"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 20
                height: 20
                source: "assets/images/icon_close_dialog.svg"
                TapHandler { onTapped: Router.closeBottomSheet() }
            }
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: AppTheme.colors.dividerPrimary }
        }
        ExplanationRow { objectName: "financeAutoBalanceSell"; label: root.view.sellLabel || ""; value: root.view.sell || "" }
        ExplanationRow { objectName: "financeAutoBalanceBuy"; label: root.view.buyLabel || ""; value: root.view.buy || "" }
        ExplanationRow { objectName: "financeAutoBalanceFee"; label: root.view.feeLabel || ""; value: root.view.fee || "" }
        Column {
            objectName: "financeAutoBalanceDesc"
            width: parent.width
            spacing: 4
            Repeater {
                model: [root.view.first || "", root.view.second || ""].filter(function(p) { return p !== "" })
                Text {
                    required property string modelData
                    width: column.width
                    wrapMode: Text.Wrap
                    objectName: "financeAutoBalanceParagraph"
                    textFormat: Text.RichText
                    lineHeightMode: Text.FixedHeight
                    lineHeight: 1.6 * ScreenUtil.fontPixels(font)
                    text: SafeMarkup.styled(root.highlight(modelData))
                    color: AppTheme.colors.textSecondary
                    font.pointSize: ScreenUtil.spFont(11)
                }
            }
            TapHandler { onTapped: Router.push("/webView", root.view.feeRates) }
        }
    }
}
