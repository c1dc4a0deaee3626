import QtQuick

// Amber text on its own pale amber ground, a dark icon on a black page, and a faded (disabled-look)
// button whose label is faint even on the button's own fill.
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
    Rectangle { x: 16; y: 140; width: 200; height: 40; radius: 20; color: "#E6F2EE"; opacity: 0.4
        Text { textFormat: Text.PlainText; objectName: "fadedLabel"; anchors.centerIn: parent; font.pixelSize: 14
               color: mended ? "#0A5A40" : "#C8E0D8"; text: "Confirm" } }
}
