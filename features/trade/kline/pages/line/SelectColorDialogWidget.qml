import QtQuick
import App

// The palette box: five columns of colour cells; the current colour's cell has a dark frame.
Rectangle {
    id: root

    property var palette: []
    property var currentColor: undefined
    signal selected(real color)

    readonly property real cell: (width - 20 - 4 * 10) / 5
    objectName: "selectColorDialogWidget"
    width: 230
    height: grid.height + 20
    radius: 3
    color: AppTheme.colors.navigationBarBg
    border.width: 1
    border.color: "#0D000000"

    Grid {
        id: grid
        x: 10
        y: 10
        columns: 5
        spacing: 10
        Repeater {
            model: root.palette
            delegate: Item {
                required property var modelData
                required property int index
                width: root.cell
                height: root.cell
                CustomInkWell {
                    objectName: "paletteCell_" + index
                    y: 3
                    width: 26
                    height: 26
                    onTap: root.selected(modelData)
                    Rectangle {
                        anchors.fill: parent
                        radius: 2
                        color: "transparent"
                        border.width: 1
                        // The near-black frame of the current colour vanishes on the dark palette: use the text colour there.
                        border.color: modelData === root.currentColor ? (AppTheme.isDarkMode ? AppTheme.colors.textPrimary : "#151517") : AppTheme.colors.border
                        Rectangle {
                            anchors.centerIn: parent
                            width: 14
                            height: 14
                            color: "#" + ("00000000" + Number(modelData).toString(16)).slice(-8)
                        }
                    }
                }
            }
        }
    }
}
