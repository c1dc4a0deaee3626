import QtQuick
import QtQuick.Window

Window {
    id: root
    objectName: "appRoot"
    width: 375
    height: 812
    visible: true
    title: "Ravu"
    color: "#ffffff"
}
