import QtQuick
import App

// The app-wide load footer: a small spinner while loading; empty in every other state.
Item {
    id: root

    property string loadState: "idle"

    objectName: "loadFootView"
    width: parent ? parent.width : 0
    height: root.loadState === "loading" ? 55 : 0

    ActivitySpinner {
        objectName: "loadFootSpinner"
        anchors.centerIn: parent
        visible: root.loadState === "loading"
        radius: 10
    }
}
