// The figures of the AI order screens, with the binary floating-point steps that show on screen,
// and the rules that decide which action rows and sections an order gets.
#include "features/ai/utils/ai_figures.h"
#include "features/ai/utils/ai_yield_series.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

using namespace ai_figures;

namespace {

// Going through JSON keeps the difference between a number and a text, on which several rules
// depend. Malformed JSON would not fail here: it parses to an empty object and gives an order with
// no fields.
AiOrderInfoEntity order(const char* json)
{
    return AiOrderInfoEntity::fromJson(QJsonDocument::fromJson(QByteArray(json)).object());
}

} // namespace

// Each formatter is checked through a function pointer, then each order goes through the three
// rate displays together, so the places where they disagree stand side by side.
TEST(AiFigures, RatesNeverThrowAndShowDashesForWhatIsNoNumber)
{
    const struct
    {
        const char* name;
        QString (*format)(const QString&);
        QList<std::pair<QString, QString>> cases; // given, shown
    } formatters[] = {
        {"convertToPercentage", convertToPercentage,
         {{"12.5", "12.50%"}, {"127.74999999999999", "127.75%"}, {"1,095.00", "1095.00%"} /* grouping commas are read past */,
          {"", "--"}, {"abc", "--"}}},
        {"formatSignedPercentFromRate", formatSignedPercentFromRate,
         {{"0.0123", "+1.23%"}, {"0.1", "+10%"}, {"-0.05", "-5%"}, {"0", "+0%"}, {"x", "+0%"}}},
        {"exactPercentage", exactPercentage, {{"0.015", "1.5%"}, {"1", "100%"}, {"-0.2", "-20%"}, {"no", "--"}}},
    };
    for (const auto& f : formatters)
        for (const auto& [given, shown] : f.cases)
            EXPECT_EQ(f.format(given), shown) << f.name << "(\"" << given.toStdString() << "\")";

    struct Case
    {
        const char* json;
        QString daily, apy, yearLine;
    };
    // The 0.35 orders show the difference between cutting and rounding. Both reach
    // 127.74999999999999, but the ordinary order is cut to 127.74 while the flash sale, 0.25 +
    // 0.1, is rounded to 127.75. A flash sale without a subsidy still takes the flash-sale path
    // for the yearly figures: 0.4 × 365 = 146.00. Without a server rate, the year line of an
    // ordinary order is "--" even when the daily rate is known.
    const QList<Case> cases{
        {R"({"dailyReturnRate":0.3,"yearReturnRate":109.5})", "0.30%", "109.50%", "109.5%"},
        {R"({"dailyReturnRate":0.35})", "0.35%", "127.74%", "--"},  // 127.74999… is cut
        {R"({"dailyReturnRate":0.2,"subsidyDailyReturnRate":0.1,"sourceType":"SECKILL","yearReturnRate":50})",
         "0.30%", "109.50%", "109.50%"},
        {R"({"dailyReturnRate":0.25,"subsidyDailyReturnRate":0.1,"sourceType":"SECKILL"})", "0.35%", "127.75%", "127.75%"},
        {R"({"dailyReturnRate":0.4,"sourceType":"SECKILL"})", "0.40%", "146.00%", "146.00%"},
        {R"({"dailyReturnRate":3})", "3.00%", "1095.00%", "--"},
        {R"({})", "--", "--", "--"},
        {R"({"dailyReturnRate":"n/a"})", "--", "--", "--"},
    };
    for (const Case& c : cases) {
        const AiOrderInfoEntity o = order(c.json);
        EXPECT_EQ(dailyReturnRateDisplay(o), c.daily) << c.json;
        EXPECT_EQ(expectedYearReturnRate(o), c.apy) << c.json;
        EXPECT_EQ(yearReturnRateDisplay(o), c.yearLine) << c.json;
    }
}

// Covers the principal with and without the term, the subsidy, and each figure whose absence must
// give "--".
TEST(AiFigures, ExpectedProfitPerProductKind)
{
    struct Case
    {
        const char* json;
        QString profit;
    };
    // A quantity of 1 at 0.5 earns 0.005, which is below 0.01 and therefore shows eight decimals.
    // The largest case is 100000 × 360 × 0.006 = 216000, and it also proves that a quantity given
    // as text is read.
    const QList<Case> cases{
        {R"({"productType":0,"quantity":1000,"dailyReturnRate":0.5})", "5.00"},
        {R"({"productType":1,"quantity":1000,"hostingPeriod":30,"dailyReturnRate":0.5})", "150.00"},
        {R"({"productType":0,"quantity":1,"dailyReturnRate":0.5})", "0.00500000"},
        {R"({"productType":0,"quantity":1000,"dailyReturnRate":0.4,"subsidyDailyReturnRate":0.1,"sourceType":"SECKILL"})", "5.00"},
        {R"({"productType":0,"quantity":1000,"dailyReturnRate":0.4,"sourceType":"SECKILL"})", "4.00"},
        {R"({"productType":0,"quantity":1000,"dailyReturnRate":0.35})", "3.50"},
        {R"({"productType":1,"quantity":"100000","hostingPeriod":360,"dailyReturnRate":0.6})", "216,000.00"},
        {R"({"productType":"1","quantity":1000,"dailyReturnRate":0.5})", "5.00"},  // a text type is not 1
        {R"({"productType":1,"quantity":1000,"dailyReturnRate":0.5})", "--"},      // no term
        {R"({"productType":0,"dailyReturnRate":0.5})", "--"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(totalProfit(order(c.json)), c.profit) << c.json;
}

// The expected texts depend on which steps run in binary, so a change that makes the arithmetic
// exact would fail here.
TEST(AiFigures, UpgradeGainsFollowTheFloatingPointSteps)
{
    // The exact decimal product is 127.75; the same rate inside increaseApy counts as
    // 127.74999999999999.
    EXPECT_EQ(apy(AiAny(0.35)), "127.75%");
    EXPECT_EQ(apy(AiAny(0.2)), "73.00%");
    EXPECT_EQ(apy(AiAny()), "--");
    // From 0.3 to 0.35 the gain is 127.74999999999999 − 109.5, just under 18.25, hence 18.24. From
    // 0.1 to 3.5 it is 1277.5 − 36.5 = 1241, large enough for the intermediate text to be grouped.
    const struct
    {
        AiAny order, target;
        const char* gain;
    } apyGains[] = {
        {0.2, 0.35, "54.74%"}, // the difference is cut, never rounded up
        {0.5, 0.8, "109.50%"},
        {0.3, 0.35, "18.24%"},
        {0.3, 0.3, "0.00%"},
        {0.1, 3.5, "1241.00%"}, // a grouped figure still reads as a percentage
        {{}, 0.3, "--"},
    };
    for (const auto& c : apyGains)
        EXPECT_EQ(increaseApy(c.order, c.target), c.gain)
            << c.order.text().toStdString() << " to " << c.target.text().toStdString();
    EXPECT_EQ(targetAnnualRate(AiAny(0.5)), "182.50%");

    // The second case is 0.6% × 360 × 1000 = 2160 less 0.5% × 30 × 1000 = 150, so 2010. Equal
    // terms give "0.00", while a missing target rate gives "--" rather than a negative gain.
    const struct
    {
        AiAny orderRate, orderDays, targetRate, targetDays, quantity;
        const char* gain;
    } usdqGains[] = {
        {0.3, 30, 0.5, 360, 1000, "1,710"},
        {0.5, 30, 0.6, 360, 1000, "2,010"},
        {0.5, 30, 0.5, 30, 1000, "0.00"},
        {0.1, 1, 0.5, 1, 1, "0.004"}, // 8 decimals below 0.01
        {0.3, 30, {}, 360, 1000, "--"},
    };
    for (const auto& c : usdqGains)
        EXPECT_EQ(increaseUsdq(c.orderRate, c.orderDays, c.targetRate, c.targetDays, c.quantity), c.gain)
            << c.orderRate.text().toStdString() << " for " << c.orderDays.text().toStdString() << " days to "
            << c.targetRate.text().toStdString() << " for " << c.targetDays.text().toStdString() << " days, "
            << c.quantity.text().toStdString();
    const std::optional<Decimal> cycle = cycleEarnings(AiAny(0.35), AiAny(360), AiAny(1000));
    // Must stop the test on an empty result, because the next line dereferences it.
    ASSERT_TRUE(cycle);
    EXPECT_LT(*cycle, Decimal(1260)) << "0.35 / 100 is 0.0034999999999999996";
}

// The fixed-term flag is given separately, since showsCurrentRow takes it from its caller and does
// not read the product type.
TEST(AiFigures, SectionsAndActionRowsPerOrderKind)
{
    struct Case
    {
        const char* json;
        bool fixedTerm, current, regular, upgrade;
    };
    // The rules are independent: an ordinary flexible order with unfrozenBalance false shows both
    // action rows. A status of "1" as text loses the flexible row but keeps the upgrade.
    // Quantities 100 and 99.99 sit on either side of the minimum, product 5 loses just the
    // upgrade, and so do the coupon sources, while a flash sale loses all three.
    const QList<Case> cases{
        {R"({"productType":0,"orderStatus":1,"productId":1,"quantity":1000})", false, true, false, true},
        {R"({"productType":0,"orderStatus":2,"productId":1,"quantity":1000})", false, false, false, false},
        {R"({"productType":0,"orderStatus":"1","productId":1,"quantity":1000})", false, false, false, true},
        {R"({"productType":1,"orderStatus":1,"productId":2,"quantity":100,"unfrozenBalance":false})", true, false, true, true},
        {R"({"productType":1,"orderStatus":1,"productId":2,"quantity":99.99,"unfrozenBalance":false})", true, false, true, false},
        {R"({"productType":1,"orderStatus":1,"productId":2,"quantity":1000})", true, false, false, true},
        {R"({"productType":0,"orderStatus":1,"productId":1,"quantity":1000,"unfrozenBalance":false})", false, true, true, true},
        {R"({"productType":0,"orderStatus":1,"productId":1,"quantity":1000,"unfrozenBalance":false,"sourceType":"SECKILL"})",
         false, false, false, false},
        {R"({"productType":1,"orderStatus":1,"productId":5,"quantity":1000,"unfrozenBalance":false})", true, false, true, false},
        {R"({"productType":0,"orderStatus":1,"productId":1,"quantity":1000,"sourceType":"COUPON"})", false, true, false, false},
        {R"({"productType":0,"orderStatus":1,"productId":1,"quantity":1000,"sourceType":"FUNDING_COUPON"})", false, true, false, false},
    };
    for (const Case& c : cases) {
        const AiOrderInfoEntity o = order(c.json);
        EXPECT_EQ(showsCurrentRow(o, c.fixedTerm), c.current) << c.json;
        EXPECT_EQ(showsRegularRow(o), c.regular) << c.json;
        EXPECT_EQ(shouldShowStrategyUpgrade(o), c.upgrade) << c.json;
    }

    // One day alone gives a single zero, and no days give an empty list.
    EXPECT_EQ(cumulativeYields({0.01, 0.02, 0.03}), (QList<double>{0.0, 0.02, 0.05}));
    EXPECT_EQ(cumulativeYields({0.4}), (QList<double>{0.0}));
    EXPECT_TRUE(cumulativeYields({}).isEmpty());
    // The rate map arrives in any order and may hold what is no day or no rate.
    const DailyYieldSeries series = dailyYieldSeries(QJsonDocument::fromJson(R"({"300":0.03,"100":0.01,"x":0.5,"200":"0.02","400":null})").object());
    // Days come out in numeric order. The key "x" and the null rate are dropped, while the text
    // "0.02" is accepted as a rate.
    EXPECT_EQ(series.days, (QList<qint64>{100, 200, 300}));
    EXPECT_EQ(series.cumulative, (QList<double>{0.0, 0.02, 0.05}));
    EXPECT_TRUE(dailyYieldSeries(QJsonValue(QStringLiteral("none"))).days.isEmpty());
}

TEST(AiFigures, SignalRowsReadTheLocalCloseDateAndSignTheMargin)
{
    const auto signal = [](const char* json) {
        return AiTradingsignalsEntity::fromJson(QJsonDocument::fromJson(QByteArray(json)).object());
    };
    EXPECT_EQ(signalCloseTime(signal(R"({"closeDate":"2025-03-04 09:05"})")), QDateTime(QDate(2025, 3, 4), QTime(9, 5)));
    EXPECT_EQ(signalCloseTime(signal(R"({"closeDate":"2025-03-04"})")), QDateTime(QDate(2025, 3, 4), QTime(0, 0)));
    // Built from local time, so the expectation holds in whatever time zone the test runs.
    const qint64 ms = QDateTime(QDate(2025, 3, 5), QTime(7, 8, 9)).toMSecsSinceEpoch();
    // The date has no dashes and so splits into one part instead of three, which sends the parser
    // to closeTime.
    EXPECT_EQ(signalCloseTime(signal(QByteArray(R"({"closeDate":"03/04 x","closeTime":)") + QByteArray::number(ms) + "}")),
              QDateTime::fromMSecsSinceEpoch(ms))
        << "an unusable date falls back to the milliseconds";

    // The last digits are cut on both sides of zero: 1.239 gives 1.23 and -0.999 gives -0.99. Zero
    // carries a plus.
    const QList<std::pair<QString, QString>> margins{{"-0.0031", "-0.31%"}, {"0", "+0.00%"}, {"0.0123", "+1.23%"}, {"0.01239", "+1.23%"}, {"-0.00999", "-0.99%"}, {"abc", "--"}, {"", "--"}};
    for (const auto& [rate, text] : margins)
        EXPECT_EQ(signedPercent(rate), text) << rate.toStdString();

    // The first two signals share a day and so one header; the third starts a new one. The second
    // has no prices and the third an unreadable rate, to exercise the defaults.
    const QVariantList rows = signalListRows({
        signal(R"({"closeDate":"2025-03-05 10:00:01","positionSide":"LONG","avgPrice":"84123.456","sellAvgPrice":"84500","closeYieldRate":"0.0045"})"),
        signal(R"({"closeDate":"2025-03-05 08:00:00","positionSide":"SHORT","closeYieldRate":"-0.0031"})"),
        signal(R"({"closeDate":"2025-03-04 09:05","positionSide":"SHORT","closeYieldRate":"x"})"),
    });
    // An assertion, because the lines below index up to row 4.
    ASSERT_EQ(rows.size(), 5) << "two day headers and three signals";
    EXPECT_EQ(rows[0].toMap().value("header").toString(), "03/05");
    const QVariantMap first = rows[1].toMap();
    EXPECT_EQ(first.value("time").toString(), "10:00:01");
    EXPECT_EQ(first.value("side").toString(), "Long");
    EXPECT_EQ(first.value("price").toString(), "84,123.45");
    EXPECT_EQ(first.value("closePrice").toString(), "84,500.00");
    EXPECT_EQ(first.value("rate").toString(), "+0.45%");
    const QVariantMap second = rows[2].toMap();
    EXPECT_EQ(second.value("side").toString(), "Short");
    // A missing price counts as 0.
    EXPECT_EQ(second.value("price").toString(), "0.00");
    EXPECT_FALSE(second.value("rise").toBool());
    EXPECT_EQ(rows[3].toMap().value("header").toString(), "03/04");
    // The source has no seconds, so they read as zero.
    EXPECT_EQ(rows[4].toMap().value("time").toString(), "09:05:00");
    EXPECT_EQ(rows[4].toMap().value("rate").toString(), "--");
    // An unreadable rate is not a loss, so it must not take the fall colour.
    EXPECT_TRUE(rows[4].toMap().value("rise").toBool());
}
