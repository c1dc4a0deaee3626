#include "common/utils/qr_frame_scanner.h"

#include "common/utils/qr_decoder.h"

#include <QVideoFrame>

QrFrameScanner::QrFrameScanner(QObject* parent) : QObject(parent) {}

void QrFrameScanner::setVideoSink(QObject* sink)
{
    auto* videoSink = qobject_cast<QVideoSink*>(sink);
    if (_sink == videoSink)
        return;
    QObject::disconnect(_frames);
    _sink = videoSink;
    if (_sink) {
        _frames = connect(_sink, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& frame) {
            if (_paused || (_last.isValid() && _last.elapsed() < _interval))
                return;
            _last.restart();
            scanFrame(frame);
        });
    }
    Q_EMIT videoSinkChanged();
}

void QrFrameScanner::setPaused(bool paused)
{
    if (_paused == paused)
        return;
    _paused = paused;
    Q_EMIT pausedChanged();
}

void QrFrameScanner::scanFrame(const QVideoFrame& frame)
{
    const QStringList texts = QrDecoder::decode(frame.toImage());
    for (const QString& text : texts)
        Q_EMIT codeScanned(text);
}
