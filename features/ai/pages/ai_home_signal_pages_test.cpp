// The subscription page's trade signals: the chart follows its window, pages are asked once, and a
// late answer after a refresh is dropped.
#include "features/ai/pages/ai_home_pages_fixture_test.h"

#include "candle_engine/candle_engine_widget.h"

namespace {
class AiSignalPagesTest : public AiHomePagesTest
{
};
} // namespace

namespace {
/// The 5-minute btc_usdt candle requests of the signal chart so far.
QList<SandboxRecord> signalCandleRequests(SandboxServer& server)
{
    QList<SandboxRecord> out;
    for (const SandboxRecord& r : server.requests(QStringLiteral("/v1/spot/market/public/kline")))
        if (r.query.queryItemValue("interval") == "5m" && r.query.queryItemValue("symbol") == "btc_usdt")
            out.append(r);
    return out;
}
qint64 queried(const SandboxRecord& r, const char* key)
{
    return r.query.queryItemValue(QString::fromLatin1(key)).toLongLong();
}
} // namespace

TEST_P(AiSignalPagesTest, TheSignalChartFollowsItsWindowAndDropsLateAnswers)
{
    signInDemoWithInviter();
    // Statistics per window: returns as text, winRate as a number, orders the window's hours as text
    // (absent for 24 h).
    const auto twelveServed = std::make_shared<int>(0);
    sandbox.server().addRoute("GET", AiRepository::signalsStatsPath, [twelveServed](const SandboxRequest& r) {
        const qint64 hours = (r.query.queryItemValue("endTime").toLongLong() - r.query.queryItemValue("startTime").toLongLong()) / 3'600'000;
        *twelveServed += hours == 12;
        QJsonObject o{{"returns", "0.0512"}, {"winRate", 0.6}};
        if (hours != 24)
            o.insert("orders", QString::number(hours));
        return SandboxReply::ok(o);
    });
    AiCreateOrderPageController* order = openOrderPage("2");
    const auto settled = [order] {
        return !order->signalKlineLoading() && !order->signalStatsTexts().loading;
    };
    ASSERT_TRUE(page().waitFor([&] { return settled() && order->signalKlineCount() > 0; }, 8000));
    EXPECT_EQ(order->signalStatsTexts().returns, "5.12%");
    EXPECT_EQ(order->signalStatsTexts().winRate, "60.00%");
    EXPECT_EQ(order->signalStatsTexts().orders, "--");

    // The last 24 hours up to half an hour ago, oldest first, only candles of the window.
    QList<SandboxRecord> asked = signalCandleRequests(sandbox.server());
    ASSERT_FALSE(asked.isEmpty());
    const qint64 start = queried(asked.first(), "startTime");
    EXPECT_EQ(queried(asked.first(), "endTime") - start, 24 * 3'600'000LL - 30 * 60'000LL);
    const KLineListPtr held = order->signalKlines();
    const KLineList& candles = *held;
    EXPECT_NEAR(double(candles.size()), 282, 1);
    EXPECT_GE(*candles.front().time, start);
    EXPECT_TRUE(std::is_sorted(candles.begin(), candles.end(), [](const auto& a, const auto& b) { return *a.time < *b.time; }));

    // The chart holds the candles and a mark per signal.
    QQuickItem* section = page().item("aiSignalChart");
    ASSERT_TRUE(page().waitFor([&] { return page().item("aiSignalCandles")->property("candleCount").toInt() == int(candles.size()); }, 3000));
    EXPECT_EQ(section->property("chartState").value<QObject*>()->property("markCount").toInt(), int(order->tradeSignals().size()));
    EXPECT_FALSE(page().item("aiSignalChartLoading")->isVisible());
    // Its times read hours and minutes only: the axis, the cross box and the info window alike.
    auto* chart = qobject_cast<KChartWidget*>(page().item("aiSignalCandles"));
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->chartStyle().dateFormats, QStringList({"HH", ":", "nn"}));
    scrollTo("aiSignalChart");
    page().screenshot(shotName("ai_order_signal_chart_24h"));
    // The thumb stands out from its track in either theme.
    EXPECT_NE(page().item("aiSignalRangeThumb")->property("color").value<QColor>(),
              page().item("aiSignalRangeBar")->property("color").value<QColor>());

    // The same window asks nothing; 12 h answers late and 4 h is chosen meanwhile: only 4 h is written.
    const qsizetype statsAsked = sandbox.server().requests(AiRepository::signalsStatsPath).size();
    order->setAiSignalRangeHours(24);
    sandbox.server().injectHttpFault(AiRepository::signalsStatsPath, SandboxHttpFault::held(1));
    page().tap("aiSignalRange_12");
    EXPECT_EQ(order->aiSignalRangeHours(), 12);
    ASSERT_TRUE(page().waitFor([&] { return sandbox.server().requests(AiRepository::signalsStatsPath).size() == statsAsked + 1; }, 5000));
    page().tap("aiSignalRange_4");
    ASSERT_TRUE(page().waitFor([&] { return settled() && order->signalStatsTexts().orders == "4"; }, 8000));
    EXPECT_EQ(*twelveServed, 0) << "12 h is still unanswered";
    EXPECT_EQ(sandbox.server().releaseHeld(AiRepository::signalsStatsPath), 1);
    ASSERT_TRUE(page().waitFor([&] { return *twelveServed == 1; }, 8000));
    // One more round trip, so the late answer has reached the app.
    await(AiRepository::tradingsignalsStats(2, "2", 1));
    EXPECT_EQ(order->signalStatsTexts().orders, "4");
    EXPECT_EQ(sandbox.server().requests(AiRepository::signalsStatsPath).size(), statsAsked + 3);
    EXPECT_EQ(section->property("selectedCell").toInt(), 0);
    asked = signalCandleRequests(sandbox.server());
    const auto fourHours = std::find_if(asked.rbegin(), asked.rend(), [](const SandboxRecord& r) {
        return queried(r, "endTime") - queried(r, "startTime") == 3 * 3'600'000LL + 30 * 60'000LL;
    });
    ASSERT_NE(fourHours, asked.rend()) << "the 4 h window ends half an hour ago";
    const SandboxRecord& last = *fourHours;
    const QList<SandboxRecord> statsAskedNow = sandbox.server().requests(AiRepository::signalsStatsPath);
    const SandboxRecord& stats = statsAskedNow.at(statsAskedNow.size() - 2); // the last is the round trip
    EXPECT_NEAR(double(queried(stats, "startTime")), double(queried(last, "startTime")), 1000) << "both from the same moment";
    EXPECT_NEAR(double(order->signalKlineCount()), 42, 1);
    page().settle();
    page().screenshot(shotName("ai_order_signal_chart_4h"));

    // A failed candle load keeps the candles shown.
    const int shown = order->signalKlineCount();
    sandbox.server().injectHttpFault("/v1/spot/market/public/kline", SandboxHttpFault::withStatus(500));
    order->setAiSignalRangeHours(12);
    ASSERT_TRUE(page().waitFor(settled, 8000));
    EXPECT_EQ(order->signalKlineCount(), shown);
    EXPECT_EQ(order->signalStatsTexts().orders, "12");
}

TEST_P(AiSignalPagesTest, ALateSignalPageAfterARefreshIsDropped)
{
    signInDemoWithInviter();
    const auto lateServed = std::make_shared<int>(0);
    const SandboxHandler pages = sandbox.server().route("GET", AiRepository::signalsPagePath);
    ASSERT_TRUE(pages);
    sandbox.server().addRoute("GET", AiRepository::signalsPagePath, [pages, lateServed](const SandboxRequest& r) {
        *lateServed += r.query.queryItemValue("pageNo") == "2";
        return pages(r);
    });
    AiCreateOrderPageController* order = openOrderPage("2");
    ASSERT_EQ(order->tradeSignals().size(), 20);

    // Page 2 answers late; a refresh meanwhile starts over, and the late page must not land on it.
    const qsizetype asked = sandbox.server().requests(AiRepository::signalsPagePath).size();
    sandbox.server().injectHttpFault(AiRepository::signalsPagePath, SandboxHttpFault::held(1));
    order->onMainScrollNearBottom(900, 1000);
    ASSERT_TRUE(page().waitFor([&] { return sandbox.server().requests(AiRepository::signalsPagePath).size() == asked + 1; }, 5000));
    AppErrorZone::run(order->refreshTradeSignals());
    ASSERT_TRUE(page().waitFor([&] { return !order->isLoadingSignals() && order->tradeSignals().size() == 20; }, 8000));
    EXPECT_EQ(*lateServed, 0) << "page 2 is still unanswered";
    EXPECT_EQ(sandbox.server().releaseHeld(AiRepository::signalsPagePath), 1);
    ASSERT_TRUE(page().waitFor([&] { return *lateServed == 1 && !order->isLoadingSignals() && order->tradeSignals().size() == 20; }, 8000));
    // One more round trip, so the late page has reached the app.
    await(AiRepository::tradingsignalsPage(1, 1, "2", 0));
    EXPECT_EQ(order->tradeSignals().size(), 20);
    EXPECT_EQ(order->signalPageNo(), 2);
    EXPECT_TRUE(order->hasMoreSignals());
}

INSTANTIATE_PAGE_THEMES(AiSignalPagesTest);
