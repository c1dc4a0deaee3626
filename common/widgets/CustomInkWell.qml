import QtQuick

// The tap area of rows, icons and cards: no highlight, no splash, no press overlay.
//   CustomInkWell { onTap: ...; Text { ... } }
MouseArea {
    id: root

    default property alias content: holder.data

    signal tap()

    objectName: "customInkWell"
    implicitWidth: holder.childrenRect.x + holder.childrenRect.width
    implicitHeight: holder.childrenRect.y + holder.childrenRect.height
    onClicked: root.tap()

    Item {
        id: holder
        anchors.fill: parent
    }
}
