#pragma once
// A poster or screenshot as PNG bytes, encoded on a worker: a 3x poster takes tens of milliseconds
// to compress, which the UI thread would spend frozen. The image goes in by value (QImage is
// implicitly shared and safe to read from another thread), the bytes come back on the caller's
// thread; nothing of the page is touched meanwhile, so the page may close.
#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QImage>

/// Empty for a null image or one that cannot be encoded.
QCoro::Task<QByteArray> encodePngOffThread(QImage image);
