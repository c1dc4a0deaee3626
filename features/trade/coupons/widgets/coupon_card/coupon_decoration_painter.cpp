/*
 * All properties share the changed signal, which the constructor ties to update(), so a new colour
 * or size schedules a repaint.
 */
#include "features/trade/coupons/widgets/coupon_card/coupon_decoration_painter.h"

#include "features/trade/coupons/widgets/coupon_card/coupon_clipper.h"

#include <QPainter>
#include <QPen>

CouponDecorationPainter::CouponDecorationPainter(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &CouponDecorationPainter::changed, this, [this]() { update(); });
}

void CouponDecorationPainter::paint(QPainter* p)
{
    p->setRenderHint(QPainter::Antialiasing);
    CouponClipper clipper;
    clipper.cornerRadius = _radius;
    clipper.rightToLeft = _rtl;
    // Half a pixel in so the whole 1-point outline lies inside the item.
    p->translate(0.5, 0.5);
    const QPainterPath path = clipper.getClip(width() - 1, height() - 1);
    p->fillPath(path, _fill);
    QPen outline(_border, 1);
    outline.setJoinStyle(Qt::RoundJoin);
    p->strokePath(path, outline);

    QPen dashed(_dash, 0.5);
    // At width 0.5 the pattern becomes 6 and 4, which draws 3-unit dashes with 2-unit gaps.
    dashed.setDashPattern({3 / 0.5, 2 / 0.5}); // in pen widths
    p->setPen(dashed);
    // Right-to-left mirrors the stub: at width 300 with a stub of 110 the line stands at 189
    // instead of 110.
    const double x = _rtl ? width() - 1 - _stubWidth : _stubWidth;
    p->drawLine(QPointF(x, 10), QPointF(x, height() - 11));
}
