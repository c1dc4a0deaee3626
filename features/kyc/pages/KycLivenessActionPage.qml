import QtQuick
import App

// "/kyc/kycLivenessActionPage": the camera in a circle, three timed actions, one recording.
BasePage {
    id: page

    property string routeName
    property var routeParameters: ({})
    property var routeArguments: ({})
    readonly property var ctl: page.safeController

    objectName: "kycLivenessActionPage"
    controllerType: "KycLivenessActionController"
    backgroundColor: AppTheme.colors.staticWhite

    // The page is white in both themes, so its bar takes the light set too.
    appBar: Component {
        AppThemeWidget {
            dark: false
            height: bar.height
            CommonAppBar { id: bar; width: parent.width; title: Lt.text("kyc_face_verification") }
        }
    }

    Component.onCompleted: if (page.ctl) page.ctl.start(page.routeParameters || {})

    Column {
        x: 16
        y: 12
        width: parent.width - 32
        spacing: 0
        Row {
            width: parent.width
            spacing: 4
            Repeater {
                model: 4
                Rectangle {
                    objectName: "kycLivenessBar" + index
                    width: (parent.width - 12) / 4
                    height: 4
                    radius: 6
                    color: page.ctl && index <= page.ctl.currentProgress ? AppTheme.colors.paletteInkBlack : AppTheme.colors.paletteLightGrey
                }
            }
        }
        Item { width: 1; height: 12 }
        Row {
            spacing: 8
            Rectangle {
                width: 40; height: 20; radius: 10; color: AppTheme.colors.paletteInkBlack
                StyledText { anchors.centerIn: parent; text: "4/4"; pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.staticWhite }
            }
            StyledText { text: Lt.text("kyc_face_verification"); color: AppTheme.colors.paletteInkBlack }
        }
        Item { width: 1; height: 12 }
        StyledText {
            objectName: "kycLivenessPrompt"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            textFormat: Text.StyledText
            text: SafeMarkup.styled(Lt.text("kyc_follow_prompt_complete")
                  + (page.ctl && page.ctl.actionKey !== "" ? "<font color=\"#007AFF\">" + page.ctl.actionTitle + "</font>" : ""))
            color: AppTheme.colors.paletteInkBlack
        }
        Item { width: 1; height: 8 }
        StyledText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: Lt.text("kyc_complete_action_in_5s")
            pixelSize: ScreenUtil.sp(12)
            color: AppTheme.colors.paletteGrey
        }
        Item { width: 1; height: 40 }
        Rectangle {
            objectName: "kycLivenessCircle"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 280
            height: 280
            radius: 140
            color: "transparent"
            Rectangle {
                anchors.centerIn: parent
                width: 268
                height: 268
                radius: 134
                color: AppTheme.colors.staticBlack
                Loader {
                    objectName: "kycLivenessPreviewLoader"
                    anchors.fill: parent
                    active: !!page.ctl && page.ctl.cameraInitialized
                    source: active ? "../widgets/KycCameraPreview.qml" : ""
                    onLoaded: page.ctl.attachPreview(item)
                }
                // Cuts the square picture to the disc: its corners in the page's colour.
                Canvas {
                    anchors.fill: parent
                    visible: !!page.ctl && page.ctl.cameraInitialized
                    onPaint: {
                        const ctx = getContext("2d")
                        ctx.reset()
                        ctx.fillStyle = page.backgroundColor
                        ctx.beginPath()
                        ctx.rect(0, 0, width, height)
                        ctx.arc(width / 2, height / 2, width / 2, 0, 2 * Math.PI, true)
                        ctx.closePath()
                        ctx.fill()
                    }
                }
                // White on the black disc in both themes.
                ActivitySpinner {
                    objectName: "kycLivenessBusy"
                    anchors.centerIn: parent
                    radius: 20
                    color: "#FFFFFF"
                    visible: page.ctl ? !page.ctl.cameraInitialized : true
                }
            }
            // The ring over the picture's cut corners.
            DashedCirclePainter {
                objectName: "kycLivenessRing"
                anchors.fill: parent
                color: "#B3E5FC"
                strokeWidth: 2
                dashLength: 8
                gapLength: 4
            }
        }
        Item { width: 1; height: 40 }
        Rectangle {
            objectName: "kycLivenessPersonDisc"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 80; height: 80; radius: 40
            color: "#E5F5FF"
            ThemedImage {
                anchors.centerIn: parent
                width: 50; height: 50
                source: "assets/images/kyc/icon_liveness_person.svg"
            }
        }
        Item { width: 1; height: 24 }
        StyledText {
            objectName: "kycLivenessAction"
            anchors.horizontalCenter: parent.horizontalCenter
            text: page.ctl ? page.ctl.actionTitle : ""
            color: "#007AFF"
        }
        Item { width: 1; height: 24 }
        Rectangle {
            objectName: "kycLivenessCountdownDisc"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 60; height: 60; radius: 30
            color: "#FF3B30"
            StyledText {
                objectName: "kycLivenessCountdown"
                anchors.centerIn: parent
                text: (page.ctl ? page.ctl.countdown : 5) + "s"
                weight: "semiBold"
                color: AppTheme.colors.staticWhite
            }
        }
    }
}
