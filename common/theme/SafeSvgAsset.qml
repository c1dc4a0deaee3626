import QtQuick
import App

// An SVG picture that shows nothing (a 0 × 0 box) for an absent, empty or blank path.
Item {
    id: root

    property var path
    property color colorFilter: "transparent"
    property string fit: "contain"
    readonly property bool valid: ExImages.isValidAsset(root.path === undefined || root.path === null ? "" : String(root.path))

    objectName: "safeSvgAsset"
    implicitWidth: root.valid ? picture.implicitWidth : 0
    implicitHeight: root.valid ? picture.implicitHeight : 0

    ThemedImage {
        id: picture
        objectName: "safeSvgAssetPicture"
        anchors.fill: parent
        visible: root.valid
        source: root.valid ? String(root.path).trim() : ""
        tint: root.colorFilter.a > 0 ? root.colorFilter : "transparent"
        fit: root.fit
    }
}
