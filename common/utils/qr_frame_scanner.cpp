/*
 * Ties a video sink to the scanning engine, which asks frameDue() about frames and returns texts
 * through report().
 */
#include "common/utils/qr_frame_scanner.h"

#include "common/utils/qr_scan_module.h"
#include "platform/core/property_update.h"

QrFrameScanner::QrFrameScanner(QObject* parent) : QObject(parent) {}

void QrFrameScanner::setVideoSink(QObject* sink)
{
    if (sink && !sink->inherits("QVideoSink"))
        sink = nullptr;
    if (_sink == sink)
        return;
    // The old connection goes first, or frames of the former sink would still arrive.
    QObject::disconnect(_frames);
    _frames = {};
    _sink = sink;
    if (_sink) {
        if (const QrScanEngine* engine = QrScanModule::engine())
            _frames = engine->watch(_sink, this);
    }
    Q_EMIT videoSinkChanged();
}

void QrFrameScanner::setPaused(bool paused)
{
    updateProperty(this, _paused, paused, &QrFrameScanner::pausedChanged);
}

bool QrFrameScanner::frameDue()
{
    // An invalid timer means no frame was accepted yet, so the first one passes at once.
    if (_paused || (_last.isValid() && _last.elapsed() < _interval))
        return false;
    _last.restart();
    return true;
}

void QrFrameScanner::report(const QStringList& texts)
{
    for (const QString& text : texts)
        Q_EMIT codeScanned(text);
}
