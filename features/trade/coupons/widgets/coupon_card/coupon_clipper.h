#pragma once
// The ticket outline of a coupon card: rounded corners and two shallow notches, one on the top and
// one on the bottom edge, where the stub meets the body. The notches follow the stub, so a
// right-to-left layout mirrors them.
#include <QList>
#include <QPainterPath>
#include <QPointF>

struct CouponClipper
{
    static constexpr double notchWidth = 20;
    static constexpr double notchOffset = 100;
    /// Two thirds of the notch width: the curve's control point; its deepest point lies half as deep.
    static constexpr double notchDepth = notchWidth * 2 / 3;

    double cornerRadius = 10;
    bool rightToLeft = false;

    /// Where the notches start along the top and bottom edges of a card w wide.
    double notchStart(double w) const { return rightToLeft ? w - notchOffset - notchWidth : notchOffset; }
    QPainterPath getClip(double w, double h) const;

    /// One step of the outline: a line, a corner arc or a notch curve to `to` (control `via` for curves).
    struct Step
    {
        enum Kind { move, line, arc, curve } kind;
        QPointF to;
        QPointF via;
    };
    /// The outline's steps in drawing order (what getClip builds from).
    QList<Step> steps(double w, double h) const;
};
