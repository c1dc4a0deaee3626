#pragma once
// Reads the codes in a picture (every symbology zbar knows, QR codes among them), through the
// scanning module (qr_scan_module.h).
#include <QImage>
#include <QStringList>

class QrDecoder
{
public:
    /// The texts of the codes found, in the order zbar reports them; empty when none.
    static QStringList decode(const QImage& image);
    /// The picture at path; empty when it cannot be read or holds no code.
    static QStringList decodeFile(const QString& path);
};
