/*
 * Drives the positions tab and the sheets opened from its cards (close, margin, position TP/SL)
 * without a view, against a sandbox that answers their POST requests. The fixture fills the shared
 * futures state, and the tests push marks, tickers and positions into it; the page follows that
 * state and tells its card model what moved. The later tests submit changes and judge them by the
 * requests on the wire, the snack bar, the closed signal and the pulse or request that reads the
 * positions again. Time moves by advance, so waits before a submit run out only when a test moves
 * the clock.
 */
#include "common/base/error_zone.h"
#include "common/market/decimal_ext.h"
#include "common/network/submit_failure.h"
#include "common/widgets/common_snack_bar.h"
#include "features/trade/common/web_socket/trade_socket_fixture_test.h"
#include "features/trade/futures/models/futures_contract_fixture_test.h"
#include "features/trade/futures/notifier/futures_providers.h"
#include "features/trade/futures/pages/home/futures_position_page_state.h"
#include "features/trade/futures/widgets/dialogs/futures_adjust_margin_state.h"
#include "features/trade/futures/widgets/dialogs/futures_close_pop_state.h"
#include "features/trade/futures/widgets/dialogs/futures_stop_pl_position_dialog_state.h"
#include "features/trade/futures/widgets/futures_request_fields_test.h"
#include "tests/support/await_task.h"
#include "tests/support/snack_texts.h"
#include "tests/support/submit_failure_cases.h"

#include <QJsonDocument>
#include <QAbstractItemModelTester>
#include <QSet>
#include <QSignalSpy>
#include <functional>
#include <QJsonObject>
#include <QUrlQuery>
#include <gtest/gtest.h>
#include "tests/support/test_text.h"

namespace {
using test_text::q;
using test_tasks::await;

// The fixed margin of 60 fits a size of 10 only: 10 contracts × 0.001 × 60,000 ÷ leverage 10 = 60.
// Other sizes keep the same 60, so a test that checks a yield or a removable margin must use size
// 10 or set the margin itself. A crossed position keeps it too unless the test clears it.
FuturesPositionModel listedPosition(const char* symbol, const char* side, const char* size, bool isolated = true)
{
    FuturesPositionModel p;
    p.symbol = q(symbol);
    p.positionSide = q(side);
    p.positionSize = q(size);
    p.entryPrice = q("60000");
    p.isolatedMargin = q("60");
    p.leverage = 10;
    p.positionType = isolated ? q("ISOLATED") : q("CROSSED");
    p.contractType = q("PERPETUAL");
    return p;
}

// Both price helpers are bound to btc_usdt; a push for another contract has to build its own
// model.
FuturesPriceModel mark(const char* p) { return FuturesPriceModel{q("btc_usdt"), q(p), 1, CoinSelectedPrice::MARK}; }

FuturesTickertModel ticker(const char* c)
{
    return FuturesTickertModel::fromMap({{"s", q("btc_usdt")}, {"c", q(c)}});
}

class FuturesPositionsTest : public TradeSocketTest
{
protected:
    // The mark (61,000) and the latest price (61,500) differ, so a profit shows which of them it
    // was worked out from: a long of 10 contracts from 60,000 gives +10.00 at the mark and +15.00
    // at the latest price.
    void SetUp() override
    {
        TradeSocketTest::SetUp();
        auto& s = n();
        s.updateAllSymbolList({btcUsdtPerpetualForTest()});
        s.updateSymbol(btcUsdtPerpetualForTest());
        // With contracts as the unit, the sheets' quantity fields read as plain counts such as
        // "10"; the whole-contracts test switches the unit for each of its cases.
        s.updateUnitType(UnitType::cont);
        s.updateAllLeverList({FuturesLeverageResult{q("btc_usdt"), {{q("100"), q("1000000"), q("0.005")}}}});
        s.updateBalanceModelList({FuturesBalanceModel{q("1000"), q("usdt"), q("60"), q("0"), q("0"), q("1000")}});
        s.updateAllMarkPriceList({mark("61000")});
        s.updateAllCoinTickerList({ticker("61500")});
        priceTypeProvider().set(CoinSelectedPrice::MARK);
    }
    // The providers and the futures state are reached through global functions and outlive the
    // fixture object, so without these resets the positions, prices and price kind of one test
    // would still be there in the next.
    void TearDown() override
    {
        resetFuturesProvidersForTest();
        resetFuturesStateForTest();
        TradeSocketTest::TearDown();
    }
    static FuturesSateNotifier& n() { return futuresStateProvider(KlineMarketType::uType); }
    // Answers a trade path with data, counting the calls.
    int answer(const QString& path, const QJsonValue& data)
    {
        // The counter is shared between the route's handler and the fixture, so it can still be
        // read after the route is removed. The returned handle is an index into _counts, which
        // only grows, so earlier handles stay valid as more answers are added.
        auto count = std::make_shared<int>(0);
        _counts.push_back(count);
        // The reply is an ok one whatever the data is. Passing false therefore tests a request
        // that went through but whose answer is no success, which is a different case from an HTTP
        // failure.
        sandbox().addRoute("POST", path, [count, data](const SandboxRequest&) {
            ++*count;
            return SandboxReply::ok(data);
        });
        return int(_counts.size()) - 1;
    }
    int calls(int handle) const { return *_counts.at(size_t(handle)); }
    QStringList shownWarnings()
    {
        // The clock first moves on by the snack bar's debounce, so a warning still waiting in it
        // is counted. Each call moves the clock again, which matters to a test that is also timing
        // something else.
        advance(SnackBarState::debounceMs);
        QStringList out;
        for (const auto& m : SnackBarState::instance().history()) {
            if (m.kind == SnackBarKind::warn)
                out << m.text;
        }
        return out;
    }
    std::vector<std::shared_ptr<int>> _counts;
};

// Yield is profit over margin: 10 ÷ 60 = 16.67%. The cards are read again after each change of
// price or price kind with no call to rebuild, so the test also covers that the page follows the
// state by itself.
TEST_F(FuturesPositionsTest, CardsShowTheFiguresAtTheChosenPriceKind)
{
    // The size 0 entry stands between the two others, so leaving it out moves the eth_usdt
    // position of size 3 to card index 1, where its ADL rank is checked below.
    n().updateAllPositionList({listedPosition("btc_usdt", "LONG", "10"), listedPosition("eth_usdt", "SHORT", "0"),
                               listedPosition("eth_usdt", "SHORT", "3")});
    n().updatePositionAdlList({FuturesCoinAdlModel{3, 1, q("btc_usdt")}});
    FuturesPositionPageWidgetState page;
    ASSERT_EQ(page.count(), 2) << "a position of size 0 is not shown";
    const FuturesPositionCard& c = page.cardList().front();
    EXPECT_EQ(c.name, q("BTCUSDTPerp"));
    EXPECT_EQ(c.pnl, q("+10.00")) << "10 contracts of 0.001 from 60,000 to the mark 61,000";
    EXPECT_EQ(c.yield, q("16.67%"));
    EXPECT_EQ(c.profitRole, q("positive"));
    EXPECT_EQ(c.margin, q("60.00"));
    EXPECT_EQ(c.entry, q("60,000.0"));
    EXPECT_EQ(c.mark, q("61,000.0"));
    EXPECT_EQ(c.adlRank, 3);
    EXPECT_TRUE(c.canAddMargin);
    EXPECT_FALSE(c.showTpSl);
    EXPECT_EQ(page.cardList().at(1).adlRank, 0) << "no record for the symbol";
    priceTypeProvider().set(CoinSelectedPrice::NEW);
    EXPECT_EQ(page.cardList().front().pnl, q("+15.00")) << "the latest price 61,500";
    // The mark falls to 59,000 while profits follow the latest price. Switching back to the mark
    // must then use this newer value: 10 × 0.001 × (59,000 − 60,000) = −10.00.
    n().updateAllMarkPriceList({mark("59000")});
    priceTypeProvider().set(CoinSelectedPrice::MARK);
    EXPECT_EQ(page.cardList().front().pnl, q("-10.00"));
    EXPECT_EQ(page.cardList().front().profitRole, q("negative"));
    // SetUp made btc_usdt the current contract, so the eth_usdt card is the one that goes.
    page.setHideOthers(true);
    EXPECT_EQ(page.count(), 1) << "only the current contract's";
}

// One page lives through all the steps, so their order matters: each push is judged against the
// prices and positions the steps before it left behind.
TEST_F(FuturesPositionsTest, APushThatMovesNoFigureLeavesTheCardsUntold)
{
    n().updateAllPositionList({listedPosition("btc_usdt", "LONG", "10")});
    // Equal prices let the last step change the price kind without moving a figure. The one signal
    // expected there can then only come from the price kind itself.
    n().updateAllMarkPriceList({mark("61500")}); // the mark and the latest price agree
    FuturesPositionPageWidgetState page;
    QSignalSpy told(&page, &FuturesPositionPageWidgetState::cardsChanged);
    FuturesTickertModel other = FuturesTickertModel::fromMap({{"s", q("eth_usdt")}, {"c", q("3000")}});
    struct Step
    {
        const char* what;
        std::function<void()> push;
        int told;
    };
    const Step steps[] = {
        {"another contract's ticker", [&] { n().updateAllCoinTickerList({other}); }, 0},
        {"the same mark again", [&] { n().updateAllMarkPriceList({mark("61500")}); }, 0},
        {"the same positions again", [&] { n().updateAllPositionList({listedPosition("btc_usdt", "LONG", "10")}); }, 0},
        {"a new mark", [&] { n().updateAllMarkPriceList({mark("62000")}); }, 1},
        {"the latest price kind, at the same figures", [&] {
             // Bringing the mark back from 62,000 to 61,500 moves figures and tells the view once.
             // That signal is cleared so that only the switch of the price kind is counted.
             n().updateAllMarkPriceList({mark("61500")});
             told.clear();
             priceTypeProvider().set(CoinSelectedPrice::NEW);
         }, 1},
    };
    for (const Step& step : steps) {
        told.clear();
        step.push();
        EXPECT_EQ(told.size(), step.told) << step.what;
    }
    EXPECT_EQ(page.priceKind(), CoinSelectedPriceEx::toInt(CoinSelectedPrice::NEW));
    EXPECT_EQ(page.cardList().front().pnl, q("+15.00"));
}

// A live tick redraws only what it moved: the row of the position whose figures changed, with only
// the roles that changed (never a label), and a ticker of a contract no position holds works out no card.
TEST_F(FuturesPositionsTest, ATickTellsOnlyTheMovedFiguresOfTheMovedCard)
{
    // Two contracts are held, so a btc_usdt tick has one row to tell and one that must stay
    // untold.
    n().updateAllPositionList({listedPosition("btc_usdt", "LONG", "10"), listedPosition("eth_usdt", "SHORT", "3")});
    FuturesPositionPageWidgetState page;
    FuturesPositionCardModel& model = *page.cardModel();
    // The tester checks the model's signals and indexes against Qt's model rules while the steps
    // run, and in Fatal mode the first breach ends the run.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_EQ(model.rowCount(), 2);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    using R = FuturesPositionCardModel::Role;
    // These are the roles a price may move. Any other role in a notice, such as a label or the
    // name, would make its delegate redraw text that did not change.
    const QSet<int> tickRoles{R::PnlRole, R::YieldRole, R::ProfitRoleRole, R::MarkRole, R::MarginRateRole, R::SizeRole, R::LiqRole};
    // A step checks two different things: how many cards were worked out and which rows were told.
    // A card may be worked out again, come out equal and so not be told.
    struct Step
    {
        const char* what;
        std::function<void()> push;
        QList<int> rowsTold;
        QList<int> mustTell; // roles the first told row must carry
        int cardsWorkedOut;
    };
    QList<FuturesTickertModel> others;
    // The 50 tickers make contracts c0_usdt to c49_usdt, none of which is listed as a position, so
    // the prices the page compares stay the same and it stops before working out a card.
    for (int i = 0; i < 50; ++i)
        others << FuturesTickertModel::fromMap({{"s", q("c%1_usdt").arg(i)}, {"c", q("3000")}});
    // A moved price of a held contract has both cards in view worked out, hence 2, though only the
    // long's row is told. In the last step the latest price moves from 61,500 to 61,800: it
    // belongs to a held contract, so 2 cards are worked out again, but profits follow the mark and
    // no figure differs.
    const Step steps[] = {
        {"tickers of contracts no position holds", [&] { n().updateAllCoinTickerList(others); }, {}, {}, 0},
        {"the mark of another contract", [&] {
             // This list names xrp_usdt alone, and the expected 0 relies on the btc_usdt mark
             // staying in place when a push leaves it out.
             n().updateAllMarkPriceList({FuturesPriceModel{q("xrp_usdt"), q("0.5"), 1, CoinSelectedPrice::MARK}});
         }, {}, {}, 0},
        {"a new mark of the long's contract", [&] { n().updateAllMarkPriceList({mark("62000")}); }, {0},
         {R::PnlRole, R::YieldRole, R::MarkRole}, 2},
        {"its latest price, while profits follow the mark", [&] { n().updateAllCoinTickerList({ticker("61800")}); }, {},
         {}, 2},
    };
    for (const Step& step : steps) {
        changed.clear();
        // The counter runs on from the page's creation, so each step is measured as a difference.
        const int before = page.cardsWorkedOut();
        step.push();
        EXPECT_EQ(page.cardsWorkedOut() - before, step.cardsWorkedOut) << step.what;
        QList<int> rows;
        for (const QList<QVariant>& call : changed) {
            // The first and second arguments of dataChanged are the top-left and bottom-right
            // index; equal rows mean the notice does not stretch over unmoved cards.
            const int row = call.at(0).toModelIndex().row();
            EXPECT_EQ(call.at(1).toModelIndex().row(), row) << step.what << ": one row per notice";
            rows << row;
            // In Qt an empty role list means that every role may have changed, so it would redraw
            // the whole card and hide the very thing tested here.
            const auto roles = call.at(2).value<QList<int>>();
            EXPECT_FALSE(roles.isEmpty()) << step.what << ": a notice names its roles";
            for (int role : roles)
                EXPECT_TRUE(tickRoles.contains(role)) << step.what << ": told " << model.roleNames().value(role).toStdString();
        }
        EXPECT_EQ(rows, step.rowsTold) << step.what;
        // The check for an empty spy keeps front() from being called on an empty list when the
        // expected notice did not come; the comparison of rows above has already reported that
        // case.
        if (!step.mustTell.isEmpty() && !changed.isEmpty()) {
            const auto roles = changed.front().at(2).value<QList<int>>();
            for (int role : step.mustTell)
                EXPECT_TRUE(roles.contains(role)) << step.what << ": missing " << model.roleNames().value(role).toStdString();
        }
    }
    EXPECT_EQ(model.data(model.index(0), R::MarkRole).toString(), q("62,000.0"));
    // 10 × 0.001 × (62,000 − 60,000) = 20; the later ticker of 61,800 left it alone.
    EXPECT_EQ(model.data(model.index(0), R::PnlRole).toString(), q("+20.00"));

    // A new position adds its row at the end; the rows before keep theirs (and their delegates).
    n().updateAllPositionList({listedPosition("btc_usdt", "LONG", "10"), listedPosition("eth_usdt", "SHORT", "3"),
                               listedPosition("btc_usdt", "SHORT", "2")});
    // Both spies have been listening since the page was built, so this also shows that none of the
    // ticks inserted a row or reset the model.
    EXPECT_EQ(inserted.size(), 1);
    EXPECT_EQ(reset.size(), 0);
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.data(model.index(2), R::SideTextRole).toString(), page.cardList().at(2).sideText);
}

// A card its view shows out of view is told no tick, and everything that moved meanwhile, once, when
// it comes back; read anew it always has the figures of now.
TEST_F(FuturesPositionsTest, ACardOutOfViewIsToldWhatMovedOnlyWhenItComesBack)
{
    // Both positions are on btc_usdt, so every new mark moves both cards and only being in view
    // decides which of them is told.
    n().updateAllPositionList({listedPosition("btc_usdt", "LONG", "10"), listedPosition("btc_usdt", "SHORT", "3")});
    FuturesPositionPageWidgetState page;
    FuturesPositionCardModel& model = *page.cardModel();
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_EQ(model.rowCount(), 2);
    using R = FuturesPositionCardModel::Role;
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // Reading the rows also clears the spy, so each call returns what was told since the last one.
    // Anything else wanted from the notices, such as their roles, must be read before it.
    const auto rowsTold = [&] {
        QList<int> rows;
        for (const QList<QVariant>& call : changed)
            rows << call.at(0).toModelIndex().row();
        changed.clear();
        return rows;
    };
    model.setRowInView(1, false);
    n().updateAllMarkPriceList({mark("62000")});
    n().updateAllMarkPriceList({mark("62500")});
    EXPECT_EQ(rowsTold(), QList<int>({0, 0})) << "the card out of view is not told";
    // Reading the hidden row gives the figures of now, but a read does not count as telling the
    // view: the row still gets its notice when it comes back below.
    EXPECT_EQ(model.data(model.index(1), R::MarkRole).toString(), q("62,500.0"));

    model.setRowInView(1, true);
    // Two ticks passed while the row was out of view, and they arrive as one notice with the roles
    // of both.
    ASSERT_EQ(changed.size(), 1);
    const auto roles = changed.front().at(2).value<QList<int>>();
    for (int role : {R::PnlRole, R::YieldRole, R::MarkRole})
        EXPECT_TRUE(roles.contains(role)) << model.roleNames().value(role).toStdString();
    EXPECT_FALSE(roles.contains(R::NameRole)) << "only what moved";
    EXPECT_EQ(rowsTold(), QList<int>({1}));
    // Setting a row in view that already is must not repeat the notice, and row 7 lies beyond the
    // two rows, so the call has to be ignored.
    model.setRowInView(1, true);
    model.setRowInView(7, false);
    EXPECT_EQ(rowsTold(), QList<int>()) << "told once; a row that is not there changes nothing";

    n().updateAllMarkPriceList({mark("63000")});
    EXPECT_EQ(rowsTold(), QList<int>({0, 1})) << "in view again, it is told each tick";
}

// A tick works out only the cards in view: one out of view is worked out once when something reads
// it or when it comes back, with the figures an eager rebuild would have given it.
TEST_F(FuturesPositionsTest, ACardOutOfViewIsWorkedOutOnlyWhenReadOrBackInView)
{
    n().updateAllPositionList({listedPosition("btc_usdt", "LONG", "10"), listedPosition("btc_usdt", "SHORT", "3")});
    FuturesPositionPageWidgetState page;
    FuturesPositionCardModel& model = *page.cardModel();
    using R = FuturesPositionCardModel::Role;
    // From here row 0 is worked out on every tick, while row 1 is only marked as out of date until
    // something needs it.
    model.setRowInView(1, false);
    const auto markOf = [&](int row) { return model.data(model.index(row), R::MarkRole).toString(); };
    struct Step
    {
        const char* what;
        std::function<void()> act;
        int cardsWorkedOut;
    };
    // The steps build on each other. A tick costs 1 (row 0), the first read of row 1 costs 1 more
    // and a second read costs 0, because its figures are still current. The next tick makes row 1
    // out of date again, so reading the list costs 1. A tick followed by the return to view costs
    // 2: row 0 at the tick, row 1 on its return.
    const Step steps[] = {
        {"a tick", [&] { n().updateAllMarkPriceList({mark("62000")}); }, 1},
        {"another tick", [&] { n().updateAllMarkPriceList({mark("62500")}); }, 1},
        {"the card out of view read", [&] { EXPECT_EQ(markOf(1), q("62,500.0")); }, 1},
        {"read again", [&] { EXPECT_EQ(markOf(1), q("62,500.0")); }, 0},
        {"a tick after the read", [&] { n().updateAllMarkPriceList({mark("63000")}); }, 1},
        {"the whole list read", [&] { EXPECT_EQ(page.cardList().at(1).mark, q("63,000.0")); }, 1},
        {"a tick, then back in view", [&] {
             n().updateAllMarkPriceList({mark("63500")});
             model.setRowInView(1, true);
         }, 2},
        {"a tick with both in view", [&] { n().updateAllMarkPriceList({mark("64000")}); }, 2},
    };
    for (const Step& step : steps) {
        const int before = page.cardsWorkedOut();
        step.act();
        EXPECT_EQ(page.cardsWorkedOut() - before, step.cardsWorkedOut) << step.what;
    }
    // A page built now works out every card from the same state, so equal lists prove that putting
    // work off left no card with old figures.
    FuturesPositionPageWidgetState eager;
    EXPECT_EQ(page.cardList(), eager.cardList()) << "the figures a rebuild of now gives";
}

// The cross position has a loss of 1 at the mark (one short contract, 60,000 to 61,000) but no
// margin to divide it by, so its yield must come out as 0.00%.
TEST_F(FuturesPositionsTest, EdgeCardsBonusCrossTpSlAndNoMargin)
{
    FuturesPositionModel bonus = listedPosition("btc_usdt", "LONG", "1");
    bonus.welfareAccount = true;
    FuturesPositionModel cross = listedPosition("btc_usdt", "SHORT", "1", false);
    cross.isolatedMargin = QString();
    // Only the stop price is set. That is enough for the TP/SL line to show, with "--" in the
    // place of the take-profit price.
    cross.triggerStopPrice = 65000;
    n().updateAllPositionList({bonus, cross});
    FuturesPositionPageWidgetState page;
    ASSERT_EQ(page.count(), 2);
    EXPECT_TRUE(page.cardList().at(0).isBonus);
    EXPECT_FALSE(page.cardList().at(0).canAddMargin) << "bonus margin is not adjusted";
    EXPECT_FALSE(page.cardList().at(1).canAddMargin);
    EXPECT_EQ(page.cardList().at(1).yield, q("0.00%"));
    EXPECT_TRUE(page.cardList().at(1).showTpSl);
    EXPECT_EQ(page.cardList().at(1).tp, q("--"));
    EXPECT_EQ(page.cardList().at(1).sl, q("65,000.0"));
}

TEST_F(FuturesPositionsTest, CloseAllSucceedsOnlyOnTrueAndKeepsToTheShownSymbol)
{
    signIn();
    const QString path = q("/v1/future-u/trade/position/close-all");
    answer(path, false);
    n().updateAllPositionList({listedPosition("btc_usdt", "LONG", "1")});
    FuturesPositionPageWidgetState page;
    int pulses = 0;
    // The listener counts only true: an empty value or false adds 0, so resetting the provider
    // would not pass for a request to read the positions again.
    Subscription watch = refreshPositionDataProvoider().listen([&](const std::optional<bool>& v) { pulses += v.value_or(false); });
    EXPECT_FALSE(await(page.closeAllPositions())) << "an answer of false is no success";
    EXPECT_EQ(pulses, 0);
    // The first route is taken away before the same path gets its new answer. The sandbox keeps
    // its record of requests across this, which is why two are found below, the older one first.
    sandbox().removeRoute("POST", path);
    answer(path, true);
    page.setHideOthers(true);
    EXPECT_TRUE(await(page.closeAllPositions()));
    EXPECT_EQ(pulses, 1);
    const auto sent = sandbox().requests(path);
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(requestFieldForTest(sent.last(), "symbol"), q("btc_usdt"));
    EXPECT_EQ(requestFieldForTest(sent.first(), "symbol"), QString()) << "every symbol while others are shown";
}

TEST_F(FuturesPositionsTest, CloseSheetQuantitiesProfitAndBonusOffset)
{
    FuturesClosePopWidgetState sheet;
    // The last argument chooses the mode: false opens the sheet with a limit price, true as a
    // market close.
    sheet.setup(KlineMarketType::uType, listedPosition("btc_usdt", "LONG", "10"), false);
    sheet.start();
    EXPECT_EQ(sheet.quantityText(), q("10")) << "the whole position in contracts";
    EXPECT_EQ(sheet.priceText(), q("61500.0")) << "limit mode starts at the latest price";
    EXPECT_EQ(sheet.estText(), q("+15.00"));
    // An entry above the held 10 contracts is cut back when the field loses focus, not while
    // typing, so priceFocusLost and quantityFocusLost are part of the sequence a view must follow.
    sheet.editQuantity(q("30"));
    sheet.quantityFocusLost();
    EXPECT_EQ(sheet.quantityText(), q("10"));
    EXPECT_EQ(sheet.ratio(), 1);
    // Zero is no quantity to close, so the field becomes empty instead of keeping "0".
    sheet.editQuantity(q("0"));
    sheet.quantityFocusLost();
    EXPECT_EQ(sheet.quantityText(), QString());
    EXPECT_EQ(sheet.ratio(), 0);
    // The slider takes a percentage while ratio() is a fraction from 0 to 1. 33% of 10 contracts
    // is 3.3, and the slider rounds up to 4, whereas a typed quantity is rounded down.
    sheet.sliderMoved(33);
    EXPECT_EQ(sheet.quantityText(), q("4")) << "3.3 contracts rounded up";
    // A loss: 10 contracts at 58,765.5 lose 12.345; the bonus offsets the smaller of loss and bonus.
    sheet.sliderMoved(100);
    // 10 × 0.001 × (58,765.5 − 60,000) = −12.345. With a bonus of 5 the whole bonus is used and
    // 0.00 remains; with 20 the shown loss of 12.35 is covered and 7.65 remains.
    sheet.editPrice(q("58765.5"));
    EXPECT_EQ(sheet.estText(), q("-12.35")) << "-12.345 rounded";
    EXPECT_EQ(sheet.estRole(), q("negative"));
    sheet.setBonus(5);
    EXPECT_EQ(sheet.bonusOffset(), q("5.00"));
    EXPECT_EQ(sheet.bonusRemain(), q("0.00"));
    sheet.setBonus(20);
    EXPECT_EQ(sheet.bonusOffset(), q("12.35"));
    EXPECT_EQ(sheet.bonusRemain(), q("7.65"));
    sheet.editPrice(q("60000"));
    EXPECT_EQ(sheet.estText(), q("0.00")) << "zero: no plus sign";
    EXPECT_EQ(sheet.estRole(), q("positive"));
    sheet.toggleMode();
    sheet.priceFocusLost();
    EXPECT_EQ(sheet.priceText(), q("Market"));
}

// A close sends whole contracts, a typed quantity rounded down: once the field is left it shows those
// contracts, the estimate is theirs and the order carries them. The field never starts above what
// the position holds (in a cost unit, its margin), and typing what three contracts show closes three.
TEST_F(FuturesPositionsTest, TheCloseSheetShowsAndSendsTheSameWholeContracts)
{
    signIn();
    const QString path = q("/v1/future-u/trade/order/create");
    const int h = answer(path, QJsonObject{{"orderId", q("1")}});
    n().updateAllCoinTickerList({ticker("61333.3")});
    // At 61,333.3 a contract is worth 61.3333. Typed 100 holds 1.63 contracts, so 1. Two contracts
    // show as 122.66, so 122.65 is a cent short and also gives 1. Three are worth 183.9999 and
    // show as 183.99; plain division gives 2.9998, yet that text must close 3. In the cost unit a
    // contract takes 60 ÷ 10 = 6 of margin, so 25 gives 4, shown as 24.00.
    const struct {
        UnitType unit;
        const char* full;
        const char* typed;
        const char* shown;
        int contracts;
    } cases[] = {
        // A typed quantity closes the whole contracts it holds, never more than typed.
        {UnitType::usdtValue, "613.33", "100", "61.33", 1},
        {UnitType::usdtValue, "613.33", "122.65", "61.33", 1},
        {UnitType::usdtValue, "613.33", nullptr, "183.99", 3}, // typed as the sheet shows three contracts
        {UnitType::usdtCost, "60.00", "25", "24.00", 4},
        {UnitType::amount, "0.010", "0.0035", "0.003", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        n().updateUnitType(c.unit);
        FuturesClosePopWidgetState sheet;
        sheet.setup(KlineMarketType::uType, listedPosition("btc_usdt", "LONG", "10"), true);
        sheet.start();
        EXPECT_EQ(sheet.quantityText(), q(c.full));
        // A null typed text stands for the sheet's own text for three contracts, so the case keeps
        // testing the round trip from shown text to contracts even if the format changes.
        sheet.editQuantity(c.typed ? q(c.typed) : sheet.getQty(3));
        sheet.quantityFocusLost();
        EXPECT_EQ(sheet.quantityText(), q(c.shown));
        // The market close is estimated at the mark of 61,000, which gives 0.001 × 1,000 = 1 a
        // contract; the latest price of 61,333.3 would give 1.33.
        EXPECT_EQ(sheet.estText(), QStringLiteral("+%1.00").arg(c.contracts)) << "1 USDT a contract above the entry";
        // All cases share one route and its counter, so each compares with the count before its
        // own order.
        const int before = calls(h);
        EXPECT_TRUE(await(sheet.createCloseOrder()));
        ASSERT_EQ(calls(h), before + 1);
        EXPECT_EQ(requestFieldForTest(sandbox().requests(path).last(), "origQty"), QString::number(c.contracts));
    }
}

TEST_F(FuturesPositionsTest, ALimitCloseNeedsAPriceAboveZero)
{
    signIn();
    const QString path = q("/v1/future-u/trade/order/create");
    const int h = answer(path, QJsonObject{{"orderId", q("1")}});
    FuturesClosePopWidgetState sheet;
    sheet.setup(KlineMarketType::uType, listedPosition("btc_usdt", "SHORT", "10"), false);
    sheet.start();
    // A price of 0 has to be stopped before the request: the call returns false, the order path
    // stays untouched and the warning asks for a price.
    sheet.editPrice(q("0"));
    EXPECT_FALSE(await(sheet.createCloseOrder()));
    EXPECT_EQ(calls(h), 0) << "nothing is sent";
    ASSERT_FALSE(shownWarnings().isEmpty());
    EXPECT_EQ(shownWarnings().last(), q("Enter Price"));
    sheet.editPrice(q("61000"));
    sheet.sliderMoved(50);
    EXPECT_TRUE(await(sheet.createCloseOrder()));
    ASSERT_EQ(calls(h), 1);
    const SandboxRecord sent = sandbox().requests(path).last();
    // Closing a short means buying, so the side on the wire is the opposite of the position's.
    EXPECT_EQ(requestFieldForTest(sent, "orderSide"), q("BUY"));
    EXPECT_EQ(requestFieldForTest(sent, "orderType"), q("LIMIT"));
    EXPECT_EQ(requestFieldForTest(sent, "timeInForce"), q("GTC"));
    EXPECT_EQ(requestFieldForTest(sent, "price"), q("61000"));
    EXPECT_EQ(requestFieldForTest(sent, "origQty"), q("5"));
}

TEST_F(FuturesPositionsTest, MarginSheetKeepsToItsMaximumsAndSucceedsOnlyOnTrue)
{
    signIn();
    FuturesPositionModel p = listedPosition("btc_usdt", "LONG", "10");
    p.isolatedMargin = q("100"); // 40 above the initial margin of 10 × 0.001 × 60,000 ÷ 10
    FuturesAdjustMarginDialogState sheet;
    sheet.setup(KlineMarketType::uType, p);
    EXPECT_EQ(sheet.maxText(), q("0.00 USDT")) << "before the balance arrives";
    // With no balance loaded the maximum is 0, and an amount above the maximum is cut to it, so
    // the typed 5 turns into 0.00.
    sheet.editAmount(q("5"));
    EXPECT_EQ(sheet.amount(), q("0.00"));
    await(sheet.loadBalance());
    const Decimal balance = sheet.maxAmount();
    ASSERT_TRUE(balance.isPositive() && balance <= Decimal(1000)) << balance.toString().toStdString();
    sheet.editAmount(q("5000"));
    // The cut amount is rounded down to two decimals; rounding to nearest could put the text above
    // what the balance holds.
    EXPECT_EQ(sheet.amount(), DecimalEx::scaleString(balance, 2, RoundingMode::floor)) << "more than the maximum becomes the maximum";
    EXPECT_EQ(sheet.sliderPercent(), 100);
    // Tab 1 takes margin out, sent as "SUB". Switching clears the amount, because the maximum now
    // comes from the position and not from the balance. Of the 100 the initial margin of 60 has to
    // stay, so at most 40 can be removed.
    sheet.selectTab(1);
    EXPECT_EQ(sheet.amount(), QString());
    EXPECT_EQ(sheet.maxTitle(), q("Max. Close"));
    const Decimal removable = sheet.maxAmount();
    EXPECT_TRUE(removable.isPositive());
    EXPECT_LE(removable, Decimal(40));
    sheet.sliderMoved(100);
    EXPECT_EQ(StringDecimal::decimal(sheet.amount()), removable.setScale(2, Decimal::Rounding::Floor));
    EXPECT_FALSE(sheet.liqPrice().startsWith(q("0.0"))) << sheet.liqPrice().toStdString();

    const QString path = q("/v1/future-u/trade/position/margin");
    const int h = answer(path, false);
    EXPECT_FALSE(await(sheet.fetchModifyMargin())) << "an answer of false is no success";
    EXPECT_EQ(calls(h), 1);
    EXPECT_EQ(requestFieldForTest(sandbox().requests(path).last(), "type"), q("SUB"));
    sandbox().removeRoute("POST", path);
    const int ok = answer(path, true);
    int closed = 0;
    QObject::connect(&sheet, &FuturesAdjustMarginDialogState::closed, [&] { ++closed; });
    // The amount from the slider is still there after the answer of false, so the same change can
    // be confirmed again without typing it anew.
    EXPECT_TRUE(await(sheet.fetchModifyMargin()));
    EXPECT_EQ(calls(ok), 1);
    EXPECT_EQ(closed, 1);
}

// Neither change is safe to repeat: a second Confirm while the first answer is on its way sends nothing.
TEST_F(FuturesPositionsTest, ASecondConfirmWhileTheAnswerIsSlowSendsNoSecondMarginChangeOrTpSl)
{
    signIn();
    FuturesPositionModel p = listedPosition("btc_usdt", "LONG", "10");
    p.isolatedMargin = q("100");

    FuturesAdjustMarginDialogState margin;
    margin.setup(KlineMarketType::uType, p);
    await(margin.loadBalance());
    margin.editAmount(q("5"));
    const QString marginPath = q("/v1/future-u/trade/position/margin");
    const int changes = answer(marginPath, true);
    int marginClosed = 0;
    QObject::connect(&margin, &FuturesAdjustMarginDialogState::closed, [&] { ++marginClosed; });
    // The fault holds back one answer until releaseHeld, which keeps the change on its way for as
    // long as the test needs.
    sandbox().injectHttpFault(marginPath, SandboxHttpFault::held(1));
    // Each tap starts the 1.5 s wait again: the change goes 1.5 s after the last tap of a burst.
    margin.tapConfirm();
    // The taps come at 0 and 1,000 ms. At 2,000 ms the first tap's own wait would have run out at
    // 1,500, so an empty record shows that the second tap restarted it. The request leaves at
    // 2,500 ms.
    advance(1000);
    margin.tapConfirm();
    advance(1000);
    drainRequests();
    EXPECT_TRUE(sandbox().requests(marginPath).isEmpty()) << "sent before the last tap's wait ran out";
    advance(500);
    ASSERT_TRUE(waitFor([&] { return sandbox().requests(marginPath).size() == 1; }));
    margin.tapConfirm();
    margin.tapConfirm();
    // The clock runs a full 1.5 s past the new taps, so their wait is over as well and only the
    // unanswered change can be what keeps a second request back.
    advance(1500);
    drainRequests();
    EXPECT_EQ(sandbox().requests(marginPath).size(), 1) << "the taps while the change was on its way sent nothing";
    EXPECT_EQ(marginClosed, 0) << "the change is still unanswered";
    EXPECT_EQ(sandbox().releaseHeld(marginPath), 1);
    ASSERT_TRUE(waitFor([&] { return marginClosed == 1; }, 5000));
    EXPECT_EQ(calls(changes), 1);
    EXPECT_EQ(sandbox().requests(marginPath).size(), 1) << "one ADD of 5 on the wire";
    EXPECT_EQ(requestFieldForTest(sandbox().requests(marginPath).first(), "margin"), q("5"));

    // The TP/SL sheet takes its prices from this shared slot, so the slot is filled before the
    // sheet is set up.
    auto& slot = stopPLProvider(KlineMarketType::uType, FuturesStopPLSettingsTabType::all);
    slot.set(FuturesStopPLState{}.copyWith({.priceType = CoinSelectedPrice::NEW, .pTriggerPrice = q("70000")}));
    FuturesStopPLSettingsPositionDialogState tpsl;
    tpsl.setup(KlineMarketType::uType, p);
    tpsl.setConfirmEnabled(true);
    const QString createPath = q("/v1/future-u/trade/entrust/create-profit");
    const int creates = answer(createPath, true);
    int tpslClosed = 0;
    QObject::connect(&tpsl, &FuturesStopPLSettingsPositionDialogState::closed, [&] { ++tpslClosed; });
    sandbox().injectHttpFault(createPath, SandboxHttpFault::held(1));
    tpsl.tapConfirm();
    // The TP/SL sheet waits 500 ms after a tap, against 1,500 ms for the margin sheet.
    advance(500);
    ASSERT_TRUE(waitFor([&] { return sandbox().requests(createPath).size() == 1; }));
    tpsl.tapConfirm();
    advance(500);
    drainRequests();
    EXPECT_EQ(sandbox().requests(createPath).size(), 1) << "the tap while the order was on its way sent nothing";
    EXPECT_EQ(tpslClosed, 0) << "the order is still unanswered";
    EXPECT_EQ(sandbox().releaseHeld(createPath), 1);
    ASSERT_TRUE(waitFor([&] { return tpslClosed == 1; }, 5000));
    EXPECT_EQ(calls(creates), 1);
    EXPECT_EQ(sandbox().requests(createPath).size(), 1) << "one TP/SL order on the wire";
    sandbox().clearHttpFaults();
}

// A margin change, a TP/SL order or a close of all positions answered ok with something other than true
// or false may have been booked: the user is told the outcome is unknown, once, the positions are read
// again, a sheet stays open and nothing is sent again by itself.
TEST_F(FuturesPositionsTest, AChangeAnsweredOkButNeitherTrueNorFalseIsUnknownAndReadsThePositionsAgain)
{
    signIn();
    FuturesPositionModel p = listedPosition("btc_usdt", "LONG", "10");
    p.isolatedMargin = q("100");
    const QString positionsPath = q("/v1/future-u/trade/position/list");
    int pulses = 0;
    Subscription watch =
        refreshPositionDataProvoider().listen([&](const std::optional<bool>& v) { pulses += v.value_or(false); });
    // Each row pairs an opener with a confirm function. The object travels between them as a plain
    // QObject and is cast back with static_cast, so both must mean the same class.
    struct Row
    {
        const char* name;
        QString path;
        QJsonValue data;
        std::function<std::unique_ptr<QObject>()> open;
        std::function<void(QObject*)> confirm;
        /// The TP/SL sheet reads the positions itself; the margin sheet and the page ask the page to.
        bool readsPositions;
    };
    n().updateAllPositionList({p});
    const auto margin = [p] {
        auto sheet = std::make_unique<FuturesAdjustMarginDialogState>();
        sheet->setup(KlineMarketType::uType, p);
        await(sheet->loadBalance());
        sheet->editAmount(q("5"));
        return std::unique_ptr<QObject>(std::move(sheet));
    };
    const auto tpsl = [p] {
        auto& slot = stopPLProvider(KlineMarketType::uType, FuturesStopPLSettingsTabType::all);
        slot.set(FuturesStopPLState{}.copyWith({.priceType = CoinSelectedPrice::NEW, .pTriggerPrice = q("70000")}));
        auto sheet = std::make_unique<FuturesStopPLSettingsPositionDialogState>();
        sheet->setup(KlineMarketType::uType, p);
        sheet->setConfirmEnabled(true);
        return std::unique_ptr<QObject>(std::move(sheet));
    };
    const auto tapMargin = [this](QObject* o) {
        static_cast<FuturesAdjustMarginDialogState*>(o)->tapConfirm();
        advance(1500);
    };
    const auto tapTpsl = [this](QObject* o) {
        static_cast<FuturesStopPLSettingsPositionDialogState*>(o)->tapConfirm();
        advance(500);
    };
    const auto page = [] { return std::unique_ptr<QObject>(std::make_unique<FuturesPositionPageWidgetState>()); };
    const auto closeAll = [](QObject* o) {
        // The page is passed as a parameter because parameters are copied into the coroutine's
        // frame. The lambda object is gone after this statement, so a capture would dangle once
        // the coroutine resumes.
        AppErrorZone::run([](FuturesPositionPageWidgetState* s) -> QCoro::Task<> { co_await s->closeAllPositions(); }(
            static_cast<FuturesPositionPageWidgetState*>(o)));
    };
    const QString marginPath = q("/v1/future-u/trade/position/margin");
    const std::vector<Row> rows{
        {"margin change, an object", marginPath, QJsonObject{{"margin", "5"}}, margin, tapMargin, false},
        {"margin change, no data", marginPath, QJsonValue(QJsonValue::Null), margin, tapMargin, false},
        {"tp/sl order, a number", q("/v1/future-u/trade/entrust/create-profit"), QJsonValue(7.5), tpsl, tapTpsl, true},
        {"close all, a text", q("/v1/future-u/trade/position/close-all"), QJsonValue("closing"), page, closeAll, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const int h = answer(row.path, row.data);
        std::unique_ptr<QObject> sheet = row.open();
        // The page has no sheet to close.
        std::unique_ptr<QSignalSpy> closes;
        // The object is known here only as a QObject, so the signal is looked up by name at run
        // time; indexOfSignal gives −1 when the class has none, as with the page.
        if (sheet->metaObject()->indexOfSignal("closed()") >= 0)
            closes = std::make_unique<QSignalSpy>(sheet.get(), SIGNAL(closed()));
        // Requests made while opening the sheet are finished and earlier messages dropped first,
        // so the reads and errors counted below belong to this row's change.
        drainRequests();
        SnackBarState::instance().resetForTest();
        const auto readsBefore = sandbox().requests(positionsPath).size();
        const int pulsesBefore = pulses;
        row.confirm(sheet.get());
        // Each poll also moves the clock by 5 ms, so work waiting on a timer can go on. The proof
        // of a reload depends on the row: a new request for the position list, or a pulse asking
        // for one.
        const auto reloaded = [&] {
            advance(5);
            return row.readsPositions ? sandbox().requests(positionsPath).size() > readsBefore : pulses > pulsesBefore;
        };
        EXPECT_TRUE(waitFor(reloaded, 5000)) << "the positions are read again";
        drainRequests();
        EXPECT_EQ(shownErrors(), QStringList{submit_failure::outcomeUnknownText()});
        if (closes) {
            EXPECT_EQ(closes->count(), 0) << "no success: the sheet stays";
        }
        EXPECT_EQ(calls(h), 1) << "never sent again by itself";
        // The two margin rows use the same path with different data, so the old answer has to go
        // before the next is added.
        sandbox().removeRoute("POST", row.path);
    }
}

// A close booked and then left without an answer that reads: "outcome unknown" once, the sheet stays,
// the positions are read again, and nothing goes twice.
TEST_F(FuturesPositionsTest, ACloseOfUnknownOutcomeKeepsTheSheetAndReadsThePositionsAgain)
{
    signIn();
    const QString path = q("/v1/future-u/trade/order/create");
    const int h = answer(path, QJsonObject{{"orderId", q("1")}});
    int pulses = 0;
    Subscription watch =
        refreshPositionDataProvoider().listen([&](const std::optional<bool>& v) { pulses += v.value_or(false); });
    for (const SubmitFailureCase& row : bookedUnansweredCases()) {
        SCOPED_TRACE(row.what);
        FuturesClosePopWidgetState sheet;
        sheet.setup(KlineMarketType::uType, listedPosition("btc_usdt", "LONG", "10"), true);
        sheet.start();
        QSignalSpy closes(&sheet, SIGNAL(closed()));
        // The order counter and the pulses run on through all the cases, so each case takes its
        // own starting values.
        const int sent = calls(h);
        const int pulsesBefore = pulses;
        drainRequests();
        armFailure(sandbox(), path, row);
        bool done = false;
        // The result starts as true, so the false expected at the end must have been written by
        // the finished coroutine.
        bool ok = true;
        // The pointers lead to locals of this round, so the round waits for done before it ends;
        // otherwise the coroutine would write to variables that no longer exist.
        AppErrorZone::run([](FuturesClosePopWidgetState* s, bool* done, bool* ok) -> QCoro::Task<> {
            *ok = co_await s->createCloseOrder();
            *done = true;
        }(&sheet, &done, &ok));
        ASSERT_TRUE(waitFor([&] { return calls(h) == sent + 1; }));
        // A held answer runs out the client's clock.
        for (int round = 0; row.fault.hold && round < 3 && !done; ++round) {
            advance(25'000);
            waitFor([&] { return done; }, 2000);
        }
        ASSERT_TRUE(waitFor([&] { return done; }, 8000));
        // An answer still held is let go before the checks, so a late reply could show itself as a
        // second message or a closed sheet, and none is carried into the next case.
        sandbox().releaseHeld(path);
        drainRequests();
        EXPECT_FALSE(ok);
        EXPECT_EQ(snack_test::asked(SnackBarKind::error), QStringList{row.shown});
        EXPECT_GT(pulses, pulsesBefore) << "the positions are read again";
        EXPECT_EQ(closes.count(), 0) << "no success: the sheet stays";
        EXPECT_EQ(calls(h), sent + 1) << "on the wire once";
    }
}

// A TP/SL sheet closed while its order is unanswered: a 5xx after that is an unknown outcome, so the
// positions are read again, and nothing of the gone sheet is touched.
TEST_F(FuturesPositionsTest, AnUnknownTpSlOutcomeAfterTheSheetClosedStillReadsThePositionsAgain)
{
    signIn();
    const FuturesPositionModel p = listedPosition("btc_usdt", "LONG", "10");
    auto& slot = stopPLProvider(KlineMarketType::uType, FuturesStopPLSettingsTabType::all);
    slot.set(FuturesStopPLState{}.copyWith({.priceType = CoinSelectedPrice::NEW, .pTriggerPrice = q("70000")}));
    auto tpsl = std::make_unique<FuturesStopPLSettingsPositionDialogState>();
    tpsl->setup(KlineMarketType::uType, p);
    tpsl->setConfirmEnabled(true);
    const QString createPath = q("/v1/future-u/trade/entrust/create-profit");
    const QString positionsPath = q("/v1/future-u/trade/position/list");
    // The held answer is a 500 once it is released, so the failure reaches the client at a moment
    // the test chooses.
    SandboxHttpFault unanswered = SandboxHttpFault::held(1);
    unanswered.status = 500;
    sandbox().injectHttpFault(createPath, unanswered);
    tpsl->tapConfirm();
    advance(500);
    ASSERT_TRUE(waitFor([&] { return sandbox().requests(createPath).size() == 1; }));
    // The sheet is destroyed with its request still open, so what handles the answer must not
    // depend on the sheet being alive.
    tpsl.reset();
    // The count is taken after the sheet is gone and before the answer is released, so a new read
    // can only follow from the late failure.
    const auto readsBefore = sandbox().requests(positionsPath).size();
    EXPECT_EQ(sandbox().releaseHeld(createPath), 1);
    EXPECT_TRUE(waitFor([&] { return sandbox().requests(positionsPath).size() > readsBefore; }, 5000));
    drainRequests();
    EXPECT_EQ(sandbox().requests(createPath).size(), 1) << "never sent again";
    sandbox().clearHttpFaults();
}
} // namespace
