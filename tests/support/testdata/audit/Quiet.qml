import QtQuick

// What must give no finding: no texts at all, hidden faults, faults scrolled out of view and a list
// whose clip cuts its last row; a tag bordered in its text's colour, a disabled label, a button
// faded as a whole (the disabled look) and a dialog fading in, and a colour the theme itself gives.
Rectangle {
    property string scene: "empty"
    color: "white"

    Item {
        anchors.fill: parent
        visible: scene === "hidden"
        Text { textFormat: Text.PlainText; x: 16; y: 20; width: 30; text: "Reward Details"; elide: Text.ElideRight; visible: false }
        Text { textFormat: Text.PlainText; x: 16; y: 60; text: "Over"; opacity: 0 }
        Text { textFormat: Text.PlainText; x: 16; y: 60; text: "Under"; color: "#151517" }
        Text { textFormat: Text.PlainText; x: 16; y: 100; text: "faint"; color: "#FAFAFA"; visible: false }
    }

    Item {
        anchors.fill: parent
        visible: scene === "scrolled"
        Text { textFormat: Text.PlainText; x: 16; y: 40; text: "Pinned header"; font.pixelSize: 16; color: "#151517" }
        Flickable {
            y: 80; width: parent.width; height: 200
            clip: true; contentHeight: 1000; contentY: 400
            Column {
                width: parent.width
                Repeater {
                    model: 40
                    Text { textFormat: Text.PlainText; width: index < 10 ? 20 : 200; height: 25; text: "Row number " + index
                           elide: Text.ElideRight; color: index < 10 ? "#FDFDFD" : "#151517"; x: 16 }
                }
            }
        }
    }

    Item {
        anchors.fill: parent
        visible: scene === "tags"
        Rectangle { x: 16; y: 20; width: tag.implicitWidth + 4; height: tag.implicitHeight + 2; color: "white"
                    border.color: "#00897B"; radius: 2
            Text { textFormat: Text.PlainText; id: tag; anchors.centerIn: parent; text: "Pledged"; font.pixelSize: 10; color: "#00897B" } }
        Rectangle { x: 16; y: 60; width: 200; height: 40; color: "#333333"; enabled: false
            Text { textFormat: Text.PlainText; anchors.centerIn: parent; text: "Confirm"; font.pixelSize: 14; color: "#070808" } }
        Text { textFormat: Text.PlainText; x: 16; y: 120; text: "Coming soon"; font.pixelSize: 14; color: "#A0A3A7" }
        // A button faded as a whole, its label clear on its own fill.
        Rectangle { x: 16; y: 160; width: 200; height: 40; radius: 20; color: "#0A7D5A"; opacity: 0.4
            Text { textFormat: Text.PlainText; anchors.centerIn: parent; text: "Confirm"; font.pixelSize: 14; color: "white" } }
        // A dialog fading in: its frame at a tenth of its opacity, the box and its text inside.
        Item { x: 16; y: 220; width: 300; height: 80; opacity: 0.1
            Rectangle { anchors.fill: parent; anchors.margins: 8; color: "#151517"
                Text { textFormat: Text.PlainText; anchors.centerIn: parent; text: "Rebase schedule"; font.pixelSize: 14; color: "white" } } }
    }

    ListView {
        y: 300; width: parent.width; height: 110; clip: true
        visible: scene === "clippedList"
        model: 10
        delegate: Rectangle {
            width: ListView.view.width; height: 40; color: index % 2 ? "#F0F0F0" : "white"
            Text { textFormat: Text.PlainText; x: 16; anchors.verticalCenter: parent.verticalCenter; text: "Record " + index; color: "#151517"
                   font.pixelSize: 14 }
            Text { textFormat: Text.PlainText; anchors.right: parent.right; anchors.rightMargin: 16; anchors.verticalCenter: parent.verticalCenter
                   text: "12.00 USDT"; color: "#151517"; font.pixelSize: 14 }
        }
    }
}
