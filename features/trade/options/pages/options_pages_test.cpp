// The options orders page in both themes against the sandbox: no open positions, then the
// settled history paged by the last order's id, and a pull-down that is not mixed with a next page.
#include "features/trade/common/widgets/mini_k_line_widget.h"
#include "common/constant/router_name.h"
#include "common/widgets/dialog/app_dialogs.h"
#include "common/widgets/item_list_model.h"
#include "common/widgets/show_ok_dialog.h"
#include "features/trade/common/trade_screens_fixture_test.h"
#include "features/trade/options/pages/options_navigator_fixture_test.h"
#include "features/trade/options/controller/options_trade_controller.h"
#include "features/trade/options/apis/options_repository.h"
#include "features/trade/options/controller/options_order_list_controller.h"
#include "features/trade/options/controller/options_order_page_state.h"
#include "sandbox/src/sandbox_server.h"

#include <QQuickItem>

#include <gtest/gtest.h>

namespace {

// Checks pageOf, which turns one answer of the server into a page and the key for the next
// request. The key is the id of the last order, and it is given only when the answer says more
// follow and holds at least one order. No key means the list has ended.
TEST(OptionsOrderPagingTest, APageEndsTheListUnlessMoreFollowAfterItsLastOrder)
{
    // Only the id is set, as the next key is taken from nothing else.
    auto order = [](qint64 id) {
        OptionsOrder o;
        o.id = id;
        return o;
    };
    struct Case
    {
        const char* what;
        QList<OptionsOrder> items;
        bool hasNext;
        std::optional<qint64> next;
    };
    // In the first case the server promises more but sends no order whose id the next request
    // could start after, so the list must end. In the second, orders 41 and 42 give the key 42,
    // the last one and not the first.
    const Case cases[] = {
        {"more follow, but the page is empty", {}, true, std::nullopt},
        {"more follow", {order(41), order(42)}, true, 42},
        {"the last page", {order(42)}, false, std::nullopt},
    };
    for (const Case& c : cases) {
        OptionsOrderLists lists;
        lists.items = c.items;
        lists.hasNext = c.hasNext;
        const auto page = OptionsOrderPagedList::pageOf(lists);
        ASSERT_TRUE(page.has_value()) << c.what;
        EXPECT_EQ(page->itemList.size(), c.items.size()) << c.what;
        EXPECT_EQ(page->nextPageKey, c.next) << c.what;
    }
    // No answer differs from an empty one: an empty answer still makes a page, while a missing one
    // makes none.
    EXPECT_FALSE(OptionsOrderPagedList::pageOf(std::nullopt).has_value()) << "a failed request puts the list in error";
}

// Loads the orders page by itself in the harness, without the navigator around it. Tab 0 holds the
// open positions and tab 1 the history, and the item names end in that number.
class OptionsPages : public TradeScreensTest
{
protected:
    void SetUp() override
    {
        TradeScreensTest::SetUp();
        signIn();
        openHarness();
    }
    // Gives null when the page does not load or its state is not registered in time, so each
    // caller asserts the result before using it.
    OptionsOrderPageState* openOrders()
    {
        if (!page().load(QStringLiteral("qrc:/App/features/trade/options/pages/OptionsOrderPage.qml")))
            return nullptr;
        OptionsOrderPageState* s = nullptr;
        return page().waitFor([&] { return (s = Get::tryFind<OptionsOrderPageState>()) != nullptr; }) ? s : nullptr;
    }
    // The named item wraps the list view and hands it out through its listView property. The item
    // is used unchecked, so the page must be loaded first.
    QQuickItem* listView(int tab) { return page().item("optionsOrderList_" + QString::number(tab))->property("listView").value<QQuickItem*>(); }
    /// The ids of the rows a tab's list view presents, top to bottom.
    QList<qint64> shownIds(int tab)
    {
        QList<qint64> ids;
        // Read from the model the view is bound to and not from the controller, so a list that
        // changed without reaching the view is noticed. Without a model of this type the result is
        // empty.
        auto* model = listView(tab)->property("model").value<ItemListModel*>();
        for (int i = 0; model && i < model->count(); ++i)
            ids.append(model->get(i).toMap().value("id").toLongLong());
        return ids;
    }
};

TEST_P(OptionsPages, PositionsThenHistory)
{
    OptionsOrderPageState* s = openOrders();
    ASSERT_NE(s, nullptr);
    // The status is awaited and not a count of zero, which could not tell an answered empty list
    // from one still loading.
    ASSERT_TRUE(page().waitFor([&] { return s->positionsList()->statusName() == "noItemsFound"; }));
    page().settle();
    EXPECT_TRUE(page().shown("optionsOrderEmpty_0")) << "no open positions";
    page().screenshot(shot("options_orders_positions_empty"));

    page().tap("optionsOrderTab_1");
    OptionsOrderHistoryController* history = s->historyList();
    // The sandbox holds 25 settled orders for this account, so the first page brings 20 and the
    // second the remaining 5.
    ASSERT_TRUE(page().waitFor([&] { return history->itemCount() == 20; }));
    EXPECT_EQ(history->statusName(), "ongoing");
    page().settle();
    page().screenshot(shot("options_orders_history"));
    // Scrolling to the end loads the next page after the frame, the last one.
    QMetaObject::invokeMethod(listView(1), "positionViewAtEnd");
    // A frame is run on every try, since the next page is asked for only after a frame has passed.
    ASSERT_TRUE(page().waitFor([&] {
        clock().runFrame();
        return history->itemCount() == 25;
    }));
    EXPECT_EQ(history->statusName(), "completed");
}

// Sets up a race between two requests: the refresh is held back while the list is scrolled to its
// end, which may ask for the page after the old list. Whatever order the answers come in, the view
// must end with the refreshed first page alone.
TEST_P(OptionsPages, APullDownReplacesTheListThoughItIsScrolledToItsEndBeforeTheAnswer)
{
    OptionsOrderPageState* s = openOrders();
    ASSERT_NE(s, nullptr);
    page().tap("optionsOrderTab_1");
    OptionsOrderHistoryController* history = s->historyList();
    // The controller can have its orders before the view does, and shownIds reads the view, so
    // both must reach 20.
    ASSERT_TRUE(page().waitFor([&] { return history->itemCount() == 20 && listView(1)->property("count").toInt() == 20; }));
    page().settle();
    const QList<qint64> firstPage = shownIds(1);
    ASSERT_EQ(firstPage.size(), 20);

    // Pulled down; before the first page answers, the user scrolls to the end.
    const QString path = OptionsRepository::pagePath;
    SandboxHttpFault hold;
    // A held request reaches the sandbox and is counted there, but stays unanswered until
    // releaseHeld.
    hold.hold = true;
    sandbox().injectHttpFault(path, hold);
    // Counted from here because the positions tab asks on the same path, so requests have been
    // made before the pull-down.
    const qsizetype asked = sandbox().requests(path).size();
    history->refreshController()->beginRefresh();
    // The refresh must be under way before the scroll, or the two would not overlap.
    ASSERT_TRUE(page().waitFor([&] { return sandbox().requests(path).size() > asked; }));
    QMetaObject::invokeMethod(listView(1), "positionViewAtEnd");
    page().settle();
    clock().runFrame();
    // The result is dropped on purpose: this only gives a second request up to 500 ms to appear. A
    // list that asks for no next page during a refresh is just as right.
    page().waitFor([&] { return sandbox().requests(path).size() > asked + 1; }, 500);
    sandbox().clearHttpFaults();
    // Held requests are released on every try, so one that arrived late is freed as well. The wait
    // ends when every request has its answer and the header has left its refreshing state.
    ASSERT_TRUE(page().waitFor([&] {
        sandbox().releaseHeld(path);
        return sandbox().answered(path) >= sandbox().requests(path).size() && history->refreshController()->headerStateName() != "refreshing";
    }));
    page().settle();

    EXPECT_EQ(shownIds(1), firstPage) << "the refreshed first page, not the old list and its next page";
    // More orders must still follow: had the next page been added, the list would hold all 25 and
    // be completed.
    EXPECT_EQ(history->statusName(), "ongoing");
    // A list view keeps items only for rows near the visible part, so the first row must be
    // scrolled into view before it can be looked up.
    QMetaObject::invokeMethod(listView(1), "positionViewAtBeginning");
    page().settle();
    QQuickItem* top = page().item("optionsOrderItem_1_0");
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->property("modelData").toMap().value("id").toLongLong(), firstPage.front());
}

TEST_P(OptionsPages, AFailedFirstPageShowsTheErrorViewAndATapOnItLoadsAgain)
{
    const QString path = OptionsRepository::pagePath;
    // Set before the page opens, so that its very first request fails.
    sandbox().injectHttpFault(path, SandboxHttpFault::withStatus(500));
    OptionsOrderPageState* s = openOrders();
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(page().waitFor([&] { return s->positionsList()->statusName() == "firstPageError"; }));
    page().settle();
    EXPECT_TRUE(page().shown("optionsOrderError_0"));
    EXPECT_FALSE(page().shown("optionsOrderEmpty_0")) << "a failure is not an empty list";
    page().screenshot(shot("options_orders_error"));

    // The fault goes before the tap, or the retry would fail as well.
    sandbox().clearHttpFaults();
    const qsizetype asked = sandbox().requests(path).size();
    page().tap("optionsOrderRetry_0");
    ASSERT_TRUE(page().waitFor([&] { return s->positionsList()->statusName() == "noItemsFound"; }));
    // Shows that the tap asked the server again and did not merely change the view's state.
    EXPECT_GT(sandbox().requests(path).size(), asked);
    page().settle();
    EXPECT_FALSE(page().shown("optionsOrderError_0"));
    EXPECT_TRUE(page().shown("optionsOrderEmpty_0"));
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
    // Fixes the starting balance at 10,000.00, which the sum after the order builds on. The tile
    // optionsPeriod_3 is the fourth, so the row of periods has been filled by then.
    ASSERT_TRUE(page().waitFor([&] {
        return (c = Get::tryFind<OptionsTradeController>()) && c->hasSelectedTime() && c->spotSymbol().has_value()
               && c->availableText() == "10,000.00" && shows("optionsPeriod_3");
    }));
    ASSERT_TRUE(page().waitForStackIdle());
    EXPECT_EQ(c->selectedIndex(), 0) << "the shortest period is the first";
    EXPECT_TRUE(c->isFollowingTicker());
    EXPECT_TRUE(c->isFollowingBalance());
    // The card shows a dash until the first price arrives.
    EXPECT_TRUE(page().waitFor([&] { return page().text("optionsTickerPrice") != "-"; })) << "the live ticker fills the card";
    page().settle();
    page().screenshot(shot("options_trade"));

    // Turned on, the chart follows the pair's book itself, as the page has no book to hand it the
    // best prices; turned off, it follows nothing.
    const QString depthTopic = "depth_update@" + c->symbolName();
    ASSERT_TRUE(page().tapShown("optionsTradeMiniKlineToggle"));
    auto* chart = page().item("optionsMiniKline")->property("state").value<MiniKlineWidgetState*>();
    ASSERT_TRUE(chart);
    // Waits for both sides of the book, the candles and the subscription as the sandbox sees it,
    // since they arrive separately.
    ASSERT_TRUE(page().waitFor([&] {
        return chart->firstAsk() && chart->firstBid() && chart->candleCount() > 0
               && sandbox().subscriptions(SandboxSocketKind::SpotPublic).contains(depthTopic);
    }, 8000));
    EXPECT_GT(*chart->firstAsk(), *chart->firstBid());
    page().settle();
    page().screenshot(shot("options_trade_chart"));
    ASSERT_TRUE(page().tapShown("optionsTradeMiniKlineToggle"));
    // Checked on the sandbox's side, so a chart that is hidden but still subscribed would fail
    // here.
    ASSERT_TRUE(page().waitFor([&] { return !sandbox().subscriptions(SandboxSocketKind::SpotPublic).contains(depthTopic); }));

    page().typeText("optionsAmountField", "5");
    EXPECT_EQ(page().text("optionsAmountError"), "Minimum order amount 10USDT");
    EXPECT_FALSE(page().item("optionsConfirm")->isEnabled());
    // Typing adds to what the field holds: after the 5, these keys make 50.129, which is cut to
    // 50.12. That is above the minimum of 10, so the button becomes enabled.
    page().typeText("optionsAmountField", "0.129");
    EXPECT_EQ(page().text("optionsAmountField"), "50.12") << "two decimals at most";
    ASSERT_TRUE(page().item("optionsConfirm")->isEnabled());
    page().tap("optionsConfirm");

    ASSERT_TRUE(page().waitFor([&] { return shows("optionsPositionCountdown"); }));
    EXPECT_EQ(page().text("optionsAmountField"), "") << "a placed order empties the field";
    EXPECT_FALSE(c->amountValid());
    // 10,000.00 less the stake of 50.12 leaves 9,949.88.
    ASSERT_TRUE(page().waitFor([&] { return c->availableText() == "9,949.88"; })) << c->availableText().toStdString();
    page().settle();
    page().screenshot(shot("options_position_countdown"));
    const AppColors& colours = AppThemeData::colorsFor(GetParam() == PageTheme::Dark ? Brightness::dark : Brightness::light);
    // Both dialogs open on the same thin card.
    const auto expectCard = [&](const char* name) {
        QQuickItem* card = page().item(name);
        // The ASSERT leaves only this lambda: a missing card fails the test, but the steps after
        // the call still run.
        ASSERT_NE(card, nullptr) << name;
        QObject* border = card->property("border").value<QObject*>();
        EXPECT_EQ(card->property("radius").toReal(), 4) << name;
        EXPECT_EQ(border->property("width").toReal(), 0.5) << name;
        EXPECT_EQ(border->property("color").value<QColor>(), colours.dividerColor()) << name;
    };
    expectCard("optionsPositionCard");

    // Counted before time moves, so that the comparison after the countdown covers all of it.
    const int readsBefore = int(sandbox().requests(OptionsRepository::oneOrderPath).size());
    // The limit of 31 seconds has to cover the whole countdown, so the selected period may not be
    // longer than that.
    ASSERT_TRUE(runUntil([&] { return shows("optionsPositionConfirming"); }, 31));
    EXPECT_EQ(int(sandbox().requests(OptionsRepository::oneOrderPath).size()), readsBefore) << "no read while counting down";
    page().screenshot(shot("options_position_confirming"));

    ASSERT_TRUE(runUntil([&] { return shows("optionsResultContinue"); }, 10));
    EXPECT_FALSE(shows("optionsPositionCountdown")) << "the position dialog has gone";
    // Either outcome is accepted, as the test does not fix the closing price. Exactly one of the
    // two marks must show.
    const bool win = shows("optionsResultWin");
    EXPECT_NE(win, shows("optionsResultFail"));
    page().settle();
    page().screenshot(shot(win ? "options_result_win" : "options_result_fail"));
    expectCard("optionsResultCard");
    {
        QQuickItem* sheet = page().item("optionsOrderResultDialog");
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(sheet->property("color").value<QColor>(), colours.dialogBackground()) << "the dialog background";
    }
    page().tap("optionsResultContinue");
    ASSERT_TRUE(page().waitFor([&] { return !shows("optionsResultContinue"); }));
    // After a loss no income arrives, so there would be no change of balance to wait for.
    if (win) {
        ASSERT_TRUE(page().waitFor([&] { return c->availableText() != "9,949.88"; })) << "the income is credited";
    }

    OptionsOrderPageState* const orders = openOrderHistory();
    ASSERT_NE(orders, nullptr);
    // The row is found by its amount, as the page itself words it. The odd stake of 50.12 tells
    // this order from the older ones.
    EXPECT_EQ(OptionsOrderPageState::rows(historyOf(orders), true).front().toMap().value("amount").toString(), "50.12 USDT") << "the new order heads the history";
}

// Drives the controller directly instead of typing, since the subject is the poll and not the
// field. The dialog is closed once the countdown is over, which is when the reads of the order
// begin.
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
    // 32 steps of 250 ms make the eight seconds.
    for (int i = 0; i < 8 * 4; ++i) {
        advance(250);
        clock().runFrame();
        ASSERT_TRUE(page().waitFor([&] { return sandbox().answered(path) >= sandbox().requests(path).size(); }));
    }
    // A read sent just as the dialog closed may be counted after the baseline: with 3 reads
    // before, 4 pass and 5 fail.
    EXPECT_LE(int(sandbox().requests(OptionsRepository::oneOrderPath).size()), reads + 1) << "at most the read under way";
    EXPECT_FALSE(shows("optionsResultContinue")) << "no result sheet after closing";
}

INSTANTIATE_PAGE_THEMES(OptionsTradePages);
} // namespace
