/*
 * Checks the limits from the largest down, so 2500000 becomes "2.50M"; negative values match none
 * and print unabbreviated.
 */
#include "candle_engine/utils/number_util.h"

QString NumberUtil::format(double value, const NumberFormatter& f)
{
    if (value >= 1000000000)
        return f(value / 1000000000, 2) + QLatin1Char('B');
    if (value >= 1000000)
        return f(value / 1000000, 2) + QLatin1Char('M');
    if (value >= 10000)
        return f(value / 1000, 2) + QLatin1Char('K');
    return f(value, 4);
}
