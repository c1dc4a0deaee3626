import QtQuick
import App
import App.features.trade

// A title and a colour swatch; a pick of another colour is reported through selected.
Item {
    id: root

    property string title
    property var color: undefined
    signal selected(real color)

    implicitHeight: 30 + 12

    Text {
        width: parent.width - swatch.width - 8
        height: 30
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
        text: root.title
        color: AppTheme.colors.textPrimary
        font.family: AppTheme.fontFamily
        font.pixelSize: 15
    }
    ColorSwatch {
        id: swatch
        objectName: root.objectName + "Swatch"
        anchors.right: parent.right
        color: root.color
        onPicked: (top) => KlineSettingsActions.showColorSelectDialog(root.color === undefined ? 0xFFFFC453 : root.color, top,
                                                                      c => { if (c !== root.color) root.selected(c) })
    }
}
