/*
 * Checks the indicator calculation against values from an independent package, against small
 * series worked out by hand, and the incremental path against a full recompute. The stored candles
 * are read once into a shared constant; tests copy them, calculate in place and compare field by
 * field. Short synthetic series cover empty input, flat prices, windows that are not yet full and
 * bad settings. The tick tests keep one calculator alive across updates, because what it carries
 * from tick to tick is under test, and hold its list against one calculated from scratch.
 */
#include "ravu_source_dir.h"
#include "candle_engine/entity/chart_states.h"
#include "candle_engine/utils/data_util.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Candles and the values an independent indicator package computed for them
// (testdata/make_indicator_fixture.mjs says how the two definitions were made to meet).
struct Fixture
{
    KLineList candles;
    // Arrays indexed like candles; ma, ema, rsi and wr hold one such array per period, in the
    // order of the chart settings.
    QJsonObject expected;
};

// Loaded on first use and shared by all tests, so callers must copy the candles before calculating
// on them. If the file cannot be opened the result stays empty, which the tests catch by asserting
// the candle count first.
const Fixture& fixture()
{
    static const Fixture f = [] {
        Fixture out;
        QFile file(QStringLiteral(RAVU_SOURCE_DIR "/candle_engine/testdata/indicator_fixture.json"));
        if (!file.open(QIODevice::ReadOnly))
            return out;
        const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
        for (const QJsonValue& v : root.value("candles").toArray()) {
            const QJsonObject o = v.toObject();
            out.candles.push_back(KLineEntity::fromCustom(o["open"].toDouble(), o["high"].toDouble(), o["low"].toDouble(),
                                                          o["close"].toDouble(), o["vol"].toDouble(), std::nullopt,
                                                          qint64(o["time"].toDouble())));
        }
        out.expected = root.value("expected").toObject();
        return out;
    }();
    return f;
}

KLineList computed()
{
    // A copy, since calculate writes its results into the list it is given and the shared fixture
    // has to stay without values.
    KLineList c = fixture().candles;
    DataUtil::calculate(c, MainChartStyle(), SecondaryChartStyle());
    return c;
}

// Turns a JSON null, or an index past the end, into an absent value, so a gap in the package's
// output is told apart from a real 0.
std::optional<double> at(const QJsonArray& a, size_t i)
{
    const QJsonValue v = a.at(qsizetype(i));
    return v.isDouble() ? std::optional<double>(v.toDouble()) : std::nullopt;
}

// The tolerance is relative for expected values above 1 and absolute below. With 1e-9, an expected
// 50000 may be off by 0.00005, while an expected 0.2 may be off by 0.000000001.
void expectNear(double actual, double expected, double tolerance, const char* what, size_t i)
{
    EXPECT_NEAR(actual, expected, tolerance * std::max(1.0, std::abs(expected))) << what << " at candle " << i;
}

// Builds one-minute candles from closes alone: open equals close, high and low lie 1 above and
// below, volume is 1000. A close of 10 gives high 11 and low 9, which the hand-worked numbers in
// the tests rely on.
KLineList series(const std::vector<double>& closes)
{
    KLineList c;
    qint64 t = 0;
    for (double close : closes)
        c.push_back(KLineEntity::fromCustom(close, close + 1, close - 1, close, 1000, std::nullopt, t += 60000));
    return c;
}

} // namespace

TEST(DataUtilTest, AveragesBandsAndVolumeMatchTheIndependentPackage)
{
    // Stops here on a missing fixture; with no candles the loops below would run zero times and
    // the test would pass without checking a thing.
    ASSERT_EQ(fixture().candles.size(), 300u) << "fixture missing";
    const KLineList c = computed();
    const QJsonObject& e = fixture().expected;
    // Used in the failure message only; the averages themselves are calculated with the periods of
    // the default MainChartStyle.
    const int periods[3] = {7, 25, 99};
    for (int k = 0; k < 3; ++k) {
        const QJsonArray ma = e["ma"].toArray()[k].toArray();
        const QJsonArray ema = e["ema"].toArray()[k].toArray();
        for (size_t i = 0; i < c.size(); ++i) {
            if (auto v = at(ma, i))
                expectNear(c[i].maValues->at(size_t(k)), *v, 1e-9, "MA", i);
            else
                EXPECT_EQ(c[i].maValues->at(size_t(k)), 0.0) << "MA" << periods[k] << " before its period, candle " << i;
            // Unlike the MA, the EMA is compared from candle 0 on, so the fixture must hold a
            // number for every candle: it is read without a check.
            expectNear(c[i].emaValues->at(size_t(k)), *at(ema, i), 1e-9, "EMA", i);
        }
    }
    const QJsonArray boll = e["boll"].toArray();
    const QJsonArray v5 = e["volMa5"].toArray(), v10 = e["volMa10"].toArray();
    // Over 21 candles the sample deviation divides by 20 and the population deviation by 21, so
    // the distance of a band from the middle grows by sqrt(21/20), about 1.0247. The middle itself
    // needs no correction.
    const double rescale = std::sqrt(21.0 / 20.0); // sample deviation here, population deviation there
    for (size_t i = 0; i < c.size(); ++i) {
        const QJsonValue b = boll.at(qsizetype(i));
        if (b.isObject() && i >= 21) {
            const double mid = b["middle"].toDouble();
            expectNear(*c[i].bollMiddle, mid, 1e-9, "BOLL middle", i);
            expectNear(*c[i].bollUpper, mid + (b["upper"].toDouble() - mid) * rescale, 1e-9, "BOLL upper", i);
            expectNear(*c[i].bollLower, mid - (mid - b["lower"].toDouble()) * rescale, 1e-9, "BOLL lower", i);
        } else {
            EXPECT_FALSE(c[i].bollUpper.has_value()) << "bands start one candle after the first average, " << i;
        }
        // The average exists from candle 20, the bands from candle 21: candle 20 must hold the
        // first without the second.
        EXPECT_EQ(c[i].bollAverage.has_value(), i >= 20) << i;
        // Volume averages are present on every candle and read 0 until their window is full, where
        // the package has a gap.
        expectNear(*c[i].volMa5, at(v5, i).value_or(0), 1e-9, "VOL MA5", i);
        expectNear(*c[i].volMa10, at(v10, i).value_or(0), 1e-9, "VOL MA10", i);
    }
}

TEST(DataUtilTest, OscillatorsMatchTheIndependentPackage)
{
    ASSERT_EQ(fixture().candles.size(), 300u) << "fixture missing";
    const KLineList c = computed();
    const QJsonObject& e = fixture().expected;
    const QJsonArray macd = e["macd"].toArray();
    for (size_t i = 0; i < c.size(); ++i) {
        expectNear(*c[i].macdDif, macd.at(qsizetype(i))["dif"].toDouble(), 1e-9, "DIF", i);
        expectNear(*c[i].macdDea, macd.at(qsizetype(i))["dea"].toDouble(), 1e-9, "DEA", i);
        // The bar is twice the distance between the two lines. It is derived from the calculated
        // lines rather than from the fixture, so the fixture's rounding plays no part.
        EXPECT_DOUBLE_EQ(*c[i].macdBar, 2 * (*c[i].macdDif - *c[i].macdDea));
    }
    for (int k = 0; k < 3; ++k) {
        const QJsonArray rsi = e["rsi"].toArray()[k].toArray();
        for (size_t i = 0; i < c.size(); ++i) {
            // Candles 0 to 12 hold 0 for each period. After that the tolerance of 0.0051 is just
            // over half of 0.01, the most that rounding to two decimals can move a value.
            if (i < 13)
                EXPECT_EQ(c[i].rsiValues->at(size_t(k)), 0.0) << i;
            else
                EXPECT_NEAR(c[i].rsiValues->at(size_t(k)), *at(rsi, i), 0.0051) << "RSI at " << i; // package rounds
        }
    }
    const int wrPeriods[2] = {10, 6};
    for (int k = 0; k < 2; ++k) {
        const QJsonArray wr = e["wr"].toArray()[k].toArray();
        for (size_t i = 0; i < c.size(); ++i) {
            const auto& value = c[i].wrValues.at(size_t(k));
            // For period 10, candles 0 to 8 hold the placeholder -10 and the comparison starts at
            // candle 10. Candle 9 is not compared, as the window spans one candle more than the
            // period and is first full at candle 10.
            if (i + 1 < size_t(wrPeriods[k]))
                EXPECT_EQ(value, -10.0) << i;
            else if (i >= size_t(wrPeriods[k]))
                expectNear(value.value(), *at(wr, i), 1e-9, "WR", i);
        }
    }
    const QJsonArray obv = e["obv"].toArray();
    // The running total starts at 0 on the first candle, and the comparison with the package
    // begins at the second.
    EXPECT_EQ(*c[0].obvValue, 0.0);
    for (size_t i = 1; i < c.size(); ++i)
        expectNear(*c[i].obvValue, *at(obv, i), 1e-9, "OBV", i);

    // KDJ: the package gives the smoothed raw value S; K and D follow it from 50.
    const QJsonArray s = e["kdjSmoothedRsv"].toArray();
    double k = 50, d = 50;
    for (size_t i = 0; i < c.size(); ++i) {
        if (i < 8) {
            EXPECT_EQ(*c[i].kdjK, 0.0);
            continue;
        }
        if (i < 10)
            continue; // the package's signal needs three raw values
        // The recurrence is seeded once, from the calculated values of candle 9, and then runs on
        // its own. An error in a later candle therefore shows up instead of being copied into the
        // expectation.
        k = i == 10 ? *c[i - 1].kdjK : k;
        d = i == 10 ? *c[i - 1].kdjD : d;
        k = (2 * k + *at(s, i)) / 3;
        d = (2 * d + k) / 3;
        expectNear(*c[i].kdjK, k, 1e-9, "K", i);
        expectNear(*c[i].kdjD, d, 1e-9, "D", i);
        expectNear(*c[i].kdjJ, 3 * k - 2 * d, 1e-9, "J", i);
    }

    const QJsonArray stoch = e["stochRsi"].toArray(), avg = e["stochRsiAverage"].toArray();
    for (size_t i = 0; i < c.size(); ++i) {
        // A value is the oldest when its predecessor is absent. For i = 0 the index i - 1 + 1
        // points back at candle 0 itself, which avoids an index below zero and makes the flag
        // false there.
        const auto sv = at(stoch, i), av = at(avg, i);
        // The oldest value of each series is never shown.
        const bool oldestStoch = sv && !at(stoch, i - 1 + (i == 0));
        const bool oldestAvg = av && !at(avg, i - 1 + (i == 0));
        expectNear(*c[i].stochRsiValue, (sv && !oldestStoch) ? *sv : 0.0, 1e-9, "STOCHRSI", i);
        expectNear(*c[i].stochRsiAverage, (av && !oldestAvg) ? *av : 0.0, 1e-9, "MASTOCHRSI", i);
    }
}

TEST(DataUtilTest, ParabolicSarFollowsTheTrendAndReverses)
{
    KLineList empty;
    DataUtil::calculate(empty, MainChartStyle(), SecondaryChartStyle());
    EXPECT_TRUE(empty.empty());

    // Two candles are too few for a trend: both keep the value 0 and count as rising.
    KLineList two = series({10, 11});
    DataUtil::calculate(two, MainChartStyle(), SecondaryChartStyle());
    for (const auto& k : two) {
        EXPECT_EQ(*k.sarValue, 0.0);
        EXPECT_TRUE(*k.sarRising);
    }

    // Rising for four candles, then a close below the SAR turns it.
    KLineList c = series({10, 11, 12, 13, 8});
    // The lows are 9, 10, 11, 12, 7 and the highs 11, 12, 13, 14, 9. The third value below comes
    // to 9.04 + 0.04 * 1.96 = 9.1184.
    DataUtil::calculate(c, MainChartStyle(), SecondaryChartStyle());
    EXPECT_DOUBLE_EQ(*c[0].sarValue, 9.0) << "starts at the first low";
    // candle 0: ep = high 11 of itself, no growth; sar = 9 + 0.02 * (11 - 9)
    EXPECT_DOUBLE_EQ(*c[1].sarValue, 9.04);
    // candle 1: ep = 11 (candle 0's high), high 12 > 11: af 0.04
    EXPECT_DOUBLE_EQ(*c[2].sarValue, 9.04 + 0.04 * (11 - 9.04));
    EXPECT_TRUE(*c[3].sarRising);
    EXPECT_FALSE(*c[4].sarRising) << "close 8 under the SAR";
    // On the reversal the value jumps above the price: of the highs 12, 13, 14 and 9 it takes 14.
    EXPECT_DOUBLE_EQ(*c[4].sarValue, 14.0) << "the highest high of the last four candles";
}

TEST(DataUtilTest, EdgeWindowsOfTheAverages)
{
    std::vector<double> closes;
    for (int i = 0; i < 40; ++i)
        closes.push_back(100 + i % 7 + (i % 3) * 0.5);
    KLineList c = series(closes);
    MainChartStyle main;
    main.maSettings = {{0, 7}};
    DataUtil::calculate(c, main, SecondaryChartStyle());
    // Candles 0 to 5 have fewer than seven closes behind them and hold 0; candle 6 is the first
    // with a true mean.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(c[size_t(i)].maValues->at(0), 0.0);
    EXPECT_DOUBLE_EQ(c[6].maValues->at(0), (closes[0] + closes[1] + closes[2] + closes[3] + closes[4] + closes[5] + closes[6]) / 7);
    // WR 10: candle 10 looks at eleven candles.
    c[0].high = 1000;
    // Calculating again on the same list replaces the earlier values, so the changed high takes
    // effect.
    DataUtil::calculate(c, main, SecondaryChartStyle());
    // The window of candle 10 reaches back to candle 0, with high 1000 and low 99. Its close is
    // 100 + 3 + 0.5 = 103.5, which gives -100 * 896.5 / 901, about -99.5.
    EXPECT_NEAR(*c[10].wrValues[0], -100 * (1000 - closes[10]) / (1000 - 99), 1e-9);
    // One candle later the spike at candle 0 has left the window, so the value must change.
    EXPECT_NE(*c[11].wrValues[0], *c[10].wrValues[0]);

    // Equal closes: OBV falls.
    KLineList flat = series({5, 5, 5});
    DataUtil::calculate(flat, MainChartStyle(), SecondaryChartStyle());
    // An unchanged close subtracts the volume, and the volume is scaled down by a million: 1000
    // becomes -0.001.
    EXPECT_DOUBLE_EQ(*flat[1].obvValue, -0.001);
    // A flat series: raw KDJ value 0, K and D decay from 50.
    KLineList flat20 = series(std::vector<double>(20, 5.0));
    DataUtil::calculate(flat20, MainChartStyle(), SecondaryChartStyle());
    // Candle 8 is the first with a value: K = (2 * 50 + 0) / 3 = 33.33, and D = (2 * 50 + 33.33) /
    // 3 = 44.44.
    EXPECT_DOUBLE_EQ(*flat20[8].kdjK, 100.0 / 3);
    EXPECT_DOUBLE_EQ(*flat20[8].kdjD, (100 + 100.0 / 3) / 3);
    EXPECT_EQ(flat20[13].rsiValues->at(0), 0.0) << "no change at all: not a number, shown as 0";
}

TEST(DataUtilTest, StochRsiNeedsEnoughCandlesForEveryWindow)
{
    // A sine wave on a slow rise, so gains and losses alternate and the RSI varies within its
    // window; a flat series would give zeros that look like missing values.
    auto make = [](int n) {
        std::vector<double> closes;
        for (int i = 0; i < n; ++i)
            closes.push_back(100 + std::sin(i * 0.7) * 5 + i * 0.1);
        KLineList c = series(closes);
        DataUtil::calculate(c, MainChartStyle(), SecondaryChartStyle());
        return c;
    };
    const KLineList c30 = make(30);
    EXPECT_FALSE(c30.back().stochRsiValue.has_value());
    // From 31 candles on, the newest candle has a value, while the average still reads 0 on every
    // candle. It is present there, not absent, so dereferencing it is valid.
    for (int n : {31, 32}) {
        const KLineList c = make(n);
        EXPECT_NE(*c.back().stochRsiValue, 0.0) << n;
        for (const auto& k : c)
            EXPECT_EQ(*k.stochRsiAverage, 0.0) << n;
    }
    const KLineList c33 = make(33);
    EXPECT_NE(*c33.back().stochRsiAverage, 0.0);
    // With 33 candles only the last one, index 32, shows an average; index 31 still reads 0.
    EXPECT_EQ(*c33[c33.size() - 2].stochRsiAverage, 0.0) << "the oldest average is never shown";
}

// Each indicator must cope with its own bad setting: two are set out of range here and the rest
// have to come out as usual.
TEST(DataUtilTest, OneBadSettingLeavesTheOtherIndicatorsComputed)
{
    KLineList c = series({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20});
    SecondaryChartStyle secondary;
    secondary.kdjSetting.avgPeriod1 = 20; // longer than the KDJ period: the window stops at the first candle
    secondary.stochRsiSetting.stochPeriod = 0;
    DataUtil::calculate(c, MainChartStyle(), secondary);
    EXPECT_TRUE(c.back().kdjK.has_value());
    // K takes one step from 50 with S = 88.89: (100 + 88.89) / 3, about 62.96.
    EXPECT_DOUBLE_EQ(*c[8].kdjK, (2 * 50.0 + 800.0 / 9) / 3) << "S is the mean of the nine raw values there are";
    EXPECT_TRUE(c.back().macdDif.has_value()) << "later indicators still computed";
    EXPECT_TRUE(c.back().rsiValues.has_value());
    EXPECT_TRUE(c.back().obvValue.has_value());
    EXPECT_FALSE(c.back().stochRsiValue.has_value()) << "an empty window writes nothing";
}

// Covers both kinds of update, a changed last candle and an appended one, and then the two cases
// that must fall back to a full pass: a list without values and new settings.
TEST(DataUtilTest, ATickOnTheNewestCandleRecomputesOnlyTheTailWithTheSameResult)
{
    const IndicatorParams params = IndicatorParams::from(MainChartStyle(), SecondaryChartStyle());
    KLineList live = fixture().candles;
    ASSERT_FALSE(live.empty());
    IndicatorCalculator calc;
    calc.calculate(live, params);

    live.back().close *= 1.01;
    calc.updateLast(live, params);
    EXPECT_TRUE(calc.lastWasIncremental());
    // The new candle is a copy that still carries the indicator values of the one before it, so
    // the update has to overwrite them all for the comparison below to hold.
    KLineEntity next = live.back();
    next.time = *next.time + 60000;
    next.close *= 0.99;
    live.push_back(next);
    calc.updateLast(live, params);
    EXPECT_TRUE(calc.lastWasIncremental());

    KLineList full = live;
    DataUtil::calculate(full, MainChartStyle(), SecondaryChartStyle());
    // Of the last three candles the first was left alone, the second changed its close and the
    // third was appended; the update must be right for the new ones without disturbing the old.
    for (size_t i = live.size() - 3; i < live.size(); ++i) {
        for (size_t k = 0; k < 3; ++k) {
            EXPECT_DOUBLE_EQ(live[i].maValues->at(k), full[i].maValues->at(k)) << i;
            EXPECT_DOUBLE_EQ(live[i].emaValues->at(k), full[i].emaValues->at(k)) << i;
            EXPECT_DOUBLE_EQ(live[i].rsiValues->at(k), full[i].rsiValues->at(k)) << i;
        }
        EXPECT_DOUBLE_EQ(*live[i].sarValue, *full[i].sarValue) << i;
        EXPECT_DOUBLE_EQ(*live[i].bollUpper, *full[i].bollUpper) << i;
        EXPECT_DOUBLE_EQ(*live[i].kdjJ, *full[i].kdjJ) << i;
        EXPECT_DOUBLE_EQ(*live[i].macdBar, *full[i].macdBar) << i;
        EXPECT_DOUBLE_EQ(*live[i].wrValues[0], *full[i].wrValues[0]) << i;
        EXPECT_DOUBLE_EQ(*live[i].obvValue, *full[i].obvValue) << i;
        EXPECT_DOUBLE_EQ(*live[i].volMa10, *full[i].volMa10) << i;
        EXPECT_DOUBLE_EQ(*live[i].stochRsiValue, *full[i].stochRsiValue) << i;
        EXPECT_DOUBLE_EQ(*live[i].stochRsiAverage, *full[i].stochRsiAverage) << i;
    }

    // A host that converts each delivery anew hands over the same candles without their values.
    KLineList fresh;
    for (const KLineEntity& k : live)
        fresh.push_back(KLineEntity::fromCustom(k.open, k.high, k.low, k.close, k.vol, k.amount, k.time));
    calc.updateLast(fresh, params);
    EXPECT_FALSE(calc.lastWasIncremental()) << "a list without values is recomputed whole";
    // Both lists come from a full pass over the same prices, so the values must be equal exactly.
    // At candle 20 the two absent bands also compare as equal.
    for (size_t i = 20; i < fresh.size(); i += 10) {
        EXPECT_EQ(fresh[i].bollUpper, full[i].bollUpper) << i;
        EXPECT_EQ(fresh[i].macdDif, full[i].macdDif) << i;
        EXPECT_EQ(fresh[i].maValues, full[i].maValues) << i;
    }

    // The list still has its values, so the settings alone must force the full pass.
    IndicatorParams other = params;
    other.ma = {5};
    calc.updateLast(live, other);
    EXPECT_FALSE(calc.lastWasIncremental()) << "new settings recompute everything";
}

namespace {

// Every value the chart draws for one candle, by indicator, as text (absent values included).
struct Indicator
{
    const char* name;
    // A plain function pointer, so the lambdas in the table below cannot capture anything.
    std::string (*values)(const KLineEntity&);
};

// Prints six decimals, which hides differences in the last bits. An absent value gives "-" and a
// zero "0.000000", so the two never compare as equal.
std::string text(const std::optional<double>& v)
{
    return v ? std::to_string(*v) : std::string("-");
}

std::string text(const std::optional<std::vector<double>>& v)
{
    if (!v)
        return "-";
    std::string out;
    for (double x : *v)
        out += std::to_string(x) + ' ';
    return out;
}

// The table that the tick test walks; an indicator without a row here is not compared there.
const Indicator kIndicators[] = {
    {"MA", [](const KLineEntity& k) { return text(k.maValues); }},
    {"EMA", [](const KLineEntity& k) { return text(k.emaValues); }},
    {"BOLL", [](const KLineEntity& k) { return text(k.bollUpper) + text(k.bollMiddle) + text(k.bollLower) + text(k.bollAverage); }},
    {"SAR", [](const KLineEntity& k) { return text(k.sarValue) + (k.sarRising ? (*k.sarRising ? "up" : "down") : "-"); }},
    {"VOL", [](const KLineEntity& k) { return text(k.volMa5) + text(k.volMa10); }},
    {"MACD", [](const KLineEntity& k) { return text(k.macdDif) + text(k.macdDea) + text(k.macdBar); }},
    {"KDJ", [](const KLineEntity& k) { return text(k.kdjK) + text(k.kdjD) + text(k.kdjJ); }},
    {"RSI", [](const KLineEntity& k) { return text(k.rsiValues); }},
    {"WR", [](const KLineEntity& k) {
         std::string out;
         for (const auto& v : k.wrValues)
             out += text(v) + ' ';
         return out;
     }},
    {"OBV", [](const KLineEntity& k) { return text(k.obvValue); }},
    {"StochRSI", [](const KLineEntity& k) { return text(k.stochRsiValue) + text(k.stochRsiAverage); }},
};

} // namespace

// A live chart grows from a few candles, tick by tick, past every indicator's first full window (the
// StochRSI's at 31 candles): after each tick every candle holds what a full recompute gives.
TEST(DataUtilTest, TickByTickGivesWhatAFullRecomputeGivesForEveryIndicator)
{
    const IndicatorParams params = IndicatorParams::from(MainChartStyle(), SecondaryChartStyle());
    const KLineList& source = fixture().candles;
    ASSERT_GE(source.size(), 45u);
    // Four candles, too few for most windows, so the updates pass through each indicator's first
    // values.
    KLineList live(source.begin(), source.begin() + 4);
    IndicatorCalculator calc;
    calc.calculate(live, params);
    int incremental = 0;
    // Two ticks for each length from 4 to 45, 84 in all. The first appends the candle and the
    // second moves its close; only at length 4 is the candle already there, so both ticks move it.
    for (size_t n = 4; n <= 45; ++n) {
        for (int tick = 0; tick < 2; ++tick) {
            if (live.size() < n) {
                // The fixture's candles were never calculated on, so the appended candle arrives
                // without indicator values.
                KLineEntity fresh = source[n - 1];
                fresh.close = fresh.open; // a new candle opens at its first trade
                live.push_back(fresh);
            } else {
                live.back().close = tick == 0 ? live.back().open * 1.002 : source[n - 1].close;
                // High and low are widened to take in the new close, which keeps the candle
                // consistent.
                live.back().high = std::max(live.back().high, live.back().close);
                live.back().low = std::min(live.back().low, live.back().close);
            }
            calc.updateLast(live, params);
            incremental += calc.lastWasIncremental();

            KLineList full;
            // Rebuilt from prices alone and given to a new calculator, so nothing from earlier
            // ticks can leak into the reference.
            for (const KLineEntity& k : live)
                full.push_back(KLineEntity::fromCustom(k.open, k.high, k.low, k.close, k.vol, k.amount, k.time));
            IndicatorCalculator().calculate(full, params);
            for (const Indicator& indicator : kIndicators) {
                for (size_t i = 0; i < live.size(); ++i) {
                    // Sums kept from earlier ticks may differ from fresh ones in the last bits.
                    const std::string a = indicator.values(live[i]), b = indicator.values(full[i]);
                    EXPECT_EQ(a, b) << indicator.name << " of candle " << i << " with " << live.size() << " candles";
                    // Stops at the first difference, as a wrong value would repeat on later
                    // candles and ticks and bury the place where it began.
                    if (a != b)
                        return;
                }
            }
        }
    }
    // Equal values alone would also come from recomputing everything each time, so more than 60 of
    // the 84 ticks must have taken the short path.
    EXPECT_GT(incremental, 60) << "the live path recomputed only the tail";
}

// A new candle has prices only and no indicator values. Its text forms are compared whole, so the
// order of the keys counts too, and absent fields print as null.
TEST(KLineEntityTest, NewCandleAndItsForms)
{
    const KLineEntity k = KLineEntity::fromCustom(1, 2, 0.5, 1.5, 10, std::nullopt, 1700000000000);
    EXPECT_TRUE(k.wrValues.empty());
    EXPECT_FALSE(k.maValues || k.sarValue || k.bollAverage || k.macdDif || k.stochRsiValue || k.obvValue);
    EXPECT_EQ(QString::fromStdString(k.toJson().dump()),
              R"({"time":1700000000000,"open":1.0,"close":1.5,"high":2.0,"low":0.5,"vol":10.0,"amount":null,"ratio":null,"change":null})");
    EXPECT_EQ(k.toString(), "K{open: 1, high: 2, low: 0.5, close: 1.5, vol: 10, time: 1700000000000, amount: null, ratio: null, change: null}");
    EXPECT_EQ(toString(SecondaryState::StochRSI), "SecondaryState.StochRSI");
    EXPECT_EQ(secondaryStateKey(SecondaryState::StochRSI), "stochrsi");
    EXPECT_EQ(toString(MainState::BOLL), "MainState.BOLL");
}
