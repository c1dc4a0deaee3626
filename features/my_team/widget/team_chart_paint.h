#pragma once
// What the revenue tab's painted bar and line charts draw alike: their colours and the width of
// the value labels' band.
#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QString>
#include "common/theme/screen_util.h"
#include <algorithm>
#include <cmath>

namespace team_chart_paint {

/// The bars, the line and the touched value.
inline const QColor kSeries = QColor::fromRgba(0xFF00BDDE);
/// The value and date labels.
inline const QColor kLabel = QColor::fromRgba(0xFF808080);

/// A chart text of n design points, scaled with the screen like the rest of the page's type.
inline int fontPixels(double n)
{
    return std::max(1, int(std::lround(ScreenUtil::instance().sp(n))));
}

/// The value levels' grid lines.
inline QColor gridColour()
{
    QColor c = QColor::fromRgb(0x9E, 0x9E, 0x9E);
    c.setAlphaF(0.3);
    return c;
}

/// The configured width of the value labels' band, widened so that neither end's label is cut.
inline double labelBand(double configured, const QString& upperLabel, const QString& lowerLabel)
{
    QFont small;
    small.setPixelSize(fontPixels(10));
    const QFontMetricsF fm(small);
    const double widest = std::max(fm.horizontalAdvance(upperLabel), fm.horizontalAdvance(lowerLabel));
    return std::max(configured, std::ceil(widest) + 6);
}

} // namespace team_chart_paint
