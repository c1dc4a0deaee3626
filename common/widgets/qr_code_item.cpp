/*
 * Encodes text into a square grid of dark and light modules and paints it as one path of joined
 * shapes. A change of text or level encodes again and replaces the grid and its width together,
 * while a logo change just loads the picture. Each of them emits changed, which schedules a
 * repaint. Painting reads the stored grid, so it does not encode.
 */
#include "common/widgets/qr_code_item.h"

#include "common/theme/themed_image.h"
#include "platform/core/lazy_library.h"
#include "platform/core/property_update.h"

#include <QPainter>
#include <QPainterPath>
#include <qrencode.h>

namespace {

// libqrencode is opened the first time a code is drawn, not at every start.
#define QRENCODE_FUNCTIONS(X) \
    X(QRcode_encodeString8bit) \
    X(QRcode_free)
RAVU_LAZY_TABLE(QrEncode, qrEncode, "libqrencode.so.4", QRENCODE_FUNCTIONS)

} // namespace

QrCodeItem::QrCodeItem(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &QrCodeItem::changed, this, [this]() { update(); });
}

// On failure size is 0 and the result empty; otherwise the result holds size * size entries.
// isDark relies on that match for its index.
std::vector<bool> QrCodeItem::encode(const QString& text, int* size, const QString& level)
{
    *size = 0;
    const QrEncode& qr = qrEncode();
    if (!qr.ok())
        return {}; // nothing drawn; the library's absence was logged when it was first needed
    const QByteArray utf8 = text.toUtf8();
    // Any string other than L, M or Q selects the highest level, H.
    const QRecLevel ec = level == QLatin1String("L")   ? QR_ECLEVEL_L
                         : level == QLatin1String("M") ? QR_ECLEVEL_M
                         : level == QLatin1String("Q") ? QR_ECLEVEL_Q
                                                       : QR_ECLEVEL_H;
    // Version 0 lets the library pick the smallest symbol that fits the text.
    QRcode* code = qr.QRcode_encodeString8bit(utf8.constData(), 0, ec);
    if (!code)
        return {};
    std::vector<bool> modules(size_t(code->width) * size_t(code->width));
    // The lowest bit of each byte is the module's colour; the other bits are marks of the encoder
    // and are masked off.
    for (size_t i = 0; i < modules.size(); ++i)
        modules[i] = (code->data[i] & 1) != 0;
    *size = code->width;
    // Both the modules and the width are copied out before the library's symbol is freed.
    qr.QRcode_free(code);
    return modules;
}

void QrCodeItem::setText(const QString& text)
{
    if (!assignIfChanged(_data, text))
        return;
    _modules = encode(text, &_size, _level);
    Q_EMIT changed();
}

void QrCodeItem::setErrorLevel(const QString& level)
{
    if (!assignIfChanged(_level, level))
        return;
    _modules = encode(_data, &_size, _level);
    Q_EMIT changed();
}

void QrCodeItem::setLogoSource(const QString& source)
{
    if (!assignIfChanged(_logo, source))
        return;
    // An asset that does not exist leaves a null image, and paint then keeps the middle modules
    // instead of cutting a hole.
    _logoImage = ThemedImage::assetExists(source) ? QImage(ThemedImage::resourcePath(source)) : QImage();
    Q_EMIT changed();
}

bool QrCodeItem::isDark(int x, int y) const
{
    // Coordinates past the edge count as light, which lets paint ask for the right and lower
    // neighbours of the last column and row.
    if (x < 0 || y < 0 || x >= _size || y >= _size)
        return false;
    return _modules[size_t(y) * size_t(_size) + size_t(x)];
}

void QrCodeItem::paint(QPainter* p)
{
    p->setRenderHint(QPainter::Antialiasing);
    p->fillRect(QRectF(0, 0, width(), height()), Qt::white);
    if (_size == 0)
        return;
    const double side = std::min(width(), height());
    const double m = side / _size;
    // The middle square left for the logo, in whole modules.
    const int logoModules = _logoImage.isNull() ? 0 : int(std::ceil(_size * _logoScale)) | 1;
    // The width of a QR code is odd, so forcing the logo's width odd centres it exactly. With 29
    // modules and a scale of 0.2, 5.8 rounds up to 6 and becomes 7; the start is 11, which leaves
    // 11 modules on either side.
    const int logoStart = (_size - logoModules) / 2;
    auto underLogo = [&](int x, int y) {
        return logoModules > 0 && x >= logoStart && x < logoStart + logoModules && y >= logoStart
            && y < logoStart + logoModules;
    };
    QPainterPath path;
    // The shapes below overlap. Winding fill merges them, where the default odd-even rule would
    // leave holes at the overlaps.
    path.setFillRule(Qt::WindingFill);
    const double r = _square ? 0 : m / 2; // fully rounded modules; neighbours are joined by their straight sides
    for (int y = 0; y < _size; ++y) {
        for (int x = 0; x < _size; ++x) {
            if (!isDark(x, y) || underLogo(x, y))
                continue;
            const QRectF cell(x * m, y * m, m, m);
            path.addRoundedRect(cell, r, r);
            // The joining rectangle runs from this module's centre to its neighbour's, covering
            // the rounded corners between them. Looking right and down is enough, as the left and
            // upper neighbours have already added their joins.
            if (isDark(x + 1, y) && !underLogo(x + 1, y))
                path.addRect(QRectF(cell.center().x(), cell.top(), m, m));
            if (isDark(x, y + 1) && !underLogo(x, y + 1))
                path.addRect(QRectF(cell.left(), cell.center().y(), m, m));
        }
    }
    p->fillPath(path, Qt::black);
    if (logoModules > 0) {
        const double inner = logoModules * m;
        const QRectF box(logoStart * m, logoStart * m, inner, inner);
        // Half a module stays white on each side, so a hole of 7 modules shows a picture 6 modules
        // wide.
        p->drawImage(box.adjusted(m / 2, m / 2, -m / 2, -m / 2), _logoImage);
    }
}
