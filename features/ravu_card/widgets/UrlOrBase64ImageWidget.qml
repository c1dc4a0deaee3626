import QtQuick
import App

// A picture given as a URL or as Base64 data (a data URL or the bare Base64); an empty box when
// there is none or it does not decode. `source` is the text RavuCardKycController.pictureSource gives.
Item {
    id: root

    property string source

    NetImageWidget {
        anchors.fill: parent
        visible: root.source.startsWith("http")
        url: visible ? root.source : ""
        fit: "fill"
    }
    Image {
        anchors.fill: parent
        visible: root.source.startsWith("data:")
        source: visible ? root.source : ""
        fillMode: Image.Stretch
    }
}
