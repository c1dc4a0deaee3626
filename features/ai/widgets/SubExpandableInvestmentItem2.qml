import QtQuick
import App
import App.features.ai

// One coin of an all-assets section: logo, coin and name, the amount with its dollar value, and the
// exchange button where the section offers it.
Item {
    id: root

    /// {currency, fullName, logo, amount, usd}
    property var detailItem: ({})
    property bool showExchange: false
    property bool hideAmount: false
    signal exchangeTap()

    objectName: "aiAssetRow_" + (root.detailItem.currency || "")
    height: ScreenUtil.w(56)

    NetImageWidget {
        anchors.verticalCenter: parent.verticalCenter
        width: ScreenUtil.w(24)
        height: ScreenUtil.w(24)
        url: root.detailItem.logo || ""
    }
    Column {
        x: ScreenUtil.w(32)
        anchors.verticalCenter: parent.verticalCenter
        AiLabelText { text: root.detailItem.currency || ""; size: 14; bold: true }
        AiLabelText { text: root.detailItem.fullName || ""; look: "secondary"; size: 11 }
    }
    Column {
        anchors.right: exchange.visible ? exchange.left : parent.right
        anchors.rightMargin: exchange.visible ? ScreenUtil.w(8) : 0
        anchors.verticalCenter: parent.verticalCenter
        AiLabelText { objectName: root.objectName + "_amount"; anchors.right: parent.right; text: root.hideAmount ? "******" : root.detailItem.amount || ""; size: 14 }
        AiLabelText { objectName: root.objectName + "_usd"; anchors.right: parent.right; text: root.hideAmount ? "******" : root.detailItem.usd || ""; look: "secondary"; size: 11 }
    }
    XTextButton {
        id: exchange
        objectName: "aiAssetExchange_" + (root.detailItem.currency || "")
        visible: root.showExchange
        outlined: true
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        Text { text: Lt.text("ai_text_exchange"); color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(12) }
        onPressed: root.exchangeTap()
    }
    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: AppTheme.colors.borderDefault }
}
