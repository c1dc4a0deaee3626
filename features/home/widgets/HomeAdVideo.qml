import QtQuick
import QtMultimedia

// The top advert's clip from its address: muted, looping; hidden when it fails.
Item {
    id: root

    property string url
    /// The clip is drawing frames; until then the banner keeps its still in view.
    readonly property bool showing: media.playbackState === MediaPlayer.PlayingState && media.hasVideo
                                    && media.position > 0 && media.error === MediaPlayer.NoError
    /// The clip cannot be played; the banner shows its picture instead.
    signal failed()

    MediaPlayer {
        id: media
        source: root.url
        loops: MediaPlayer.Infinite
        onErrorOccurred: root.failed()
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
