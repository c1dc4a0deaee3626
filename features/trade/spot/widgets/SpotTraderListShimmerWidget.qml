import QtQuick
import App

// The loading placeholder of the order lists: ten order-shaped skeleton rows with a moving highlight.
Column {
    id: root
    objectName: "spotTraderListShimmer"
    width: parent ? parent.width : 375
    property real phase: 0

    NumberAnimation on phase { from: 0; to: 1; duration: 1200; loops: Animation.Infinite; running: root.visible }

    component Bar: Rectangle {
        radius: 4
        color: AppTheme.colors.pageTertiary
        opacity: 0.6 + 0.4 * Math.abs(Math.sin((root.phase + x / 400) * Math.PI))
    }

    Repeater {
        model: 10
        delegate: Item {
            width: root.width
            height: 106
            Column {
                x: 16; y: 12
                spacing: 10
                Bar { width: 200; height: 18 }
                Bar { width: 200; height: 18 }
                Bar { width: 200; height: 18 }
            }
            Bar { x: parent.width - 116; y: 12; width: 100; height: 18 }
            Bar { x: parent.width - 66; y: 70; width: 50; height: 18 }
            Bar { x: 16; y: parent.height - 1; width: parent.width - 32; height: 1 }
        }
    }
}
