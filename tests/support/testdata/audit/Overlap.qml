import QtQuick

// A remark running under the UID beside it and its copy icon.
Rectangle {
    property bool mended: false
    color: "white"

    Text { textFormat: Text.PlainText; objectName: "remark"; x: 16; y: 20; font.pixelSize: 14; color: "#151517"
           text: "A remark long enough to reach the right"; width: mended ? 150 : implicitWidth
           elide: mended ? Text.ElideNone : Text.ElideNone; wrapMode: mended ? Text.Wrap : Text.NoWrap }
    Text { textFormat: Text.PlainText; objectName: "uid"; x: 200; y: 22; font.pixelSize: 12; color: "#707A8A"; text: "UID:3100138" }
    Image { objectName: "copyIcon"; x: mended ? 300 : 120; y: 60; width: 20; height: 20; source: "bin.svg" }
    Text { textFormat: Text.PlainText; objectName: "copyCaption"; x: 110; y: 62; font.pixelSize: 12; color: "#151517"; text: "Copy" }
}
