import QtQuick
import App
import App.features.ai

// The Available Pledge tab: AI-bot orders that may be pledged, the pledge mode with its amount
// and confirm, and the totals over every eligible order. Embedded in the guide it has no filter
// bar and its list grows with its content inside the guide's scroll view.
Item {
    id: root
    property QtObject ctrl: null
    property bool showFilterBar: true
    property bool embedded: false
    property real padding: 16
    objectName: "veVozPledgeablePage"

    // A press anywhere takes the focus from the amount field, which closes its keyboard.
    PointHandler { onActiveChanged: if (active) root.forceActiveFocus() }

    readonly property var rows: ctrl ? (showFilterBar ? ctrl.shownEligibleRows : ctrl.eligibleRows) : []
    readonly property bool hasRows: rows.length > 0
    readonly property bool showList: hasRows && ctrl && ctrl.isInitialDataLoaded

    width: parent ? parent.width : 375
    implicitHeight: header.height + (embedded ? (showList ? list.contentHeight : empty.implicitHeight) + 16 : 0)

    Column {
        id: header
        width: parent.width
        spacing: 8
        VeVozPledgeFilterBar {
            visible: root.showFilterBar
            controller: root.ctrl
            scope: 0
            padding: root.padding
        }
        Column {
            x: root.padding
            width: parent.width - 2 * root.padding
            spacing: 8
            VeVozPledgeModeCheckbox {
                objectName: "pledgeModeToggle"
                visible: root.hasRows
                checked: root.ctrl ? root.ctrl.isPledgeMode === true : false
                label: Lt.text("ai_stake_text_016")
                onToggled: function(on) { root.ctrl.togglePledgeMode(on) }
            }
            VeVozPledgeAmountRow {
                visible: root.hasRows && root.ctrl && root.ctrl.isPledgeMode
                name: "pledge"
                hint: Lt.text("ai_stake_text_066")
                text: root.ctrl ? root.ctrl.pledgeAmount : ""
                summary: root.ctrl ? Lt.text("ai_stake_text_042") + "<b>" + root.ctrl.selectedCount + "</b>, " + Lt.text("ai_stake_text_009")
                                     + "<b>" + root.ctrl.totalAvailablePledgeText + "</b> USDT" : ""
                onEdited: function(text) { root.ctrl.pledgeAmount = text }
                onConfirmed: root.ctrl.submitPledgeFromPage()
            }
            Text {
                objectName: "pledgeTotals"
                visible: root.ctrl ? root.ctrl.eligibleCount > 0 : false
                width: parent.width
                horizontalAlignment: Text.AlignRight
                textFormat: Text.StyledText
                text: SafeMarkup.styled(root.ctrl ? Lt.text("ai_stake_text_032") + "<b>" + root.ctrl.totalPledgeableText + "</b> USDT<br>"
                                  + Lt.message("ai_stake_text_154", [root.ctrl.totalsCount]) : "")
                color: AppTheme.colors.textSecondary
                font.pointSize: ScreenUtil.spFont(12)
            }
        }
    }

    EmptyDataWidget {
        id: empty
        objectName: "pledgeableEmpty"
        anchors.top: header.bottom
        visible: !root.showList
        topSpace: 40
    }

    ListView {
        id: list
        objectName: "pledgeableList"
        visible: root.showList
        anchors.top: header.bottom
        anchors.topMargin: 8
        x: root.padding
        width: root.width - 2 * root.padding
        height: root.embedded ? contentHeight : Math.max(0, root.height - header.height - 8)
        interactive: !root.embedded
        clip: !root.embedded
        spacing: 8
        model: root.showList ? root.rows : []
        delegate: VeVozPledgeOrderItem {
            required property var modelData
            required property int index
            objectName: "pledgeOrder_" + index
            width: list.width
            isSelectMode: root.ctrl.isPledgeMode
            isSelected: root.ctrl.selectedVevozOrderIds.indexOf(modelData.id) >= 0
            isSelectable: modelData.selectable
            orderSummary: modelData.summary !== undefined ? modelData.summary : null
            fallbackTitle: modelData.fallbackTitle
            extraRows: modelData.extraRows
            showPaidProfit: true
            onSelectedChanged: function(value) { root.ctrl.toggleSelect(modelData.id, value) }
            onOpenDetail: function(orderId, productId) { root.ctrl.openOrderDetail(orderId, productId) }
        }
    }
}
