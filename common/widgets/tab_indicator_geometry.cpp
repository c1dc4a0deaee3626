/*
 * Works out where a tab's indicator bar goes by plain arithmetic on the rectangles passed in, with
 * y growing downwards and no state kept between calls.
 */
#include "common/widgets/tab_indicator_geometry.h"

#include <algorithm>

TabIndicatorGeometry::TabIndicatorGeometry(QObject* parent) : QObject(parent) {}

QRectF TabIndicatorGeometry::underlineRect(const QRectF& tab, const QMarginsF& insets, double indicatorWidth, double sideWidth)
{
    const QRectF r = tab.marginsRemoved(insets);
    if (indicatorWidth > 0) {
        // For a 100 by 40 tab at the origin without insets, width 30 and side 2 give x = 50 - 15 =
        // 35 and y = 38.
        const double w = std::min(indicatorWidth, r.width());
        return QRectF(r.center().x() - w / 2, r.bottom() - sideWidth, w, sideWidth);
    }
    return QRectF(r.left(), r.bottom() - sideWidth, r.width(), sideWidth);
}

QRectF TabIndicatorGeometry::sizeIndicatorRect(const QRectF& tab, const QMarginsF& insets, double indicatorWidth, double sideWidth)
{
    const QRectF r = tab.marginsRemoved(insets);
    const double w = indicatorWidth > 0 ? indicatorWidth : 22;
    return QRectF(r.center().x() - w / 2, r.bottom() - sideWidth, w, sideWidth);
}

QRectF TabIndicatorGeometry::roundedUnderlineRect(const QRectF& tab, double height)
{
    // With height 4 and a bottom of 40 the bar spans 34 to 38, leaving a gap of 2.
    return QRectF(tab.left(), tab.bottom() - 1.5 * height, tab.width(), height);
}

QRectF TabIndicatorGeometry::fixedWidthRect(const QRectF& tab, double width, double height)
{
    if (tab.isEmpty())
        return {};
    return QRectF(tab.left() + (tab.width() - width) / 2, tab.bottom() - height, width, height);
}
