import QtQuick
import App

// A network picture: only an http(s) URL with a host is requested; the grey placeholder shows
// while it loads, when it fails, and for any other URL (without a request).
Item {
    id: root

    property var url: undefined
    property real radius: 0
    property string fit: "cover"

    readonly property bool validUrl: WidgetUtils.isValidNetworkImageUrl(root.url)
    readonly property bool requested: String(picture.source).length > 0

    objectName: "netImageWidget"
    implicitWidth: picture.status === Image.Ready ? picture.implicitWidth : 0
    implicitHeight: picture.status === Image.Ready ? picture.implicitHeight : 0

    // Clipped to the rounded corners, not to the rectangle.
    RoundedImage {
        id: picture
        objectName: "netImagePicture"
        anchors.fill: parent
        source: root.validUrl ? String(root.url) : ""
        radius: root.radius
        visible: status === Image.Ready
        fillMode: root.fit === "contain" ? Image.PreserveAspectFit
                : root.fit === "fill" ? Image.Stretch
                : Image.PreserveAspectCrop
    }

    ImagePlaceholderWidget {
        objectName: "netImagePlaceholder"
        anchors.fill: parent
        visible: picture.status !== Image.Ready
        radius: root.radius
    }
}
