#pragma once
// The one-date wheel picker (year, month, day between 1900 and 2100 unless bounded): a sheet with
// Cancel and Confirm. Confirm calls onConfirm with the date and the wheels' rows; Cancel, or any
// other close, calls nothing.
#include <QDateTime>
#include <QList>
#include <functional>
#include <optional>

using DatePickerConfirm = std::function<void(const QDateTime& date, const QList<int>& selectedIndexes)>;

struct DatePickerForDateOptions
{
    std::optional<QDateTime> initialDateTime; ///< now when absent
    std::optional<QDateTime> maxDateTime;     ///< 1 January 2100, midnight
    std::optional<QDateTime> minDateTime;     ///< 1 January 1900, midnight
};

void showDatePickerForDate(DatePickerConfirm onConfirm, DatePickerForDateOptions options = {});
