import QtQuick

// A short-lived card in the middle of the screen holding the caller's content; the overlay removes
// it after its time.
Item {
    id: toast
    objectName: "myCustomToast"

    property url contentUrl
    property var contentProperties: ({})
    property alias contentItem: loader.item

    Rectangle {
        id: card
        objectName: "myCustomToastCard"
        anchors.centerIn: parent
        width: toast.width / 2
        height: 100
        color: "#FFFFFF"
        border.width: 1
        border.color: "#EAEBEC"
        radius: 8

        Item {
            anchors.fill: parent
            anchors.leftMargin: 16
            anchors.rightMargin: 16
            anchors.topMargin: 12
            anchors.bottomMargin: 12

            Loader {
                id: loader
                objectName: "myCustomToastContent"
                anchors.centerIn: parent
            }
        }
    }

    Component.onCompleted: loader.setSource(toast.contentUrl, toast.contentProperties)
}
