import QtQuick
import App
import App.features.ai

// The comparison of an order's present strategy with its upgrade target (ai_strategy::comparison):
// names, APYs with their "Max APY" terms, and the estimated gain in the filled box.
Rectangle {
    id: root

    property var comparison: ({})
    // The order's product id and the shown target's, for the product picker.
    signal pickTarget(string curId, string upgradeId)

    objectName: "aiStrategyComparison"
    width: parent ? parent.width : 0
    height: Math.max(bordered.implicitHeight, ScreenUtil.w(96))
    radius: ScreenUtil.w(8)
    color: "transparent"
    border.width: 1
    border.color: AppTheme.colors.borderDefault

    component Side: Column {
        property string name
        property string apy
        property string maxApy
        property bool target: false
        spacing: ScreenUtil.w(4)
        Row {
            objectName: parent.target ? "comparisonTargetPick" : ""
            spacing: ScreenUtil.w(4)
            // The target's name and its drop-down open the picker; its "Max APY" keeps its own tap.
            TapHandler {
                enabled: parent.parent.target
                onTapped: root.pickTarget(root.comparison.currentId || "", root.comparison.targetId || "")
            }
            AiLabelText { text: parent.parent.name; size: 13; bold: true; width: Math.min(implicitWidth, ScreenUtil.w(90)); elide: Text.ElideRight; wrapMode: Text.NoWrap }
            ExImage { visible: parent.parent.target; name: "icon_ai_xiala"; anchors.verticalCenter: parent.verticalCenter }
        }
        AiLabelText { text: parent.apy; look: "accent"; size: 14; bold: true }
        DashedUnderlineText {
            text: Lt.text("ai_text_text_601232")
            title: Lt.text("ai_text_text_601232")
            content: parent.maxApy
            dash: 3
            gap: 2
        }
    }

    Row {
        id: bordered
        x: ScreenUtil.w(10)
        y: ScreenUtil.w(10)
        width: root.width - box.width - ScreenUtil.w(20)
        spacing: ScreenUtil.w(6)
        Side {
            objectName: "comparisonCurrent"
            name: root.comparison.currentName || ""
            apy: root.comparison.currentApy || ""
            maxApy: root.comparison.currentMaxApy || ""
        }
        ExImage { name: "icon_ai_youbian"; anchors.verticalCenter: parent.verticalCenter }
        Side {
            objectName: "comparisonTarget"
            name: root.comparison.targetName || ""
            apy: root.comparison.targetApy || ""
            maxApy: root.comparison.targetMaxApy || ""
            target: true
        }
    }
    Rectangle {
        id: box
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: ScreenUtil.w(96)
        radius: root.radius
        color: AppTheme.colors.bgCommonSecondary
        Column {
            anchors.centerIn: parent
            spacing: ScreenUtil.w(4)
            AiLabelText { anchors.horizontalCenter: parent.horizontalCenter; text: root.comparison.boxTitle || ""; size: 12; look: "secondary" }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: ScreenUtil.w(2)
                ExImage { name: "icon_ai_shangzhang"; anchors.verticalCenter: parent.verticalCenter }
                AiLabelText { objectName: "comparisonIncrease"; text: root.comparison.increase || ""; look: "accent"; bold: true; size: 14 }
            }
            AiLabelText { anchors.horizontalCenter: parent.horizontalCenter; text: Lt.text("ai_bot_estimated_increase"); size: 10; look: "secondary" }
        }
    }
}
