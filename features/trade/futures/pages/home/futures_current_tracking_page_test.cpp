/*
 * Drives the copy-trade tracking page, its close and TP/SL calls and its sheets against a sandbox
 * back end: first through the state objects alone, then through loaded QML in both themes, then
 * under the app's navigator. The state tests compare what a user would see, such as cards and
 * snack bars, with the requests the sandbox recorded. Kept order lists, pending debounces and the
 * futures providers outlive a single page, so the fixtures clear them before the base fixture goes
 * down. Inside a test the order of steps matters, because later request counts build on earlier
 * calls.
 */
#include "common/base/error_zone.h"
#include "common/log/console_capture_test.h"
#include "common/network/submit_failure.h"
#include "common/theme/app_theme_data.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/tag_debouncer.h"
#include "common/service/event_bus.h"
#include "features/trade/common/trade_navigator_fixture_test.h"
#include "features/trade/common/trade_screens_fixture_test.h"
#include "features/trade/futures/apis/futures_data_center.h"
#include "features/trade/futures/apis/futures_repository.h"
#include "features/trade/futures/notifier/futures_providers.h"
#include "features/trade/futures/pages/home/futures_current_tracking_page_state.h"
#include "features/trade/futures/widgets/dialogs/futures_copy_trade_dialog_state.h"
#include "features/trade/futures/widgets/futures_request_fields_test.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QUrlQuery>
#include "platform/router/router.h"

#include <gtest/gtest.h>
#include "tests/support/test_text.h"

namespace {
using test_text::q;
using K = KlineMarketType;

// Builds an order through the same map reader the app uses, so each field passes through its
// parsing. The track number stays text, which lets a test hand in one that does not parse. A tp of
// 0 stands for an order without a take-profit price of its own.
FuturesLeaderOrderModel order(const char* symbol, const char* side, const char* track, double tp = 0)
{
    // QString::number writes a double with six significant digits: 71000 becomes "71000", but a
    // price with more digits would arrive rounded.
    return FuturesLeaderOrderModel::fromMap(QJsonObject{{"symbolName", q(symbol)},
                                                        {"positionSide", q(side)},
                                                        {"positionType", q("ISOLATED")},
                                                        {"openLeverage", q("20")},
                                                        {"positionSize", q("1200")},
                                                        {"openPrice", q("64000")},
                                                        {"openMargin", q("3.84")},
                                                        {"triggerProfitPrice", QString::number(tp)},
                                                        {"triggerStopPrice", q("0")},
                                                        {"leaderNickname", q("Kai")},
                                                        {"openTime", q("1766000000000")},
                                                        {"trackNo", q(track)}});
}

// What a copy-trade test leaves for the next: pending debounces, the kept lists, the futures state.
void resetCopyTradeForTest()
{
    // A confirm tap leaves a debounce running; left alone, it could fire into the next test and
    // send a change there.
    TagDebouncer::instance().cancelAll();
    FuturesCurrentTrackingPageWidgetState::resetKeptListsForTest();
    resetFuturesProvidersForTest();
    resetFuturesStateForTest();
}

// The copy-trade page and its sheets, without screens.
class FuturesCopyTradeTest : public TradeSocketTest
{
protected:
    // Signing in comes first because account data depends on it. The symbol list goes in before
    // the lookup by name, which answers from futures data already held. No tickers or mark prices
    // are loaded, so price rows in these tests have nothing to show. The unit is set to contracts,
    // which is why sizes read in "Lot" below.
    void SetUp() override
    {
        TradeSocketTest::SetUp();
        signIn();
        n().updateAllSymbolList(await(FuturesRepository(K::uType).allSymbolList()));
        n().updateSymbol(FuturesDataCenter::getSymbolModel(K::uType, q("btc_usdt")));
        n().updateUnitType(UnitType::cont);
    }
    // The copy-trade state is reset while the sandbox and the services of the base fixture still
    // exist.
    void TearDown() override
    {
        resetCopyTradeForTest();
        TradeSocketTest::TearDown();
    }
    static FuturesSateNotifier& n() { return futuresStateProvider(K::uType); }
    // Lists what the sandbox received on one copy-trade path. The whole path has to match: after a
    // close-all and one close, sent("close") holds a single request.
    QList<SandboxRecord> sent(const char* path) { return sandbox().requests(q("/v1/future-u/trade/copy-trade/") + q(path)); }
    // Gives the texts of the success bars in the history so far, not just the newest. A test can
    // therefore keep one result and compare it with a later one to prove that no success was
    // added.
    QStringList successes()
    {
        // Snack bars are debounced; without moving the clock past that wait the latest one would
        // be missing from the history.
        advance(SnackBarState::debounceMs);
        QStringList out;
        for (const auto& m : SnackBarState::instance().history())
            if (m.kind == SnackBarKind::success)
                out << m.text;
        return out;
    }
};

// Counts list requests along the way: none for a follower, one for a leader's first look, still
// one after repeats and a second page, two after the account changes.
TEST_F(FuturesCopyTradeTest, TheViewsShowTheKeptListsFilteredByTheHideSwitch)
{
    FuturesCurrentTrackingPageWidgetState page;
    EXPECT_EQ(page.listType(), int(CurrentTrackType::summary));
    // A follower's list is empty: the page says so and asks the server nothing.
    await(page._changeListType(CurrentTrackType::summary));
    // Nothing is asked either, as the next check shows, so the zero comes from the page itself and
    // not from an empty answer.
    EXPECT_EQ(page.count(), 0);
    EXPECT_TRUE(sent("leader-order-list").isEmpty());

    // From here the user counts as a leader. The same view change that asked nothing before now
    // loads orders.
    leaderApplyStateProvider().set(2);
    await(page._changeListType(CurrentTrackType::details));
    ASSERT_EQ(page.count(), 3);
    const auto asked = sent("leader-order-list");
    ASSERT_EQ(asked.size(), 1);
    // The details view is asked for as type 1.
    EXPECT_EQ(asked[0].query.queryItemValue("type"), q("1"));
    const QVariantMap first = page.cards().first().toMap();
    EXPECT_FALSE(first.value("showNickname").toBool()) << "a leader sees no nickname tag";
    // A price that is not set reads "--" and not "0".
    EXPECT_EQ(first.value("tp").toString(), q("--"));
    EXPECT_EQ(first.value("modeText").toString(), q("Isolated·20X"));
    EXPECT_TRUE(first.value("pnlTitle").toString().endsWith(q("(USDT)")));
    // A leading 0 here would mean the entry price was missing or read as nothing.
    EXPECT_FALSE(first.value("entry").toString().startsWith(q("0"))) << "entries sit near the market";
    EXPECT_FALSE(first.value("margin").toString().startsWith(q("0.0"))) << first.value("margin").toString().toStdString();

    // The kept list is shown again without a request.
    await(page._changeListType(CurrentTrackType::details));
    EXPECT_EQ(sent("leader-order-list").size(), 1);

    // The switch filters what is shown without touching the kept list. Of three orders two are
    // btc_usdt, so the count goes 3, 2 and back to 3, read straight after each change with nothing
    // awaited.
    page.setHideOthers(true);
    ASSERT_EQ(page.count(), 2) << "only btc_usdt";
    for (const auto& o : page.shown())
        EXPECT_EQ(o.symbolName, q("btc_usdt"));
    page.setHideOthers(false);
    EXPECT_EQ(page.count(), 3);

    // Another page of the same view shares the kept list.
    FuturesCurrentTrackingPageWidgetState other;
    // The second page object has loaded nothing itself. It gets its three orders from the list the
    // first one fetched, so the request count stays at 1.
    await(other._changeListType(CurrentTrackType::details));
    EXPECT_EQ(other.count(), 3);
    EXPECT_EQ(sent("leader-order-list").size(), 1);

    // Another account never sees the kept orders of the last one.
    Get::find<UserService>()->setAuthToken(AuthorizeToken::fromJson(
        {{"accessToken", "tok-b"}, {"refreshToken", "r-b"}, {"userVO", QJsonObject{{"userId", 8}}}}));
    // The view is the same as before and only the account differs, so the second request shows
    // that a kept list is good for its own account alone.
    await(other._changeListType(CurrentTrackType::details));
    EXPECT_EQ(sent("leader-order-list").size(), 2) << "loaded again for the new account";
}

// Runs a close-all and a close that work, then repeats the close on the order that is now gone and
// a close-all answered with false. Both failures must leave the list of success messages as it
// was.
TEST_F(FuturesCopyTradeTest, ClosesSendTheirBodiesAndOnlyTrueIsASuccess)
{
    FuturesCurrentTrackingPageWidgetState page;
    EXPECT_TRUE(await(page.closeAllOrders(order("btc_usdt", "SHORT", "880002"))));
    ASSERT_EQ(sent("close-all").size(), 1);
    // A close-all names a side and a symbol, while the single close below names one order by its
    // track number.
    EXPECT_EQ(requestFieldForTest(sent("close-all")[0], "closeLongShortType"), q("SHORT"));
    EXPECT_EQ(requestFieldForTest(sent("close-all")[0], "symbol"), q("btc_usdt"));

    EXPECT_TRUE(await(FuturesCurrentTrackingPageWidget::closeOrder(K::uType, order("btc_usdt", "LONG", "880001"))));
    ASSERT_EQ(sent("close").size(), 1);
    EXPECT_EQ(requestFieldForTest(sent("close")[0], "trackNo"), q("880001"));
    // The leader state was not set in this test, so the order goes out as a follower's.
    EXPECT_EQ(requestFieldForTest(sent("close")[0], "leaderOrder"), q("false")) << "not a leader";
    // Kept as the reference for the last check, where an equal list proves that the two refusals
    // added no success bar.
    const QStringList done = successes();
    ASSERT_FALSE(done.isEmpty());
    EXPECT_EQ(done.last(), q("Action Successful"));

    // An order already gone: the server refuses, nothing is reported as done.
    EXPECT_FALSE(await(FuturesCurrentTrackingPageWidget::closeOrder(K::uType, order("btc_usdt", "LONG", "880001"))));
    // The replaced route answers with an ok status and the body false. A good status alone must
    // not be taken for a close that was done.
    sandbox().addRoute("POST", q("/v1/future-u/trade/copy-trade/close-all"),
                       [](const SandboxRequest&) { return SandboxReply::okJson(nlohmann::ordered_json(false)); });
    EXPECT_FALSE(await(page.closeAllOrders(order("eth_usdt", "LONG", "880003"))));
    EXPECT_EQ(successes(), done) << "a refusal is no success";
}

// A close, close-all or TP/SL change whose outcome is unknown (a 5xx, a lost answer, an ok answer that
// is neither true nor false) may have been done: the user is told so once, the orders and the positions
// are read again, the move takes no tap until the orders are in, and nothing is sent again by itself.
TEST_F(FuturesCopyTradeTest, AMoveOfUnknownOutcomeReadsTheOrdersAgainAndTakesNoTapUntilTheyAreIn)
{
    leaderApplyStateProvider().set(2);
    FuturesCurrentTrackingPageWidgetState page;
    // This first load fills the page and its kept list. The rows below clear the received requests
    // before they count, so it does not show up in their numbers.
    await(page._changeListType(CurrentTrackType::details));
    ASSERT_EQ(page.count(), 3);
    // Finds an order by track number, because the list is read again in each row and an index may
    // not point to the same order afterwards. It gives nullopt once the order is gone; the rows
    // dereference it only for orders that are still listed at that point.
    const auto shownOrder = [&](qint64 track) -> std::optional<int> {
        for (int i = 0; i < page.shown().size(); ++i)
            if (page.shown().at(i).trackNo == track)
                return i;
        return std::nullopt;
    };
    FuturesCopyTradeDialogState dialog;
    dialog.setup(K::uType, page.shown().at(*shownOrder(880003)));
    // Spans all the rows: a single closed signal in any of them would mean that an unknown outcome
    // was treated as a success.
    QSignalSpy dialogClosed(&dialog, &FuturesCopyTradeDialogState::closed);
    stopPLProvider(K::uType, FuturesStopPLSettingsTabType::copyTrade)
        .set(FuturesStopPLState{.pTriggerPrice = q("4200")});
    // Counts only pulses that carry true; an empty or false value adds 0.
    int pulses = 0;
    Subscription watch =
        refreshPositionDataProvoider().listen([&](const std::optional<bool>& v) { pulses += v.value_or(false); });

    enum class Move { stopPL, closeAll, close };
    struct Row
    {
        const char* name;
        Move move;
        const char* path;
        SandboxHttpFault fault;
        int shownAfter;
    };
    // The close stands last because it is the one that removes an order. The rows before it still
    // expect three orders, and close-all needs 880002 to be listed. In the first and third rows
    // the server has done the move although the answer does not say so; in the second it has not.
    const Row rows[] = {
        {"TP/SL change booked, answered neither true nor false", Move::stopPL, "update-profit-stop",
         SandboxHttpFault::bookedAnswering("\"done\""), 3},
        {"close-all answered 500 before it was done", Move::closeAll, "close-all", SandboxHttpFault::withStatus(500),
         3},
        {"close done, its answer lost", Move::close, "close", SandboxHttpFault::lostAfterHandling(), 2},
    };
    const QString listPath = q("/v1/future-u/trade/copy-trade/leader-order-list");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Makes a fresh attempt at the row's move each time it is called: once for the first tap
        // and once for the tap made while the orders are being read. The close sits after the
        // switch, so there is a return for any value of the enum.
        const auto send = [&]() -> QCoro::Task<bool> {
            switch (row.move) {
            case Move::stopPL:
                return dialog.fetchCreate();
            case Move::closeAll:
                return page.closeAllOrders(page.shown().at(*shownOrder(880002)));
            case Move::close:
                break;
            }
            return FuturesCurrentTrackingPageWidget::closeOrder(K::uType, page.shown().at(*shownOrder(880001)));
        };
        // Faults, received requests and snack bars are all cleared per row, so that the counts of
        // 1 and 2 below belong to this row alone.
        sandbox().clearHttpFaults();
        sandbox().clearReceived();
        SnackBarState::instance().resetForTest();
        sandbox().injectHttpFault(q("/v1/future-u/trade/copy-trade/") + q(row.path), row.fault);
        // Holds one answer of the order list. This keeps the reload open long enough to try the
        // second tap in the middle of it.
        sandbox().injectHttpFault(listPath, SandboxHttpFault::held(1));
        const int pulsesBefore = pulses;
        // The task is started but not awaited: it cannot finish while the list answer is held. It
        // is kept so that its result can be checked after the release.
        QCoro::Task<bool> first = send();
        ASSERT_TRUE(waitFor([&] { return !sent("leader-order-list").isEmpty(); })) << "the orders are read again";
        // This has to come before the release. Afterwards the move would be free again and a tap
        // would send a second request.
        EXPECT_FALSE(await(send())) << "a tap while they are read sends nothing";
        EXPECT_EQ(sandbox().releaseHeld(listPath), 1);
        // An unknown outcome answers false, the same as a refusal; the user learns the difference
        // from the message.
        EXPECT_FALSE(await(std::move(first)));
        EXPECT_EQ(sent(row.path).size(), 1) << "never sent again";
        EXPECT_EQ(sent("leader-order-list").size(), 2) << "both views";
        EXPECT_GT(pulses, pulsesBefore) << "the positions are read again";
        // Comparing the whole list checks two things at once: the text is the one for an unknown
        // outcome, and it is shown a single time.
        EXPECT_EQ(shownErrors(), QStringList{submit_failure::outcomeUnknownText()});
        EXPECT_EQ(page.count(), row.shownAfter) << "the page shows the orders as they stand";
    }
    EXPECT_EQ(dialogClosed.count(), 0) << "no success: the TP/SL sheet stays";
    // The first row's change was booked by the server although its answer was unclear. The price
    // is visible only because the orders were read again.
    EXPECT_NE(page.cards().at(*shownOrder(880003)).toMap().value("tp").toString(), q("--")) << "the change shows";
    EXPECT_FALSE(shownOrder(880001)) << "the closed order is gone";
}

// A track number of 0 means the order cannot be named to the server. Both the close and the TP/SL
// change must stop before sending and leave a line in the log.
TEST_F(FuturesCopyTradeTest, AnOrderWhoseTrackNumberDoesNotReadIsNeverChanged)
{
    const FuturesLeaderOrderModel bad = order("btc_usdt", "LONG", "88-0001");
    ASSERT_EQ(bad.trackNo, 0) << "the reader makes it 0";
    // Capturing starts before either call, since both log lines are counted: one from the close
    // and one from the TP/SL change make 2.
    ConsoleCapture console;
    EXPECT_FALSE(await(FuturesCurrentTrackingPageWidget::closeOrder(K::uType, bad)));
    FuturesCopyTradeDialogState dialog;
    dialog.setup(K::uType, bad);
    // With a price typed, the form has something to send, so the missing request comes down to the
    // track number.
    stopPLProvider(K::uType, FuturesStopPLSettingsTabType::copyTrade).set(FuturesStopPLState{.pTriggerPrice = q("70000")});
    EXPECT_FALSE(await(dialog.fetchCreate()));
    EXPECT_TRUE(sent("close").isEmpty());
    EXPECT_TRUE(sent("update-profit-stop").isEmpty());
    EXPECT_EQ(console.all().count(q("no valid track number")), 2) << console.all().toStdString();
}

// Follows the two prices from the typed text to the form body. An empty field falls back to the
// price the order already has, and a price of zero from either source is left out of the body.
TEST_F(FuturesCopyTradeTest, TheTpSlChangeKeepsTheOrdersOwnPricesForEmptyFields)
{
    struct Case
    {
        const char* name;
        double orderTp;
        const char* typedTp;
        const char* typedSl;
        const char* wantTp; // "" when left out
        const char* wantSl;
    };
    // In the second row the order's own 71000 goes out again because nothing was typed for it. In
    // the third the typed stop "0" counts as no price, just as the order's own 0 does, yet the
    // change itself is still sent and succeeds.
    const Case cases[] = {
        {"typed prices go out", 0, "70000", "60000.5", "70000", "60000.5"},
        {"an empty TP resends the order's own", 71000, "", "60000", "71000", "60000"},
        {"none typed and none set: both left out", 0, "", "0", "", ""},
    };
    for (const Case& c : cases) {
        // Each row expects exactly one request, so those of the row before must not be counted.
        sandbox().clearReceived();
        FuturesCopyTradeDialogState dialog;
        dialog.setup(K::uType, order("btc_usdt", "LONG", "880001", c.orderTp));
        FuturesStopPLState s;
        s.pTriggerPrice = q(c.typedTp);
        s.lTriggerPrice = q(c.typedSl);
        // The choice NEW reaches the server as LATEST_PRICE, checked below.
        s.priceType = CoinSelectedPrice::NEW;
        stopPLProvider(K::uType, FuturesStopPLSettingsTabType::copyTrade).set(s);
        QSignalSpy closed(&dialog, &FuturesCopyTradeDialogState::closed);
        EXPECT_TRUE(await(dialog.fetchCreate())) << c.name;
        EXPECT_EQ(closed.size(), 1) << c.name;
        const auto r = sent("update-profit-stop");
        ASSERT_EQ(r.size(), 1) << c.name;
        // Only the start is compared, so a charset after the type does no harm. The body is then
        // read as a URL query, which fits this encoding.
        EXPECT_TRUE(r[0].header("content-type").startsWith("application/x-www-form-urlencoded")) << c.name;
        const QUrlQuery body(QString::fromUtf8(r[0].body));
        EXPECT_EQ(body.queryItemValue("trackNo"), q("880001")) << c.name;
        EXPECT_EQ(body.queryItemValue("triggerPriceType"), q("LATEST_PRICE")) << c.name;
        EXPECT_EQ(body.queryItemValue("leaderOrder"), q("false")) << c.name;
        // queryItemValue gives an empty string both for a missing field and for an empty one. This
        // check tells them apart: the field must be absent when the expected text is empty, that
        // is when its first character is the terminator.
        EXPECT_EQ(body.hasQueryItem("triggerProfitPrice"), *c.wantTp != 0) << c.name;
        EXPECT_EQ(body.queryItemValue("triggerProfitPrice"), q(c.wantTp)) << c.name;
        EXPECT_EQ(body.queryItemValue("triggerStopPrice"), q(c.wantSl)) << c.name;
    }
}

// Covers both gates before a change is sent: the form must allow it, and the taps must have been
// quiet for 500 ms.
TEST_F(FuturesCopyTradeTest, ConfirmSendsOnceAfterQuickTapsAndOnlyWhileTheFormAllowsIt)
{
    FuturesCopyTradeDialogState dialog;
    dialog.setup(K::uType, order("btc_usdt", "LONG", "880001"));
    stopPLProvider(K::uType, FuturesStopPLSettingsTabType::copyTrade).set(FuturesStopPLState{.pTriggerPrice = q("70000")});
    int confirms = 0;
    auto sub = EventBus::eventBus().on<FuturesStopPLConfirmEvent>([&](const FuturesStopPLConfirmEvent&) { ++confirms; });
    // Confirm has not been enabled yet, so this tap raises the event for the form instead of
    // sending a request.
    dialog.tapStopPLConfirm();
    // The form is asked to show what it lacks (the bus delivers on the app clock).
    ASSERT_TRUE(waitFor([&] {
        // The clock is moved by one millisecond per poll, because an event delivered on the app
        // clock would not arrive while that clock stands still.
        advance(1);
        return confirms == 1;
    }));
    EXPECT_TRUE(sent("update-profit-stop").isEmpty()) << "a form that does not allow it sends nothing";

    dialog.setConfirmEnabled(true);
    QSignalSpy closed(&dialog, &FuturesCopyTradeDialogState::closed);
    // Quick taps wait out 500 ms after the last one, then send one change.
    dialog.tapStopPLConfirm();
    // Taps fall at 0 and 300 ms. Had the second not restarted the wait, the change would leave at
    // 500; instead it is still pending at 799 and goes out at 800.
    advance(300);
    dialog.tapStopPLConfirm();
    advance(499);
    EXPECT_TRUE(TagDebouncer::instance().isPending(q("copy-trade-stopPL")));
    EXPECT_TRUE(sent("update-profit-stop").isEmpty()) << "nothing leaves before the quiet time is over";
    advance(1);
    ASSERT_TRUE(waitFor([&] { return closed.count() == 1; }));
    EXPECT_EQ(sent("update-profit-stop").size(), 1) << "two quick taps, one change";
    // Still the one event from the refused tap: taps on an enabled form do not raise it.
    EXPECT_EQ(confirms, 1);
}

// Reads the history rows for opening, closing and failed loads, then the rows of an order with an
// unusual side.
TEST_F(FuturesCopyTradeTest, TheEntryPriceHistoryAndTheCloseSheetRows)
{
    FuturesCopyTradeDialogState dialog;
    dialog.setup(K::uType, order("btc_usdt", "LONG", "880001"));
    await(dialog.fetchHistory());
    ASSERT_EQ(dialog.entries().size(), 2);
    const QVariantList rows = dialog.entries().first().toMap().value("rows").toList();
    ASSERT_EQ(rows.size(), 5);
    EXPECT_EQ(rows[2].toMap().value("value").toString(), q("Open"));
    // The unit in the title follows the contract unit chosen in SetUp.
    EXPECT_EQ(rows[3].toMap().value("title").toString(), q("Open interest(Lot)"));

    // A closing entry reads "Close"; a failed load leaves the list empty.
    sandbox().addRoute("GET", q("/v1/future-u/trade/position/position-bill-list"), [](const SandboxRequest&) {
        // One entry with openSide SUB replaces the sandbox's usual history, so the third row has
        // to read "Close".
        return SandboxReply::okJson(nlohmann::ordered_json::array(
            {{{"time", 1766000000000}, {"entryPrice", "64000"}, {"openSide", "SUB"}, {"positionSize", "5"}, {"closePositionSize", "5"}}}));
    });
    FuturesCopyTradeDialogState closing;
    closing.setup(K::uType, order("btc_usdt", "LONG", "880001"));
    await(closing.fetchHistory());
    ASSERT_EQ(closing.entries().size(), 1);
    EXPECT_EQ(closing.entries().first().toMap().value("rows").toList()[2].toMap().value("value").toString(), q("Close"));
    // The failure is injected on top of the replaced route. fetchHistory must finish normally and
    // not throw.
    sandbox().injectHttpFault(q("/v1/future-u/trade/position/position-bill-list"), SandboxHttpFault::withStatus(500));
    FuturesCopyTradeDialogState failed;
    failed.setup(K::uType, order("btc_usdt", "LONG", "880001"));
    await(failed.fetchHistory());
    EXPECT_TRUE(failed.entries().isEmpty());

    // Unknown sides are titled long; the rows read "--" before any price is known.
    FuturesCopyTradeDialogState odd;
    odd.setup(K::uType, order("btc_usdt", "BOTH", "880001"));
    EXPECT_TRUE(odd.isLong());
    // This fixture loads no prices, so the row keeps its unit and shows dashes for the number.
    EXPECT_EQ(odd.stopPLRows()[1].toMap().value("value").toString(), q("-- USDT"));
    // The 1200 comes from the order built above, shown with a thousands separator and the contract
    // unit.
    EXPECT_EQ(odd.closeRows()[2].toMap().value("value").toString(), q("1,200 Lot"));
}

// The futures market the copy-trade page reads, loaded from the sandbox as the futures tab loads it.
void loadCopyTradeMarket()
{
    FuturesSateNotifier& n = futuresStateProvider(K::uType);
    n.updateAllSymbolList(test_tasks::await(FuturesRepository(K::uType).allSymbolList()));
    n.updateSymbol(FuturesDataCenter::getSymbolModel(K::uType, q("btc_usdt")));
    // Tickers and mark prices are loaded here as well, which the state tests leave out. That is
    // why the sheets on screen show a current price.
    n.updateAllCoinTickerList(test_tasks::await(FuturesRepository(K::uType).allCoinTicker()));
    n.updateAllMarkPriceList(test_tasks::await(FuturesRepository(K::uType).allMarkPrice()));
    n.updateUnitType(UnitType::cont);
}

// The page and its sheets on screen, in both themes.
class FuturesCopyTradeScreens : public TradeScreensTest
{
protected:
    void SetUp() override
    {
        TradeScreensTest::SetUp();
        openHarness();
    }
    void TearDown() override
    {
        resetCopyTradeForTest();
        TradeScreensTest::TearDown();
    }
    // Called by the tests after the harness is open. The sandbox ticks before the market is read,
    // so the lists reflect the state after that step.
    void loadMarket()
    {
        signIn();
        sandbox().tick();
        loadCopyTradeMarket();
    }
};

// Walks one page from the follower's empty view to a leader's summary and details views, and ends
// on the poster opened from a cell.
TEST_P(FuturesCopyTradeScreens, ThePageInBothViewsAndEmpty)
{
    loadMarket();
    ASSERT_TRUE(page().load(q("qrc:/App/features/trade/futures/pages/home/FuturesCurrentTrackingPageWidget.qml"), {{q("width"), 375}}));
    page().settle();
    EXPECT_TRUE(page().item(q("trackingEmpty"))->isVisible());
    EXPECT_TRUE(page().shown(q("emptyDataImage"))) << "the standard empty placeholder, with its picture";
    page().screenshot(shot(q("futures_copy_trade_empty")));

    leaderApplyStateProvider().set(2);
    // The page is loaded anew after the leader state has changed, and it opens in the summary
    // view.
    ASSERT_TRUE(page().load(q("qrc:/App/features/trade/futures/pages/home/FuturesCurrentTrackingPageWidget.qml"), {{q("width"), 375}}));
    // Cells are numbered from 0, so the third one existing means that three orders have arrived.
    ASSERT_TRUE(page().waitFor([&] { return page().exists(q("trackingCell_2")); }, 8000));
    page().settle();
    EXPECT_TRUE(page().item(q("trackingCloseAll_0"))->isVisible());
    EXPECT_FALSE(page().item(q("trackingDetails_0"))->isVisible());
    EXPECT_FALSE(page().item(q("trackingNickname_0"))->isVisible());
    // The chosen view's pill: bold on a fill of its own, the other bare.
    const AppColors& c = AppThemeData::colorsFor(GetParam() == PageTheme::Dark ? Brightness::dark : Brightness::light);
    EXPECT_EQ(page().item(q("trackingView_1"))->property("color").value<QColor>(), c.btnSecondary());
    EXPECT_EQ(page().item(q("trackingView_0"))->property("color").value<QColor>().alpha(), 0);
    page().screenshot(shot(q("futures_copy_trade_summary")));

    page().tap(q("trackingView_0"));
    // Switching the view loads its orders first, so the cell's details are waited for and not
    // checked at once.
    ASSERT_TRUE(page().waitFor([&] { return page().item(q("trackingDetails_0"))->isVisible(); }, 8000));
    page().settle();
    EXPECT_TRUE(page().item(q("trackingStopPL_0"))->isVisible());
    EXPECT_TRUE(page().item(q("trackingMarketClose_0"))->isVisible());
    EXPECT_FALSE(page().item(q("trackingCloseAll_0"))->isVisible());
    // Reaches the state object through the QML page's property; the cast gives null if the
    // property holds something else, which the next line stops on.
    auto* state = qobject_cast<FuturesCurrentTrackingPageWidgetState*>(
        page().find<QObject>(q("futuresCurrentTrackingPage"))->property("pageState").value<QObject*>());
    ASSERT_TRUE(state);
    EXPECT_EQ(state->cards().first().toMap().value("tp").toString(), q("--"));
    page().screenshot(shot(q("futures_copy_trade_details")));

    // The header's share icon opens the order's poster.
    ASSERT_TRUE(page().tapShown(q("trackingShare_0")));
    EXPECT_TRUE(page().waitFor([] {
        const auto top = Router::instance().top();
        return top && top->page.component.toString().endsWith(QLatin1String("FuturesSharePage.qml"));
    }));
    // Leaves the poster so that it is not still on the router's stack when the test ends.
    Router::instance().back();
}

TEST_P(FuturesCopyTradeScreens, TheCloseTpSlAndHistorySheets)
{
    loadMarket();
    // The sheets take the order as a map property; one map serves all three.
    const QVariantMap o = FuturesCurrentTrackingPageWidget::orderMap(order("btc_usdt", "LONG", "880001"));
    ASSERT_TRUE(page().load(q("qrc:/App/features/trade/futures/widgets/dialogs/FuturesCopyTradeCloseDialog.qml"),
                            {{q("order"), o}, {q("marketType"), 2}, {q("width"), 375}}));
    page().settle();
    EXPECT_EQ(page().text(q("sheetTitle")), q("Market Close"));
    EXPECT_EQ(page().text(q("sheetSymbol")), q("BTCUSDT Perp"));
    // "-- USDT" is what this row reads without a price, so anything else shows that the loaded
    // market reached the sheet.
    EXPECT_NE(page().text(q("copyCloseRow_1")), q("-- USDT")) << "the current price is known";
    EXPECT_EQ(page().item(q("sheetTitle"))->mapToScene(QPointF(0, 0)).x(), 16) << "the title stands in from the side";
    page().screenshot(shot(q("futures_copy_trade_close")));

    ASSERT_TRUE(page().load(q("qrc:/App/features/trade/futures/widgets/dialogs/FuturesStopPLCopyTradeDialog.qml"),
                            {{q("order"), o}, {q("marketType"), 2}, {q("width"), 375}}));
    page().settle();
    EXPECT_TRUE(page().exists(q("copyStopPLForm")));
    EXPECT_EQ(page().item(q("sheetTitle"))->mapToScene(QPointF(0, 0)).x(), 16);
    page().screenshot(shot(q("futures_copy_trade_tpsl")));

    ASSERT_TRUE(page().load(q("qrc:/App/features/trade/futures/widgets/dialogs/FuturesCopyTradeOpenPriceHistoryDialog.qml"),
                            {{q("order"), o}, {q("marketType"), 2}, {q("width"), 375}}));
    // Names the last of the five rows of the first entry, so the whole entry is built before the
    // screenshot.
    ASSERT_TRUE(page().waitFor([&] { return page().exists(q("priceHistory_0_4")); }, 8000));
    page().settle();
    page().screenshot(shot(q("futures_copy_trade_price_history")));
}

// Without this line the parameterised tests above would have no theme to run with.
INSTANTIATE_PAGE_THEMES(FuturesCopyTradeScreens);

// The page under the app's navigator, where its sheets open as they do for a user.
class FuturesCopyTradeFlow : public TradeNavigatorTest
{
protected:
    // Starts from the screens fixture and opens the navigator itself, once the market data and the
    // leader state are in place. The page pushed last then finds both when it is built.
    void SetUp() override
    {
        TradeScreensTest::SetUp();
        signIn();
        sandbox().tick();
        loadCopyTradeMarket();
        leaderApplyStateProvider().set(2);
        openNavigator();
        // The push runs in the error zone and is not awaited; the test waits for the cells to
        // appear instead. The route page lives in the coroutine's own frame, so it stays valid
        // across the await.
        AppErrorZone::run([]() -> QCoro::Task<> {
            const RoutePage page{QUrl(q("qrc:/App/features/trade/futures/pages/home/FuturesCurrentTrackingPageWidget.qml")), {}};
            (void)co_await Router::instance().to(page, q("/"));
        }());
    }
    void TearDown() override
    {
        resetCopyTradeForTest();
        TradeNavigatorTest::TearDown();
    }
};

// The user closes an order whose answer is lost on the way back: the page says the outcome is unknown
// and, once the orders are read again, shows the closed order gone instead of inviting another close.
TEST_P(FuturesCopyTradeFlow, AMarketCloseWhoseAnswerIsLostShowsTheOrdersAsTheyStand)
{
    ASSERT_TRUE(page().waitFor([&] { return shows(q("trackingCell_2")); }));
    // The market close button belongs to the details view, so the test leaves the summary first.
    ASSERT_TRUE(page().tapShown(q("trackingView_0")));
    ASSERT_TRUE(page().waitFor([&] { return shows(q("trackingMarketClose_0")); }));
    const QString closePath = q("/v1/future-u/trade/copy-trade/close");
    // The sandbox carries out the close and then drops the answer. The fault has to be in place
    // before the confirm tap sends the request.
    sandbox().injectHttpFault(closePath, SandboxHttpFault::lostAfterHandling());
    ASSERT_TRUE(page().tapShown(q("trackingMarketClose_0")));
    ASSERT_TRUE(page().waitFor([&] { return shows(q("copyCloseConfirm")); }));
    ASSERT_TRUE(page().tapShown(q("copyCloseConfirm")));
    // Both conditions are needed: the third cell gone and the second still there means two orders
    // are left, while an emptied list would meet only the first.
    EXPECT_TRUE(page().waitFor([&] { return !shows(q("trackingCell_2")) && shows(q("trackingCell_1")); }))
        << "the closed order is gone";
    EXPECT_EQ(shownErrors(), QStringList{submit_failure::outcomeUnknownText()});
    EXPECT_EQ(sandbox().requests(closePath).size(), 1) << "never sent again";
    settle();
    page().screenshot(shot(q("futures_copy_trade_close_unknown")));
}

INSTANTIATE_PAGE_THEMES(FuturesCopyTradeFlow);
} // namespace
