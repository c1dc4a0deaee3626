#pragma once
#include <QColor>
#include <QList>

/// One polygon of the radar: a value per axis, in axis order. The colour and flag are carried for the
/// callers; the painter draws every polygon in the accent colour.
struct PolygonDataSets
{
    QList<double> values;
    QColor color{0x00, 0xAD, 0xCB};
    bool flag = false;
};
