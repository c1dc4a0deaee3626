import QtQuick

// Moves its child sideways for one run whenever the bound controller asks: six swings under a
// triangular envelope.
Item {
    id: root
    property QtObject controller: null
    property int duration: 500
    property real shakeOffset: 4.0
    property int shakeCount: 6
    property int curve: Easing.Linear
    property real progress: 0
    default property alias content: holder.data

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    function wave(t) { return Math.sin(2 * Math.PI * root.shakeCount * t) * (1 - Math.abs(2 * t - 1)) }

    Connections {
        target: root.controller
        ignoreUnknownSignals: true
        function onShake() { run.restart() }
    }
    NumberAnimation {
        id: run
        target: root
        property: "progress"
        from: 0
        to: 1
        duration: root.duration
        easing.type: root.curve
        onStopped: root.progress = 0
    }
    Item {
        id: holder
        x: root.wave(root.progress) * root.shakeOffset
        width: root.width
        height: root.height
    }
}
