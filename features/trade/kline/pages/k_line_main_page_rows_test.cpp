// The K-line page's book and trade rows as the tabs see them: a push tells only the rows and fields
// that moved, and a new trade comes in on top while the rows below keep their delegates.
#include "features/trade/common/apis/config_repositories.h"
#include "features/trade/kline/pages/k_line_main_page_state.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Every change a model told since the spy began.
struct ModelSpy
{
    // The spies count from construction on, so one has to be built right before the push under
    // test and after any set-up that touches the model.
    explicit ModelSpy(QAbstractItemModel* m)
        : changed(m, &QAbstractItemModel::dataChanged), inserted(m, &QAbstractItemModel::rowsInserted),
          removed(m, &QAbstractItemModel::rowsRemoved), reset(m, &QAbstractItemModel::modelReset), model(m)
    {
    }
    /// "first-last" of each signal of a kind.
    static QStringList spans(const QSignalSpy& spy, int firstArg)
    {
        // Signals carry their span differently: dataChanged has two model indexes from argument 0,
        // while the row signals have the parent first and plain numbers from argument 1. Hence
        // firstArg, and the exact type check that picks an index's row or the number itself. Rows
        // 0 to 29 inserted read as "0-29".
        QStringList out;
        for (const QList<QVariant>& call : spy) {
            const auto at = [&](int i) {
                const QVariant v = call.at(i);
                return v.canConvert<QModelIndex>() && v.metaType() == QMetaType::fromType<QModelIndex>()
                           ? v.value<QModelIndex>().row()
                           : v.toInt();
            };
            out << QStringLiteral("%1-%2").arg(at(firstArg)).arg(at(firstArg + 1));
        }
        return out;
    }
    /// The role names of each dataChanged, sorted.
    QStringList roles() const
    {
        QStringList out;
        const auto names = model->roleNames();
        for (const QList<QVariant>& call : changed) {
            QStringList told;
            for (int role : call.at(2).value<QList<int>>())
                told << QString::fromUtf8(names.value(role));
            // The order of the roles within a signal is of no interest, so they are sorted before
            // being compared as one text.
            told.sort();
            out << told.join(u',');
        }
        return out;
    }
    QSignalSpy changed, inserted, removed, reset;
    QAbstractItemModel* model;
};

TradeModel trade(qint64 time, const char* price, bool sell = false)
{
    return TradeModel{time, price, "1", "eth_usdt", sell};
}

TEST(KLinePageRows, ANewTradeIsInsertedOnTopAndTheRowsBelowStay)
{
    SpotMarketConfigRepository::resetForTest();
    KLineMainPageState s;
    s.setSymbol("eth_usdt");
    // Without this the model would stay empty, since fillTradeRowModel returns early for a tab
    // that is not shown.
    s.setBookTabIndex(1); // the trades tab is the one shown
    // Checks the model's consistency at each of its signals and aborts at the first breach, for
    // instance a row count that does not fit the announced insert.
    QAbstractItemModelTester check(s.tradeRowModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QList<TradeModel> full;
    // Newest first, at times 30,000 down to 1,000, which fills the list to its limit so that the
    // next trade has to push one out.
    for (int i = KLineMainPageState::kMaxTradeRows; i > 0; --i)
        full << trade(1000 * i, i % 2 ? "10" : "11", i % 3 == 0);
    struct Case
    {
        const char* what;
        QList<TradeModel> trades;
        bool snapshot;
        QStringList inserted, removed;
        int changed;
    };
    // The cases run in order on one page, each starting from the rows the last one left. The
    // insert is told before the cut: one trade on top of 30 rows makes 31, so the row removed is
    // 30, and two trades remove 30 to 31.
    const Case cases[] = {
        {"the first snapshot", full, true, {"0-29"}, {}, 0},
        {"one new trade", {trade(31'000, "12")}, false, {"0-0"}, {"30-30"}, 0},
        {"two new trades", {trade(33'000, "12", true), trade(32'000, "13")}, false, {"0-1"}, {"30-31"}, 0},
        {"the same rows again", {}, true, {}, {}, 0},
    };
    QList<TradeModel> held;
    for (const Case& c : cases) {
        ModelSpy spy(s.tradeRowModel());
        // "The same rows again" sends back what is shown as a snapshot.
        s.didReceiveTradeRecentDatas(c.trades.isEmpty() ? held : c.trades, c.snapshot, "eth_usdt");
        // Follows what the page should hold: new trades in front, cut at the limit. An empty case
        // leaves it unchanged.
        held = (c.trades + held).mid(0, KLineMainPageState::kMaxTradeRows);
        EXPECT_EQ(ModelSpy::spans(spy.inserted, 1), c.inserted) << c.what;
        EXPECT_EQ(ModelSpy::spans(spy.removed, 1), c.removed) << c.what;
        EXPECT_EQ(spy.changed.size(), c.changed) << c.what;
        EXPECT_EQ(spy.reset.size(), 0) << c.what;
        const QVariantList rows = s.tradeRows();
        // Asserted rather than expected, because the loop below uses the count of one list to
        // index the other.
        ASSERT_EQ(s.tradeRowModel()->count(), rows.size()) << c.what;
        for (int i = 0; i < rows.size(); ++i)
            EXPECT_EQ(s.tradeRowModel()->get(i), rows[i].toMap()) << c.what << " " << i;
    }
}

DepthItemModel level(const char* price, const char* amount, double ratio)
{
    return DepthItemModel{price, amount, amount, ratio, false};
}

// Compares what the model tells after each push with the one level that was altered in the book.
TEST(KLinePageRows, ABookPushTellsOnlyTheLevelsAndFieldsThatMoved)
{
    SpotMarketConfigRepository::resetForTest();
    KLineMainPageState s;
    s.setSymbol("eth_usdt");
    QAbstractItemModelTester check(s.depthRowModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    const QList<DepthItemModel> bids{level("9.9", "3", 0.75), level("9.8", "1", 0.25), level("9.7", "2", 0.5)};
    const QList<DepthItemModel> asks{level("10.1", "1.5", 0.25), level("10.2", "2", 0.5), level("10.3", "4", 1.0)};
    const auto push = [&](const QList<DepthItemModel>& b, const QList<DepthItemModel>& a) {
        // The rows are worked out apart from the push and come back through the event loop. The
        // spy has to exist before the push, and wait returns false if nothing arrives within five
        // seconds.
        QSignalSpy ready(&s, &KLineMainPageState::depthRowsChanged);
        s.didReceiveFormattedDepthData(b, a);
        return ready.wait(5000);
    };
    ASSERT_TRUE(push(bids, asks));
    QList<DepthItemModel> amount = bids, best = asks, fewer = asks.mid(0, 2);
    amount[1].amount = "1.1";
    best[0].price = "10.05";
    best[0].ratio = 0.3;
    struct Case
    {
        const char* what;
        QList<DepthItemModel> bids, asks;
        QStringList changed, roles;
    };
    // The book's rows pair a bid with an ask. When the third ask leaves, its row stays for the
    // third bid, so three sell fields of row 2 change and no row is removed.
    const Case cases[] = {
        {"the same book", bids, asks, {}, {}},
        {"one bid's amount", amount, asks, {"1-1"}, {"buyAmount"}},
        {"the best ask's price and depth", bids, best, {"0-0"}, {"sellPrice,sellRatio"}},
        {"an ask level leaves", bids, fewer, {"2-2"}, {"sellAmount,sellPrice,sellRatio"}},
    };
    for (const Case& c : cases) {
        // Puts the base book back before the spy starts, so each case differs from the same
        // starting point.
        ASSERT_TRUE(push(bids, asks)) << c.what;
        ModelSpy spy(s.depthRowModel());
        ASSERT_TRUE(push(c.bids, c.asks)) << c.what;
        EXPECT_EQ(ModelSpy::spans(spy.changed, 0), c.changed) << c.what;
        EXPECT_EQ(spy.roles(), c.roles) << c.what;
        EXPECT_EQ(spy.inserted.size() + spy.removed.size() + spy.reset.size(), 0) << c.what;
    }
}

// A tab not shown (the other book tab, or both under the Info tab) takes no rows while live data comes;
// chosen, its model holds the newest rows before the page is told, so the list binds them at once.
TEST(KLinePageRows, AHiddenTabTakesNoRowsAndHasTheNewestWhenChosen)
{
    SpotMarketConfigRepository::resetForTest();
    KLineMainPageState s;
    s.setSymbol("eth_usdt");
    QAbstractItemModelTester checkTrades(s.tradeRowModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester checkBook(s.depthRowModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    // A failed assertion leaves only this lambda, so the test goes on to its own checks. The
    // signal comes even for a hidden tab, because the page takes the rows and holds back only the
    // model.
    const auto book = [&](const char* bestBid) {
        QSignalSpy ready(&s, &KLineMainPageState::depthRowsChanged);
        s.didReceiveFormattedDepthData({level(bestBid, "3", 0.75), level("9.8", "1", 0.25)}, {level("10.1", "1.5", 0.25)});
        ASSERT_TRUE(ready.wait(5000));
    };
    struct Case
    {
        const char* what;
        int pageTab, bookTab; ///< the tabs shown while the data comes
        std::function<void()> push;
        RoleListModel* model;
        int chosenBookTab;
        QByteArray role;
        // A function, because the expected value can be known only after the push has run. The
        // trade price is read back from the page, as it passes through the page's formatting.
        std::function<QVariant()> newest;
    };
    // One page runs through all cases, so rows build up. The last trade is no snapshot: the model
    // still shows the "11" of the first case, and "12" must be there once the tab is chosen.
    const Case cases[] = {
        {"trades under the book tab", 0, 0,
         [&] { s.didReceiveTradeRecentDatas({trade(2000, "11"), trade(1000, "10", true)}, true, "eth_usdt"); },
         s.tradeRowModel(), 1, "price", [&] { return s.tradeRows().first().toMap().value("price"); }},
        {"a book under the trades tab", 0, 1, [&] { book("9.9"); }, s.depthRowModel(), 0, "buyPrice",
         [] { return QVariant(QStringLiteral("9.9")); }},
        {"a book under the Info tab", 1, 0, [&] { book("9.95"); }, s.depthRowModel(), 0, "buyPrice",
         [] { return QVariant(QStringLiteral("9.95")); }},
        {"trades under the Info tab", 1, 1, [&] { s.didReceiveTradeRecentDatas({trade(3000, "12")}, false, "eth_usdt"); },
         s.tradeRowModel(), 1, "price", [&] { return s.tradeRows().first().toMap().value("price"); }},
    };
    for (const Case& c : cases) {
        // The tabs are set before the spy is made, since choosing a tab fills its model.
        s.setPageTabIndex(c.pageTab);
        s.setBookTabIndex(c.bookTab);
        ModelSpy spy(c.model);
        c.push();
        EXPECT_EQ(spy.changed.size() + spy.inserted.size() + spy.removed.size() + spy.reset.size(), 0) << c.what;
        QVariant shownWhenTold;
        // Reads the model at the moment the page is told of the tab. Were the rows filled after
        // the signal, this would catch the older ones, while the check at the end would still
        // pass.
        const auto told = QObject::connect(&s, &KLineMainPageState::stateChanged, [&] {
            if (c.model->count() > 0)
                shownWhenTold = c.model->get(0).value(QString::fromUtf8(c.role));
        });
        s.setPageTabIndex(0);
        s.setBookTabIndex(c.chosenBookTab);
        // The handler refers to variables of this loop round, so it must be cut before they go out
        // of scope.
        QObject::disconnect(told);
        EXPECT_EQ(shownWhenTold, c.newest()) << c.what;
        EXPECT_EQ(c.model->get(0).value(QString::fromUtf8(c.role)), c.newest()) << c.what;
    }
}

} // namespace
