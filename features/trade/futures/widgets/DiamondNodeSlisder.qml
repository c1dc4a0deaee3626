import QtQuick
import App

// The percentage slider with five diamond nodes and a diamond thumb: reports the whole percent on
// every press, move and release; updateValue(fraction) moves the thumb without a report.
Item {
    id: root
    signal change(int percent)
    property int minimum: 0
    property string suffix: ""
    readonly property DiamondNodeSlisderState sliderState: DiamondNodeSlisderState {
        trackWidth: root.width
        minimum: root.minimum
        suffix: root.suffix
        onPercentChanged: (percent) => root.change(percent)
    }

    objectName: "diamondNodeSlisder"
    implicitHeight: 56

    function updateValue(fraction) { root.sliderState.updateValue(fraction) }

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: 3
        color: AppTheme.colors.sliderBarLine
    }
    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: root.sliderState.value * root.sliderState.trackWidth
        height: 3
        color: AppTheme.colors.btnPrimary
    }
    Repeater {
        model: 5
        Rectangle {
            required property int index
            // Read trackWidth so the node moves when the track is laid out.
            x: root.sliderState.trackWidth >= 0 ? root.sliderState.nodeX(index) : 0
            anchors.verticalCenter: parent.verticalCenter
            width: 12
            height: 12
            radius: 2
            rotation: 45
            color: AppTheme.colors.bgCommonPrimary
            border.width: 2
            border.color: root.sliderState.percent >= 25 * index ? AppTheme.colors.btnPrimary : AppTheme.colors.sliderBarLine
        }
    }
    Rectangle {
        objectName: "diamondNodeSlisderThumb"
        x: root.sliderState.value * (root.width - width)
        anchors.verticalCenter: parent.verticalCenter
        width: 16
        height: 16
        radius: 2
        rotation: 45
        color: AppTheme.colors.bgCommonPrimary
        border.width: 2
        border.color: AppTheme.colors.btnPrimary
    }
    Rectangle {
        objectName: "diamondNodeSlisderBubble"
        visible: root.sliderState.showBubble
        x: Math.max(0, Math.min(root.width - width, root.sliderState.value * (root.width - 16) + 8 - width / 2))
        y: root.height / 2 - 8 - 4 - height
        width: 24
        height: 16
        radius: 3
        color: AppTheme.colors.paletteInk
        StyledText {
            anchors.centerIn: parent
            text: root.sliderState.bubbleText
            pixelSize: 9
            color: AppTheme.colors.textWhiteFixed
        }
    }
    MouseArea {
        anchors.fill: parent
        preventStealing: true
        onPressed: (mouse) => root.sliderState.press(mouse.x)
        onPositionChanged: (mouse) => { if (pressed) root.sliderState.drag(mouse.x) }
        onReleased: root.sliderState.release()
    }
}
