import QtQuick
import App
import App.features.ai

// The team's members and their AI orders under two tabs, with the search box, the filter icon,
// the cards and "Load More". The lists do not scroll by themselves: the page around them does.
Column {
    id: root

    property var ai: null
    /// The second layout marks the selected tab in bold.
    property bool boldSelected: false
    readonly property bool orders: root.ai ? root.ai.isTeamOrderTab : false
    readonly property var orderRows: root.ai ? root.ai.teamOrderRows : []
    readonly property real margin: ScreenUtil.w(16)

    objectName: "aiTeamLists"
    spacing: ScreenUtil.w(8)

    // The controller empties the search on a tab switch; the box follows without reloading.
    Connections {
        target: root.ai
        function onTeamChanged() {
            if (root.ai && root.ai.searchText === "" && search.text !== "")
                search.text = ""
        }
    }

    Item {
        objectName: "aiTeamTabRow"
        x: root.margin
        width: root.width - 2 * root.margin
        height: ScreenUtil.w(40)
        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: ScreenUtil.w(20)
            Repeater {
                model: [
                    Lt.text("finance_team_member") + "(" + (root.ai ? root.ai.memberTotal : "0") + ")",
                    Lt.text("team_order_title") + "(" + (root.ai ? root.ai.orderTotal : "0") + ")"
                ]
                delegate: Text {
                    id: tab
                    required property string modelData
                    required property int index
                    readonly property bool selected: (tab.index === 1) === root.orders
                    objectName: "aiTeamTab" + tab.index
                    textFormat: Text.PlainText
                    text: tab.modelData
                    color: tab.selected ? AppTheme.colors.textPrimary : AppTheme.colors.textSecondary
                    font.family: AppTheme.fontFamily
                    font.pointSize: ScreenUtil.spFont(15)
                    font.weight: root.boldSelected && tab.selected ? Font.Bold : Font.Medium
                    TapHandler { onTapped: if (root.ai) root.ai.setTeamTab(tab.index) }
                }
            }
        }
        ExImage {
            objectName: "aiTeamFilter"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            name: "ai_zichan_shaixuan"
            TapHandler { onTapped: if (root.ai) root.ai.openTeamFilter() }
        }
    }

    SearchBox {
        id: search
        objectName: "aiTeamSearch"
        x: root.margin
        width: root.width - 2 * root.margin
        hintText: Lt.text("my_team_search_hint")
        maxLength: 20
        onChanged: (text) => { if (root.ai && text !== root.ai.searchText) root.ai.searchTeam(text) }
        Connections {
            target: search.focusNode
            function onActiveFocusChanged() { if (root.ai) root.ai.searchHasFocus = search.focusNode.activeFocus }
        }
    }

    TeamMemberPage {
        visible: !root.orders
        width: root.width
        ai: root.orders ? null : root.ai
        margin: root.margin
    }

    // ---- orders ----
    Column {
        objectName: "aiTeamOrderList"
        visible: root.orders
        width: root.width
        Repeater {
            model: root.orders ? root.orderRows : []
            delegate: Item {
                id: order
                required property var modelData
                required property int index
                objectName: "aiTeamOrder" + order.index
                x: root.margin
                width: root.width - 2 * root.margin
                height: orderCard.height + ScreenUtil.w(10)
                Rectangle {
                    id: orderCard
                    width: parent.width
                    height: lines.height + ScreenUtil.w(24)
                    radius: ScreenUtil.w(10)
                    color: AppTheme.colors.bgCommonPrimary
                    border.width: 1
                    border.color: AppTheme.colors.borderDefault
                    Column {
                        id: lines
                        x: ScreenUtil.w(12)
                        y: ScreenUtil.w(12)
                        width: parent.width - ScreenUtil.w(24)
                        spacing: ScreenUtil.w(8)
                        Repeater {
                            model: [
                                { "label": order.modelData.name, "value": "UID:" + order.modelData.uid, "bold": true, "copy": true },
                                { "label": order.modelData.product, "value": order.modelData.status, "accent": true },
                                { "label": Lt.text("my_team_mint_amount"), "value": order.modelData.amount },
                                { "label": Lt.text("my_team_hosting_period"), "value": order.modelData.period },
                                { "label": Lt.text("ai_text_order_time"), "value": order.modelData.time }
                            ]
                            delegate: Item {
                                id: line
                                required property var modelData
                                width: lines.width
                                height: Math.max(label.implicitHeight, value.implicitHeight)
                                AiLabelText {
                                    id: label
                                    width: parent.width * 0.5
                                    elide: Text.ElideRight; wrapMode: Text.NoWrap
                                    text: line.modelData.label
                                    size: 13
                                    bold: !!line.modelData.bold
                                    look: line.modelData.bold ? "primary" : "secondary"
                                }
                                Row {
                                    anchors.right: parent.right
                                    spacing: ScreenUtil.w(4)
                                    AiLabelText { id: value; text: line.modelData.value; size: 13; look: line.modelData.accent ? "accent" : "primary" }
                                    ExImage {
                                        visible: !!line.modelData.copy
                                        anchors.verticalCenter: parent.verticalCenter
                                        name: "icon_ai_copy"
                                    }
                                    TapHandler {
                                        enabled: !!line.modelData.copy
                                        onTapped: root.ai.copyTeamOrderUid(order.index)
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
        AiDialogButton {
            objectName: "aiTeamOrdersMore"
            x: root.margin
            width: root.width - 2 * root.margin
            visible: root.orderRows.length > 0 && root.ai && root.ai.hasMoreOrders
            accent: false
            text: Lt.text("my_team_text_27")
            onPressed: root.ai.loadMoreOrders()
        }
    }
}
