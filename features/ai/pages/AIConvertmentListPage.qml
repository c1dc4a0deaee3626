import QtQuick
import App
import App.features.ai

// The hub's conversion records: the date filter over the exchanges and mintings, as sent.
BasePage {
    id: root
    objectName: "aiConvertList"
    controllerType: "AIConvertmentListPageController"
    bodyOnly: true
    readonly property var ctrl: root.safeController
    readonly property real margin: ScreenUtil.w(16)

    Row {
        id: filters
        x: root.margin
        height: ScreenUtil.w(40)
        AiFilterButton { objectName: "aiConvertDate"; anchors.verticalCenter: parent.verticalCenter; label: Lt.text("ai_text_date"); onTapped: root.ctrl.openDateSheet() }
    }

    EmptyDataWidget {
        objectName: "aiConvertEmpty"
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
            objectName: "aiConvertRows"
            anchors.fill: parent
            clip: true
            model: root.ctrl ? root.ctrl.rows : []
            delegate: Item {
                id: row
                required property var modelData
                required property int index
                objectName: "aiConvertRow" + index
                x: root.margin
                width: list.width - 2 * root.margin
                height: ScreenUtil.w(60)
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: ScreenUtil.w(4)
                    Row {
                        spacing: 4
                        AiLabelText { text: row.modelData.fromNum; size: 14; bold: true }
                        AiLabelText { text: row.modelData.fromCurrency; look: "secondary"; size: 14 }
                    }
                    AiLabelText { text: row.modelData.time; look: "secondary"; size: 11 }
                }
                ExImage { anchors.centerIn: parent; width: ScreenUtil.w(16); height: ScreenUtil.w(16); name: "keyboard_double_arrow_right" }
                Column {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: ScreenUtil.w(4)
                    Row {
                        anchors.right: parent.right
                        spacing: 4
                        AiLabelText { text: row.modelData.num; size: 14; bold: true }
                        AiLabelText { text: row.modelData.toCurrency; look: "secondary"; size: 14 }
                    }
                    AiLabelText { anchors.right: parent.right; text: Lt.text("ai_text_completed"); look: "secondary"; size: 11 }
                }
                Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: AppTheme.colors.borderDefault }
                TapHandler { onTapped: root.ctrl.openRecord(row.index) }
            }
        }
    }
}
