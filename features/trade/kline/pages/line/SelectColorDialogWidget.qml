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
    // The theme data's navigation-bar background: light in both themes, so the dark current frame
    // and the shadow show on a dark page too.
    color: AppTheme.isDarkMode ? AppTheme.colors.white78 : AppTheme.colors.bgCommonPrimary
    // A faint shadow 2 out on every side.
    Rectangle {
        objectName: "selectColorDialogShadow"
        z: -1
        anchors.fill: parent
        anchors.margins: -2
        radius: root.radius + 2
        color: "#0D000000"
    }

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
                    x: parent.width - 4 - width
                    y: 3
                    // A 14 x 14 colour, 6 of inset and the 1-wide border on each side.
                    width: 14 + 2 * 6 + 2 * 1
                    height: width
                    onTap: root.selected(modelData)
                    Rectangle {
                        objectName: "paletteFrame_" + index
                        anchors.fill: parent
                        radius: 2
                        color: "transparent"
                        border.width: 1
                        border.color: modelData === root.currentColor ? "#151517" : AppTheme.colors.border
                        Rectangle {
                            objectName: "paletteColour_" + index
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
