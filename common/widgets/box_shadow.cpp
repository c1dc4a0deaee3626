/*
 * Paints the blurred shadow of a rounded box within the item's own bounds and keeps it as an
 * image. A setter that changes a value goes through changed(), which drops that image and asks for
 * a repaint; a new width or height drops it too. The next paint() draws the box into an alpha
 * mask, softens it with blurAlpha() and cuts a filled colour image to the mask. The box is inset
 * by extent() on each side, so the item must be larger than the box by twice that margin.
 */
#include "common/widgets/box_shadow.h"

#include "platform/core/property_update.h"

#include <QPainter>
#include <cmath>
#include <vector>

BoxShadow::BoxShadow(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    connect(this, &QQuickItem::widthChanged, this, [this] { _cache = QImage(); });
    connect(this, &QQuickItem::heightChanged, this, [this] { _cache = QImage(); });
}

void BoxShadow::changed()
{
    _cache = QImage();
    Q_EMIT shadowChanged();
    update();
}

// Both sides are shifted by 1 because qFuzzyCompare does not work usefully against zero, a common
// value here. An unchanged value leaves the cache alone and sends no signal.
#define BOX_SHADOW_SETTER(Name, member)                                                                         \
    void BoxShadow::Name(qreal v)                                                                               \
    {                                                                                                           \
        if (qFuzzyCompare(member + 1, v + 1))                                                                   \
            return;                                                                                             \
        member = v;                                                                                             \
        changed();                                                                                              \
    }
BOX_SHADOW_SETTER(setCornerRadius, _corner)
BOX_SHADOW_SETTER(setBlurRadius, _blur)
BOX_SHADOW_SETTER(setSpreadRadius, _spread)
BOX_SHADOW_SETTER(setOffsetX, _dx)
BOX_SHADOW_SETTER(setOffsetY, _dy)
#undef BOX_SHADOW_SETTER

void BoxShadow::setColor(const QColor& c)
{
    if (assignIfChanged(_color, c))
        changed();
}

qreal BoxShadow::extent() const
{
    // The larger offset counts for all four sides, and a negative spread does not shrink the
    // margin. With sigma 4, spread 2 and offsets 0 and 6 it is 12 + 2 + 6 = 20.
    return std::ceil(3 * sigma() + std::max(0.0, _spread) + std::max(std::abs(_dx), std::abs(_dy)));
}

namespace {
// One box-blur pass of radius r over a line of n alpha values with the given stride.
void boxPass(uchar* data, int n, int stride, int r, std::vector<int>& line)
{
    if (r <= 0 || n <= 0)
        return;
    // The values are copied first because the results overwrite data while later windows still
    // need the originals.
    line.assign(n, 0);
    for (int i = 0; i < n; ++i)
        line[i] = data[i * stride];
    const int window = 2 * r + 1;
    int sum = 0;
    for (int i = -r; i <= r; ++i)
        sum += (i >= 0 && i < n) ? line[i] : 0;
    for (int i = 0; i < n; ++i) {
        data[i * stride] = uchar((sum + window / 2) / window);
        const int out = i - r;
        const int in = i + r + 1;
        sum -= (out >= 0 && out < n) ? line[out] : 0;
        sum += (in >= 0 && in < n) ? line[in] : 0;
    }
}
} // namespace

// Blurs the mask in place, rows and then columns in each pass. A sigma of 4 gives (sqrt(65) - 1) /
// 2, about 3.53, so a radius of 4.
void BoxShadow::blurAlpha(QImage& image, qreal sigma)
{
    if (sigma <= 0 || image.isNull())
        return;
    Q_ASSERT(image.format() == QImage::Format_Alpha8);
    // Three box passes of this radius approximate a Gaussian of sigma.
    const int r = std::max(1, int(std::lround((std::sqrt(12.0 * sigma * sigma / 3 + 1) - 1) / 2)));
    std::vector<int> line;
    const int w = image.width(), h = image.height();
    // Rows can be padded, so stepping down a column takes the bytes per line, not the width.
    const int stride = int(image.bytesPerLine());
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y)
            boxPass(image.scanLine(y), w, 1, r, line);
        for (int x = 0; x < w; ++x)
            boxPass(image.bits() + x, h, stride, r, line);
    }
}

void BoxShadow::paint(QPainter* painter)
{
    const QSize size(int(std::ceil(width())), int(std::ceil(height())));
    if (size.isEmpty() || _color.alpha() == 0)
        return;
    if (_cache.isNull() || _cacheSize != size) {
        QImage mask(size, QImage::Format_Alpha8);
        mask.fill(0);
        {
            // The inner scope ends this painter before blurAlpha() works on the same pixels.
            QPainter p(&mask);
            p.setRenderHint(QPainter::Antialiasing, true);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0, 0, 0, 255));
            const qreal e = extent();
            QRectF box(e, e, width() - 2 * e, height() - 2 * e);
            box.translate(_dx, _dy);
            box.adjust(-_spread, -_spread, _spread, _spread);
            // A negative spread larger than the corner radius would make the radius negative; it
            // stops at square corners.
            const qreal r = std::max(0.0, _corner + _spread);
            p.drawRoundedRect(box, r, r);
        }
        blurAlpha(mask, sigma());
        QImage shadow(size, QImage::Format_ARGB32_Premultiplied);
        shadow.fill(_color);
        {
            QPainter p(&shadow);
            // Keeps the colour only in proportion to the mask's alpha, so a translucent colour
            // stays translucent.
            p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            p.drawImage(0, 0, mask);
        }
        _cache = shadow;
        _cacheSize = size;
    }
    painter->drawImage(0, 0, _cache);
}
