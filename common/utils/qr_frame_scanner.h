#pragma once
// Reads codes from a camera's frames: give it the video output's sink; it looks at a frame at most
// every interval and reports each text it finds.
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QVideoSink>
#include <QtQml/qqmlregistration.h>

class QrFrameScanner : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* videoSink READ videoSink WRITE setVideoSink NOTIFY videoSinkChanged)
    Q_PROPERTY(bool paused READ paused WRITE setPaused NOTIFY pausedChanged)
    Q_PROPERTY(int interval MEMBER _interval)

public:
    explicit QrFrameScanner(QObject* parent = nullptr);

    QObject* videoSink() const { return _sink; }
    void setVideoSink(QObject* sink);
    bool paused() const { return _paused; }
    void setPaused(bool paused);

    /// Decodes one frame now (tests, and each frame due).
    void scanFrame(const QVideoFrame& frame);

Q_SIGNALS:
    void videoSinkChanged();
    void pausedChanged();
    void codeScanned(const QString& text);

private:
    QPointer<QVideoSink> _sink;
    QMetaObject::Connection _frames;
    QElapsedTimer _last;
    bool _paused = false;
    int _interval = 250;
};
