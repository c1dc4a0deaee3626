import QtQuick
import App
import App.features.ai

// The rows of a day sheet: each earnings kind, its label and ":" in the secondary colour, then
// the amount.
Column {
    id: root

    property var rows: []

    objectName: "aiIncomeDayRows"
    width: parent ? parent.width : 0
    spacing: ScreenUtil.w(10)
    bottomPadding: ScreenUtil.w(4)

    Repeater {
        model: root.rows || []
        Row {
            required property var modelData
            spacing: ScreenUtil.w(4)
            AiLabelText { text: parent.modelData.label + (parent.modelData.label.endsWith(":") ? "" : ":"); size: 14; look: "secondary"; wrapMode: Text.NoWrap }
            AiLabelText { objectName: "aiIncomeDayAmount"; text: parent.modelData.amount; size: 14; wrapMode: Text.NoWrap }
        }
    }
}
