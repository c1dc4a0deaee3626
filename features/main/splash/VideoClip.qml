import QtQuick
import App
import App.features.main

// A clip of the splash or onboarding pages: the video where this process can play one, else its
// still picture (the clip's first frame).
Item {
    id: root
    objectName: "videoClip"

    property QtObject player: null
    /// Crop to fill instead of fitting inside.
    property bool cover: false
    /// Until the player is ready: a spinning indicator, or (false) nothing at all.
    property bool busyWhileInitialising: true
    readonly property bool ready: root.player !== null && root.player.initialized
    readonly property string still: root.player
                                    ? String(root.player.source).replace(/\.mp4$/, ".png")
                                    : ""
    /// The clip's own width over its height (its first frame's), 0 until known.
    readonly property real aspectRatio: stillImage.implicitHeight > 0
                                        ? stillImage.implicitWidth / stillImage.implicitHeight : 0

    CircularProgressIndicator {
        objectName: "videoClipBusy"
        anchors.centerIn: parent
        visible: root.busyWhileInitialising && root.player !== null && !root.ready
        color: "#00ADCB"
    }

    Loader {
        id: video
        anchors.fill: parent
        // Qt Multimedia loads with the first clip shown, not with the splash's logo before it.
        active: root.ready && root.visible && root.player.videoAvailable()
        source: "SilentVideo.qml"
        onLoaded: {
            item.player = Qt.binding(function() { return root.player })
            item.still = Qt.binding(function() { return root.still })
            item.fillMode = root.cover ? 2 : 1
        }
    }

    Image {
        id: stillImage
        objectName: "videoClipStill"
        anchors.fill: parent
        visible: root.ready && !video.active
        source: ClipStills.url(root.still)
        fillMode: root.cover ? Image.PreserveAspectCrop : Image.PreserveAspectFit
    }
}
