import QtQuick
import App
import App.features.main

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
        id: pageState
    }

    Component.onCompleted: pageState.initState()
    Component.onDestruction: pageState.dispose()

    // Only the branch shown is built: the onboarding pages on a first run, else the splash layers.
    // The pages are named by file, so only a first run compiles them, not every start. They get
    // the controller and the players as they are made, so their first frame shows the first page
    // as before; the bindings below follow later changes.
    Loader {
        id: onboarding
        anchors.fill: parent
        active: pageState.showOnboarding
        Component.onCompleted: setSource("../onboarding/OnboardingView.qml", {
            host: page.controller,
            players: page.controller ? page.controller.pagePlayers : []
        })

        Binding {
            target: onboarding.item
            property: "host"
            value: page.controller
            when: onboarding.item !== null
            restoreMode: Binding.RestoreNone
        }
        Binding {
            target: onboarding.item
            property: "players"
            value: page.controller ? page.controller.pagePlayers : []
            when: onboarding.item !== null
            restoreMode: Binding.RestoreNone
        }
        Connections {
            target: onboarding.item
            function onSkip() { pageState.toNextPage() }
            function onLogin() { page.controller.onJumpToLogin() }
            function onExperience() { page.controller.onJumpToLogin() }
            function onPageChanged(index) { if (page.controller) page.controller.onPageChanged(index) }
        }
    }

    Loader {
        anchors.fill: parent
        active: !pageState.showOnboarding
        sourceComponent: splashLayers
    }

    Component {
        id: splashLayers
    Item {
        id: splash
        objectName: "splashLayers"

        ExImage {
            objectName: "splashLogo"
            visible: !page.ready
            anchors.centerIn: parent
            name: "icon_splash"
            width: ScreenUtil.w(200)
            height: ScreenUtil.w(200)
        }

        Item {
            anchors.fill: parent
            visible: page.ready

            VideoClip {
                objectName: "splashVideo"
                anchors.fill: parent
                // Fitted inside at the clip's own aspect ratio, on every screen.
                cover: false
                player: page.controller ? page.controller.splashPlayer : null
                // Empty, without a spinner, until the splash clip is ready.
                busyWhileInitialising: false
            }

            Rectangle {
                anchors.fill: parent
                color: "black"
                opacity: 0.7
            }

            Image {
                objectName: "splashAdImage"
                anchors.fill: parent
                visible: pageState.isCacheChecked && pageState.cachedImage.length > 0
                source: visible ? "file://" + pageState.cachedImage : ""
                onSourceChanged: if (visible) pageState.debugLog("使用缓存图片: " + pageState.cachedImage)
                fillMode: pageState.foldable ? Image.PreserveAspectFit : Image.PreserveAspectCrop
                MouseArea {
                    objectName: "splashAdTap"
                    anchors.fill: parent
                    onClicked: pageState.onAdTap()
                }
            }

            ExImage {
                objectName: "splashDefaultImage"
                anchors.fill: parent
                visible: !(pageState.isCacheChecked && pageState.cachedImage.length > 0)
                name: "ic_splash_def"
                // Logged once the check has found nothing, not while it still runs.
                readonly property bool checkedWithoutPicture: pageState.isCacheChecked && pageState.cachedImage.length === 0
                onCheckedWithoutPictureChanged: if (checkedWithoutPicture) pageState.debugLog("使用默认图片")
                Component.onCompleted: if (checkedWithoutPicture) pageState.debugLog("使用默认图片")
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
                    onTextChanged: pageState.debugLog("倒计时: " + (page.controller ? page.controller.splashCountdown : 3))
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
                onClicked: pageState.onSkipTap()
            }
        }
    }
    }
}
