import QtQuick
import App
import App.features.ai

// The hub's capital flow: the kind and date filters over the AI account's bills.
BasePage {
    id: root
    objectName: "aiCapitalFlowList"
    controllerType: "AICapitalFlowListPageController"
    bodyOnly: true
    readonly property var ctrl: root.safeController
    readonly property real margin: ScreenUtil.w(16)

    Row {
        id: filters
        x: root.margin
        height: ScreenUtil.w(40)
        spacing: 20
        AiFilterButton { objectName: "aiCapitalFlowKind"; anchors.verticalCenter: parent.verticalCenter; label: root.ctrl ? root.ctrl.kindLabel : ""; onTapped: root.ctrl.openKindSheet() }
        AiFilterButton { objectName: "aiCapitalFlowDate"; anchors.verticalCenter: parent.verticalCenter; label: Lt.text("ai_text_date"); onTapped: root.ctrl.openDateSheet() }
    }

    EmptyDataWidget {
        objectName: "aiCapitalFlowEmpty"
        anchors.top: filters.bottom
        visible: root.ctrl ? root.ctrl.count === 0 : true
        topSpace: ScreenUtil.w(80)
    }

    PullToRefresh {
        anchors.top: filters.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        visible: root.ctrl ? root.ctrl.count > 0 : false
        controller: root.ctrl ? root.ctrl.refreshController : null
        onRefresh: root.ctrl.reload()
        ListView {
            id: list
            objectName: "aiCapitalFlowRows"
            anchors.fill: parent
            clip: true
            model: root.ctrl ? root.ctrl.rows : []
            delegate: Item {
                id: row
                required property var modelData
                required property int index
                objectName: "aiCapitalFlowRow" + index
                x: root.margin
                width: list.width - 2 * root.margin
                height: ScreenUtil.w(60)
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: ScreenUtil.w(4)
                    AiLabelText { text: row.modelData.label; size: 14 }
                    AiLabelText { text: row.modelData.time; look: "secondary"; size: 11 }
                }
                Column {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: ScreenUtil.w(4)
                    Row {
                        anchors.right: parent.right
                        spacing: 4
                        AiLabelText { objectName: "aiCapitalFlowAmount" + row.index; text: row.modelData.amount; look: row.modelData.positive ? "rise" : "fall"; size: 14; bold: true }
                        AiLabelText { text: row.modelData.currency; size: 14 }
                    }
                    AiLabelText { anchors.right: parent.right; text: Lt.text("ai_text_completed"); look: "secondary"; size: 11 }
                }
                Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: AppTheme.colors.borderDefault }
                TapHandler { onTapped: root.ctrl.openBill(row.index) }
            }
        }
    }
}
