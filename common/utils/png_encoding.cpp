#include "common/utils/png_encoding.h"

#include <QBuffer>
#include <QCoroFuture>
#include <QtConcurrent>

QCoro::Task<QByteArray> encodePngOffThread(QImage image)
{
    if (image.isNull())
        co_return QByteArray();
    // A named future: GCC 12 destroys a co_await operand's temporaries twice.
    QFuture<QByteArray> encoding = QtConcurrent::run([image = std::move(image)]() {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!image.save(&buffer, "PNG"))
            bytes.clear();
        return bytes;
    });
    co_return co_await encoding;
}
