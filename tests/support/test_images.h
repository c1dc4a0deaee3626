#pragma once
// Pictures that tests serve or hand over as file bytes.
#include <QBuffer>
#include <QByteArray>
#include <QImage>

namespace test_images {

/// The image encoded as PNG.
inline QByteArray pngBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace test_images
