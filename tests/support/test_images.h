#pragma once
// Pictures that tests serve, hand over as file bytes or leave as files.
#include "platform/core/app_paths.h"

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QImage>
#include <QString>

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

/// A picture of one colour saved as `name` in the app's temp folder, where a picker leaves what it was
/// given; its path, or "" when it could not be written.
inline QString savedPicture(const QString& name, QSize size, QColor colour)
{
    QImage picture(size, QImage::Format_ARGB32);
    picture.fill(colour);
    QDir().mkpath(AppPaths::temp());
    const QString file = QDir(AppPaths::temp()).filePath(name);
    return picture.save(file) ? file : QString();
}

} // namespace test_images
