// The market indicator records as the indicator endpoints send them: series from the history,
// numeric times and flows, and the keys each record writes back.
#include "features/trade/market/models/market_indicator_models.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>
#include "tests/support/test_text.h"

namespace {
using test_text::obj;


} // namespace

// Follows one record through reading, charting, writing and reading again, with entries that are
// broken in different ways.
TEST(MarketCapVolume, DetailHistoryBecomesPointsAndEveryRecordWritesItsKeys)
{
    // Of the three ETH entries the first is complete, the second has no time and the third has a
    // figure that is no number. totalMarketCap is not sent at all.
    const MarketCapVolumeEntity e = MarketCapVolumeEntity::fromJson(obj(R"({
        "marketCapDetails":[{"symbol":"ETH","marketCapDetailList":[{"timestamp":1700000000000,"marketCap":"42.5"},
                                                                     {"marketCap":"1"},{"timestamp":5,"marketCap":"n/a"}]}],
        "tradeVolume":{"tradeVolumeLatest":"9","periodTradeVolumeList":[{"timestamp":2,"tradeVolume":"3"}]}})"));
    // ASSERT stops the test here, since the lines below dereference the optional and take first(),
    // which is undefined on an empty list.
    ASSERT_TRUE(e.marketCapDetails && e.marketCapDetails->size() == 1);
    const QList<MarketChartPoint> points = e.marketCapDetails->first().getChartPoints();
    ASSERT_EQ(points.size(), 1) << "an entry without a time or a numeric figure makes no point";
    EXPECT_EQ(points.first(), QPointF(1700000000000.0, 42.5));
    const QList<SeriesData> series = e.marketCapDetails->first().getFlSpotList();
    ASSERT_EQ(series.size(), 1);
    // 42.5 comes from the entry; 1.23, 1.3 and 1.3 are the fixed amounts every entry receives.
    EXPECT_EQ(series.first(), SeriesData(QDateTime::fromMSecsSinceEpoch(1700000000000), 42.5, 1.23, 1.3, 1.3));
    EXPECT_EQ(series.first().date.timeSpec(), Qt::LocalTime);
    EXPECT_EQ(e.tradeVolume->getFlSpotList(), (QList<QPointF>{QPointF(2, 3)})) << "times are milliseconds as sent";

    // The two entries that made no chart point are still written: filtering belongs to the chart
    // methods and leaves the record whole. Comparing bytes also pins the key order.
    EXPECT_EQ(dumpCompact(e.toJson()),
              QByteArray(R"({"marketCapDetails":[{"symbol":"ETH","marketCap":null,"marketCapRatio":null,"waveDirection":null,)"
                         R"("marketCapDetailList":[{"timestamp":1700000000000,"marketCap":"42.5"},{"timestamp":null,"marketCap":"1"},)"
                         R"({"timestamp":5,"marketCap":"n/a"}]}],"tradeVolume":{"tradeVolumeLatest":"9","tradeVolumeRatio":null,)"
                         R"("waveDirection":null,"periodTradeVolumeList":[{"timestamp":2,"tradeVolume":"3"}]},"totalMarketCap":null})"))
        << "every key in the record's order, absent ones as null";
    // QJsonObject sorts its keys, so from here on only values are checked; order is settled by the
    // byte comparison above.
    const QJsonObject written = toQJsonValue(e.toJson()).toObject();
    EXPECT_TRUE(written.value("totalMarketCap").isNull());
    const QJsonObject volume = written.value("tradeVolume").toObject();
    EXPECT_TRUE(volume.value("tradeVolumeRatio").isNull());
    EXPECT_EQ(volume.value("periodTradeVolumeList").toArray().first().toObject(),
              obj(R"({"timestamp":2,"tradeVolume":"3"})"));
    // Writing and reading again must lose nothing: three detail entries remain, including the
    // incomplete ones, and the volume series gives the same points.
    const MarketCapVolumeEntity again = MarketCapVolumeEntity::fromJson(written);
    EXPECT_EQ(again.marketCapDetails->first().marketCapDetailList->size(), 3);
    EXPECT_EQ(again.tradeVolume->getFlSpotList(), e.tradeVolume->getFlSpotList());
}

// A flow sent as a number is shown with the digits it was sent with, not a double's seventeen.
TEST(MarketEthFlow, NumericFlowsReadAsTheDigitsSent)
{
    // 9007199254740993 is 2^53 + 1, which a double cannot hold and would turn into
    // 9007199254740992. Likewise 0.1 printed with seventeen digits reads 0.10000000000000001.
    const MarketEthFlowModel m = MarketEthFlowModel::fromJson(
        obj(R"({"netFlow":0.1,"inflow":9007199254740993,"outflow":-0.000123,"flowDataDetails":[{"btcFlow":1.1}]})"));
    EXPECT_EQ(m.netFlow, "0.1");
    EXPECT_EQ(m.inflow, "9007199254740993");
    EXPECT_EQ(m.outflow, "-0.000123");
    ASSERT_TRUE(m.flowDataDetails && m.flowDataDetails->size() == 1);
    EXPECT_EQ(m.flowDataDetails->at(0).btcFlow, "1.1");
}

TEST(MarketEthFlow, NumericTimesAreTruncatedAndNumericFlowsKeptAsText)
{
    // Four details are sent and the bare 1 is skipped, so the indexes below are one less than the
    // positions sent: at(0) is the entry with 17.9.
    const MarketEthFlowModel m = MarketEthFlowModel::fromJson(obj(R"({"netFlow":-12.5,"flowDataDetails":[1,
        {"timestamp":17.9,"btcFlow":3,"ethFlow":"-0.25"},{"timestamp":-2.5,"btcFlow":true},{"timestamp":"17"}]})"));
    EXPECT_EQ(m.netFlow, "-12.5");
    ASSERT_TRUE(m.flowDataDetails && m.flowDataDetails->size() == 3) << "a detail that is not a map is skipped";
    const MarketEthFlowDetailItem& first = m.flowDataDetails->at(0);
    EXPECT_EQ(first.timestamp, 17);
    EXPECT_EQ(first.btcFlow, "3");
    EXPECT_EQ(first.ethFlow, "-0.25");
    // Rounding down would give -3, so a negative time is what tells truncation from flooring.
    EXPECT_EQ(m.flowDataDetails->at(1).timestamp, -2) << "towards zero";
    EXPECT_EQ(m.flowDataDetails->at(1).btcFlow, "true");
    EXPECT_FALSE(m.flowDataDetails->at(2).timestamp.has_value()) << "a text is no time";
}

TEST(MarketGainersLosersRange, ReadsOnlyTheRightKindsAndWritesRangesBeforeCounts)
{
    // Three fields end up empty for different reasons: loserRange is a text, equalCount has a
    // fraction, and loserCount is not sent. All three are written as null.
    const MarketGainersLosersRange r = MarketGainersLosersRange::fromJson(
        obj(R"({"gainerCount":[3,1],"gainerRange":["0-3%",">3%"],"loserRange":"x","equalRange":"0%","equalCount":2.5})"));
    EXPECT_FALSE(r.loserRange.has_value()) << "a list only when sent as one";
    EXPECT_FALSE(r.equalCount.has_value()) << "a fraction is not a count";
    EXPECT_EQ(dumpCompact(r.toJson()),
              QByteArray(R"({"gainerRange":["0-3%",">3%"],"loserRange":null,"equalRange":"0%","gainerCount":[3,1],)"
                         R"("loserCount":null,"equalCount":null})"));
}

// The small indicator records write their keys in their own order, absent ones as null.
TEST(MarketIndicatorWriters, KeysComeInTheRecordsOrder)
{
    // The keys are sent out of order, also inside the detail, and inflow is left out, so the
    // expected text shows both the fixed order and the null.
    const MarketEthFlowModel flow = MarketEthFlowModel::fromJson(
        obj(R"({"type":"BTC","outflow":"2","netFlow":"1","flowDataDetails":[{"ethFlow":"5","timestamp":7,"btcFlow":"4"}]})"));
    // Both sides are bytes because a comparison of parsed objects would not notice keys in the
    // wrong order. The default-built records cover the case where nothing was received.
    const struct
    {
        QByteArray written;
        QByteArray expected;
    } cases[] = {
        {dumpCompact(MarketBtcDominanceItem::fromJson(obj(R"({"totalMarketCapPercent":"54.1","symbolName":"BTC"})")).toJson()),
         R"({"symbolName":"BTC","totalMarketCapPercent":"54.1"})"},
        {dumpCompact(MarketFearGreedIndex::fromJson(obj(R"({"valueClassification":"Greed","value":"71"})")).toJson()),
         R"({"value":"71","valueClassification":"Greed"})"},
        {dumpCompact(MarketFearGreedIndex{}.toJson()), R"({"value":null,"valueClassification":null})"},
        {dumpCompact(flow.toJson()),
         R"({"type":"BTC","netFlow":"1","inflow":null,"outflow":"2","flowDataDetails":[{"timestamp":7,"btcFlow":"4","ethFlow":"5"}]})"},
        {dumpCompact(MarketEthFlowModel{}.toJson()),
         R"({"type":null,"netFlow":null,"inflow":null,"outflow":null,"flowDataDetails":null})"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.written, c.expected);
}
