/*
 * Turns repaint requests made while hidden into a single update, remembered in _stale until
 * itemChange reports the item visible.
 */
#include "candle_engine/shown_painted_item.h"

void ShownPaintedItem::repaint()
{
    if (isVisible())
        update();
    else
        _stale = true;
}

void ShownPaintedItem::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickPaintedItem::itemChange(change, data);
    if (change == ItemVisibleHasChanged && data.boolValue && _stale) {
        _stale = false;
        update();
    }
}
