import QtQuick
import App
import App.features.asset

// "/withdraw/selectWithdrawAddressCurrency": the currency of a new address; hot coins, then all by name.
BasePage {
    id: page
    objectName: "selectWithdrawAddressCurrencyPage"
    property string routeName
    property QtObject ctl: WithdrawServices.make("addressCurrency", page, null)

    SearchBarWidget {
        id: search
        objectName: "addressCurrencySearch"
        x: 16
        y: 8
        width: parent.width - 32
        hintText: Lt.text("search_coin")
        inputMethodHints: Qt.ImhNoPredictiveText
        inputFormatters: [{ formatText: (old, t) => t.length > 20 ? old : t }]
        onChanged: function(text) { page.ctl.editSearch(text) }
        onCancel: Router.back()
        // The search key ends the input: the field lets the keyboard go.
        onSubmit: page.forceActiveFocus()
    }

    WithdrawAddressCurrencyListView {
        id: list
        anchors.fill: parent
        anchors.topMargin: search.height + 16
        visible: !empty.visible
        currencyRows: page.ctl ? page.ctl.rows : []
        hideIndexBar: !page.ctl || page.ctl.hideIndexBar
        onCurrencySelected: (row, hotIndex) => page.ctl.choose(row, hotIndex)
    }

    EmptyDataWidget {
        id: empty
        visible: !!page.ctl && page.ctl.searchText !== "" && page.ctl.rows.length === 0
        anchors.top: list.top
        width: parent.width
    }
}
