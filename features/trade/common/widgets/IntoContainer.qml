import QtQuick

// The content in a box with an optional colour and margin.
Rectangle {
    id: root

    default property alias content: holder.data
    property real margin: 0

    objectName: "intoContainer"
    color: "transparent"
    implicitWidth: holder.childrenRect.width + 2 * root.margin
    implicitHeight: holder.childrenRect.height + 2 * root.margin

    Item { id: holder; x: root.margin; y: root.margin; width: root.width - 2 * root.margin; height: root.height - 2 * root.margin }
}
