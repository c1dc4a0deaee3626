/*
 * Lays out the visible children in a row or column with a gap between them. Property changes,
 * child changes and resizes only request a polish, so several in one frame end in a single
 * updatePolish. That pass measures the children, publishes the implicit size and then moves each
 * child to the start computed by place. place touches no items, so its arithmetic stands on its
 * own.
 */
#include "common/widgets/space.h"

#include "platform/core/property_update.h"

#include <algorithm>
#include <numeric>

Space::Space(QQuickItem* parent) : QQuickItem(parent) {}

void Space::setGap(double gap)
{
    if (updateProperty(this, _gap, gap, &Space::layoutChanged))
        relayout();
}

void Space::setDirection(const QString& direction)
{
    // Any text other than "vertical" means horizontal.
    const SpaceDirection d = direction == QLatin1String("vertical") ? SpaceDirection::vertical : SpaceDirection::horizontal;
    if (updateProperty(this, _direction, d, &Space::layoutChanged))
        relayout();
}

void Space::setMainAxisAlignment(const QString& alignment)
{
    // The text is stored unchecked; place treats a value it does not know as "start".
    if (updateProperty(this, _alignment, alignment, &Space::layoutChanged))
        relayout();
}

void Space::setMainAxisSize(const QString& size)
{
    if (updateProperty(this, _size, size, &Space::layoutChanged))
        relayout();
}

std::vector<double> Space::place(const std::vector<double>& childExtents, double gap, const QString& alignment,
                                 double available)
{
    // The gaps are boxes of their own, so "space between" spreads the free space around them too.
    std::vector<double> entries;
    // n children make 2n - 1 entries, so child i is entry 2i. updatePolish relies on this order.
    for (size_t i = 0; i < childExtents.size(); ++i) {
        if (i > 0)
            entries.push_back(gap);
        entries.push_back(childExtents[i]);
    }
    const double used = std::accumulate(entries.begin(), entries.end(), 0.0);
    // When the content is longer than the space, the free part is 0, so every alignment starts at
    // 0 and the content overruns the far end.
    const double free = std::max(0.0, available - used);
    double pos = 0;
    double between = 0;
    if (alignment == QLatin1String("end"))
        pos = free;
    else if (alignment == QLatin1String("center"))
        pos = free / 2;
    else if (alignment == QLatin1String("spaceBetween") && entries.size() > 1)
        between = free / double(entries.size() - 1);
    std::vector<double> starts;
    // Extents 20 and 30 with gap 10 in 100 leave 40 free. "spaceBetween" adds 40 / 2 = 20 after
    // each entry, giving starts 0, 40, 70; "end" gives 40, 60, 70.
    for (double e : entries) {
        starts.push_back(pos);
        pos += e + between;
    }
    return starts;
}

void Space::itemChange(ItemChange change, const ItemChangeData& value)
{
    if (change == ItemChildAddedChange && value.item) {
        // A child's own resize or visibility change does not reach this item's geometryChange, so
        // each has to be listened to.
        connect(value.item, &QQuickItem::implicitWidthChanged, this, &Space::relayout);
        connect(value.item, &QQuickItem::implicitHeightChanged, this, &Space::relayout);
        connect(value.item, &QQuickItem::widthChanged, this, &Space::relayout);
        connect(value.item, &QQuickItem::heightChanged, this, &Space::relayout);
        connect(value.item, &QQuickItem::visibleChanged, this, &Space::relayout);
        relayout();
    } else if (change == ItemChildRemovedChange && value.item) {
        // The child may live on under another parent, and its changes must then no longer trigger
        // a layout here.
        disconnect(value.item, nullptr, this, nullptr);
        relayout();
    }
    QQuickItem::itemChange(change, value);
}

void Space::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // Child positions are relative to this item, so a move without a resize needs no new layout.
    if (newGeometry.size() != oldGeometry.size())
        relayout();
}

void Space::updatePolish()
{
    const bool horizontal = _direction == SpaceDirection::horizontal;
    std::vector<QQuickItem*> children;
    for (QQuickItem* child : childItems()) {
        // Hidden children take up neither room nor a gap.
        if (child->isVisible())
            children.push_back(child);
    }
    std::vector<double> mains;
    double cross = 0;
    for (QQuickItem* c : children) {
        mains.push_back(horizontal ? c->width() : c->height());
        cross = std::max(cross, horizontal ? c->height() : c->width());
    }
    double content = std::accumulate(mains.begin(), mains.end(), 0.0);
    // The check also keeps the unsigned size() - 1 from wrapping when there are no children.
    if (mains.size() > 1)
        content += _gap * double(mains.size() - 1);
    // The implicit size is set before width() and height() are read below, because an item without
    // an explicit size follows it. A resulting resize requests another pass through
    // geometryChange, which settles once the size stops changing.
    if (horizontal)
        setImplicitSize(content, cross);
    else
        setImplicitSize(cross, content);

    const bool fill = _size == QLatin1String("max");
    // Unless the size is "max", the space equals the content, so nothing is free and the alignment
    // has no visible effect.
    const double available = fill ? (horizontal ? width() : height()) : content;
    const double crossExtent = horizontal ? height() : width();
    const std::vector<double> starts = place(mains, _gap, _alignment, available);
    for (size_t i = 0; i < children.size(); ++i) {
        QQuickItem* c = children[i];
        const double main = starts[i * 2];
        // A child of 24 in a cross extent of 40 is offset by 8. A larger child gets a negative
        // offset and overhangs both sides equally.
        const double off = (crossExtent - (horizontal ? c->height() : c->width())) / 2;
        if (horizontal)
            c->setPosition(QPointF(main, off));
        else
            c->setPosition(QPointF(off, main));
    }
}
