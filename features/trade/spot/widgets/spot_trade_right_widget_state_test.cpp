/*
 * Runs the order book column's state without a screen. The book sides and tickers go into the
 * process-wide spot providers, a SpotTradeRightWidgetState made in the test body hears them, and
 * the checks read its rows, texts and signals. Provider contents outlive a test body, so the
 * fixture resets them before and after. Where notifications are counted, the spies are made or
 * cleared after the starting state is in place, so that setup does not count. The last test needs
 * no book: it checks which values of the click controller can be read during its signal and which
 * remain afterwards.
 */
#include "features/trade/spot/widgets/spot_trade_right_widget_state.h"

#include "common/network/api_client.h"
#include "features/trade/common/global_state/spot_provider.h"
#include "features/trade/common/notifier/trade_notifiers.h"

#include <QJsonObject>
#include <QAbstractItemModelTester>
#include <QMetaProperty>
#include <QSignalSpy>
#include <algorithm>
#include <memory>
#include <gtest/gtest.h>

namespace {

// One amount fills both amount fields of the level, so a row shows the same figure whichever of
// them it is drawn from. A test that needs them to differ changes amountAbbr afterwards.
DepthItemModel bookLevel(const QString& price, const QString& amount, double ratio, bool mine = false)
{
    return DepthItemModel{price, amount, amount, ratio, mine};
}

// The type key is left out altogether when no type is given, so the parser sees an ordinary pair
// and not one with an empty type.
SpotMarketConfig config(int pricePrecision, const QString& type = {})
{
    QJsonObject o{{"symbol", "btc_usdt"}, {"baseCurrency", "btc"}, {"quoteCurrency", "usdt"},
                  {"pricePrecision", pricePrecision}, {"tradingEnabled", true}};
    if (!type.isEmpty())
        o.insert("type", type);
    return SpotMarketConfig::fromJson(o);
}

// The book is a local of the test body, so it is already destroyed when TearDown resets the
// providers and the network client.
class OrderBookColumn : public ::testing::Test
{
protected:
    void SetUp() override { resetSpotProvidersForTest(); }
    void TearDown() override
    {
        resetSpotProvidersForTest();
        // The column's titles ask for the currency and pair lists: those requests end here, and the
        // client's network thread with them, while the application is still there for it to leave.
        ApiClient::resetForTest();
    }
    // Publishes a fresh ticker each time. Fields other than the symbol and the last price keep
    // their defaults, so nothing carries over from the ticker before.
    void ticker(const QString& symbol, const QString& last)
    {
        TickerModel t;
        t.symbol = symbol;
        t.lastPrice = last;
        spotTickerProvider().set(t);
    }
};

TEST(OrderBookRows, RowsPerSideFollowTheScreen)
{
    struct Case { int mode; double w, h; int rows; };
    // A single-sided mode gets about twice the rows of the split one, but not by plain doubling of
    // a fixed number: 420 / 375 is 1.12 and already costs a row, 11 in place of 12, while the
    // taller height unit of 700 / 600, about 1.17, takes the split view from 6 to 5.
    const Case cases[] = {
        {0, 1.0, 1.0, 6},        // 375 wide, at least 700 high
        {1, 1.0, 1.0, 12},
        {2, 1.0, 1.0, 12},
        {1, 420 / 375.0, 1.0, 11}, // wider than about 410 points
        {1, 1.2, 1.0, 11},
        {0, 1.0, 700 / 600.0, 5}, // a low screen: taller height units
    };
    for (const Case& c : cases)
        EXPECT_EQ(SpotTradeRightWidgetState::rowsPerSide(c.mode, c.w, c.h), c.rows) << c.mode << " " << c.w << " " << c.h;
}

TEST_F(OrderBookColumn, AFewAsksSitNextToTheLastPriceWithPlaceholdersAbove)
{
    SpotTradeRightWidgetState book;
    // The provider holds asks best first, while the column draws them upwards. With six rows,
    // level i lands on row 5 - i: 100.1 on row 5, 100.2 on row 4, 100.3 on row 3, and rows 0 to 2
    // are left for placeholders.
    spotListSellProvider().assignAll({bookLevel("100.1", "1.5", 0.25), bookLevel("100.2", "2", 0.5, true), bookLevel("100.3", "4", 1.0)});
    spotListBuyProvider().assignAll({bookLevel("99.9", "3", 0.75)});
    const QVariantList asks = book.askRows();
    const QVariantList bids = book.bidRows();
    // Stops here on a wrong count, because the fixed indexes up to 5 below would run past a
    // shorter list.
    ASSERT_EQ(asks.size(), 6);
    ASSERT_EQ(bids.size(), 6);
    // drawn bottom-up: the best ask is the lowest row
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(asks[i].toMap()["placeholder"].toBool());
        EXPECT_EQ(asks[i].toMap()["price"].toString(), "--");
        EXPECT_EQ(asks[i].toMap()["ratio"].toDouble(), 0.0);
    }
    EXPECT_EQ(asks[5].toMap()["price"].toString(), "100.1");
    EXPECT_EQ(asks[5].toMap()["ratio"].toDouble(), 0.25); // bar width = ratio of the row
    EXPECT_EQ(asks[4].toMap()["price"].toString(), "100.2");
    EXPECT_TRUE(asks[4].toMap()["isMine"].toBool());
    EXPECT_EQ(asks[3].toMap()["ratio"].toDouble(), 1.0);
    // bids top-down: the best bid right below the last price
    EXPECT_EQ(bids[0].toMap()["price"].toString(), "99.9");
    EXPECT_EQ(bids[0].toMap()["ratio"].toDouble(), 0.75);
    EXPECT_TRUE(bids[1].toMap()["placeholder"].toBool());
}

TEST_F(OrderBookColumn, ModesHideASideAndTapsGiveTheLevelsPrice)
{
    SpotTradeRightWidgetState book;
    spotListSellProvider().assignAll({bookLevel("1,000.5", "0.1", 0.1)});
    spotListBuyProvider().assignAll({bookLevel("999.5", "0.2", 0.2)});
    book.chooseMode(1);
    EXPECT_EQ(book.bidRows().size(), 0);
    EXPECT_EQ(book.askRows().size(), 12);
    book.chooseMode(2);
    EXPECT_EQ(book.askRows().size(), 0);
    EXPECT_EQ(book.bidRows().size(), 12);
    // Back to the split view before tapping: the best ask is on row 5 of six there, but would be
    // on row 11 of the twelve in mode 1.
    book.chooseMode(0);

    QStringList tapped;
    // The lambda holds tapped by reference, and tapped is destroyed before book, so the signal
    // must not fire once the body has ended.
    QObject::connect(&book, &SpotTradeRightWidgetState::depthTapped, [&](const QString& p, const QString&) { tapped << p; });
    book.tapAsk(5);  // lowest ask row: the best ask
    // Row 0 stands for level 5 - 0 = 5, and the side holds one level. The tap has to be dropped
    // without a signal and without reading past the list.
    book.tapAsk(0);  // a placeholder: nothing
    book.tapBid(0);
    EXPECT_EQ(tapped, (QStringList{"1,000.5", "999.5"}));
}

// A book push assigns both sides; each side's rows are built and bound once per push, not once per side.
TEST_F(OrderBookColumn, EachSideNotifiesItsRowsOnlyForItsOwnChange)
{
    SpotTradeRightWidgetState book;
    // Finds the signal through the property's NOTIFY entry, which is the one a QML binding listens
    // to. Naming a signal directly would still pass if the property were tied to another. The spy
    // is held by pointer because a QObject can't be copied or moved.
    const auto spyOn = [&](const char* name) {
        const QMetaObject* mo = book.metaObject();
        return std::make_unique<QSignalSpy>(&book, mo->property(mo->indexOfProperty(name)).notifySignal());
    };
    const auto asks = spyOn("askRows");
    const auto bids = spyOn("bidRows");
    const auto mode = spyOn("displayMode");
    struct Case { const char* what; bool sell, buy; int askNotes, bidNotes; };
    // The later cases assign the same level that the first one did and still expect a note: the
    // list signal answers to the assignment, not to a difference in content. The row models are
    // the ones that compare.
    const Case cases[] = {
        {"a push of both sides", true, true, 1, 1},
        {"asks only", true, false, 1, 0},
        {"bids only", false, true, 0, 1},
    };
    for (const Case& c : cases) {
        asks->clear();
        bids->clear();
        if (c.sell)
            spotListSellProvider().assignAll({bookLevel("100.1", "1.5", 0.25)});
        if (c.buy)
            spotListBuyProvider().assignAll({bookLevel("99.9", "3", 0.75)});
        EXPECT_EQ(asks->size(), c.askNotes) << c.what;
        EXPECT_EQ(bids->size(), c.bidNotes) << c.what;
    }
    EXPECT_EQ(mode->size(), 0) << "the book's rows do not touch the mode button";
    book.chooseMode(1);
    EXPECT_EQ(mode->size(), 1);
    // The last case cleared this spy and expected no ask note, so whatever is counted here comes
    // from the mode change. The exact number is left open.
    EXPECT_GE(asks->size(), 1) << "a mode changes how many rows each side has";
}

// A push that moves one level tells the column only that row, with only the fields that moved: the
// other rows' bindings stay still. Rows stay (no insert, remove or reset) while the count holds.
TEST_F(OrderBookColumn, APushTellsOnlyTheRowsAndFieldsThatMoved)
{
    SpotTradeRightWidgetState book;
    // The testers listen for as long as the book lives and abort the run if a model's signals,
    // indexes and row count ever contradict one another.
    QAbstractItemModelTester askCheck(book.askRowModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester bidCheck(book.bidRowModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    const QList<DepthItemModel> asks{bookLevel("100.1", "1.5", 0.25), bookLevel("100.2", "2", 0.5)};
    const QList<DepthItemModel> bids{bookLevel("99.9", "3", 0.75), bookLevel("99.8", "1", 0.25), bookLevel("99.7", "2", 0.5)};
    // Turns role names into role numbers by a reverse lookup, since dataChanged carries numbers.
    // Both sides are sorted because the order of roles in the signal has no meaning. A name the
    // model lacks would come out as 0.
    const auto roles = [](RoleListModel* m, const QByteArrayList& names) {
        QList<int> out;
        const auto all = m->roleNames();
        for (const QByteArray& n : names)
            out << all.key(n);
        std::sort(out.begin(), out.end());
        return out;
    };
    struct Told { int row; QByteArrayList roles; };
    struct Case { const char* what; QList<DepthItemModel> asks, bids; bool askSide; QList<Told> told; };
    QList<DepthItemModel> amount = bids, price = bids, gone = bids.mid(0, 2), bestAsk = asks;
    // Only the abbreviated amount changes, and the case below expects the amount role to move, so
    // that is the field the row draws.
    amount[1].amountAbbr = "1.1";
    price[0].price = "99.95";
    price[0].ratio = 0.8;
    bestAsk[0].isMine = true;
    // When the third of three bids leaves, row 2 turns from a level into a placeholder. Four
    // fields change, but isMine was false and stays false, so it must not be told. An own order at
    // ask level 0 shows on row 5, the lowest of six.
    const Case cases[] = {
        {"the same book again", asks, bids, false, {}},
        {"one bid's amount", asks, amount, false, {{1, {"amount"}}}},
        {"the best bid's price and depth", asks, price, false, {{0, {"price", "ratio"}}}},
        {"a bid level leaves", asks, gone, false, {{2, {"price", "amount", "ratio", "placeholder"}}}},
        {"an own order at the best ask (the lowest row)", bestAsk, bids, true, {{5, {"isMine"}}}},
    };
    for (const Case& c : cases) {
        // The common starting book goes in before the spies exist, so undoing the previous case is
        // not counted against this one.
        spotListSellProvider().assignAll(asks);
        spotListBuyProvider().assignAll(bids);
        RoleListModel* side = c.askSide ? book.askRowModel() : book.bidRowModel();
        RoleListModel* other = c.askSide ? book.bidRowModel() : book.askRowModel();
        QSignalSpy changed(side, &QAbstractItemModel::dataChanged);
        QSignalSpy otherChanged(other, &QAbstractItemModel::dataChanged);
        QSignalSpy inserted(side, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(side, &QAbstractItemModel::rowsRemoved);
        QSignalSpy reset(side, &QAbstractItemModel::modelReset);
        spotListSellProvider().assignAll(c.asks);
        spotListBuyProvider().assignAll(c.bids);
        // One signal is expected for a moved row, in row order. The loop below indexes the spy by
        // position, so a wrong count has to stop the test first.
        ASSERT_EQ(changed.size(), c.told.size()) << c.what;
        for (qsizetype i = 0; i < c.told.size(); ++i) {
            const auto from = changed[i][0].value<QModelIndex>(), to = changed[i][1].value<QModelIndex>();
            EXPECT_EQ(from.row(), c.told[i].row) << c.what;
            EXPECT_EQ(to.row(), c.told[i].row) << c.what;
            QList<int> told = changed[i][2].value<QList<int>>();
            std::sort(told.begin(), told.end());
            EXPECT_EQ(told, roles(side, c.told[i].roles)) << c.what;
        }
        EXPECT_EQ(otherChanged.size(), 0) << c.what;
        EXPECT_EQ(inserted.size() + removed.size() + reset.size(), 0) << c.what;
    }
    // The model shows what the rows say.
    const QVariantList shown = book.bidRows();
    ASSERT_EQ(book.bidRowModel()->count(), shown.size());
    for (int i = 0; i < shown.size(); ++i)
        EXPECT_EQ(book.bidRowModel()->get(i), shown[i].toMap()) << i;
}

TEST_F(OrderBookColumn, LastPriceTrendAndPrecision)
{
    SpotTradeRightWidgetState book;
    book.setMarketConfig(config(2));
    EXPECT_EQ(book.lastPriceText(), "--");
    ticker("btc_usdt", "10.5");
    // The first ticker has nothing to be compared with, so it shows no trend.
    EXPECT_EQ(book.priceTrend(), 0);
    ticker("btc_usdt", "10.4");
    EXPECT_EQ(book.priceTrend(), 2);
    ticker("btc_usdt", "10.4");
    EXPECT_EQ(book.priceTrend(), 2); // equal keeps it
    ticker("btc_usdt", "10.6");
    EXPECT_EQ(book.priceTrend(), 1);
    // 3000 after 10.6 would read as a rise. Prices of different symbols are not compared, so the
    // trend falls back to 0.
    ticker("eth_usdt", "3000");
    EXPECT_EQ(book.priceTrend(), 0); // another symbol resets it

    ticker("btc_usdt", "1234.5");
    EXPECT_EQ(book.lastPriceText(), "1,234.50");
    // The new precision alone must redraw the price, with no further ticker: 1234.5 at no decimals
    // rounds up to 1,235.
    book.setMarketConfig(config(0));
    EXPECT_EQ(book.lastPriceText(), "1,235");
}

TEST_F(OrderBookColumn, ATickerRetellsTheTitlesOnlyWhenTheyChanged)
{
    SpotTradeRightWidgetState book;
    book.setMarketConfig(config(2));
    // This ticker settles the titles before the spies are made, so the two that follow can show
    // that a mere price move leaves them alone.
    ticker("btc_usdt", "10.5");
    QSignalSpy titles(&book, &SpotTradeRightWidgetState::configChanged);
    QSignalSpy price(&book, &SpotTradeRightWidgetState::tickerChanged);
    ticker("btc_usdt", "10.6");
    ticker("btc_usdt", "10.7");
    EXPECT_EQ(titles.size(), 0);
    EXPECT_EQ(price.size(), 2);
    EXPECT_EQ(book.lastPriceText(), "10.70");
}

TEST_F(OrderBookColumn, StepFollowsThePageAndASymbolChangeKeepsTheMode)
{
    // The controllers are declared before the book and therefore outlive it, so its connections
    // never point at a destroyed sender.
    DepthPrecisionController precision;
    SymbolChangeController symbol;
    SpotTradeRightWidgetState book;
    QStringList reported;
    QObject::connect(&book, &SpotTradeRightWidgetState::stepReported, [&](const QString& s) { reported << s; });
    book.setSteps({"0.01", "0.1", "1"});
    book.setControllers(&precision, &symbol);
    precision.setStep("0.01");
    EXPECT_EQ(book.selectItem(), "0.01");
    book.chooseStep(2);
    EXPECT_EQ(book.selectItem(), "1");
    EXPECT_EQ(book.stepIndex(), 2);
    book.chooseMode(2);
    // The step returns from 1 to 0.01, the first of the list, and the index with it, while mode 2
    // stays as chosen.
    symbol.changeSymbol("SPOT", "eth_usdt");
    EXPECT_EQ(book.selectItem(), "0.01");
    EXPECT_EQ(book.stepIndex(), 0);
    EXPECT_EQ(book.displayMode(), 2);
    // Three reports in all: the page's step, the pick and the symbol change. Handing over the list
    // and the controllers reports nothing by itself.
    EXPECT_EQ(reported, (QStringList{"0.01", "1", "0.01"}));
}

TEST_F(OrderBookColumn, NoteMarketsIgnoreTheStepBoxAndPausedPairsShowTheirName)
{
    SpotTradeRightWidgetState book;
    book.setMarketConfig(config(2, "NFT"));
    EXPECT_TRUE(book.isNft());
    // No base or quote currency is given here, so the shown name has to come from the symbol:
    // eth_usdt becomes ETH/USDT.
    QJsonObject paused{{"symbol", "eth_usdt"}, {"tradingEnabled", false}};
    book.setMarketConfig(SpotMarketConfig::fromJson(paused));
    EXPECT_TRUE(book.tradingPaused());
    EXPECT_EQ(book.pausedSymbol(), "ETH/USDT");
}

TEST(DepthClick, PulsePayloadsLastOnlyDuringTheAnnouncement)
{
    DepthClickController c;
    std::optional<QString> seenSymbol;
    bool seenAnimate = false;
    // Symbol and animate are copied inside the slot because the controller clears them again
    // before setLastPrice returns. A listener that reads them later, for instance over a queued
    // connection, would find them empty.
    QObject::connect(&c, &DepthClickController::announced, [&] {
        seenSymbol = c.symbol();
        seenAnimate = c.animate();
    });
    c.setLastPrice(QString("10"), QString("btc_usdt"), true);
    EXPECT_EQ(seenSymbol, "btc_usdt");
    EXPECT_TRUE(seenAnimate);
    EXPECT_FALSE(c.symbol().has_value());
    EXPECT_FALSE(c.animate());
    EXPECT_EQ(c.price(), "10"); // the price stays
    c.setAmountValue(QString("btc_usdt"));
    // The flag was true after the first call, so false here also proves that the second call
    // announced itself and carried no animation with it.
    EXPECT_FALSE(seenAnimate);
    EXPECT_EQ(c.price(), "10");
}

} // namespace
