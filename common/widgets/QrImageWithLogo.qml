import QtQuick
import App

// A QR code in a white box with the app logo (the light one, in both themes) in its middle.
Rectangle {
    id: root

    property string qrData
    property real size: 120

    objectName: "qrImageWithLogo"
    width: root.size
    height: root.size
    color: "white"
    radius: ScreenUtil.w(4)
    clip: true

    QrCodeItem {
        id: code
        objectName: "qrCode"
        anchors.fill: parent
        anchors.margins: root.size / 40 * 3
        text: root.qrData
        logoSource: "assets/image/light/logo_square.png"
        logoScale: 0.2
    }
}
