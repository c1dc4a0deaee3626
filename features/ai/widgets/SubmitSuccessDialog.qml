import QtQuick
import QtQuick.Window
import App
import App.features.ai

// "Custodianship Successful": the product, the amount and the estimated earnings; "Details" opens
// the order, "Share" its poster.
Rectangle {
    id: root

    property string productName
    /// The order's quantity, a blank and the coin.
    property string amountText
    /// The figure alone: " USDQ" follows it.
    property string estimatedEarnings
    property string orderId
    property string productId
    property bool isFixedTerm: false
    readonly property real screenWidth: Window.width > 0 ? Window.width : ScreenUtil.screenWidth

    objectName: "aiSubmitSuccessDialog"
    width: root.screenWidth - ScreenUtil.w(64)
    height: column.implicitHeight + ScreenUtil.w(32)
    radius: ScreenUtil.w(12)
    color: AppTheme.isDarkMode ? "#131516" : "#FFFFFF"

    ExImage {
        objectName: "aiSuccessClose"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: ScreenUtil.w(16)
        width: ScreenUtil.w(16)
        height: ScreenUtil.h(16)
        name: "icon_close"
        TapHandler { onTapped: Router.closeDialog() }
    }

    Column {
        id: column
        x: ScreenUtil.w(16)
        y: ScreenUtil.w(16)
        width: parent.width - ScreenUtil.w(32)
        Item { width: 1; height: ScreenUtil.w(16) }
        ThemedImage {
            objectName: "aiSuccessPicture"
            anchors.horizontalCenter: parent.horizontalCenter
            width: ScreenUtil.w(72)
            height: ScreenUtil.h(72)
            source: "assets/images/common/dialog_success.png"
        }
        Item { width: 1; height: ScreenUtil.w(20) }
        AiLabelText {
            objectName: "aiSuccessTitle"
            anchors.horizontalCenter: parent.horizontalCenter
            text: Lt.text("ai_text_trust_success")
            size: 18
            font.weight: Font.Bold
        }
        Item { width: 1; height: ScreenUtil.w(20) }
        Column {
            width: parent.width
            spacing: ScreenUtil.w(6)
            Repeater {
                model: [
                    { "label": Lt.text("ai_text_text_db04e0"), "value": root.productName, "name": "aiSuccessProduct", "tint": "" },
                    { "label": Lt.text("ai_text_amount"), "value": root.amountText, "name": "aiSuccessAmount", "tint": "" },
                    { "label": root.isFixedTerm ? Lt.text("ai_text_estimated_earnings") : Lt.text("ai_text_estimated_30day_earnings"),
                      "value": root.estimatedEarnings + " USDQ", "name": "aiSuccessEarnings", "tint": "#00ADCB" }
                ]
                Item {
                    required property var modelData
                    width: column.width
                    height: Math.max(label.implicitHeight, value.implicitHeight)
                    AiLabelText { id: label; objectName: modelData.name + "Label"; text: modelData.label; look: "secondary"; size: 14 }
                    AiLabelText {
                        id: value
                        objectName: modelData.name
                        anchors.right: parent.right
                        text: modelData.value
                        size: 14
                        font.weight: Font.Bold
                        color: modelData.tint !== "" ? modelData.tint : AppTheme.colors.textPrimary
                    }
                }
            }
        }
        // The pair sits 24 below the rows; the badge hangs in that gap, 4 below the rows, so its
        // pointer reaches into "Share" beside the label.
        Item {
            objectName: "aiSuccessActions"
            width: parent.width
            height: ScreenUtil.w(24) + ScreenUtil.h(40)
            Row {
                objectName: "aiSuccessButtons"
                y: ScreenUtil.w(24)
                width: parent.width
                spacing: ScreenUtil.w(16)
                AiDialogButton {
                    objectName: "aiSuccessDetails"
                    width: (parent.width - parent.spacing) / 2
                    height: ScreenUtil.h(40)
                    radius: height / 2
                    accent: false
                    backgroundColor: AppTheme.colors.btnSecondary
                    text: Lt.text("look_detail")
                    onPressed: Router.closeDialog("details")
                }
                AiDialogButton {
                    objectName: "aiSuccessShare"
                    width: (parent.width - parent.spacing) / 2
                    height: ScreenUtil.h(40)
                    radius: height / 2
                    backgroundColor: AppTheme.colors.btnPrimary
                    text: Lt.text("share")
                    onPressed: Router.closeDialog("share")
                }
            }
            Column {
                objectName: "aiSuccessBadge"
                anchors.right: parent.right
                anchors.rightMargin: ScreenUtil.w(20)
                y: ScreenUtil.w(4)
                Rectangle {
                    id: badge
                    anchors.right: parent.right
                    width: tip.implicitWidth + ScreenUtil.w(20)
                    height: tip.implicitHeight + ScreenUtil.w(10)
                    radius: ScreenUtil.w(4)
                    color: "#FECA39"
                    Text {
                        id: tip
                        objectName: "aiSuccessShareTip"
                        anchors.centerIn: parent
                        textFormat: Text.PlainText
                        text: Lt.text("ai_text_share_tip")
                        color: "#070808"
                        font.family: AppTheme.fontFamily
                        font.weight: Font.Medium
                        font.pointSize: ScreenUtil.spFont(12)
                    }
                }
                ExImage {
                    objectName: "aiSuccessTipPointer"
                    anchors.right: parent.right
                    name: "icon_order_success_tips"
                }
            }
        }
    }
}
