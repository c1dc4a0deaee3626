#include "features/my_team/widget/inverted_equilateral_triangle_painter.h"

#include "features/my_team/widget/my_team_member.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

InvertedEquilateralTrianglePainter::InvertedEquilateralTrianglePainter(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void InvertedEquilateralTrianglePainter::paint(QPainter* p)
{
    const double w = width(), h = height();
    if (w <= 0 || h <= 0)
        return;
    const QList<QPointF> o = team_member_chart::funnelOutline(w, h);
    QPainterPath path(o[0]);
    path.quadTo(QPointF(0, 0), o[1]);
    path.lineTo(o[2]);
    path.quadTo(QPointF(w / 2, h), o[3]);
    path.lineTo(o[4]);
    path.quadTo(QPointF(w, 0), o[5]);
    path.closeSubpath();
    QLinearGradient g(QPointF(0, 0), QPointF(w / 2, h));
    g.setColorAt(0, QColor::fromRgba(0x3300BDDE));
    g.setColorAt(1.0 / 3, QColor::fromRgba(0x6600BDDE));
    g.setColorAt(2.0 / 3, QColor::fromRgba(0x9900BDDE));
    g.setColorAt(1, QColor::fromRgba(0xFF00BDDE));
    p->setPen(Qt::NoPen);
    p->setBrush(g);
    p->drawPath(path);
    p->setPen(QPen(Qt::white, 5));
    for (const QLineF& l : team_member_chart::funnelDividers(w, h))
        p->drawLine(l);
}
