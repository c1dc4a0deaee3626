/*
 * Holds the candle settings as one comparable value, with spot and futures intervals kept apart.
 */
#pragma once
// The chosen indicators and intervals.
#include "candle_engine/entity/chart_states.h"
#include "common/market/k_line_interval_enum.h"

#include <QList>
#include <optional>

// An unset field means that no choice is held, which differs from an empty list; the comparison
// covers every field and tells the two apart.
struct KlineDataParams
{
    std::optional<KlineInterval> spotSelectedInterval;
    std::optional<KlineInterval> futuresSelectedInterval;
    std::optional<QList<KlineInterval>> spotSortIntervals;
    std::optional<QList<KlineInterval>> futuresSortIntervals;
    std::optional<QList<MainState>> mainStates;
    std::optional<QList<SecondaryState>> secondaryStates;
    friend bool operator==(const KlineDataParams&, const KlineDataParams&) = default;
};
