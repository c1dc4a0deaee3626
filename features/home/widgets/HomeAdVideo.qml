import QtQuick
import QtMultimedia

// The top advert's clip from its address: muted, looping; hidden when it fails.
Item {
    id: root

    property string url

    MediaPlayer {
        id: media
        source: root.url
        loops: MediaPlayer.Infinite
        audioOutput: AudioOutput { volume: 0 }
        videoOutput: output
        Component.onCompleted: play()
    }
    VideoOutput {
        id: output
        anchors.fill: parent
        visible: media.error === MediaPlayer.NoError
        fillMode: VideoOutput.PreserveAspectCrop
    }
}
