import QtQuick
import App
import App.features.ai

// One report day's team orders, new or expired: a UID or order-number search, the product and sort
// filter, and the rows with their member and order ids to copy.
BasePage {
    id: root

    readonly property var ctrl: root.controller
    readonly property real margin: ScreenUtil.w(16)

    objectName: "aiTeamDailyOrderListPage"
    controllerType: "AITeamDailyOrderListPageController"
    appBar: Component { CommonAppBar { title: root.ctrl ? root.ctrl.title : "" } }

    Item {
        id: filters
        x: root.margin
        width: parent.width - 2 * root.margin
        height: ScreenUtil.w(48)
        SearchBox {
            id: search
            objectName: "aiTeamDailyOrderSearch"
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - filter.width - ScreenUtil.w(12)
            hintText: Lt.text("team_daily_search_hint")
            maxLength: 20
            onEditingComplete: root.ctrl.search(search.text)
        }
        ExImage {
            id: filter
            objectName: "aiTeamDailyOrderFilter"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            name: root.ctrl && root.ctrl.isFilter ? "ai_zichan_shaixuanzhong" : "ai_zichan_shaixuan"
            TapHandler { onTapped: root.ctrl.openFilter() }
        }
    }

    EmptyDataWidget {
        objectName: "aiTeamDailyOrderEmpty"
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
            objectName: "aiTeamDailyOrderRows"
            anchors.fill: parent
            clip: true
            model: root.ctrl ? root.ctrl.rows : []
            delegate: Item {
                id: row
                required property var modelData
                required property int index
                objectName: "aiTeamDailyOrderRow" + row.index
                x: root.margin
                width: list.width - 2 * root.margin
                height: lines.height + ScreenUtil.w(24)
                Column {
                    id: lines
                    y: ScreenUtil.w(12)
                    width: parent.width
                    spacing: ScreenUtil.w(8)
                    Repeater {
                        model: [
                            { "label": row.modelData.product, "value": row.modelData.amount, "unit": row.modelData.currency, "bold": true, "accent": true },
                            { "label": row.modelData.name, "value": "UID\uFF1A" + row.modelData.uid, "bold": true, "copy": row.modelData.uid },
                            { "label": Lt.text("ai_bot_custody_assets"), "value": row.modelData.amount + " " + row.modelData.currency },
                            { "label": Lt.text("ai_text_mint_amount"), "value": row.modelData.minted, "hide": row.modelData.minted === "" },
                            { "label": Lt.text("my_team_text_50"), "value": row.modelData.status },
                            { "label": Lt.text("ai_text_text_1e8dc2"), "value": row.modelData.id, "copy": row.modelData.id },
                            { "label": Lt.text("my_team_order_time"), "value": row.modelData.time }
                        ]
                        delegate: Item {
                            id: line
                            required property var modelData
                            visible: !line.modelData.hide
                            width: lines.width
                            height: line.visible ? ScreenUtil.w(18) : 0
                            AiLabelText { text: line.modelData.label; size: 13; bold: !!line.modelData.bold; look: line.modelData.bold ? "primary" : "secondary" }
                            Row {
                                anchors.right: parent.right
                                spacing: ScreenUtil.w(4)
                                // The coin follows its amount after a narrow gap, in the body colour.
                                Row {
                                    spacing: ScreenUtil.w(2)
                                    AiLabelText { objectName: "aiTeamDailyOrderValue"; text: line.modelData.value; size: 13; look: line.modelData.accent ? "accent" : "primary" }
                                    AiLabelText { visible: line.modelData.unit !== undefined; text: line.modelData.unit || ""; size: 13 }
                                }
                                ExImage {
                                    visible: !!line.modelData.copy
                                    anchors.verticalCenter: parent.verticalCenter
                                    name: "icon_ai_copy"
                                }
                                // The id and its icon copy together.
                                TapHandler { enabled: !!line.modelData.copy; onTapped: root.ctrl.copy(line.modelData.copy) }
                            }
                        }
                    }
                }
                Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: AppTheme.colors.borderDefault }
                TapHandler { onTapped: root.ctrl.openOrder(row.index) }
            }
        }
    }
}
