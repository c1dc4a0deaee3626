#pragma once
// The filter of the earn lists: coin, date range and product kind.
#include "common/utils/date_util.h"

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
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

/// A quick date choice of the filter sheet: its title and the range it picks.
struct FinanceListFilterQuickDate
{
    QString title;
    DateRange dateRange;
};
/// The date picker's quick choices, of the same shape.
using FinanceDatePickerQuickDate = FinanceListFilterQuickDate;

/// What the date picker gives back on Confirm.
struct FinanceDatePickerResult
{
    DateRange dateRange;

    QVariantMap toMap() const
    {
        return {{QStringLiteral("dateRange"), QVariantList{dateRange.startTime, dateRange.endTime}}};
    }
    /// The sheet's result, or nothing when it closed without one.
    static std::optional<FinanceDatePickerResult> fromVariant(const QVariant& value)
    {
        const QVariantList range = value.toMap().value(QStringLiteral("dateRange")).toList();
        if (range.size() != 2)
            return std::nullopt;
        return FinanceDatePickerResult{DateRange{range.at(0).toLongLong(), range.at(1).toLongLong()}};
    }
};

/// What the filter sheet gives back on Confirm.
struct FinanceListFilterResult
{
    DateRange dateRange;
    QString coin;
    int productType = 0;
};
