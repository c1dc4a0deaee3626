import QtQuick
import QtMultimedia

// The top advert's clip from its address: loaded at once, drawn and played muted and looping once
// `playing` is set; hidden when it fails.
Item {
    id: root

    property string url
    property bool playing: false
    /// The clip is loaded and can start.
    readonly property bool ready: media.error === MediaPlayer.NoError
                                  && (media.mediaStatus === MediaPlayer.LoadedMedia || media.mediaStatus === MediaPlayer.BufferingMedia
                                      || media.mediaStatus === MediaPlayer.BufferedMedia)
    /// The clip cannot be played; the banner keeps its background and veil.
    signal failed()

    onPlayingChanged: if (root.playing) media.play()

    MediaPlayer {
        id: media
        source: root.url
        loops: MediaPlayer.Infinite
        onErrorOccurred: root.failed()
        onMediaStatusChanged: if (media.mediaStatus === MediaPlayer.InvalidMedia) root.failed()
        audioOutput: AudioOutput { volume: 0 }
        videoOutput: output
    }
    VideoOutput {
        id: output
        anchors.fill: parent
        visible: root.playing && media.error === MediaPlayer.NoError
        fillMode: VideoOutput.PreserveAspectCrop
    }
}
