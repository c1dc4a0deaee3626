import QtQuick
import App

// A grey box with the picture icon in the middle, for pictures that are loading or missing.
Rectangle {
    id: root

    objectName: "imagePlaceholderWidget"
    color: AppTheme.colors.bg2

    ExImage {
        anchors.centerIn: parent
        name: "image_placeholder"
    }
}
