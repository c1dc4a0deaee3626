import QtQuick
import App
import App.features.trade

// One line of the RSI and WR pages: title (two shares), value field (one share), 20 of space, swatch
// (one share).
Item {
    id: root

    property string title
    property alias text: field.text
    property var color: undefined
    signal edited(string text)
    signal selected(real color)

    readonly property real share: (width - 20) / 4
    implicitHeight: 30 + 12

    Text {
        width: root.share * 2
        height: 30
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
        text: root.title
        color: AppTheme.colors.textPrimary
        font.family: AppTheme.fontFamily
        font.pixelSize: 15
    }
    Rectangle {
        x: root.share * 2
        width: root.share
        height: 30
        radius: 3
        color: AppTheme.colors.inputBackground
        AppTextField {
            id: field
            objectName: root.objectName + "Field"
            anchors.fill: parent
            anchors.leftMargin: 8
            anchors.rightMargin: 8
            horizontalAlignment: TextInput.AlignRight
            inputMethodHints: Qt.ImhDigitsOnly
            font.pixelSize: 14
            formatters: [{ formatText: (old, t) => NumberInputFilter.format(t, "999", 0) }]
            onChanged: (t) => root.edited(t)
        }
    }
    ColorSwatch {
        objectName: root.objectName + "Swatch"
        x: root.share * 3 + 20
        width: root.share
        color: root.color
        onPicked: (top) => KlineSettingsActions.showColorSelectDialog(root.color === undefined ? 0xFFFFC453 : root.color, top,
                                                                      c => { if (c !== root.color) root.selected(c) })
    }
}
