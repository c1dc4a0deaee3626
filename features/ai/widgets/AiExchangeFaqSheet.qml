import QtQuick
import App
import App.features.ai

// The exchange page's questions and answers: each title in bold with its answer under it; the
// sheet scrolls as a whole when they outgrow it.
AiSheetFrame {
    id: root
    property var entries: []

    objectName: "aiExchangeFaqSheet"
    radius: ScreenUtil.w(16)
    title: Lt.text("ai_text_text_50d52d")

    Column {
        objectName: "aiExchangeFaqList"
        width: parent.width
        spacing: ScreenUtil.w(10)
        Repeater {
            model: root.entries
            delegate: Column {
                required property var modelData
                required property int index
                objectName: "aiExchangeFaq_" + index
                width: parent.width
                spacing: 4
                AiLabelText { width: parent.width; text: modelData.title || ""; bold: true; size: 14 }
                AiLabelText { width: parent.width; text: modelData.content || ""; look: "secondary"; size: 13 }
            }
        }
    }
}
