import QtQuick

// A label elided, and one running out of its box, in a row with room to spare.
Rectangle {
    property bool mended: false
    color: "white"

    Row {
        x: 16; y: 20; width: 343; spacing: 8
        Text { textFormat: Text.PlainText; objectName: "elidedLabel"; text: "Reward Details"; font.pixelSize: 14; color: "#151517"
               width: mended ? implicitWidth : 50; elide: Text.ElideRight }
        Text { textFormat: Text.PlainText; objectName: "spillingLabel"; text: "Local Currency"; font.pixelSize: 14; color: "#151517"
               width: mended ? implicitWidth : 40 }
    }
    Text { textFormat: Text.PlainText; objectName: "droppedLine"; x: 16; y: 80; width: 80; font.pixelSize: 12; color: "#151517"
           text: "Consecutive successful predictions"; wrapMode: Text.Wrap; maximumLineCount: mended ? 3 : 2 }
}
