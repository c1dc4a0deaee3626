/*
 * Paints two flat shapes, each as a single filled path, and repaints an item whenever its changed
 * signal fires.
 */
#include "features/user_guide/intro/intro_mask.h"

#include <QPainter>
#include <QPainterPath>

IntroMask::IntroMask(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &IntroMask::changed, this, [this] { update(); });
}

void IntroMask::paint(QPainter* painter)
{
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    path.addRect(QRectF(0, 0, width(), height()));
    // The odd-even rule leaves the area covered by both rects unpainted, which makes the hole.
    // With a zero width or height the inner rect is left out and the whole item is filled.
    if (_holeWidth > 0 && _holeHeight > 0)
        path.addRoundedRect(QRectF(_holeX, _holeY, _holeWidth, _holeHeight), _holeRadius, _holeRadius);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillPath(path, _maskColor);
}

IntroArrowShape::IntroArrowShape(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &IntroArrowShape::changed, this, [this] { update(); });
}

void IntroArrowShape::paint(QPainter* painter)
{
    const qreal w = width(), h = height();
    QPainterPath path;
    // The tip sits at half the width: for w 12 and h 6, pointing down joins (0,0), (12,0) and
    // (6,6).
    if (_down) {
        path.moveTo(0, 0);
        path.lineTo(w, 0);
        path.lineTo(w / 2, h);
    } else {
        path.moveTo(0, h);
        path.lineTo(w, h);
        path.lineTo(w / 2, 0);
    }
    path.closeSubpath();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillPath(path, _color);
}
