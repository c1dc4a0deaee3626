import QtQuick
import App

// A network picture with a given placeholder while it loads and when it fails; the URL is not checked.
Item {
    id: root

    property string url
    property Component placeholder: null

    objectName: "netWorkImage"
    implicitWidth: picture.status === Image.Ready ? picture.implicitWidth : placeholderLoader.implicitWidth
    implicitHeight: picture.status === Image.Ready ? picture.implicitHeight : placeholderLoader.implicitHeight

    Image {
        id: picture
        anchors.fill: parent
        source: root.url
        asynchronous: true
        cache: true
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
