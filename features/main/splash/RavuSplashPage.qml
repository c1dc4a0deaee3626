import QtQuick
import App

// The first screen of every run. On a first run it shows the onboarding pages; afterwards the
// silent splash clip under the cached advertisement picture (or the default one), with a skip
// pill counting down 3, 2, 1, 0 s. Either way the next screen is the tab shell.
Rectangle {
    id: page
    objectName: "ravuSplashPage"

    property string routeName

    readonly property QtObject controller: binding.safeController
    readonly property bool ready: page.controller !== null && page.controller.isReady

    color: "black"

    PageControllerBinding {
        id: binding
        typeName: "SplashController"
    }

    RavuSplashPageState {
        id: state
    }

    Component.onCompleted: state.initState()
    Component.onDestruction: state.dispose()

    OnboardingView {
        id: onboarding
        anchors.fill: parent
        visible: state.showOnboarding
        host: page.controller
        players: page.controller ? page.controller.pagePlayers : []
        fixedVideoHeight: true
        onSkip: state.toNextPage()
        onLogin: page.controller.onJumpToLogin()
        onExperience: page.controller.onJumpToLogin()
        onPageChanged: function(index) { if (page.controller) page.controller.onPageChanged(index) }
    }

    Item {
        id: splash
        objectName: "splashLayers"
        anchors.fill: parent
        visible: !state.showOnboarding

        ExImage {
            objectName: "splashLogo"
            visible: !page.ready
            anchors.centerIn: parent
            name: "icon_splash"
            width: 200
            height: 200
        }

        Item {
            anchors.fill: parent
            visible: page.ready

            VideoClip {
                objectName: "splashVideo"
                anchors.fill: parent
                cover: !state.foldable
                player: page.controller ? page.controller.splashPlayer : null
            }

            Rectangle {
                anchors.fill: parent
                color: "black"
                opacity: 0.7
            }

            Image {
                objectName: "splashAdImage"
                anchors.fill: parent
                visible: state.isCacheChecked && state.cachedImage.length > 0
                source: visible ? "file://" + state.cachedImage : ""
                fillMode: state.foldable ? Image.PreserveAspectFit : Image.PreserveAspectCrop
                MouseArea {
                    objectName: "splashAdTap"
                    anchors.fill: parent
                    onClicked: state.onAdTap()
                }
            }

            ExImage {
                objectName: "splashDefaultImage"
                anchors.fill: parent
                visible: !(state.isCacheChecked && state.cachedImage.length > 0)
                name: "ic_splash_def"
            }
        }

        Rectangle {
            id: skip
            objectName: "splashSkip"
            anchors.right: parent.right
            anchors.rightMargin: 16
            y: ScreenUtil.statusBarHeight + 16
            width: skipRow.implicitWidth + 24
            height: 28
            radius: height / 2
            color: "#66000000"
            border.width: 1
            border.color: "#33FFFFFF"

            Row {
                id: skipRow
                anchors.centerIn: parent
                spacing: 8
                StyledText {
                    objectName: "splashCountdown"
                    anchors.verticalCenter: parent.verticalCenter
                    text: (page.controller ? page.controller.splashCountdown : 3) + "s"
                    pixelSize: ScreenUtil.sp(13)
                    color: "white"
                }
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 1
                    height: 12
                    color: "#80FFFFFF"
                }
                StyledText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: Lt.text("intro_skip")
                    pixelSize: ScreenUtil.sp(13)
                    color: "white"
                }
            }
            MouseArea {
                anchors.fill: parent
                onClicked: state.onSkipTap()
            }
        }
    }
}
