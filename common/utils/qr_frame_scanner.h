#pragma once
// Reads codes from a camera's frames: give it the video output's sink; it looks at a frame at most
// every interval and reports each text it finds. The frames are read by the scanning module
// (qr_scan_module.h), loaded when the first sink is given.
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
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
    /// sink: a QVideoSink; anything else stops the watching.
    void setVideoSink(QObject* sink);
    bool paused() const { return _paused; }
    void setPaused(bool paused);

    /// Whether a frame arriving now is to be read (not paused, the interval past); if so the
    /// interval starts again.
    bool frameDue();
    /// The texts read from a frame.
    void report(const QStringList& texts);

Q_SIGNALS:
    void videoSinkChanged();
    void pausedChanged();
    void codeScanned(const QString& text);

private:
    QPointer<QObject> _sink;
    QMetaObject::Connection _frames;
    QElapsedTimer _last;
    bool _paused = false;
    int _interval = 250;
};
