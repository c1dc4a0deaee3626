import QtQuick
import QtMultimedia
import App

// One silent looping clip through Qt Multimedia. Until it plays (or when it cannot) the still
// picture stands in for it.
Item {
    id: root
    objectName: "silentVideo"

    property QtObject player: null
    property string still
    property int fillMode: VideoOutput.PreserveAspectFit

    MediaPlayer {
        id: media
        source: root.player ? root.player.source : ""
        loops: MediaPlayer.Infinite
        audioOutput: AudioOutput { volume: 0 }
        videoOutput: output
    }

    VideoOutput {
        id: output
        anchors.fill: parent
        fillMode: root.fillMode
    }

    Image {
        anchors.fill: parent
        visible: media.playbackState !== MediaPlayer.PlayingState || media.error !== MediaPlayer.NoError
        source: root.still
        fillMode: Image.PreserveAspectFit
    }

    function sync() {
        if (root.player && root.player.playing)
            media.play()
        else
            media.pause()
    }

    Connections {
        target: root.player
        function onChanged() { root.sync() }
    }

    Component.onCompleted: root.sync()
}
