import QtQuick
import App

// A network picture with a given placeholder while it loads and when it fails; the URL is not checked.
// The picture is clipped to radius.
Item {
    id: root

    property string url
    property Component placeholder: null
    property real radius: 0
    /// The picture's loading status (Image.Null, Loading, Ready or Error), for a placeholder that
    /// differs while loading and after a failure.
    readonly property int status: picture.status

    objectName: "netWorkImage"
    implicitWidth: picture.status === Image.Ready ? picture.implicitWidth : placeholderLoader.implicitWidth
    implicitHeight: picture.status === Image.Ready ? picture.implicitHeight : placeholderLoader.implicitHeight

    // Clipped to the rounded corners, not to the rectangle.
    RoundedImage {
        id: picture
        objectName: "netWorkImagePicture"
        anchors.fill: parent
        source: root.url
        radius: root.radius
        fillMode: Image.PreserveAspectCrop
        visible: status === Image.Ready
    }

    Loader {
        id: placeholderLoader
        objectName: "netWorkImagePlaceholder"
        anchors.fill: parent
        active: picture.status !== Image.Ready
        sourceComponent: root.placeholder
    }
}
