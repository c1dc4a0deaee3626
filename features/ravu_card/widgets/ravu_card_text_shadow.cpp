/*
 * Paints the shadow in two passes: the text's coverage is drawn into an alpha-only image and
 * blurred, then a solid image of the shadow's colour is cut to that coverage and drawn on the
 * item. The setters store a value, signal it and ask for a repaint only when it has changed.
 * extent() and paint() derive sigma from the blur by the same formula, so a change to one must be
 * made in the other.
 */
#include "features/ravu_card/widgets/ravu_card_text_shadow.h"

#include "common/widgets/box_shadow.h"

#include <QFontMetricsF>
#include <QQuickWindow>
#include <QPainter>
#include <cmath>

RavuCardTextShadow::RavuCardTextShadow(QQuickItem* parent) : QQuickPaintedItem(parent) {}

void RavuCardTextShadow::setText(const QString& t)
{
    if (_text == t)
        return;
    _text = t;
    Q_EMIT textChanged();
    update();
}

void RavuCardTextShadow::setFont(const QFont& f)
{
    if (_font == f)
        return;
    _font = f;
    Q_EMIT fontChanged();
    update();
}

void RavuCardTextShadow::setColor(const QColor& c)
{
    if (_color == c)
        return;
    _color = c;
    Q_EMIT colorChanged();
    update();
}

// The blur and the offsets also move how far the shadow reaches.
#define RAVU_TEXT_SHADOW_SETTER(Name, member, Signal)                                                           \
    void RavuCardTextShadow::Name(qreal v)                                                                      \
    {                                                                                                           \
        if (qFuzzyCompare(member + 1, v + 1))                                                                   \
            return;                                                                                             \
        member = v;                                                                                             \
        Q_EMIT Signal();                                                                                        \
        Q_EMIT extentChanged();                                                                                 \
        update();                                                                                               \
    }
// Adding 1 to both sides keeps qFuzzyCompare usable around 0, where all three values start; it is
// unreliable when one side is 0.
RAVU_TEXT_SHADOW_SETTER(setBlurRadius, _blur, blurRadiusChanged)
RAVU_TEXT_SHADOW_SETTER(setOffsetX, _dx, offsetXChanged)
RAVU_TEXT_SHADOW_SETTER(setOffsetY, _dy, offsetYChanged)
#undef RAVU_TEXT_SHADOW_SETTER

qreal RavuCardTextShadow::extent() const
{
    // With blur 4 and offsets 0 and 2, sigma is 2.81, and 3 × 2.81 + 2 = 10.43 rounds up to 11.
    const qreal sigma = _blur > 0 ? _blur * 0.57735 + 0.5 : 0;
    return std::ceil(3 * sigma + std::max(std::abs(_dx), std::abs(_dy)));
}

void RavuCardTextShadow::paint(QPainter* painter)
{
    if (_text.isEmpty() || width() <= 0 || height() <= 0)
        return;
    const qreal dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    QImage alpha(QSize(int(std::ceil(width() * dpr)), int(std::ceil(height() * dpr))), QImage::Format_Alpha8);
    alpha.setDevicePixelRatio(dpr);
    // A new QImage holds uninitialised pixels.
    alpha.fill(0);
    {
        // The inner scope ends this painter before the blur works on the image's pixels.
        QPainter p(&alpha);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setFont(_font);
        p.setPen(Qt::black);
        const qreal e = extent();
        // drawText takes the baseline, hence the ascent; the extent leaves room for blur above and
        // to the left.
        p.drawText(QPointF(e + _dx, e + _dy + QFontMetricsF(_font).ascent()), _text);
    }
    const qreal sigma = _blur > 0 ? _blur * 0.57735 + 0.5 : 0;
    // The image is in device pixels, so sigma is scaled too.
    BoxShadow::blurAlpha(alpha, sigma * dpr);
    QImage tinted(alpha.size(), QImage::Format_ARGB32_Premultiplied);
    tinted.setDevicePixelRatio(dpr);
    tinted.fill(_color);
    {
        QPainter p(&tinted);
        // DestinationIn keeps the colour already there, multiplied by the blurred alpha.
        p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        p.drawImage(0, 0, alpha);
    }
    painter->drawImage(QPointF(0, 0), tinted);
}
