import QtQuick
import App
import App.features.ai

// The Current Pledge tab: active pledges, 20 a page, the release mode with its amount and confirm,
// and the releasable total.
Item {
    id: root
    property QtObject ctrl: null
    objectName: "veVozPledgingPage"

    // A press anywhere takes the focus from the amount field, which closes its keyboard.
    PointHandler { onActiveChanged: if (active) root.forceActiveFocus() }
    readonly property var rows: ctrl ? ctrl.currentRows : []
    readonly property bool showList: rows.length > 0 && ctrl && ctrl.isInitialDataLoaded

    Column {
        id: header
        width: parent.width
        spacing: 8
        VeVozPledgeFilterBar { controller: root.ctrl; scope: 1 }
        Column {
            x: 16
            width: parent.width - 32
            spacing: 8
            VeVozPledgeModeCheckbox {
                objectName: "repayModeToggle"
                visible: root.rows.length > 0
                checked: root.ctrl ? root.ctrl.isRepayMode === true : false
                label: Lt.text("ai_stake_text_015")
                onToggled: function(on) { root.ctrl.toggleRepayMode(on) }
            }
            VeVozPledgeAmountRow {
                visible: root.rows.length > 0 && root.ctrl && root.ctrl.isRepayMode
                name: "repay"
                hint: Lt.text("ai_stake_text_068")
                text: root.ctrl ? root.ctrl.repayAmount : ""
                summary: root.ctrl ? Lt.text("ai_stake_text_042") + "<b>" + root.ctrl.selectedCurrentCount + "</b>, " + Lt.text("ai_stake_text_086")
                                     + "<b>" + root.ctrl.totalOutstandingAmountText + "</b> USDT" : ""
                onEdited: function(text) { root.ctrl.repayAmount = text }
                onConfirmed: root.ctrl.submitRepaymentFromPage()
            }
            Text {
                objectName: "releasableTotals"
                visible: root.ctrl ? root.ctrl.currentTotalCount > 0 : false
                width: parent.width
                horizontalAlignment: Text.AlignRight
                textFormat: Text.StyledText
                text: SafeMarkup.styled(root.ctrl ? Lt.text("ai_stake_text_033") + "<b>" + root.ctrl.usedPledgeAssetText + "</b> USDT<br>"
                                  + Lt.message("ai_stake_text_158", [root.ctrl.currentUnfilteredTotalCount]) : "")
                color: AppTheme.colors.textSecondary
                font.pointSize: ScreenUtil.spFont(12)
            }
        }
    }

    EmptyDataWidget {
        objectName: "pledgingEmpty"
        anchors.top: header.bottom
        visible: !root.showList
        topSpace: 40
    }

    PullToRefresh {
        anchors.top: header.bottom
        anchors.topMargin: 8
        anchors.bottom: parent.bottom
        width: parent.width
        visible: root.showList
        enablePullUp: true
        controller: root.ctrl ? root.ctrl.currentRefreshController : null
        onRefresh: root.ctrl.refreshList(1)
        onLoadMore: root.ctrl.loadMoreList(1)
        ListView {
            id: list
            objectName: "pledgingList"
            anchors.fill: parent
            clip: true
            spacing: 8
            model: root.showList ? root.rows : []
            delegate: VeVozPledgeOrderItem {
                required property var modelData
                required property int index
                objectName: "currentPledge_" + index
                x: 16
                width: list.width - 32
                isSelectMode: root.ctrl.isRepayMode
                isSelected: root.ctrl.selectedPledgeOrderIds.indexOf(modelData.id) >= 0
                isSelectable: modelData.selectable
                orderSummary: modelData.summary !== undefined ? modelData.summary : null
                fallbackTitle: modelData.fallbackTitle
                extraRows: modelData.extraRows
                onSelectedChanged: function(value) { root.ctrl.toggleSelectCurrent(modelData.id, value) }
                onOpenDetail: function(orderId, productId) { root.ctrl.openOrderDetail(orderId, productId) }
            }
        }
    }
}
