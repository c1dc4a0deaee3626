import QtQuick
import App
import App.features.ai

// The seven weekday names over the month grid, in equal columns, from the locale's first weekday
// (the controller gives the keys in that order).
Row {
    id: root
    objectName: "weekdayRow"

    property var weekdays: []

    Repeater {
        model: root.weekdays
        AiLabelText {
            required property var modelData
            width: root.width / 7
            horizontalAlignment: Text.AlignHCenter
            text: Lt.text(modelData)
            wrapMode: Text.NoWrap
        }
    }
}
