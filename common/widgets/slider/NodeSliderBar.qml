import QtQuick
import App

// The node slider: a track with five diamond nodes, a diamond thumb, a bubble with the amount while
// the finger is down and, in the tall layout, the five amounts under the track.
Item {
    id: root

    property alias maxValue: slider.maxValue
    property alias minValue: slider.minValue
    property alias unit: slider.unit
    property alias initialValue: slider.initialValue
    property real trackHeight: 1
    property real nodeSize: 8
    property real nodeBorderWidth: 1.8
    property real thumbSize: 8
    property real thumbBorderWidth: 2.5
    property color inactiveColor: AppTheme.colors.cardBg1
    property color activeColor: AppTheme.colors.white78
    property bool showLabels: false
    property string labelToken: "regular12textTertiary"
    readonly property NodeSliderBarState sliderState: slider

    signal changed(int amount, real fraction)
    signal changeEnd(int amount)

    function updateValue(fraction) { slider.updateValue(fraction) }

    objectName: "nodeSliderBar"
    implicitWidth: 200
    height: root.showLabels ? 55 : 40

    NodeSliderBarState {
        id: slider
        width: root.width
        nodeSize: root.nodeSize
        thumbSize: root.thumbSize
        onChanged: (amount, fraction) => root.changed(amount, fraction)
        onChangeEnd: (amount) => root.changeEnd(amount)
    }

    readonly property real trackCenterY: root.showLabels ? root.height / 2 : root.height - ScreenUtil.w(7.5) - root.trackHeight / 2

    SpeechBubble {
        objectName: "nodeSliderBubble"
        visible: slider.showBubble
        y: 0
        // Runs slightly past either end (-0.02 … 1.02), as the offset says.
        x: slider.bubbleOffset * (root.width - width)
        nipLocation: SpeechBubble.NipLocation.BOTTOM
        color: AppTheme.colors.tooltip
        borderRadius: 4
        bubbleWidth: 30
        padding: ({ left: 4, top: 2, right: 4, bottom: 2 })
        nipHeight: 4
        TokenText {
            objectName: "nodeSliderBubbleText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            maximumLineCount: 1
            token: "regular10textWhiteStatic"
            text: slider.bubbleText
        }
    }

    Rectangle {
        objectName: "nodeSliderTrack"
        y: root.trackCenterY - root.trackHeight / 2
        width: root.width
        height: root.trackHeight
        color: root.inactiveColor
        Rectangle {
            objectName: "nodeSliderActiveTrack"
            height: parent.height
            width: Math.max(0, slider.thumbLeft + root.thumbSize / 2)
            color: root.activeColor
        }
    }

    Repeater {
        model: 5
        Rectangle {
            required property int index
            objectName: "nodeSliderNode_" + index
            x: index * (root.nodeSize + slider.spacing)
            y: root.trackCenterY - root.nodeSize / 2
            width: root.nodeSize
            height: root.nodeSize
            radius: 1
            rotation: 45
            readonly property bool reached: slider.amount >= 0 && slider.nodeReached(index)
            color: reached ? root.activeColor : AppTheme.colors.bg0
            border.width: root.nodeBorderWidth
            border.color: reached ? root.activeColor : root.inactiveColor
        }
    }

    Rectangle {
        objectName: "nodeSliderThumb"
        x: slider.thumbLeft
        // Centred on the track in both layouts, clear of the labels.
        y: root.trackCenterY - root.thumbSize / 2
        width: root.thumbSize
        height: root.thumbSize
        radius: 1
        rotation: 45
        color: root.activeColor
        border.width: root.thumbBorderWidth
        border.color: root.activeColor
    }

    Item {
        objectName: "nodeSliderLabels"
        visible: root.showLabels
        y: root.height - 2 - height
        width: root.width
        height: root.trackHeight + 8
        Repeater {
            model: root.showLabels ? slider.labels : []
            TokenText {
                required property string modelData
                required property int index
                y: 0
                x: index === 0 ? 0 : index === 4 ? root.width - width : root.width / 4 * index - width / 2
                token: root.labelToken
                text: modelData
            }
        }
    }

    MouseArea {
        objectName: "nodeSliderArea"
        anchors.fill: parent
        property bool dragged: false
        onPressed: (mouse) => { dragged = false; slider.tapDown(mouse.x) }
        onPositionChanged: (mouse) => { dragged = true; slider.dragUpdate(mouse.x) }
        onReleased: {
            if (dragged)
                slider.dragEnd()
            else
                slider.tapUp()
        }
    }
}
