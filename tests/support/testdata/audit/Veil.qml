import QtQuick

// A win dialog's dim that stops under the app bar, leaving the bar bright.
Rectangle {
    property bool mended: false
    color: "white"

    Rectangle { id: bar; width: parent.width; height: 88; color: "#F5F5F5"
        Text { textFormat: Text.PlainText; anchors.centerIn: parent; text: "Event Contract"; font.pixelSize: 16; color: "#151517" } }
    Rectangle { objectName: "winDim"; x: 0; y: mended ? 0 : bar.height; width: parent.width
                height: parent.height - y; color: "#88000000" }
}
