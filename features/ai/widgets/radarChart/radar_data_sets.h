#pragma once
// What a radar chart shows: its axes, polygons and line styles, and the size it was last painted at.
#include "features/ai/widgets/radarChart/axis.h"
#include "features/ai/widgets/radarChart/cutting_line_style.h"
#include "features/ai/widgets/radarChart/equidistant_line_style.h"
#include "features/ai/widgets/radarChart/polygon_data_sets.h"

#include <QColor>
#include <QList>
#include <QSizeF>
#include <optional>

/// The polygons' outline width; the two further numbers are carried for the callers.
struct PolygonStyle
{
    double strokeWidth = 1;
    double second = 3;
    double third = 0.2;
};

/// The axis labels' text style; a set font size sizes the room left around the chart (14 when unset).
struct RadarLabelStyle
{
    std::optional<double> fontSize;
    QColor color{0x80, 0x80, 0x80};
};

struct RadarDataSets
{
    QList<AxisT> axes;
    QList<PolygonDataSets> polygons;
    EquidistantLineStyle equidistantLineStyle;
    CuttingLineStyle cuttingLineStyle;
    PolygonStyle polygonStyle;
    RadarLabelStyle labelStyle;
    QSizeF size;

    void setSize(QSizeF s) { size = s; }
    double labelSize() const { return labelStyle.fontSize.value_or(14); }
};
