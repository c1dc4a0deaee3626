import QtQuick
import App
import App.features.home

// The top advertisement: a square picture, or a video that opens on its background with a veil,
// fades in the logo and title, then plays muted and looping. A tap opens its page; the close pill
// (when the advert has one) dismisses it.
Item {
    id: root

    property HomeAdBannerController controller: null
    readonly property var ad: root.controller ? root.controller.currentAd : ({})
    readonly property string mediaUrl: AppTheme.isDarkMode ? (root.ad.blackUrl || root.ad.pic || "") : (root.ad.whiteUrl || root.ad.pic || "")
    readonly property bool video: AppTheme.isDarkMode ? !!root.ad.isVideoDark : !!root.ad.isVideoLight
    readonly property bool canPlay: root.video && !!root.controller && root.controller.videoAvailable()
    // A clip that cannot start (no media back end, or the player failed) leaves the background and
    // its veil.
    property bool clipFailed: false
    // The clip is loaded and can play: the veil goes and the logo and title fade in over the background.
    readonly property bool videoInitialized: root.canPlay && !root.clipFailed && !!_videoController.item && _videoController.item.ready
    // Once loaded, a later error hides the clip but brings no veil back.
    property bool initializedOnce: false
    property bool transitioning: false
    readonly property string imageDir: "assets/image/" + (AppTheme.isDarkMode ? "dark" : "light") + "/"
    property bool showVideo: false

    objectName: "homeAdBanner"
    clip: true
    implicitHeight: width

    Component.onCompleted: if (root.controller) root.controller.recordDisplay()
    onVideoInitializedChanged: if (root.videoInitialized && !root.initializedOnce) {
        root.initializedOnce = true
        fade.start()
    }

    // Picture adverts.
    NetWorkImage {
        visible: !root.video && root.mediaUrl.length > 0
        anchors.fill: parent
        url: visible ? root.mediaUrl : ""
    }

    // Video adverts: background, veil, the fading logo and title, then the clip.
    ThemedImage {
        objectName: "homeAdVideoBackground"
        visible: root.video
        anchors.fill: parent
        fit: "cover"
        source: root.imageDir + "top_ad_bg.png"
    }
    Loader {
        id: _videoController
        objectName: "homeAdVideo"
        anchors.fill: parent
        // Starts loading at once; drawn and played (muted, looping) once the fade has ended.
        active: root.canPlay && !root.clipFailed
        source: "HomeAdVideo.qml"
        onLoaded: {
            item.url = Qt.binding(() => root.mediaUrl)
            item.playing = Qt.binding(() => root.showVideo)
        }
    }
    Connections {
        target: _videoController.item
        function onFailed() { root.clipFailed = true }
    }
    // While the clip gets ready: a veil over the background.
    Rectangle {
        objectName: "homeAdVeil"
        visible: root.video && !root.initializedOnce
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.3)
        CircularProgressIndicator {
            objectName: "homeAdVeilSpinner"
            anchors.centerIn: parent
            visible: parent.visible
            color: "#FFFFFF"
        }
    }

    Column {
        visible: root.video && root.transitioning && root.videoInitialized
        anchors.centerIn: parent
        spacing: 20
        opacity: fadeValue.value
        ThemedImage {
            objectName: "homeAdLogo"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 116; height: 24
            source: root.imageDir + "top_ad_logo.png"
        }
        GradientText {
            objectName: "homeAdTitle"
            anchors.horizontalCenter: parent.horizontalCenter
            width: root.width - 48
            wrap: true
            centred: true
            text: root.ad.title || ""
            weight: "bold"
            pixelSize: 18
            colors: ["#00D9FF", "#C6EAF0"]
        }
    }
    QtObject { id: fadeValue; property real value: 0 }
    SequentialAnimation {
        id: fade
        ScriptAction { script: root.transitioning = true }
        NumberAnimation { target: fadeValue; property: "value"; from: 0; to: 1; duration: 2000; easing.type: Easing.InOutQuad }
        PauseAnimation { duration: 500 }
        ScriptAction { script: { root.transitioning = false; root.showVideo = true } }
    }

    MouseArea { anchors.fill: parent; onClicked: root.controller.openAd() }

    Rectangle {
        objectName: "homeAdClose"
        visible: !!root.ad.closeButton
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        width: closeRow.implicitWidth + 20
        height: 28
        radius: 20
        color: Qt.rgba(0x66 / 255, 0x66 / 255, 0x66 / 255, 0.3)
        Row {
            id: closeRow
            anchors.centerIn: parent
            spacing: 4
            StyledText {
                anchors.verticalCenter: parent.verticalCenter
                text: Lt.text("ai_text_text_b15d91")
                weight: "medium"
                pixelSize: 12
                color: "#F2F3F4"
            }
            ThemedImage {
                anchors.verticalCenter: parent.verticalCenter
                width: 16; height: 16
                source: root.imageDir + "top_ad_close.png"
            }
        }
        MouseArea { anchors.fill: parent; onClicked: root.controller.closeAd() }
    }
}
