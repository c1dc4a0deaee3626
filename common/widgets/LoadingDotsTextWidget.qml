import QtQuick
import App

// A text followed by one, two, three, then no full stops, one change a second.
Row {
    id: root

    property string text
    property string textToken: "regular14textPrimary"
    property string dotToken: root.textToken
    property int interval: 1000
    property int dotCount: 1

    objectName: "loadingDotsTextWidget"

    ClockTimer {
        interval: root.interval
        repeat: true
        running: root.visible
        onTriggered: root.dotCount = (root.dotCount + 1) % 4
    }

    TokenText {
        objectName: "loadingDotsText"
        token: root.textToken
        text: root.text
    }

    TokenText {
        objectName: "loadingDots"
        token: root.dotToken
        text: ".".repeat(root.dotCount)
    }
}
