#pragma once
// One of the splash and onboarding clips: what the page's media player should do with it. The page
// plays it through Qt Multimedia when it can; when a clip cannot play (no video back end, an
// offscreen run) the page shows the still picture instead.
#include "common/utils/splash_image_cache.h"

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class SplashVideoPlayer : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the splash controller or the onboarding page")
    Q_PROPERTY(QUrl source READ source CONSTANT)
    Q_PROPERTY(bool initialized READ isInitialized NOTIFY changed)
    Q_PROPERTY(bool looping READ isLooping NOTIFY changed)
    Q_PROPERTY(qreal volume READ volume NOTIFY changed)
    Q_PROPERTY(bool playing READ isPlaying NOTIFY changed)
    Q_PROPERTY(bool mixWithOthers READ mixWithOthers CONSTANT)

public:
    /// asset: "assets/guide_page_movie_0.mp4".
    explicit SplashVideoPlayer(const QString& asset, QObject* parent = nullptr);

    QUrl source() const { return _source; }
    bool isInitialized() const { return _initialized; }
    bool isLooping() const { return _looping; }
    qreal volume() const { return _volume; }
    bool isPlaying() const { return _playing; }
    bool mixWithOthers() const { return _options.mixWithOthers; }

    /// Readies the player: looping, silent. Returns whether it was not ready before.
    bool initialize();
    Q_INVOKABLE void play();
    Q_INVOKABLE void pause();

    /// Whether clips can play in this process (a real display and a video back end).
    Q_INVOKABLE static bool videoAvailable();

Q_SIGNALS:
    void changed();

private:
    QUrl _source;
    VideoPlayerOptions _options;
    bool _initialized = false;
    bool _looping = false;
    qreal _volume = 1.0;
    bool _playing = false;
};
