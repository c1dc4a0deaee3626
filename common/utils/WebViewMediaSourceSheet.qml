import QtQuick
import App

// Where the images for a web page's file input come from. Closes its bottom-sheet route with
// "camera" or "album"; a tap outside closes it with nothing.
Rectangle {
    id: sheet
    objectName: "webViewMediaSourceSheet"

    property string cameraTitle: Lt.text("upload_photograph")
    property string albumTitle: Lt.text("upload_album")

    width: parent ? parent.width : 375
    height: column.height + 32
    color: "#FFFFFF"
    radius: 12

    function choose(source) {
        Router.closeBottomSheet(source)
    }

    component SourceRow: Item {
        id: row
        property string name
        property string title
        signal chosen
        objectName: "webViewMediaSource_" + name
        height: 52

        Text {
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignLeft
            textFormat: Text.PlainText
            text: row.title
            font.pixelSize: 14
        }

        MouseArea {
            anchors.fill: parent
            onClicked: row.chosen()
        }
    }

    Column {
        id: column
        x: 16
        y: 16
        width: sheet.width - 32
        spacing: 0

        Text {
            objectName: "webViewMediaSourceTitle"
            width: parent.width
            height: 44
            verticalAlignment: Text.AlignVCenter
            text: Lt.text("kyc_select_picture")
            font.pixelSize: 16
            font.bold: true
            elide: Text.ElideRight
        }

        SourceRow {
            name: "camera"
            title: sheet.cameraTitle
            width: column.width
            onChosen: sheet.choose(name)
        }

        SourceRow {
            name: "album"
            title: sheet.albumTitle
            width: column.width
            onChosen: sheet.choose(name)
        }
    }
}
