import QtQuick

// A tour's mask darkens the page but for a hole over its target: the texts it dims are not judged,
// the one in the hole is.
Rectangle {
    property bool mended: false
    color: "white"

    Text { textFormat: Text.PlainText; objectName: "dimmedText"; x: 16; y: 40; font.pixelSize: 14; color: "#808080"; text: "Total Balance" }
    Text { textFormat: Text.PlainText; objectName: "holeText"; x: 16; y: 120; font.pixelSize: 14
           color: mended ? "#151517" : "#D8D8D8"; text: "Switch currency" }

    Canvas {
        id: mask
        anchors.fill: parent
        property real holeX: 8
        property real holeY: 112
        property real holeWidth: 200
        property real holeHeight: 32
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            ctx.fillStyle = "rgba(0, 0, 0, 0.3)"
            ctx.fillRect(0, 0, width, holeY)
            ctx.fillRect(0, holeY + holeHeight, width, height - holeY - holeHeight)
            ctx.fillRect(0, holeY, holeX, holeHeight)
            ctx.fillRect(holeX + holeWidth, holeY, width - holeX - holeWidth, holeHeight)
        }
    }
}
