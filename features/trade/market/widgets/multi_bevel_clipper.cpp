/*
 * Paints a three-part horizontal bar whose neighbouring parts meet at a slant, and builds the
 * cut-corner path each part is filled with. The share setters go through updateProperty with the
 * changed signal, and the constructor ties that signal to a repaint. On a repaint, paint() takes
 * the layout from segments() and fills the parts in turn under one rounded clip.
 */
#include "features/trade/market/widgets/multi_bevel_clipper.h"

#include "platform/core/property_update.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

QPainterPath MultiBevelClipper::getClip(const QSizeF& size) const
{
    const double w = size.width(), h = size.height();
    QPainterPath path;
    path.moveTo(0, 0);
    path.lineTo(w - topRightCut, 0);
    path.lineTo(w, topRightCut);
    path.lineTo(w, h);
    path.lineTo(bottomLeftCut, h);
    path.lineTo(0, h - bottomLeftCut);
    path.closeSubpath();
    return path;
}

GainersLosersBar::GainersLosersBar(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &GainersLosersBar::changed, this, [this] { update(); });
}

void GainersLosersBar::setGainersShare(double v)
{
    updateProperty(this, _gainers, v, &GainersLosersBar::changed);
}

void GainersLosersBar::setEqualShare(double v)
{
    updateProperty(this, _equal, v, &GainersLosersBar::changed);
}

void GainersLosersBar::setLosersShare(double v)
{
    updateProperty(this, _losers, v, &GainersLosersBar::changed);
}

QList<GainersLosersBar::Segment> GainersLosersBar::segments(double width, double gainers, double equal,
                                                              double losers, double cut)
{
    // A NaN, infinite or negative share takes no width, so the parts after it keep usable
    // positions. Shares are not scaled to add up to 1.
    const auto part = [width](double share) { return std::isfinite(share) ? std::max(0.0, width * share) : 0.0; };
    const double g = part(gainers), e = part(equal), l = part(losers);
    // With width 200 and shares 0.45, 0.45 and 0.10, the parts start at 0, 90 and 180 and are 90,
    // 90 and 20 wide.
    return {{0, g, {cut, 0}}, {g, e, {cut, cut}}, {g + e, l, {0, cut}}};
}

void GainersLosersBar::paint(QPainter* painter)
{
    painter->setRenderHint(QPainter::Antialiasing, true);
    QPainterPath outline;
    outline.addRoundedRect(QRectF(0, 0, width(), height()), _radius, _radius);
    painter->setClipPath(outline);
    const QColor colors[] = {_gainersColor, _equalColor, _losersColor};
    const auto parts = segments(width(), _gainers, _equal, _losers, _cut);
    for (int i = 0; i < parts.size(); ++i) {
        if (parts[i].width <= 0)
            continue;
        // Each x counts from the bar's left edge, so the shift must be undone before the next
        // part.
        painter->save();
        painter->translate(parts[i].x, 0);
        painter->fillPath(parts[i].clip.getClip(QSizeF(parts[i].width, height())), colors[i]);
        painter->restore();
    }
}
