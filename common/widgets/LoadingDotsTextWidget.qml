import QtQuick
import App

// A text followed by one, two, three, then no full stops, one change a second.
Row {
    id: root

    property string text
    property string textToken: "regular14textPrimary"
    // The dots' style (a token name); the text's own when not given.
    property string dotStyle: root.textToken
    property int interval: 1000
    property int _dotCount: 1

    objectName: "loadingDotsTextWidget"

    ClockTimer {
        interval: root.interval
        repeat: true
        running: root.visible
        onTriggered: root._dotCount = (root._dotCount + 1) % 4
    }

    TokenText {
        objectName: "loadingDotsText"
        token: root.textToken
        text: root.text
    }

    TokenText {
        objectName: "loadingDots"
        token: root.dotStyle
        text: ".".repeat(root._dotCount)
    }
}
