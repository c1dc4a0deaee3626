#pragma once
// What a radar chart shows: its axes, polygons and line styles, and the size it was last painted at.
#include "features/ai/widgets/radarChart/axis.h"
#include "features/ai/widgets/radarChart/cutting_line_style.h"
#include "features/ai/widgets/radarChart/equidistant_line_style.h"
#include "features/ai/widgets/radarChart/polygon_data_sets.h"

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

struct RadarDataSets
{
    QList<AxisT> axes;
    QList<PolygonDataSets> polygons;
    EquidistantLineStyle equidistantLineStyle;
    CuttingLineStyle cuttingLineStyle;
    PolygonStyle polygonStyle;
    /// The label font size: it sizes the room left around the chart for the labels (14 when unset).
    std::optional<double> labelFontSize;
    QSizeF size;

    void setSize(QSizeF s) { size = s; }
    double labelSize() const { return labelFontSize.value_or(14); }
};
