// The market data tab's controller: the gainers-and-losers figures for well-formed and broken
// answers, the market-cap update order, and the five indicators read from the sandbox, including
// answers with missing or mistyped fields.
#include "common/network/network_fixture_test.h"
#include "features/trade/market/apis/market_indicator_repository.h"
#include "features/trade/market/controller/market_data_page_controller.h"
#include "sandbox/src/market_data/sandbox_market_data.h"
#include "tests/support/scoped_instance.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace {

class FakeIndicators : public MarketIndicatorRepository
{
public:
    std::optional<MarketGainersLosersRange> range;
    std::optional<MarketCapVolumeEntity> capVolume;
    QCoro::Task<std::optional<QList<MarketBtcDominanceItem>>> getMarketBtcDominance() override { co_return std::nullopt; }
    QCoro::Task<std::optional<MarketFearGreedIndex>> getMarketFearGreedIndex() override { co_return std::nullopt; }
    QCoro::Task<std::optional<MarketGainersLosersRange>> getMarketGainersLosersRange() override
    {
        co_return std::as_const(range);
    }
    QCoro::Task<std::optional<MarketCapVolumeEntity>> getMarketCapVolume() override { co_return std::as_const(capVolume); }
    QCoro::Task<std::optional<MarketEthFlowModel>> getEthMarketData(QString, QString) override { co_return std::nullopt; }
};

MarketGainersLosersRange rangeFrom(const char* json)
{
    return MarketGainersLosersRange::fromJson(QJsonDocument::fromJson(json).object());
}

QStringList kinds(const MarketDataPageController& c)
{
    QStringList out;
    for (const auto& b : c.gainersLosersChartData())
        out << b.value("x0").toString() + ":" + b.value("x1").toString() + "=" + b.value("x2").toString();
    return out;
}

class MarketDataControllerTest : public ::testing::Test
{
protected:
    void SetUp() override { useAssets.emplace(assets); }
    void TearDown() override { useAssets.reset(); }
    void loadGainers(const char* json)
    {
        assets.range = rangeFrom(json);
        controller->refreshController()->beginRefresh();
        test_tasks::await(controller->getMarketGainersLosersRange());
    }
    FakeIndicators assets;
    std::optional<ScopedInstance<MarketIndicatorRepository>> useAssets;
    std::unique_ptr<MarketDataPageController> controller = std::make_unique<MarketDataPageController>();
};

} // namespace

TEST_F(MarketDataControllerTest, BeforeAnyAnswerTheBarShowsTheDefaultSplit)
{
    EXPECT_DOUBLE_EQ(controller->gainersShare(), 0.45);
    EXPECT_DOUBLE_EQ(controller->equalShare(), 0.45);
    EXPECT_DOUBLE_EQ(controller->losersShare(), 0.10);
    EXPECT_EQ(controller->gainersTotal(), "0.0");
    EXPECT_EQ(controller->losersTotal(), "0.0");
    EXPECT_TRUE(controller->gainersLosersChartData().isEmpty());
    EXPECT_FALSE(controller->gainersLosersRange().equalCount.has_value());
    EXPECT_TRUE(controller->showTotalMarketCap());
}

TEST_F(MarketDataControllerTest, BucketsTotalsAndSharesFollowTheServersCounts)
{
    loadGainers(R"({"gainerRange":[">5%","0-5%"],"gainerCount":[10,20],"equalRange":"0","equalCount":5,
                    "loserRange":["0-5%"],"loserCount":[15]})");
    EXPECT_EQ(kinds(*controller), (QStringList{"gainer:>5%=10", "gainer:0-5%=20", "equal:0=5", "loser:0-5%=15"}));
    EXPECT_EQ(controller->gainersTotal(), "30");
    EXPECT_EQ(controller->losersTotal(), "15");
    EXPECT_DOUBLE_EQ(controller->gainersShare(), 0.6);
    EXPECT_DOUBLE_EQ(controller->losersShare(), 0.3);
    EXPECT_DOUBLE_EQ(controller->equalShare(), 0.1);
    EXPECT_DOUBLE_EQ(controller->maxBucketCount(), 20);
    EXPECT_EQ(controller->refreshController()->headerStatus(), RefreshController::RefreshStatus::completed);

    loadGainers(R"({"gainerRange":["a"],"gainerCount":[1],"equalCount":1,"loserRange":["b"],"loserCount":[1]})");
    EXPECT_DOUBLE_EQ(controller->gainersShare(), 0.33333) << "a share that never ends is cut after five decimals";
    EXPECT_DOUBLE_EQ(controller->equalShare(), 0.33333);

    loadGainers(R"({"equalRange":"0","equalCount":7})");
    EXPECT_EQ(kinds(*controller), QStringList{"equal:0=7"}) << "no ranges: only the unchanged bucket";
    EXPECT_DOUBLE_EQ(controller->maxBucketCount(), 7);
    EXPECT_DOUBLE_EQ(controller->equalShare(), 1.0);
}

TEST_F(MarketDataControllerTest, ABrokenAnswerKeepsWhatCameBeforeTheBreakAndStillEndsTheRefresh)
{
    loadGainers(R"({"gainerRange":["a"],"gainerCount":[3],"equalCount":1,"loserRange":["b"],"loserCount":[1]})");
    const double shares[] = {controller->gainersShare(), controller->equalShare(), controller->losersShare()};

    struct Case
    {
        const char* why;
        const char* json;
        QString gainersTotal;
    };
    const Case cases[] = {
        {"fewer counts than ranges", R"({"gainerRange":["a","b"],"gainerCount":[1],"equalCount":1})", "3"},
        {"a count that is no number", R"({"gainerRange":["a"],"gainerCount":["many"],"equalCount":1})", "3"},
        {"no unchanged count", R"({"gainerRange":["a"],"gainerCount":[2]})", "3"},
        {"an unchanged count of the wrong type", R"({"equalCount":"4"})", "3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        loadGainers(c.json);
        EXPECT_EQ(controller->gainersTotal(), c.gainersTotal);
        EXPECT_EQ(controller->gainersLosersRange().gainerRange, rangeFrom(c.json).gainerRange)
            << "the answer is kept even where its figures stop";
        EXPECT_DOUBLE_EQ(controller->gainersShare(), shares[0]) << "shares stay as they were";
        EXPECT_DOUBLE_EQ(controller->equalShare(), shares[1]);
        EXPECT_DOUBLE_EQ(controller->losersShare(), shares[2]);
        EXPECT_EQ(controller->refreshController()->headerStatus(), RefreshController::RefreshStatus::completed);
    }

    loadGainers(R"({"gainerRange":["a"],"gainerCount":[0],"equalCount":0,"loserRange":["b"],"loserCount":[0]})");
    EXPECT_EQ(controller->gainersTotal(), "0");
    EXPECT_DOUBLE_EQ(controller->gainersShare(), 0) << "nothing counted: the bar is empty, not the last answer's";
    EXPECT_DOUBLE_EQ(controller->equalShare(), 0);
    EXPECT_DOUBLE_EQ(controller->losersShare(), 0);

    assets.range.reset();
    controller->refreshController()->beginRefresh();
    test_tasks::await(controller->getMarketGainersLosersRange());
    EXPECT_EQ(controller->refreshController()->headerStatus(), RefreshController::RefreshStatus::completed)
        << "no answer still ends the pull to refresh";
}

TEST_F(MarketDataControllerTest, MarketCapUpdatesStopAtTheFirstMissingPart)
{
    assets.capVolume = MarketCapVolumeEntity::fromJson(QJsonDocument::fromJson(R"({
        "totalMarketCap":{"totalMarketCapLatest":"2410000000000","periodTotalMarketCapList":[{"timestamp":1700000000000,"totalMarketCap":"1"}]},
        "marketCapDetails":[{"symbol":"BTC"}]})").object());
    test_tasks::await(controller->getMarketCapVolume());
    EXPECT_EQ(controller->totalMarketCapInfo().totalMarketCapLatest, "2410000000000");
    EXPECT_FALSE(controller->tradeVolumeInfo().tradeVolumeLatest.has_value());
    EXPECT_TRUE(controller->marketCapDetailItems().isEmpty()) << "stops at the missing trade volume";
    const MarketCapPanel panel = controller->totalMarketCapPanel();
    EXPECT_EQ(panel.latestText, "$2.41T");
    EXPECT_EQ(panel.series.first().toMap().value("points").toList().first().toPointF(), QPointF(1700000000000.0, 1))
        << "times are milliseconds as sent";
    EXPECT_FALSE(controller->tradeVolumePanel().shown);
}

TEST_F(MarketDataControllerTest, SmallDerivations)
{
    EXPECT_EQ(MarketDataPageController::dominanceWeight(QString("56.78")), 567);
    EXPECT_EQ(MarketDataPageController::dominanceWeight(QString("0.05")), 0);
    EXPECT_EQ(MarketDataPageController::dominanceWeight(QString("n/a")), 0);
    EXPECT_EQ(MarketDataPageController::dominanceWeight(std::nullopt), 0);

    controller->selectPanel(2);
    EXPECT_FALSE(controller->showTotalMarketCap());
    EXPECT_FALSE(controller->showMarketCapBreakdown());
    EXPECT_TRUE(controller->showTradingVolume());
}

// ---- against the sandbox ---------------------------------------------------------------------

namespace {

class MarketDataSandboxTest : public NetworkTest
{
protected:
    void TearDown() override
    {
        controller.reset();
        drainRequests();
        NetworkTest::TearDown();
    }
    void load()
    {
        controller = std::make_unique<MarketDataPageController>();
        controller->onInit();
        ASSERT_TRUE(QTest::qWaitFor([&] { return controller->ethFlow().has_value() || settled(); }, 5000));
        drainRequests();
    }
    bool settled() const { return controller->refreshController()->headerStatus() != RefreshController::RefreshStatus::idle; }
    void answer(const QString& name, const QByteArray& data)
    {
        const QJsonValue value = QJsonDocument::fromJson("[" + data + "]").array().first();
        sandbox().addRoute("GET", "/v1/spot/market/public/market/" + name,
                           [value](const SandboxRequest&) { return SandboxReply::ok(value); });
    }
    std::unique_ptr<MarketDataPageController> controller;
};

} // namespace

TEST_F(MarketDataSandboxTest, LoadsAllFiveIndicators)
{
    load();
    ASSERT_EQ(controller->btcDominanceList().size(), 3);
    EXPECT_EQ(controller->btcDominanceList().first().symbolName, "BTC");
    EXPECT_GT(MarketDataPageController::dominanceWeight(controller->btcDominanceList().first().totalMarketCapPercent), 500);
    ASSERT_TRUE(controller->hasFearGreedIndex());
    EXPECT_GT(controller->fearGreedValue(), 0);
    EXPECT_FALSE(controller->fearGreedClassification().isEmpty());
    EXPECT_EQ(controller->gainersLosersChartData().size(), 11);
    EXPECT_EQ(controller->totalMarketCapInfo().getFlSpotList().size(), sandbox_market_data::kHistoryPoints);
    EXPECT_EQ(controller->tradeVolumeInfo().getFlSpotList().size(), sandbox_market_data::kHistoryPoints);
    ASSERT_EQ(controller->marketCapDetailItems().size(), 3);
    EXPECT_EQ(controller->marketCapDetailItems()[1].getColor(), QColor("#1141FF"));
    ASSERT_TRUE(controller->ethFlow().has_value());
    EXPECT_EQ(controller->ethFlow()->type, "BTC");
    const auto etf = sandbox().requests("/v1/spot/market/public/market/etf-flow");
    ASSERT_EQ(etf.size(), 1);
    EXPECT_EQ(etf.first().query.queryItemValue("period"), "NINETY_DAYS");
}

TEST_F(MarketDataSandboxTest, MissingAndMistypedFieldsGiveEmptyFormsNotCrashes)
{
    answer("btc-dominance", R"({"data":{"not":"a list"}})");
    answer("fear-greed-index", R"({"value":73,"valueClassification":["Greed"]})");
    answer("gainers-losers-range", R"({"gainerRange":"all","gainerCount":[1],"equalCount":2.5,"loserRange":[">1%"],"loserCount":[]})");
    answer("market-cap-volume", R"({"totalMarketCap":{"totalMarketCapLatest":1234,"periodTotalMarketCapList":[{"timestamp":"x","totalMarketCap":"y"},7]},
                                    "tradeVolume":"none","marketCapDetails":[]})");
    answer("etf-flow", R"({"type":3,"flowDataDetails":"broken"})");
    load();
    EXPECT_TRUE(controller->btcDominanceList().isEmpty()) << "a dominance answer without a list changes nothing";
    ASSERT_TRUE(controller->hasFearGreedIndex());
    EXPECT_EQ(controller->fearGreedValue(), 0) << "a number where a text belongs counts as absent";
    EXPECT_EQ(controller->fearGreedClassification(), "");
    EXPECT_TRUE(controller->gainersLosersChartData().isEmpty()) << "no unchanged count: the update stops";
    EXPECT_EQ(controller->refreshController()->headerStatus(), RefreshController::RefreshStatus::idle)
        << "(no pull was running)";
    EXPECT_FALSE(controller->totalMarketCapPanel().shown) << "a latest figure that is no text is absent";
    EXPECT_EQ(controller->totalMarketCapInfo().getFlSpotList(), (QList<QPointF>{QPointF(0, 0)}))
        << "an entry without readable figures counts as 0; one that is no object is dropped";
    EXPECT_FALSE(controller->tradeVolumeInfo().tradeVolumeLatest.has_value());
    ASSERT_TRUE(controller->ethFlow().has_value());
    EXPECT_EQ(controller->ethFlow()->type, "3");
    EXPECT_TRUE(controller->ethFlow()->flowDataDetails->isEmpty());
}

TEST_F(MarketDataSandboxTest, FailedRequestsKeepTheFiguresAndAreReportedByTheClient)
{
    load();
    const int fear = controller->fearGreedValue();
    const QString total = controller->gainersTotal();
    for (const char* name : {"btc-dominance", "fear-greed-index", "gainers-losers-range", "market-cap-volume", "etf-flow"})
        sandbox().injectHttpFault(QString("/v1/spot/market/public/market/") + name, SandboxHttpFault::refused(10001, "Market data is unavailable"));
    controller->refreshController()->beginRefresh();
    controller->loadData();
    ASSERT_TRUE(QTest::qWaitFor([&] { return controller->refreshController()->headerStatus() == RefreshController::RefreshStatus::completed; }, 8000));
    drainRequests();
    EXPECT_EQ(controller->fearGreedValue(), fear);
    EXPECT_EQ(controller->gainersTotal(), total);
    EXPECT_EQ(controller->btcDominanceList().size(), 3);
    EXPECT_TRUE(shownErrors().contains("Market data is unavailable")) << "a failed indicator is not dropped in silence";
}
