#pragma once
#include "candle_engine/entity/k_line_entity.h"

/// The candle the info window shows, and on which side of the chart.
struct InfoWindowEntity
{
    KLineEntity kLineEntity;
    bool isLeft = false;
};
