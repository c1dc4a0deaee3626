// The options orders page in both themes against the sandbox: no open positions, then the
// settled history paged by the last order's id.
#include "features/trade/kline/widgets/mini_k_line_widget.h"
#include "common/constant/router_name.h"
#include "common/widgets/dialog/app_dialogs.h"
#include "common/widgets/show_ok_dialog.h"
#include "features/trade/common/trade_screens_fixture_test.h"
#include "features/trade/options/pages/options_navigator_fixture_test.h"
#include "features/trade/options/controller/options_trade_controller.h"
#include "features/trade/options/apis/options_repository.h"
#include "features/trade/options/controller/options_order_page_state.h"
#include "sandbox/src/sandbox_server.h"

#include <gtest/gtest.h>

namespace {

TEST(OptionsOrderPagingTest, AFullPageWithoutItemsEndsTheList)
{
    OptionsOrderLists page;
    page.hasNext = true;
    EXPECT_FALSE(OptionsOrderPageState::nextKeyOf(page).has_value());
    page.items.append(OptionsOrder{});
    page.items.last().id = 42;
    EXPECT_EQ(OptionsOrderPageState::nextKeyOf(page), 42);
    page.hasNext = false;
    EXPECT_FALSE(OptionsOrderPageState::nextKeyOf(page).has_value());
}

class OptionsPages : public TradeScreensTest
{
protected:
    void SetUp() override
    {
        TradeScreensTest::SetUp();
        signIn();
        openHarness();
    }
};

TEST_P(OptionsPages, PositionsThenHistory)
{
    ASSERT_TRUE(page().load(QStringLiteral("qrc:/App/features/trade/options/pages/OptionsOrderPage.qml")));
    OptionsOrderPageState* s = nullptr;
    ASSERT_TRUE(page().waitFor([&] { return (s = Get::tryFind<OptionsOrderPageState>()) && !sandbox().requests(OptionsRepository::pagePath).isEmpty(); }));
    page().settle();
    EXPECT_TRUE(s->positions().isEmpty());
    page().screenshot(shot("options_orders_positions_empty"));

    page().tap("optionsOrderTab_1");
    ASSERT_TRUE(page().waitFor([&] { return s->history().size() == 20; }));
    EXPECT_TRUE(s->nextKey(true).has_value());
    page().settle();
    page().screenshot(shot("options_orders_history"));
    await(s->loadMore(true));
    EXPECT_EQ(s->history().size(), 25);
    EXPECT_FALSE(s->nextKey(true).has_value());
}

INSTANTIATE_PAGE_THEMES(OptionsPages);
} // namespace

namespace {

/// The trade screen inside the navigator, so its sheets open as in the app.
class OptionsTradePages : public OptionsNavigatorTest
{
protected:
    void SetUp() override
    {
        TradeScreensTest::SetUp();
        signIn();
        // Orders settle by the app's clock, so the countdown and the settlement move together.
        sandbox().setNow([] { return Clock::instance().nowMs(); });
        openNavigator();
    }
};

TEST_P(OptionsTradePages, PlaceCountDownSettleAndFindTheHistoryRow)
{
    Router::instance().toNamed("/trade/options/trade");
    OptionsTradeController* c = nullptr;
    ASSERT_TRUE(page().waitFor([&] {
        return (c = Get::tryFind<OptionsTradeController>()) && c->hasSelectedTime() && c->spotSymbol().has_value()
               && c->availableText() == "10,000.00" && shows("optionsPeriod_3");
    }));
    ASSERT_TRUE(page().waitForStackIdle());
    EXPECT_EQ(c->selectedIndex(), 0) << "the shortest period is the first";
    EXPECT_TRUE(c->isFollowingTicker());
    EXPECT_TRUE(c->isFollowingBalance());
    EXPECT_TRUE(page().waitFor([&] { return page().text("optionsTickerPrice") != "-"; })) << "the live ticker fills the card";
    page().settle();
    page().screenshot(shot("options_trade"));

    // Turned on, the chart follows the pair's book itself, as the page has no book to hand it the
    // best prices; turned off, it follows nothing.
    const QString depthTopic = "depth_update@" + c->symbolName();
    ASSERT_TRUE(page().tapShown("optionsTradeMiniKlineToggle"));
    auto* chart = page().item("optionsMiniKline")->property("state").value<MiniKlineWidgetState*>();
    ASSERT_TRUE(chart);
    ASSERT_TRUE(page().waitFor([&] {
        return chart->firstAsk() && chart->firstBid() && chart->candleCount() > 0
               && sandbox().subscriptions(SandboxSocketKind::SpotPublic).contains(depthTopic);
    }, 8000));
    EXPECT_GT(*chart->firstAsk(), *chart->firstBid());
    page().settle();
    page().screenshot(shot("options_trade_chart"));
    ASSERT_TRUE(page().tapShown("optionsTradeMiniKlineToggle"));
    ASSERT_TRUE(page().waitFor([&] { return !sandbox().subscriptions(SandboxSocketKind::SpotPublic).contains(depthTopic); }));

    page().typeText("optionsAmountField", "5");
    EXPECT_EQ(page().text("optionsAmountError"), "Minimum order amount 10USDT");
    EXPECT_FALSE(page().item("optionsConfirm")->isEnabled());
    page().typeText("optionsAmountField", "0.129");
    EXPECT_EQ(page().text("optionsAmountField"), "50.12") << "two decimals at most";
    ASSERT_TRUE(page().item("optionsConfirm")->isEnabled());
    page().tap("optionsConfirm");

    ASSERT_TRUE(page().waitFor([&] { return shows("optionsPositionCountdown"); }));
    EXPECT_EQ(page().text("optionsAmountField"), "") << "a placed order empties the field";
    EXPECT_FALSE(c->amountValid());
    ASSERT_TRUE(page().waitFor([&] { return c->availableText() == "9,949.88"; })) << c->availableText().toStdString();
    page().settle();
    page().screenshot(shot("options_position_countdown"));

    const int readsBefore = int(sandbox().requests(OptionsRepository::oneOrderPath).size());
    ASSERT_TRUE(runUntil([&] { return shows("optionsPositionConfirming"); }, 31));
    EXPECT_EQ(int(sandbox().requests(OptionsRepository::oneOrderPath).size()), readsBefore) << "no read while counting down";
    page().screenshot(shot("options_position_confirming"));

    ASSERT_TRUE(runUntil([&] { return shows("optionsResultContinue"); }, 10));
    EXPECT_FALSE(shows("optionsPositionCountdown")) << "the position dialog has gone";
    const bool win = shows("optionsResultWin");
    EXPECT_NE(win, shows("optionsResultFail"));
    page().settle();
    page().screenshot(shot(win ? "options_result_win" : "options_result_fail"));
    page().tap("optionsResultContinue");
    ASSERT_TRUE(page().waitFor([&] { return !shows("optionsResultContinue"); }));
    if (win)
        ASSERT_TRUE(page().waitFor([&] { return c->availableText() != "9,949.88"; })) << "the income is credited";

    OptionsOrderPageState* const orders = openOrderHistory();
    ASSERT_NE(orders, nullptr);
    EXPECT_EQ(orders->history().front().toMap().value("amount").toString(), "50.12 USDT") << "the new order heads the history";
}

TEST_P(OptionsTradePages, ClosingThePositionDialogStopsThePoll)
{
    Router::instance().toNamed("/trade/options/trade");
    OptionsTradeController* c = nullptr;
    ASSERT_TRUE(page().waitFor([&] {
        return (c = Get::tryFind<OptionsTradeController>()) && c->hasSelectedTime() && c->spotSymbol().has_value() && shows("optionsConfirm");
    }));
    ASSERT_TRUE(page().waitForStackIdle());
    c->handleAmountChanged("20");
    EXPECT_EQ(c->handleSubmit("20."), "") << "a trailing point is dropped";
    ASSERT_TRUE(page().waitFor([&] { return shows("optionsPositionContinue"); }));
    ASSERT_TRUE(runUntil([&] { return shows("optionsPositionConfirming"); }, 31));
    page().tapShown("optionsPositionContinue");
    ASSERT_TRUE(page().waitFor([&] { return !shows("optionsPositionConfirming"); }));
    const int reads = int(sandbox().requests(OptionsRepository::oneOrderPath).size());
    // Eight seconds of app time with each step's reads answered before the next: a poll left running reads again.
    const QString path = OptionsRepository::oneOrderPath;
    for (int i = 0; i < 8 * 4; ++i) {
        advance(250);
        clock().runFrame();
        ASSERT_TRUE(page().waitFor([&] { return sandbox().answered(path) >= sandbox().requests(path).size(); }));
    }
    EXPECT_LE(int(sandbox().requests(OptionsRepository::oneOrderPath).size()), reads + 1) << "at most the read under way";
    EXPECT_FALSE(shows("optionsResultContinue")) << "no result sheet after closing";
}

INSTANTIATE_PAGE_THEMES(OptionsTradePages);
} // namespace
