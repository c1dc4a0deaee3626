import QtQuick
import App

// A position's place in the auto-deleveraging queue: five bars, those below the level lit, the
// nearer the front the hotter. A tap asks for the explanation.
Item {
    id: root
    objectName: "futuresPositionStatusView"
    /// The queue level: 0 lights nothing, 5 every bar; above 5 reads as unknown (nothing lit).
    property int level: 0
    signal tapped()
    implicitWidth: bars.implicitWidth
    implicitHeight: bars.implicitHeight

    /// The colour of the lit bars at a level.
    function getRavuBgColor(level) {
        return level <= 2 ? AppTheme.colors.cyan3
             : level === 3 ? AppTheme.colors.orange3
             : level <= 5 ? AppTheme.colors.red3
             : AppTheme.colors.switchFill
    }
    readonly property color litColor: root.getRavuBgColor(root.level)

    Row {
        id: bars
        spacing: 2
        Repeater {
            model: 5
            Rectangle {
                required property int index
                objectName: root.objectName + "_bar" + index
                width: 2
                height: 10
                radius: 1
                color: index < root.level ? root.litColor : AppTheme.colors.switchFill
            }
        }
    }
    // The bars are small: the tap area reaches a little around them.
    MouseArea {
        objectName: root.objectName + "_tap"
        anchors.fill: parent
        anchors.margins: -6
        onClicked: root.tapped()
    }
}
