import QtQuick
import QtQuick.Window

// The app's one window. Its content is a stand-in until the app frame takes its place.
Window {
    id: window
    objectName: "appWindow"
    width: 375
    height: 812
    visible: true
    title: "Ravu"
    color: "#ffffff"

    Item {
        objectName: "appRoot"
        anchors.fill: parent

        Text {
            objectName: "appName"
            anchors.centerIn: parent
            text: window.title
            font.pixelSize: 28
            font.bold: true
            color: "#1b1b1f"
        }
    }
}
