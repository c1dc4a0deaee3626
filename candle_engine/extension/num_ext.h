#pragma once
#include <QString>
#include <cmath>
#include <optional>

/// Whether an optional value is worth a legend entry: present and not 0 at four decimals.
inline bool notNullOrZero(std::optional<double> value)
{
    if (!value || *value == 0)
        return false;
    return QString::number(std::abs(*value), 'f', 4) != QLatin1String("0.0000");
}
