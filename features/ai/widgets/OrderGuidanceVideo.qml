import QtQuick
import QtMultimedia

// The guidance clip through Qt Multimedia: it loads as soon as the sheet opens, tells the player
// when it is ready (with the clip's size) or failed and whether it plays, and follows its requests.
Item {
    id: root

    property QtObject player: null

    MediaPlayer {
        id: media
        source: root.player ? root.player.source : ""
        loops: root.player && root.player.looping ? MediaPlayer.Infinite : 1
        audioOutput: AudioOutput { volume: root.player ? root.player.volume : 0 }
        videoOutput: output
        onMediaStatusChanged: {
            if (root.player && !root.player.initialized
                    && (mediaStatus === MediaPlayer.LoadedMedia || mediaStatus === MediaPlayer.BufferedMedia)) {
                const size = media.metaData.value(MediaMetaData.Resolution)
                root.player.reportInitialized(size ? Qt.size(size.width, size.height) : Qt.size(0, 0))
            } else if (mediaStatus === MediaPlayer.InvalidMedia && root.player) {
                root.player.reportFailed()
            }
        }
        onErrorOccurred: if (root.player) root.player.reportFailed()
        onPlaybackStateChanged: if (root.player) root.player.reportPlaying(playbackState === MediaPlayer.PlayingState)
    }

    VideoOutput {
        id: output
        anchors.fill: parent
        fillMode: VideoOutput.PreserveAspectFit
    }

    Connections {
        target: root.player
        function onPlayRequested() { media.play() }
        function onPauseRequested() { media.pause() }
    }
}
