import QtQuick

// A picture that is not there, and an 8-pixel picture blown up to 64.
Rectangle {
    property bool mended: false
    color: "white"

    Image { objectName: "missingPicture"; x: 16; y: 20; width: 40; height: 40
            source: mended ? "dot8.png" : "no_such_picture.png"; sourceSize.width: 8; sourceSize.height: 8
            fillMode: Image.Pad }
    Image { objectName: "blownUpPicture"; x: 16; y: 80; width: mended ? 8 : 64; height: width; source: "dot8.png" }
}
