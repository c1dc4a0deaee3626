import QtQuick
import App

// "{title} Earnings Rules": the rules text and, for a fixed-term product, the rate by holding week.
AiSheetFrame {
    id: root

    property bool hideWeekly: true
    property var weeklyRows: []

    objectName: "aiProfitRulesSheet"
    height: 500

    AiLabelText { width: parent.width; text: Lt.text("ai_p2_text36"); look: "secondary"; size: 13 }
    AiLabelText { visible: !root.hideWeekly; width: parent.width; text: Lt.text("ai_maturity_yield_desc"); look: "secondary"; size: 13 }
    AiDialogButton {
        objectName: "aiRulesClose"
        width: parent.width
        text: Lt.text("i_know")
        onPressed: Router.closeBottomSheet()
    }
}
