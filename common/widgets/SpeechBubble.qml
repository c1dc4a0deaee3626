import QtQuick
import App

// A rounded bubble with a pointed nip on one side (a square turned by 45°, half of it showing).
//   SpeechBubble { nipLocation: SpeechBubble.NipLocation.BOTTOM; color: ...; nipHeight: 4; TokenText { ... } }
Item {
    id: root

    /// Where the nip sits: SpeechBubble.NipLocation.BOTTOM and so on.
    enum NipLocation { TOP, RIGHT, BOTTOM, LEFT, BOTTOM_RIGHT, BOTTOM_LEFT, TOP_RIGHT, TOP_LEFT }

    default property alias child: holder.data
    property int nipLocation: SpeechBubble.NipLocation.BOTTOM
    property color color: AppTheme.colors.tooltip
    property real borderRadius: 4
    property var bubbleWidth: undefined
    // Insets around the child: one number for all four sides, or {left, top, right, bottom}.
    property var padding: ({ left: 8, top: 4, right: 8, bottom: 4 })
    readonly property real _padLeft: root._side("left")
    readonly property real _padTop: root._side("top")
    readonly property real _padRight: root._side("right")
    readonly property real _padBottom: root._side("bottom")

    function _side(name) {
        if (typeof root.padding === "number")
            return root.padding
        const v = root.padding ? root.padding[name] : undefined
        return typeof v === "number" ? v : 0
    }
    property real nipHeight: 8
    property point offset: Qt.point(0, 0)

    readonly property real half: root.nipHeight / 2
    // Where the nip's square sits in the bubble before its shift, and the shift, by location.
    readonly property var placement: [
        [0.5, 0, 0, -root.half],                                      // TOP
        [1, 0.5, root.half, 0],                                       // RIGHT
        [0.5, 1, 0, root.half],                                       // BOTTOM
        [0, 0.5, -root.half, 0],                                      // LEFT
        [1, 1, root.offset.x - root.half, root.offset.y + root.half], // BOTTOM_RIGHT
        [0, 1, root.offset.x + root.half, root.offset.y + root.half], // BOTTOM_LEFT
        [1, 0, root.offset.x - root.half, root.offset.y - root.half], // TOP_RIGHT
        [0, 0, root.offset.x + root.half, root.offset.y - root.half]  // TOP_LEFT
    ][root.nipLocation] || [0.5, 1, 0, root.half]
    objectName: "speechBubble"
    implicitWidth: body.width
    implicitHeight: body.height

    Rectangle {
        // elevation 1
        x: body.x
        y: body.y + 1
        width: body.width
        height: body.height
        radius: body.radius
        color: "#22000000"
    }

    Rectangle {
        id: body
        objectName: "speechBubbleBody"
        width: root.bubbleWidth !== undefined ? root.bubbleWidth
                                              : holder.childrenRect.width + root._padLeft + root._padRight
        height: holder.childrenRect.height + root._padTop + root._padBottom
        radius: root.borderRadius
        color: root.color

        Item {
            id: holder
            x: root._padLeft
            y: root._padTop
            width: body.width - root._padLeft - root._padRight
            height: childrenRect.height
        }
    }

    Rectangle {
        id: nip
        objectName: "speechBubbleNip"
        width: root.nipHeight
        height: root.nipHeight
        radius: 1.5
        rotation: 45
        color: root.color
        x: (body.width - width) * root.placement[0] + root.placement[2]
        y: (body.height - height) * root.placement[1] + root.placement[3]
    }
}
