import QtQuick
import App
import App.features.trade

// The filter bar of a history list: contract, type and date buttons; each only reports its tap.
Item {
    id: root
    objectName: "futuresScreenView"
    property string symbolTitle
    property string typeTitle
    property string dateFilterTitle
    signal symbolTap()
    signal typeTap()
    signal dateFilterTap()
    implicitHeight: row.implicitHeight + 16
    implicitWidth: row.implicitWidth + 16

    Row {
        id: row
        x: 8
        y: 8
        spacing: 4
        AppDropdownButton { objectName: "historySymbolButton"; text: root.symbolTitle; onTap: root.symbolTap() }
        AppDropdownButton { objectName: "historyTypeButton"; text: root.typeTitle; onTap: root.typeTap() }
        AppDropdownButton { objectName: "historyDateButton"; text: root.dateFilterTitle; onTap: root.dateFilterTap() }
    }
}
