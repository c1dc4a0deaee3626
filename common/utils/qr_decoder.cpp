/*
 * Turns a picture into texts through the scanning engine; an unreadable file becomes a null image
 * and gives an empty list.
 */
#include "common/utils/qr_decoder.h"

#include "common/utils/qr_scan_module.h"

QStringList QrDecoder::decode(const QImage& image)
{
    if (image.isNull())
        return {};
    const QrScanEngine* engine = QrScanModule::engine();
    return engine ? engine->decode(image) : QStringList{};
}

QStringList QrDecoder::decodeFile(const QString& path)
{
    return decode(QImage(path));
}
