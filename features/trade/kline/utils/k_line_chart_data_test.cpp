// The chart host's price texts (axis, info window, order lines): grouped by thousands, at the
// contract's or pair's decimals, or as precise as the number is when those are not known; and the
// fills window the overlays ask for.
#include "common/theme/app_theme_data.h"
#include "features/trade/kline/utils/chart_setup.h"
#include "features/trade/kline/utils/k_line_chart_data.h"
#include "tests/support/virtual_time.h"

#include <QDateTime>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <cmath>
#include <stdexcept>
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

TEST(KlineFillsWindow, FromMidnightThirtyDaysBackToTodaysLastSecond)
{
    // Mid-afternoon local time: the window does not depend on the hour.
    ScopedVirtualClock time(QDateTime(QDate(2026, 3, 15), QTime(15, 20, 7, 450)));
    const auto [start, end] = KlineChartData::fillsWindow();
    EXPECT_EQ(QDateTime::fromMSecsSinceEpoch(start), QDateTime(QDate(2026, 2, 13), QTime(0, 0)));
    EXPECT_EQ(QDateTime::fromMSecsSinceEpoch(end), QDateTime(QDate(2026, 3, 15), QTime(23, 59, 59)));
}

TEST(KlineFuturesOrderLines, TheFiveNewestOfTheSymbolEachAtItsOwnPrice)
{
    auto order = [](const char* symbol, const char* type, QJsonValue price, QJsonValue stop, qint64 created) {
        return FuturesOrder::fromJson(QJsonObject{{"symbol", symbol}, {"type", type}, {"price", price}, {"stopPrice", stop},
                                                  {"origQty", "3"}, {"orderSide", "BUY"}, {"createdTime", created}});
    };
    QList<FuturesOrder> orders;
    for (int i = 0; i < 5; ++i)
        orders << order("btc_usdt", "ORDER", QString::number(100 + i), QJsonValue::Null, i);
    orders << order("btc_usdt", "ORDER", QJsonValue::Null, QJsonValue::Null, 10); // newest, no price
    orders << order("btc_usdt", "ENTRUST", QJsonValue::Null, "90", 9);           // a market conditional order
    orders << order("eth_usdt", "ORDER", "3000", QJsonValue::Null, 20);          // another contract
    KlineChartData::FuturesLineInputs in;
    in.symbol = "btc_usdt";
    std::vector<double> prices;
    for (const CurrentOrderEntity& l : KlineChartData::futuresOrderLines(orders, in))
        prices.push_back(l.price);
    // The newest without a price leaves a gap within the five; the conditional one is at its stop price.
    EXPECT_EQ(prices, (std::vector<double>{90, 104, 103, 102}));
    in.asServed = true;
    EXPECT_EQ(KlineChartData::futuresOrderLines(orders, in).front().price, 3000) << "as served: no symbol check";
    // With a contract to convert at the order's price, a count that is no whole number ends the load.
    in.config = FuturesSymbolModel{};
    in.config->contractSize = 0.001;
    QJsonObject half = orders.first().json;
    half["origQty"] = "1.5";
    EXPECT_THROW(KlineChartData::futuresOrderLines({FuturesOrder::fromJson(half)}, in), std::runtime_error);
    EXPECT_EQ(KlineChartData::futuresOrderLines({orders.first()}, in).size(), 1u);
}
