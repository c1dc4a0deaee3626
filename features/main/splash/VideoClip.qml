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
    readonly property string still: root.player
                                    ? String(root.player.source).replace(/\.mp4$/, ".png")
                                    : ""

    Loader {
        id: video
        anchors.fill: parent
        // Qt Multimedia loads with the first clip shown, not with the splash's logo before it.
        active: root.player !== null && root.visible && root.player.videoAvailable()
        source: "SilentVideo.qml"
        onLoaded: {
            item.player = Qt.binding(function() { return root.player })
            item.still = Qt.binding(function() { return root.still })
            item.fillMode = root.cover ? 2 : 1
        }
    }

    Image {
        objectName: "videoClipStill"
        anchors.fill: parent
        visible: !video.active
        source: ClipStills.url(root.still)
        fillMode: root.cover ? Image.PreserveAspectCrop : Image.PreserveAspectFit
    }
}
