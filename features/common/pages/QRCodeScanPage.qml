import QtQuick
import QtMultimedia
import App
import App.features.common

// "/qrcodeScan": the back camera behind a darkened frame with a square cut-out, a tip, and a button
// to read the code from a picture instead. The first code read closes the page with its text.
BasePage {
    id: page
    objectName: "qrCodeScanPage"

    property int routeKey: 0
    property string routeName

    readonly property real scanArea: ScreenUtil.w(pageState.scanArea(ScreenUtil.screenWidth, ScreenUtil.screenHeight))
    readonly property real cutOutBottomOffset: ScreenUtil.w(80)
    // The tip's distance from the top of the body: half of the screen left once the status bar, the
    // bar, the cut-out's offset and the bottom inset are taken off, plus half the scan area.
    readonly property real topMargin: (ScreenUtil.screenHeight - ScreenUtil.statusBarHeight - ScreenUtil.w(48)
                                       - cutOutBottomOffset - ScreenUtil.bottomSafeInset) / 2 + scanArea / 2

    backgroundColor: "#000000"
    appBar: Component {
        CommonAppBar {
            objectName: "qrScanAppBar"
            // White over the camera image, in both themes.
            title: Lt.text("ravu_scan_qr_code")
            titleWidget: Component {
                TokenText {
                    objectName: "qrScanTitle"
                    token: "bold16textPrimary"
                    color: "#FFFFFF"
                    text: Lt.text("ravu_scan_qr_code")
                }
            }
            leading: Component {
                NewBackButton {
                    objectName: "qrScanBack"
                    color: "#FFFFFF"
                    tapCallback: function() { Router.back() }
                }
            }
            backgroundColor: "transparent"
        }
    }

    QRCodeScanPageState {
        id: pageState
        routeKey: page.routeKey
        onPauseCamera: frameScanner.paused = true
    }

    Component.onCompleted: pageState.start()

    QrFrameScanner {
        id: frameScanner
        onCodeScanned: function(text) { pageState.onCodeScanned(text) }
    }

    Item {
        id: area
        anchors.fill: parent

        // The camera, when there is one and it may be used.
        Loader {
            objectName: "qrCameraLoader"
            anchors.fill: parent
            active: pageState.hasCamera && pageState.cameraAllowed
            sourceComponent: Item {
                CaptureSession {
                    camera: Camera {
                        active: !pageState.handled
                        cameraDevice: {
                            const inputs = MediaDevices.videoInputs
                            for (let i = 0; i < inputs.length; ++i) {
                                if (inputs[i].position === CameraDevice.BackFace)
                                    return inputs[i]
                            }
                            return MediaDevices.defaultVideoInput
                        }
                    }
                    videoOutput: output
                }
                VideoOutput {
                    id: output
                    anchors.fill: parent
                    fillMode: VideoOutput.PreserveAspectCrop
                    Component.onCompleted: frameScanner.videoSink = output.videoSink
                }
            }
        }

        // The square cut-out, raised from the centre, with the rest darkened.
        Item {
            id: cutOut
            objectName: "qrCutOut"
            width: page.scanArea
            height: page.scanArea
            x: (parent.width - width) / 2
            y: (parent.height - height) / 2 - page.cutOutBottomOffset
        }
        Rectangle { color: "#80000000"; x: 0; y: 0; width: parent.width; height: cutOut.y }
        Rectangle { color: "#80000000"; x: 0; y: cutOut.y + cutOut.height; width: parent.width; height: parent.height - y }
        Rectangle { color: "#80000000"; x: 0; y: cutOut.y; width: cutOut.x; height: cutOut.height }
        Rectangle { color: "#80000000"; x: cutOut.x + cutOut.width; y: cutOut.y; width: parent.width - x; height: cutOut.height }

        Repeater {
            model: 4
            Item {
                required property int index
                readonly property bool atRight: index % 2 === 1
                readonly property bool atBottom: index >= 2
                readonly property real length: ScreenUtil.w(20)
                readonly property real thickness: ScreenUtil.w(4)
                x: atRight ? cutOut.x + cutOut.width - length : cutOut.x
                y: atBottom ? cutOut.y + cutOut.height - length : cutOut.y
                width: length
                height: length
                Rectangle { color: AppTheme.colors.accentSuccess; width: parent.width; height: parent.thickness; y: parent.atBottom ? parent.height - height : 0 }
                Rectangle { color: AppTheme.colors.accentSuccess; width: parent.thickness; height: parent.height; x: parent.atRight ? parent.width - width : 0 }
            }
        }

        TokenText {
            objectName: "qrScanTip"
            y: page.topMargin
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: ScreenUtil.w(24)
            anchors.rightMargin: ScreenUtil.w(24)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            token: "regular14textPrimary"
            color: "#FFFFFF"
            text: Lt.text("tips_scan_qr_code_message")
        }

        XTextButton {
            objectName: "qrPickImage"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: ScreenUtil.w(48)
            width: ScreenUtil.w(200)
            height: ScreenUtil.w(44)
            backgroundColor: "#00ADCB"
            onPressed: pageState.pickImage()

            TokenText {
                token: "semiBold12textOnButton"
                color: "#FFFFFF"
                text: Lt.text("kyc_select_picture")
            }
        }
    }
}
