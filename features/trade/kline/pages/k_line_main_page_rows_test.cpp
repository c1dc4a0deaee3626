// The K-line page's book and trade rows as the tabs see them: a push tells only the rows and fields
// that moved, and a new trade comes in on top while the rows below keep their delegates.
#include "features/trade/common/apis/config_repositories.h"
#include "features/trade/kline/pages/k_line_main_page_state.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Every change a model told since the spy began.
struct ModelSpy
{
    explicit ModelSpy(QAbstractItemModel* m)
        : changed(m, &QAbstractItemModel::dataChanged), inserted(m, &QAbstractItemModel::rowsInserted),
          removed(m, &QAbstractItemModel::rowsRemoved), reset(m, &QAbstractItemModel::modelReset), model(m)
    {
    }
    /// "first-last" of each signal of a kind.
    static QStringList spans(const QSignalSpy& spy, int firstArg)
    {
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
    QAbstractItemModelTester check(s.tradeRowModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QList<TradeModel> full;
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
        held = (c.trades + held).mid(0, KLineMainPageState::kMaxTradeRows);
        EXPECT_EQ(ModelSpy::spans(spy.inserted, 1), c.inserted) << c.what;
        EXPECT_EQ(ModelSpy::spans(spy.removed, 1), c.removed) << c.what;
        EXPECT_EQ(spy.changed.size(), c.changed) << c.what;
        EXPECT_EQ(spy.reset.size(), 0) << c.what;
        const QVariantList rows = s.tradeRows();
        ASSERT_EQ(s.tradeRowModel()->count(), rows.size()) << c.what;
        for (int i = 0; i < rows.size(); ++i)
            EXPECT_EQ(s.tradeRowModel()->get(i), rows[i].toMap()) << c.what << " " << i;
    }
}

DepthItemModel level(const char* price, const char* amount, double ratio)
{
    return DepthItemModel{price, amount, amount, ratio, false};
}

TEST(KLinePageRows, ABookPushTellsOnlyTheLevelsAndFieldsThatMoved)
{
    SpotMarketConfigRepository::resetForTest();
    KLineMainPageState s;
    s.setSymbol("eth_usdt");
    QAbstractItemModelTester check(s.depthRowModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    const QList<DepthItemModel> bids{level("9.9", "3", 0.75), level("9.8", "1", 0.25), level("9.7", "2", 0.5)};
    const QList<DepthItemModel> asks{level("10.1", "1.5", 0.25), level("10.2", "2", 0.5), level("10.3", "4", 1.0)};
    const auto push = [&](const QList<DepthItemModel>& b, const QList<DepthItemModel>& a) {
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
    const Case cases[] = {
        {"the same book", bids, asks, {}, {}},
        {"one bid's amount", amount, asks, {"1-1"}, {"buyAmount"}},
        {"the best ask's price and depth", bids, best, {"0-0"}, {"sellPrice,sellRatio"}},
        {"an ask level leaves", bids, fewer, {"2-2"}, {"sellAmount,sellPrice,sellRatio"}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(push(bids, asks)) << c.what;
        ModelSpy spy(s.depthRowModel());
        ASSERT_TRUE(push(c.bids, c.asks)) << c.what;
        EXPECT_EQ(ModelSpy::spans(spy.changed, 0), c.changed) << c.what;
        EXPECT_EQ(spy.roles(), c.roles) << c.what;
        EXPECT_EQ(spy.inserted.size() + spy.removed.size() + spy.reset.size(), 0) << c.what;
    }
}

} // namespace
