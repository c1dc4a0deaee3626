#pragma once
// The pictures the sandbox draws for its image routes, as the bytes it sends.
#include <QByteArray>

class QImage;

/// The image encoded as PNG.
QByteArray sandboxPng(const QImage& image);
