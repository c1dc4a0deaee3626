import QtQuick
import App

// "/finance/pledge/flow": the staking process in three steps; "/finance/pledge/flow2" sets `second` for its texts.
BasePage {
    id: root
    property bool second: false
    readonly property var ctrl: root.safeController
    objectName: "financePledgeFlowPage"
    controllerType: "FinancePledgeOrderFlowLogic"
    appBar: Component { CommonAppBar { title: root.ctrl ? root.ctrl.title(root.second) : "" } }

    function marked(text, highlight) {
        if (!highlight)
            return text
        return text.split(highlight).join("<font color='#00ADCB'>" + highlight + "</font>")
    }

    component Heading: Row {
        property int number
        property string text
        spacing: 6
        Rectangle { width: 20; height: 20; radius: 10; color: "#00ADCB"
            Text { anchors.centerIn: parent; textFormat: Text.PlainText; text: parent.parent.number; color: "white"; font.pointSize: ScreenUtil.spFont(11); font.weight: Font.Medium } }
        Text { width: root.width - 32 - 26; wrapMode: Text.Wrap; textFormat: Text.StyledText; text: SafeMarkup.styled(parent.text); color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(14); font.weight: Font.Medium }
    }

    Flickable {
        anchors.fill: parent
        contentHeight: column.height + 32
        boundsBehavior: Flickable.DragOverBounds
        Column {
            id: column
            x: 16
            y: 16
            width: parent.width - 32
            property var steps: root.ctrl ? (root.ctrl.rate, root.ctrl.steps(root.second)) : []
            Heading { objectName: "financeFlowStep1"; number: 1; text: column.steps.length ? root.marked(column.steps[0].text + column.steps[0].highlight, column.steps[0].highlight) : "" }
            Item { width: 1; height: 12 }
            Repeater {
                model: root.ctrl ? root.ctrl.stages(root.second) : []
                Column {
                    required property var modelData
                    width: column.width
                    Row {
                        Item { width: 26; height: 1 }
                        Rectangle { width: 8; height: 8; radius: 4; color: AppTheme.colors.dividerColor; anchors.verticalCenter: parent.verticalCenter }
                        Item { width: 8; height: 1 }
                        Text { textFormat: Text.PlainText; text: modelData.title; color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(14); font.weight: Font.Medium }
                    }
                    Row {
                        Item { width: 29; height: 1 }
                        // The link to the next stage: a 1-thick line centred in a 2-wide strip under the dot.
                        Item {
                            width: 2
                            height: stageText.height + 28
                            Rectangle { objectName: "financeFlowLink"; x: 0.5; width: 1; height: parent.height; visible: !modelData.last; color: AppTheme.colors.dividerColor }
                        }
                        Item { width: 15; height: 1 }
                        Text { id: stageText; y: 4; width: column.width - 61; wrapMode: Text.Wrap; textFormat: Text.PlainText; text: modelData.text; color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.spFont(12) }
                    }
                }
            }
            Item { width: 1; height: 24 }
            Repeater {
                model: column.steps.slice(1)
                Column {
                    required property var modelData
                    required property int index
                    width: column.width
                    Heading { number: index + 2; text: root.marked(modelData.text + modelData.highlight, modelData.highlight) }
                    Text { objectName: "financeFlowDesc" + (index + 2); x: 26; topPadding: 12; bottomPadding: 24; width: column.width - 26; wrapMode: Text.Wrap; textFormat: Text.PlainText; text: modelData.desc; color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.spFont(12); font.weight: Font.Light }
                }
            }
        }
    }
}
