import QtQuick
import App
import App.features.trade

// The swatch box of a colour row: a 12 x 12 square of the colour; a tap reports the box's top edge on
// screen so the palette can open beside it.
CustomInkWell {
    id: root

    property var color: undefined
    readonly property color shown: root.color === undefined || root.color === null ? "#FFC453"
                                   : "#" + ("00000000" + Number(root.color).toString(16)).slice(-8)
    signal picked(real top)

    implicitWidth: 74
    implicitHeight: 30
    onTap: {
        root.forceActiveFocus()
        // Not laid out: the palette opens at the top.
        const bounds = GlobalKeyExtension.globalPaintBounds(root)
        root.picked(bounds ? bounds.y : -1)
    }

    Rectangle {
        anchors.fill: parent
        radius: 3
        color: AppTheme.colors.inputBackground
        Rectangle {
            objectName: root.objectName + "Colour"
            x: 8
            anchors.verticalCenter: parent.verticalCenter
            width: 12
            height: 12
            color: root.shown
        }
    }
}
