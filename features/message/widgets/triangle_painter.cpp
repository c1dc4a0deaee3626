#include "features/message/widgets/triangle_painter.h"

#include "platform/core/property_update.h"

#include <QPainter>
#include <QPainterPath>

TrianglePainter::TrianglePainter(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void TrianglePainter::setColor(const QColor& color)
{
    if (!updateProperty(this, _color, color, &TrianglePainter::colorChanged))
        return;
    update();
}

void TrianglePainter::paint(QPainter* painter)
{
    QPainterPath path;
    path.moveTo(width() / 2, 0);
    path.lineTo(0, height());
    path.lineTo(width(), height());
    path.closeSubpath();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillPath(path, _color);
}
