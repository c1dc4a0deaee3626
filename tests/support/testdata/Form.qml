import QtQuick
import QtQuick.Controls

// A small form the harness tests drive: a button that counts through its controller, a field echoed
// into a label, and an item that only shows up later.
Item {
    id: root
    required property QtObject controller
    property string greeting: "Hello"

    Column {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 12

        Text { objectName: "greeting"; text: root.greeting }
        Button {
            objectName: "countButton"
            text: "Count"
            onClicked: root.controller.increment()
        }
        Text { objectName: "countLabel"; text: "Taps: " + root.controller.count }
        TextField { id: nameField; objectName: "nameField"; width: 200; maximumLength: 8 }
        Text { objectName: "echo"; text: "Typed: " + nameField.text }
        Button { objectName: "hiddenButton"; text: "Hidden"; visible: false }
        Rectangle {
            objectName: "lateBox"
            width: 40; height: 40
            color: "tomato"
            visible: root.controller.count >= 2
        }
    }
}
