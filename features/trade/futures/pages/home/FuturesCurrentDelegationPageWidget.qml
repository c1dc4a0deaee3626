import QtQuick
import QtQuick.Layouts
import App
import App.features.trade

// The Orders tab: Limit Order and TP/SL sub-tabs with counts, "Hide Other Symbols", "Cancel All"
// and one cell per open order with its "Cancel Order".
Item {
    id: root
    objectName: "futuresCurrentDelegationPage"
    property int marketType: 2
    property FuturesCurrentDelegationPageWidgetState pageState: FuturesCurrentDelegationPageWidgetState { marketType: root.marketType }
    signal symbolChanged(string symbol)
    signal afterCancelAll()
    implicitWidth: 375
    implicitHeight: column.implicitHeight

    Connections {
        target: root.pageState
        function onSymbolChanged(symbol) { root.symbolChanged(symbol) }
        function onAfterCancelAll() { root.afterCancelAll() }
    }

    ColumnLayout {
        id: column
        width: parent.width
        spacing: 0
        // The sub-tabs scroll sideways when they outgrow the width.
        Flickable {
            id: subTabs
            objectName: "ordersSubTabs"
            Layout.fillWidth: true
            Layout.topMargin: 8
            Layout.preferredHeight: subTabRow.implicitHeight
            contentWidth: subTabRow.implicitWidth + 32
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            Row {
                id: subTabRow
                x: 16
                spacing: 8
                Repeater {
                    model: [Lt.text("k_line_limit_entrust") + "(" + root.pageState.limitCount + ")",
                            Lt.text("futures_tp_sl") + "(" + root.pageState.stopPLCount + ")"]
                    delegate: Rectangle {
                        required property string modelData
                        required property int index
                        objectName: "ordersSubTab_" + index
                        readonly property bool selected: root.pageState.subTab === index
                        implicitWidth: label.implicitWidth + 20
                        implicitHeight: 26
                        radius: 13
                        color: selected ? AppTheme.colors.cardBg1 : "transparent"
                        Text { textFormat: Text.PlainText
                            id: label
                            anchors.centerIn: parent
                            text: parent.modelData
                            font.pointSize: ScreenUtil.spFont(12)
                            font.weight: parent.selected ? Font.Medium : Font.Normal
                            color: parent.selected ? AppTheme.colors.textPrimary : AppTheme.colors.textSecondary
                        }
                        TapHandler {
                            onTapped: {
                                root.pageState.subTab = parent.index
                                // Back to the start when the limit orders are chosen again.
                                if (parent.index === 0)
                                    subTabs.contentX = 0
                            }
                        }
                    }
                }
            }
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.preferredHeight: 40
            AppCheckboxView {
                objectName: "ordersHideOthers"
                checked: root.pageState.hideOthers
                label: Lt.text("futures_hidden_contract_other")
                onChanged: (v) => root.pageState.hideOthers = v
            }
            Item { Layout.fillWidth: true }
            ListRightBtn {
                objectName: "ordersCancelAll"
                // Keeps its place while hidden.
                opacity: root.pageState.rows.length > 0 ? 1 : 0
                enabled: root.pageState.rows.length > 0
                text: Lt.text("spot_cancel_all")
                TapHandler { onTapped: root.pageState.cancelAll() }
            }
        }
        EmptyDataWidget {
            objectName: "ordersEmpty"
            visible: root.pageState.rows.length === 0
            Layout.fillWidth: true
            message: Lt.text("no_orders")
        }
        Repeater {
            model: root.pageState.rows
            delegate: FuturesCurrentCell {
                required property var modelData
                required property int index
                Layout.fillWidth: true
                order: modelData
                cellIndex: index
                onCancelTapped: root.pageState.cancel(index)
            }
        }
        // Room to scroll the last cells up: a blank square as wide as the screen.
        Item {
            objectName: "ordersTrailingSpace"
            visible: root.pageState.rows.length > 0
            Layout.preferredWidth: root.width
            Layout.preferredHeight: root.width
        }
    }
}
