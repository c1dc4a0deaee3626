#pragma once
#include <QString>
#include <functional>

/// Prints value with exactly decimals decimal places.
using NumberFormatter = std::function<QString(double value, int decimals)>;
using PriceFormatter = std::function<QString(double value)>;

class NumberUtil
{
public:
    /// Abbreviates large volumes: "2.50B", "1.20M", "12.00K", else four decimals.
    static QString format(double value, const NumberFormatter& f);
};
