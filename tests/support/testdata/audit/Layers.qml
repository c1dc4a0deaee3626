import QtQuick
import QtQuick.Controls

// Texts and pictures that meet across a layer drawn between them (a dialog's dim, a tour's mask, a
// nearly opaque panel), an input whose long text scrolls inside its box, and a tip bubble placed on
// the window's overlay: none of them is broken. Each scene can also show the real fault beside it
// ("faulty"): two texts overprinting on the same layer, a dim in the overlay that stops short.
Rectangle {
    id: root
    property string scene: "veiled"
    property bool faulty: false
    color: "white"

    Item {
        anchors.fill: parent
        visible: root.scene === "veiled"
        Text { textFormat: Text.PlainText; x: 40; y: 300; text: "Points reward under the dim"; font.pixelSize: 14; color: "#151517" }
        Rectangle {
            anchors.fill: parent
            color: "#88000000"
            Item {
                x: 24; y: 280; width: parent.width - 48; height: 120
                // A painted fill (not a Rectangle): the audit cannot see it hide anything.
                Canvas { anchors.fill: parent; onPaint: { const c = getContext("2d"); c.fillStyle = "#E0F7FA"; c.fillRect(0, 0, width, height) } }
                Text { textFormat: Text.PlainText; objectName: "dialogTitle"; x: 16; y: 20; text: "Congratulations on obtaining"
                       font.pixelSize: 16; color: "#151517" }
                Text { textFormat: Text.PlainText; objectName: "dialogAmount"; x: 16; y: root.faulty ? 24 : 60; text: "+1.00 USDT"
                       font.pixelSize: 16; color: "#00838F" }
            }
        }
    }

    Item {
        anchors.fill: parent
        visible: root.scene === "mask"
        Text { textFormat: Text.PlainText; objectName: "bookTitle"; x: 20; y: 60; text: "Price"; font.pixelSize: 12; color: "#808080" }
        Text { textFormat: Text.PlainText; objectName: "symbolName"; x: 20; y: 20; text: "BTC/USDT"; font.pixelSize: 16; color: "#151517" }
        Canvas {
            id: mask
            anchors.fill: parent
            property color maskColor: "#4C000000"
            property real holeX: 12
            property real holeY: 12
            property real holeWidth: 100
            property real holeHeight: 36
            onPaint: {
                const c = getContext("2d")
                c.fillStyle = "rgba(0, 0, 0, 0.3)"
                c.fillRect(0, 0, width, height)
                c.clearRect(holeX, holeY, holeWidth, holeHeight)
            }
        }
        // The tour's arrow under the hole, over the dimmed header below it; faulty, over the lit name.
        Image { objectName: "tourArrow"; x: 22; y: root.faulty ? 24 : 60; width: 14; height: 14; source: "bin.svg" }
    }

    Item {
        anchors.fill: parent
        visible: root.scene === "panel"
        Rectangle {
            x: 16; y: 40; width: 343; height: 200; radius: 12; color: "#1E2329"
            Text { textFormat: Text.PlainText; objectName: "cardStatus"; x: 120; y: 20; text: "Virtual Card Active"; font.pixelSize: 14; color: "white" }
        }
        Rectangle {
            x: 110; y: 40; width: 249; height: 200; radius: 12; color: Qt.rgba(0.17, 0.18, 0.2, root.faulty ? 0.5 : 0.94)
            Text { textFormat: Text.PlainText; objectName: "panelBalance"; x: 16; y: 18; text: "312.90 USD"; font.pixelSize: 20; color: "white" }
        }
    }

    Item {
        anchors.fill: parent
        visible: root.scene === "input"
        Rectangle {
            x: 16; y: 40; width: 200; height: 40; color: "#F5F5F5"
            TextInput {
                objectName: "quantityInput"
                x: 8; width: 140; height: parent.height
                verticalAlignment: TextInput.AlignVCenter
                text: "2222222222222222222222222"
                font.pixelSize: 14; color: "#151517"
                Component.onCompleted: cursorPosition = text.length
            }
            Text { textFormat: Text.PlainText; objectName: "unitName"; x: root.faulty ? 120 : 156; anchors.verticalCenter: parent.verticalCenter
                   text: "BTC"; font.pixelSize: 12; color: "#151517" }
        }
    }

    Item {
        anchors.fill: parent
        visible: root.scene === "bubble"
        Text { textFormat: Text.PlainText; x: 44; y: 200; text: "Rebate rate"; font.pixelSize: 12; color: "#151517" }
        Component {
            id: bubble
            Column {
                objectName: "tipBubble"
                width: 184
                Rectangle {
                    width: parent.width; height: 30; radius: 2; color: "#FF2B2F36"
                    Text { textFormat: Text.PlainText; anchors.centerIn: parent; text: "The share you keep"; font.pixelSize: 11; color: "white" }
                }
            }
        }
        Component {
            id: shortDim
            Rectangle { objectName: "shortDim"; y: 48; width: parent ? parent.width : 0; height: parent ? parent.height - 48 : 0; color: "#80000000" }
        }
        Component.onCompleted: {
            if (root.scene !== "bubble")
                return
            bubble.createObject(Overlay.overlay, { x: 44, y: 150 })
            if (root.faulty)
                shortDim.createObject(Overlay.overlay)
        }
    }
}
