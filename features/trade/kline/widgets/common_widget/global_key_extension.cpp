/*
 * Maps an item's full rectangle into its window's scene, provided it has a window, is visible and
 * has area.
 */
#include "features/trade/kline/widgets/common_widget/global_key_extension.h"

#include <QQuickItem>

QVariant GlobalKeyExtension::globalPaintBounds(QQuickItem* item)
{
    if (!item || !item->window() || !item->isVisible() || item->width() <= 0 || item->height() <= 0)
        return {};
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}
