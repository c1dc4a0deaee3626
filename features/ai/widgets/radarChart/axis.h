#pragma once
#include <QString>

/// One axis of the radar: its label and the value range it spans from the centre to the outer ring.
struct AxisT
{
    QString name;
    double min = 0;
    double max = 10;
};
