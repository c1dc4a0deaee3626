import QtQuick
import App
import App.features.ai

// A figures card of the AI sub-pages: the title, the main figure, then yesterday's, the 30-day and
// the total figure (masked by the controller while amounts are hidden).
Rectangle {
    id: root
    property string title
    property string icon: ""
    property var summary: ({})

    height: column.implicitHeight + ScreenUtil.w(28)
    radius: ScreenUtil.w(12)
    color: AppTheme.colors.bgCommonSecondary

    Column {
        id: column
        x: ScreenUtil.w(14)
        y: ScreenUtil.w(14)
        width: parent.width - ScreenUtil.w(28)
        spacing: ScreenUtil.w(10)
        Row {
            spacing: ScreenUtil.w(4)
            ThemedImage {
                objectName: root.objectName + "_icon"
                visible: root.icon.length > 0
                anchors.verticalCenter: parent.verticalCenter
                width: visible ? 16 : 0
                height: 16
                source: root.icon
            }
            AiLabelText { anchors.verticalCenter: parent.verticalCenter; text: root.title; look: "secondary"; size: 12 }
        }
        AiLabelText { objectName: root.objectName + "_main"; text: root.summary.main || "0.00"; size: 22; bold: true }
        Row {
            width: parent.width
            Repeater {
                model: [
                    { "key": "yesterday", "label": Lt.text("team_v1_text8") },
                    { "key": "month", "label": Lt.text("team_v1_text9") },
                    { "key": "total", "label": Lt.text("team_v1_text10") }
                ]
                delegate: Column {
                    required property var modelData
                    required property int index
                    width: column.width / 3
                    spacing: ScreenUtil.w(2)
                    AiLabelText {
                        width: parent.width
                        horizontalAlignment: index === 0 ? Text.AlignLeft : index === 1 ? Text.AlignHCenter : Text.AlignRight
                        text: modelData.label
                        look: "secondary"
                        size: 11
                    }
                    AiLabelText {
                        objectName: root.objectName + "_" + modelData.key
                        width: parent.width
                        horizontalAlignment: index === 0 ? Text.AlignLeft : index === 1 ? Text.AlignHCenter : Text.AlignRight
                        text: root.summary[modelData.key] || ""
                        look: "rise"
                        size: 13
                        bold: true
                    }
                }
            }
        }
    }
}
