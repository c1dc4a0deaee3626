// The chart host's price texts (axis, info window, order lines): grouped by thousands, at the
// contract's or pair's decimals, or as precise as the number is when those are not known.
#include "common/theme/app_theme_data.h"
#include "features/trade/kline/utils/chart_setup.h"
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

// The chart's palette: the user's rise and fall, the page background, and the theme's own roles for
// the info window, the axis and the last-price box; the brand colour only where it is given.
TEST(KlineChartPalette, TakesTheThemesRolesOfItsBrightness)
{
    const QColor rise(0xFF, 0x00, 0x10), fall(0x00, 0xFF, 0x20), page(0x10, 0x20, 0x30), brand(0x01, 0x02, 0x03);
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        const AppColors& theme = AppThemeData::colorsFor(dark ? Brightness::dark : Brightness::light);
        const ChartColors c = klineChartColors(dark, rise, fall, page, brand);
        const struct { quint32 got; QColor want; const char* what; } roles[] = {
            {c.riseColor, rise, "rise"}, {c.infoRiseColor, rise, "info rise"},
            {c.fallColor, fall, "fall"}, {c.infoFallColor, fall, "info fall"},
            {c.backgroundColor, page, "background"},
            {c.infoBoxColor, theme.dialogBackground(), "info box"},
            {c.infoLabelColor, theme.textSecondary(), "info label"}, {c.axisTextColor, theme.textSecondary(), "axis"},
            {c.infoValueColor, theme.textPrimary(), "info value"}, {c.nowPriceTextColor, theme.textPrimary(), "now price text"},
            {c.nowPriceBoxColor, theme.inputBackground(), "now price box"},
            {c.eventContractColor, brand, "event contract"},
        };
        for (const auto& r : roles)
            EXPECT_EQ(QColor::fromRgba(r.got), r.want) << r.what;
        EXPECT_EQ(klineChartColors(dark, rise, fall, page).eventContractColor,
                  (dark ? ChartColors::dark() : ChartColors::light()).eventContractColor);
    }
}
