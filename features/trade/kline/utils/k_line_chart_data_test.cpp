// The chart host's price texts (axis, info window, order lines): grouped by thousands, at the
// contract's or pair's decimals, or as precise as the number is when those are not known.
#include "features/trade/kline/utils/k_line_chart_data.h"

#include <gtest/gtest.h>
#include <cmath>
#include <limits>

TEST(KlineChartPrices, AxisPricesAreGroupedAtTheirDecimals)
{
    const struct
    {
        double value;
        std::optional<int> precision;
        const char* shown;
    } cases[] = {
        {1234.5, 2, "1,234.50"},
        {1234.5, std::nullopt, "1,234.5"},
        {65000, 1, "65,000.0"},
        {1234567.891, 0, "1,234,568"},
        {0.125, 2, "0.13"},
        {999.5, 0, "1,000"},
        {std::numeric_limits<double>::quiet_NaN(), 2, "-"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KlineChartData::formatPrice(c.value, c.precision), QString::fromLatin1(c.shown))
            << c.value << " at " << c.precision.value_or(-1);
}
