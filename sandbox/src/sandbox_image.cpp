/*
 * Encodes a QImage as PNG into memory and returns the bytes.
 */
#include "sandbox/src/sandbox_image.h"

#include <QBuffer>
#include <QImage>

QByteArray sandboxPng(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}
