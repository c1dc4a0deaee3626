/*
 * Builds the ticket outline in two stages: steps() lists the points along the edge and getClip()
 * turns them into a closed QPainterPath. The steps run down the left side, along the bottom, up
 * the right side and back along the top, and getClip() works out each corner's circle from the two
 * points it joins.
 */
#include "features/trade/coupons/widgets/coupon_card/coupon_clipper.h"

QList<CouponClipper::Step> CouponClipper::steps(double w, double h) const
{
    const double r = cornerRadius;
    const double a = notchStart(w);
    // With a radius of 10, the points keep their order only if the card is at least 130 wide (100
    // + 20 + 10) and 20 high. The last arc ends at (0, r); closing the path covers the 2 up to the
    // start.
    return {
        {Step::move, {0, r - 2}, {}},
        {Step::line, {0, h - r}, {}},
        {Step::arc, {r, h}, {}},
        {Step::line, {a, h}, {}},
        {Step::curve, {a + notchWidth, h}, {a + notchWidth / 2, h - notchDepth}},
        {Step::line, {w - r, h}, {}},
        {Step::arc, {w, h - r}, {}},
        {Step::line, {w, r}, {}},
        {Step::arc, {w - r, 0}, {}},
        {Step::line, {a + notchWidth, 0}, {}},
        {Step::curve, {a, 0}, {a + notchWidth / 2, notchDepth}},
        {Step::line, {r, 0}, {}},
        {Step::arc, {0, r}, {}},
    };
}

QPainterPath CouponClipper::getClip(double w, double h) const
{
    QPainterPath path;
    QPointF at;
    for (const Step& s : steps(w, h)) {
        switch (s.kind) {
        case Step::move:
            path.moveTo(s.to);
            break;
        case Step::line:
            path.lineTo(s.to);
            break;
        case Step::curve:
            path.quadTo(s.via, s.to);
            break;
        case Step::arc: {
            // A quarter circle of the corner radius from the current point to s.to; its centre is
            // the corner of the box the two points span that lies inside the card.
            const QPointF from = path.currentPosition();
            const double r = cornerRadius;
            // Exact comparisons work because the points are written with 0, w and h themselves.
            const double cx = (from.x() == 0 || s.to.x() == 0) ? r : (from.x() == w || s.to.x() == w) ? w - r : r;
            const double cy = (from.y() == 0 || s.to.y() == 0) ? r : h - r;
            const QRectF box(cx - r, cy - r, 2 * r, 2 * r);
            auto angle = [&](const QPointF& p) {
                if (p.x() < cx - r / 2)
                    return 180.0;
                if (p.x() > cx + r / 2)
                    return 0.0;
                return p.y() < cy ? 90.0 : 270.0;
            };
            const double start = angle(from);
            // For the bottom right corner 0 - 270 = -270, which becomes 90; unadjusted, arcTo
            // would go three quarters round the other way.
            double sweep = angle(s.to) - start;
            // Counter-clockwise on screen is a positive sweep in Qt's (y-down) angles.
            if (sweep <= -180)
                sweep += 360;
            if (sweep > 180)
                sweep -= 360;
            path.arcTo(box, start, sweep);
            break;
        }
        }
        at = s.to;
    }
    path.closeSubpath();
    return path;
}
