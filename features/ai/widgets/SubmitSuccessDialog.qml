import QtQuick
import QtQuick.Window
import App
import App.features.ai

// "Custodianship Successful": the product, the amount and the estimated earnings; "Details" opens
// the order, "Share" its poster.
Rectangle {
    id: root

    property var texts: ({})
    readonly property real screenWidth: Window.width > 0 ? Window.width : ScreenUtil.screenWidth

    objectName: "aiSubmitSuccessDialog"
    width: root.screenWidth - ScreenUtil.w(48)
    height: column.implicitHeight + ScreenUtil.w(40)
    radius: ScreenUtil.w(12)
    color: AppTheme.colors.pageSecondary

    Column {
        id: column
        x: ScreenUtil.w(20)
        y: ScreenUtil.w(20)
        width: parent.width - ScreenUtil.w(40)
        spacing: ScreenUtil.w(12)
        ThemedImage {
            objectName: "aiSuccessPicture"
            anchors.horizontalCenter: parent.horizontalCenter
            width: ScreenUtil.w(72)
            height: ScreenUtil.w(72)
            source: "assets/images/common/dialog_success.png"
        }
        AiLabelText { anchors.horizontalCenter: parent.horizontalCenter; text: Lt.text("ai_text_trust_success"); bold: true; size: 16 }
        Repeater {
            model: [
                { "label": Lt.text("ai_text_text_db04e0"), "value": root.texts.productName || "", "name": "aiSuccessProduct" },
                { "label": Lt.text("ai_text_amount"), "value": root.texts.amount || "", "name": "aiSuccessAmount" },
                { "label": root.texts.mint ? Lt.text("ai_text_estimated_earnings") : Lt.text("ai_text_estimated_30day_earnings"),
                  "value": "+" + (root.texts.earnings || ""), "name": "aiSuccessEarnings" }
            ]
            Item {
                required property var modelData
                width: column.width
                height: ScreenUtil.w(20)
                AiLabelText { objectName: modelData.name + "Label"; text: modelData.label; look: "secondary"; size: 13 }
                AiLabelText { objectName: modelData.name; anchors.right: parent.right; text: modelData.value; bold: true; size: 13 }
            }
        }
        Row {
            width: parent.width
            spacing: ScreenUtil.w(12)
            AiDialogButton {
                objectName: "aiSuccessDetails"
                width: (parent.width - parent.spacing) / 2
                accent: false
                text: Lt.text("ai_text_details")
                onPressed: Router.closeDialog("details")
            }
            AiDialogButton {
                objectName: "aiSuccessShare"
                width: (parent.width - parent.spacing) / 2
                text: Lt.text("ai_text_share")
                onPressed: Router.closeDialog("share")
            }
        }
    }
}
