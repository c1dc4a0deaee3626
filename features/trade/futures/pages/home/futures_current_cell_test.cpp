// What an open-order cell reads: labelled figures in the chosen unit, the trigger conditions of a
// TP/SL order with their order prices and quantity, and the coloured TP/SL row of a limit order.
#include "features/trade/futures/notifier/futures_providers.h"
#include "features/trade/futures/pages/home/futures_current_delegation_page_state.h"

#include <QJsonObject>
#include <gtest/gtest.h>
#include "tests/support/test_text.h"

namespace {
using test_text::q;

// Drives the page state of the open-order list through the shared U-margined futures state: each
// test stores orders built from server-style maps, then reads the row maps that rows() makes of
// them. The fixture supplies one contract worth 0.001 BTC with one price decimal, and amounts
// shown in the coin, so the expected figures can be worked out by hand. The futures state is
// shared between tests, so it is reset both before and after each one.
class FuturesCurrentCellTest : public ::testing::Test
{
protected:
    // The contract has to be in the symbol list before an order is stored, because rows() looks up
    // its decimals and contract size there by the order's symbol.
    void SetUp() override
    {
        resetFuturesStateForTest();
        FuturesSymbolModel m = FuturesSymbolModel::fromMap(QJsonObject{
            {"symbol", "btc_usdt"}, {"contractType", "PERPETUAL"}, {"underlyingType", "U_BASED"}, {"baseCoin", "btc"},
            {"quoteCoin", "usdt"}, {"contractSize", "0.001"}, {"pricePrecision", 1}, {"quantityPrecision", 0},
            {"baseCoinDisplayPrecision", 4}, {"quoteCoinDisplayPrecision", 2}});
        n().updateAllSymbolList({m});
        n().updateSymbol(m);
        n().updateUnitType(UnitType::amount);
    }
    void TearDown() override
    {
        resetFuturesProvidersForTest();
        resetFuturesStateForTest();
    }
    static FuturesSateNotifier& n() { return futuresStateProvider(KlineMarketType::uType); }
    // Flattens a row to "title: value" strings in display order, so comparing lists also checks
    // the order of the lines.
    static QStringList lines(const QVariantMap& row)
    {
        QStringList out;
        for (const QVariant& l : row.value("lines").toList())
            out << l.toMap().value("title").toString() + q(": ") + l.toMap().value("value").toString();
        return out;
    }
};

TEST_F(FuturesCurrentCellTest, ALimitOrderShowsItsAmountsInTheChosenUnitRoundedDownAndItsTriggers)
{
    // At 0.001 BTC per contract, 10 ordered contracts read 0.010 and 3 filled ones 0.003. Only the
    // take-profit trigger is given, which leaves the stop-loss side to be shown as missing.
    n().updateAllLimitMarketEntrustList({FuturesOrderModel::fromMap(QJsonObject{
        {"orderId", "1"}, {"symbol", "btc_usdt"}, {"orderType", "LIMIT"}, {"orderSide", "BUY"}, {"positionSide", "LONG"},
        {"positionType", "ISOLATED"}, {"leverage", 20}, {"price", "65000"}, {"origQty", "10"}, {"executedQty", "3"},
        {"triggerProfitPrice", "70000"}, {"createdTime", 1700000000000LL}})});
    FuturesCurrentDelegationPageWidgetState s;
    const QVariantMap row = s.rows().value(0).toMap();
    EXPECT_EQ(row.value("kindTag").toString(), q("Limit"));
    EXPECT_EQ(row.value("sideTag").toString(), q("Open Long"));
    EXPECT_EQ(row.value("sideRole").toString(), q("positive"));
    EXPECT_EQ(row.value("marginTag").toString(), q("Isolated·20X"));
    const QStringList l = lines(row);
    ASSERT_EQ(l.size(), 4);
    EXPECT_EQ(l[0], q("Order Price: 65,000.0"));
    EXPECT_EQ(l[1], q("Filled(BTC): 0.003"));
    EXPECT_EQ(l[2], q("Order Amt(BTC): 0.010"));
    // The time is printed in the local zone, which can move this instant to a neighbouring day but
    // not out of November 2023, so the check stops at the month.
    EXPECT_TRUE(l[3].startsWith(q("Time: 2023/11/")));
    EXPECT_EQ(row.value("tp").toString(), q("70,000.0"));
    EXPECT_EQ(row.value("sl").toString(), q("--"));

    // A market order without a ticker yet reads "Market"; cross mode without leverage has no tag.
    n().updateAllLimitMarketEntrustList({FuturesOrderModel::fromMap(QJsonObject{
        {"orderId", "2"}, {"symbol", "btc_usdt"}, {"orderType", "MARKET"}, {"entrustType", "MARKET"}, {"orderSide", "SELL"},
        {"positionSide", "SHORT"}, {"origQty", "7"}, {"executedQty", "0"}})});
    // The page state was built before this order was stored, so finding it here also shows that
    // the subscription refilled the list.
    const QVariantMap market = s.rows().value(0).toMap();
    EXPECT_EQ(lines(market).value(0), q("Order Price: Market"));
    EXPECT_EQ(market.value("marginTag").toString(), QString());
    EXPECT_EQ(market.value("sideRole").toString(), q("negative"));
    EXPECT_EQ(market.value("tp").toString(), QString()) << "no TP/SL row";
}

TEST_F(FuturesCurrentCellTest, ATpSlOrderListsItsConditionsOrderPricesAndQuantityByWhichSidesAreSet)
{
    struct Case
    {
        const char* name;
        QJsonObject order;
        QStringList lines;
    };
    // The base order has both triggers; the other cases are copies with single fields changed. The
    // stop order price is a JSON number and is expected without thousands grouping, unlike the
    // trigger prices.
    const QJsonObject both{{"profitId", "p1"}, {"symbol", "btc_usdt"}, {"positionSide", "LONG"}, {"triggerPriceType", "MARK_PRICE"},
                           {"triggerProfitPrice", "70000"}, {"triggerStopPrice", "60000"}, {"profitDelegateOrderType", "MARKET"},
                           {"stopDelegateOrderType", "LIMIT"}, {"stopDelegatePrice", 59990.5}, {"origQty", "4"},
                           {"createdTime", 1700000000000LL}};
    QJsonObject shortTp = both;
    shortTp["positionSide"] = "SHORT";
    // A trigger of "0" counts as not set, just as the empty text in the stop-loss case does, so
    // that side's lines must be absent.
    shortTp["triggerStopPrice"] = "0";
    shortTp["triggerPriceType"] = "LATEST_PRICE";
    shortTp["closeType"] = "ALL";
    QJsonObject slOnly = both;
    slOnly["triggerProfitPrice"] = "";
    const Case cases[] = {
        {"both on a long", both,
         {q("TP Trigger Price: Mark≥70,000.0"), q("TP Order Price: Market"), q("Order Qty.(BTC): 0.004 BTC"), q("Time: "),
          q("SL Trigger Price: Mark≤60,000.0"), q("SL Order Price: 59990.5")}},
        {"take-profit on a short, all of it", shortTp,
         {q("TP Trigger Price: Latest≤70,000.0"), q("TP Order Price: Market"), q("Order Qty.(BTC): All Positions")}},
        {"stop-loss only", slOnly,
         {q("SL Trigger Price: Mark≤60,000.0"), q("SL Order Price: 59990.5"), q("Order Qty.(BTC): 0.004 BTC")}},
    };
    FuturesCurrentDelegationPageWidgetState s;
    // The first test reads limit orders without choosing a tab; TP/SL orders need this switch, as
    // rows() formats the list of the current tab.
    s.setSubTab(int(FuturesEntrustTabType::stopPL));
    for (const Case& c : cases) {
        // Each pass replaces the whole list, so row 0 is the order of the current case.
        n().updateAllStopPLEntrustList({FuturesOrderModel::fromMap(c.order)});
        const QVariantMap row = s.rows().value(0).toMap();
        QStringList got = lines(row);
        // The time's own text is left out of the comparison.
        for (QString& l : got)
            if (l.startsWith(q("Time: ")))
                l = q("Time: ");
        EXPECT_EQ(got, c.lines) << c.name;
        EXPECT_EQ(row.value("kindTag").toString(), q("TP/SL")) << c.name;
    }
    // The state still holds the last case, a stop-loss on a long position, so its row is read
    // again here.
    EXPECT_EQ(s.rows().value(0).toMap().value("sideTag").toString(), q("Close Long"));
    EXPECT_EQ(s.rows().value(0).toMap().value("sideRole").toString(), q("negative")) << "closing a long is a sell";
}

} // namespace
