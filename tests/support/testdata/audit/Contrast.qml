import QtQuick

// Amber text on its own pale amber ground, and a dark icon on a black page.
Rectangle {
    property bool mended: false
    color: "black"

    Rectangle {
        x: 16; y: 20; width: 343; height: 40; color: "#FFF7E1"
        Text { textFormat: Text.PlainText; objectName: "warningText"; anchors.centerIn: parent; font.pixelSize: 14
               color: mended ? "#8A5A00" : "#FFD75E"; text: "Bind an invitation code" }
    }
    Image { objectName: "binIcon"; x: 16; y: 100; width: 20; height: 20; source: "bin.svg"; visible: !mended }
    Rectangle { x: 16; y: 100; width: 20; height: 20; color: "white"; visible: mended
        Image { objectName: "binIconOnWhite"; anchors.fill: parent; source: "bin.svg" } }
}
