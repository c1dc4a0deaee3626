#pragma once
// The filter of the earn lists: coin, date range and product kind.
#include "common/utils/date_util.h"

#include <QString>
#include <optional>

struct FinanceOrderFilter
{
    std::optional<QString> coin;
    std::optional<DateRange> range;
    int productType = 0;

    /// The range's ends as local "yyyy-MM-dd"; empty without a range.
    QString startTime() const { return range ? long2dateYmd(range->startTime) : QString(); }
    QString endTime() const { return range ? long2dateYmd(range->endTime) : QString(); }
};

/// What the filter sheet gives back on Confirm.
struct FinanceListFilterResult
{
    DateRange dateRange;
    QString coin;
    int productType = 0;
};
