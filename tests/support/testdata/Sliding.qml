import QtQuick

Item {
    property bool moved: false
    property bool marquee: false

    Rectangle {
        objectName: "box"
        width: 40; height: 40
        x: moved ? 200 : 0
        Behavior on x { NumberAnimation { duration: 300 } }
    }
    Rectangle {
        objectName: "ticker"
        y: 100; width: 40; height: 20
        NumberAnimation on x { running: marquee; from: 0; to: 300; duration: 1000; loops: Animation.Infinite }
    }
}
