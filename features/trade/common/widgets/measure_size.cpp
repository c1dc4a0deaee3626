/*
 * Turns the first child's size into this item's implicit size and a change signal. Child
 * additions, removals and resizes go through one queued call, so several changes in a row end in a
 * single performLayout.
 */
#include "features/trade/common/widgets/measure_size.h"

#include <QMetaObject>
#include <utility>

MeasureSizeRenderObject::MeasureSizeRenderObject(QQuickItem* parent) : QQuickItem(parent)
{
}

std::optional<QSizeF> MeasureSizeRenderObject::_childSize() const
{
    const QList<QQuickItem*> children = childItems();
    if (children.isEmpty())
        return std::nullopt;
    return QSizeF(children.first()->width(), children.first()->height());
}

void MeasureSizeRenderObject::performLayout()
{
    const std::optional<QSizeF> size = _childSize();
    setImplicitSize(size ? size->width() : 0, size ? size->height() : 0);
    // Comparing optionals also covers a lost child: _last becomes empty, and a later child of the
    // same size is reported again.
    if (size == _last)
        return;
    _last = size;
    if (size)
        Q_EMIT change(*size);
}

void MeasureSizeRenderObject::_schedule()
{
    // Reported once the current frame's work is done, never in the middle of a layout.
    if (std::exchange(_pending, true))
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the layout, so a resize caused by a change handler can queue another
            // pass.
            _pending = false;
            performLayout();
        },
        Qt::QueuedConnection);
}

void MeasureSizeRenderObject::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemChildAddedChange && data.item) {
        connect(data.item, &QQuickItem::widthChanged, this, &MeasureSizeRenderObject::_schedule);
        connect(data.item, &QQuickItem::heightChanged, this, &MeasureSizeRenderObject::_schedule);
        _schedule();
    } else if (change == ItemChildRemovedChange && data.item) {
        // A removed child may live on elsewhere and must not schedule this item.
        disconnect(data.item, nullptr, this, nullptr);
        _schedule();
    }
}
