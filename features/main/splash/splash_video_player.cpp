/*
 * Keeps the playback state of one clip; initialize, play and pause change it and emit changed()
 * only on a real change, so QML bindings read it again.
 */
#include "features/main/splash/splash_video_player.h"

#include "common/utils/video_playback.h"

#include <QGuiApplication>

SplashVideoPlayer::SplashVideoPlayer(const QString& asset, QObject* parent)
    : QObject(parent), _source(QStringLiteral("qrc:/") + asset), _options(silentSplashVideoPlayerOptions())
{
}

bool SplashVideoPlayer::initialize()
{
    if (_initialized)
        return false;
    // Set before changed() is emitted, so a handler that calls initialize() again gets false.
    _initialized = true;
    _looping = true;
    _volume = 0;
    Q_EMIT changed();
    return true;
}

void SplashVideoPlayer::play()
{
    if (_playing)
        return;
    _playing = true;
    Q_EMIT changed();
}

void SplashVideoPlayer::pause()
{
    if (!_playing)
        return;
    _playing = false;
    Q_EMIT changed();
}

bool SplashVideoPlayer::videoAvailable()
{
    return video_playback::available();
}
