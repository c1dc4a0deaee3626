import QtQuick
import App
import App.features.trade

// Title-and-value lines, each with a role ("positive", "negative" or plain): grey title on the
// left, value on the right. List rows hand titles, values and roles as three lists; details hand
// lines as [{title, value, role}]. Every line is the shared futures title-and-value row.
Column {
    id: root
    property var lines: []
    property var titles: root.lines.map(l => l.title)
    property var values: root.lines.map(l => l.value)
    property var roles: root.lines.map(l => l.role || "")
    property string namePrefix: "historyLine"
    spacing: 8
    Repeater {
        model: root.titles.length
        delegate: FuturesDetailRows.LeftTitleRightValue {
            required property int index
            readonly property string role: root.roles[index] || ""
            width: root.width
            titleName: root.namePrefix + "Title_" + index
            valueName: root.namePrefix + "Value_" + index
            title: root.titles[index]
            value: root.values[index]
            valueColor: role === "positive" ? AppTheme.colors.positive
                      : role === "negative" ? AppTheme.colors.negative : undefined
        }
    }
}
