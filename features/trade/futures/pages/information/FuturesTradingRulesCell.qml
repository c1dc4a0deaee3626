import QtQuick
import App
import App.features.trade

// One trading rule: its title (tapping one with a tip opens the tip) and its value.
FuturesInforsTitleValue {
    id: root
    objectName: "futuresTradingRulesCell"
    /// {title, value, tip}
    property var item: ({})
    property QtObject listState
    title: item.title || ""
    value: item.value || ""
    tip: item.tip || ""
    detailStyles: true
    onTipTapped: if (root.listState) root.listState.showTip(root.tip)
}
