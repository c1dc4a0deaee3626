// The scanning module: zbar reads the codes, Qt Multimedia hands over the camera's frames. Loaded
// by QrScanModule::engine(); takes the app's classes from libApp.
#include "common/utils/qr_frame_scanner.h"
#include "common/utils/qr_scan_module.h"

#include <QByteArray>
#include <QImage>
#include <QCameraDevice>
#include <QMediaDevices>
#include <QPointer>
#include <QVideoFrame>
#include <QVideoSink>
#include <zbar.h>

#include <cstring>

namespace {

class ZbarScanEngine final : public QrScanEngine
{
public:
    QStringList decode(const QImage& image) const override
    {
        using namespace zbar; // the C API, which the header wraps for C++
        if (image.isNull())
            return {};
        // One byte of brightness per pixel, which is the layout the Y800 format below announces.
        const QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
        const int width = gray.width();
        const int height = gray.height();
        // zbar wants the rows packed, without the image's line padding.
        QByteArray pixels(qsizetype(width) * height, Qt::Uninitialized);
        // At a width of 101 the image's lines lie 104 bytes apart; copying 101 bytes to offset y *
        // 101 leaves out the three padding bytes.
        for (int y = 0; y < height; ++y)
            std::memcpy(pixels.data() + qsizetype(y) * width, gray.constScanLine(y), size_t(width));

        zbar_image_scanner_t* scanner = zbar_image_scanner_create();
        // ZBAR_NONE applies the setting to all code types instead of a single one.
        zbar_image_scanner_set_config(scanner, ZBAR_NONE, ZBAR_CFG_ENABLE, 1);
        zbar_image_t* frame = zbar_image_create();
        zbar_image_set_format(frame, zbar_fourcc('Y', '8', '0', '0'));
        zbar_image_set_size(frame, unsigned(width), unsigned(height));
        // With no cleanup handler zbar does not free the buffer, so pixels has to outlive the
        // frame.
        zbar_image_set_data(frame, pixels.constData(), unsigned(pixels.size()), nullptr);

        QStringList texts;
        if (zbar_scan_image(scanner, frame) > 0) {
            // The symbols belong to the frame, so their texts are copied out before it is
            // destroyed.
            for (const zbar_symbol_t* symbol = zbar_image_first_symbol(frame); symbol; symbol = zbar_symbol_next(symbol))
                texts << QString::fromUtf8(zbar_symbol_get_data(symbol), int(zbar_symbol_get_data_length(symbol)));
        }
        zbar_image_destroy(frame);
        zbar_image_scanner_destroy(scanner);
        return texts;
    }

    bool hasCamera() const override { return !QMediaDevices::videoInputs().isEmpty(); }

    QMetaObject::Connection watch(QObject* sink, QrFrameScanner* scanner) const override
    {
        auto* videoSink = qobject_cast<QVideoSink*>(sink);
        if (!videoSink || !scanner)
            return {};
        // With the scanner as context object, the connection ends when either the sink or the
        // scanner is destroyed, so the lambda never runs on a deleted scanner.
        return QObject::connect(videoSink, &QVideoSink::videoFrameChanged, scanner, [this, scanner](const QVideoFrame& frame) {
            // Asked first because converting and decoding a frame is costly. A frame without a
            // code still reports an empty list.
            if (scanner->frameDue())
                scanner->report(decode(frame.toImage()));
        });
    }
};

} // namespace

extern "C" Q_DECL_EXPORT const QrScanEngine* ravu_qrscan_engine()
{
    static const ZbarScanEngine engine;
    return &engine;
}
