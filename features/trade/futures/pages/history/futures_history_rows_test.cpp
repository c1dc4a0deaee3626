// The history rows built from records alone: each kind's lines, the page's texts, and the fills.
#include "common/theme/screen_util.h"
#include "common/utils/local_data_store.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/loading.h"
#include "common/market/decimal_ext.h"
#include "features/trade/futures/apis/futures_data_center.h"
#include "features/trade/futures/apis/futures_repository.h"
#include "features/trade/futures/controller/history/futures_history_query.h"
#include "features/trade/futures/global_state/futures_state.h"
#include "features/trade/futures/models/futures_contract_fixture_test.h"
#include "features/trade/futures/notifier/futures_home_loader.h"
#include "features/trade/futures/notifier/futures_providers.h"
#include "features/trade/futures/notifier/open_future_notifier.h"
#include "features/trade/futures/pages/futures_screens_fixture_test.h"
#include "features/trade/futures/pages/history/futures_history_rows.h"
#include "features/trade/futures/pages/history/futures_history_state.h"
#include "features/trade/futures/widgets/futures_order_form_state.h"
#include "features/trade/futures/widgets/futures_unit_sheet.h"
#include "platform/core/clock.h"
#include "platform/router/router.h"
#include "platform/vendors/clipboard/clipboard.h"
#include "sandbox/src/futures/sandbox_futures.h"
#include "sandbox/src/futures/sandbox_futures_history.h"
#include "sandbox/src/futures/sandbox_futures_orders.h"
#include "tests/support/await_task.h"
#include "tests/support/submit_failure_cases.h"

#include <QDateTime>
#include <QFont>
#include <QJsonDocument>
#include <QQuickItem>
#include <QUrlQuery>
#include <deque>
#include <functional>

#include <gtest/gtest.h>
#include "tests/support/test_text.h"

namespace futures_history::rows_test {
using test_text::obj;
using K = FuturesEntrustTabType;

// The contract the tests below work with. Their expected texts are worked out by hand from the
// figures set here, so changing one of them breaks expectations throughout the file.
FuturesSymbolModel btc()
{
    FuturesSymbolModel m = btcUsdtPerpetualNamesForTest();
    // One contract is 0.001 BTC: 5 contracts read as 0.005 BTC, and 40 contracts at a price of
    // 1200 as 40 × 0.001 × 1200 = 48 USDT.
    m.contractSize = 0.001;
    m.pricePrecision = 2;
    // The USDT values and fees expected below carry four decimals, such as "48.0000" and "0.1234".
    // The amount "0.005 BTC" has three although the base precision is 4 too.
    m.quoteCoinDisplayPrecision = 4;
    m.baseCoinDisplayPrecision = 4;
    return m;
}

// For a fill's map: the value text of line i of the list stored under the key. A missing key, an
// index past the end or a line without a value all give "", so a wrong index shows up as a failed
// comparison, not a crash.
QString lineValue(const QVariantMap& row, const char* list, int i)
{
    return row.value(QString::fromLatin1(list)).toList().value(i).toMap().value(QStringLiteral("value")).toString();
}

QString lineValue(const FuturesHistoryDetailTexts& detail, const char* list, int i)
{
    // The list is read by its property name through the meta-object, the way QML reaches it, so a
    // member that loses its Q_PROPERTY is noticed here. The name must be a declared property such
    // as "order" or "fees".
    const QMetaObject& meta = FuturesHistoryDetailTexts::staticMetaObject;
    const QVariant lines = meta.property(meta.indexOfProperty(list)).readOnGadget(&detail);
    return lines.toList().value(i).toMap().value(QStringLiteral("value")).toString();
}

QString lineValue(const HistoryRow& row, int i)
{
    // An index past the end gives "", the same as an empty value. A test that a line is absent
    // therefore has to check the size of the list.
    return row.lineValues.value(i);
}

QString lineTitle(const HistoryRow& row, int i)
{
    return row.lineTitles.value(i);
}

// One order is changed step by step and drawn again after each change. Later blocks rely on what
// earlier ones set, so their order matters.
TEST(FuturesHistoryRows, OrderRowsByKindUnitAndSide)
{
    // Selling on a LONG position closes it, which is what brings in the closed PnL line. The
    // average price and the mark price differ so that a row using the wrong one gives another
    // figure.
    auto o = FuturesOrderModel::fromMap(obj(R"({"symbol": "btc_usdt", "state": "FILLED", "orderSide": "SELL",
        "positionSide": "LONG", "positionType": "CROSSED", "leverage": 20, "orderType": "LIMIT", "price": "1234.5",
        "avgPrice": "1234.565", "origQty": "5", "executedQty": "5", "closeProfit": "12.5", "markPrice": "1200"})"));
    auto row = historyCell(KlineMarketType::uType, btc(), UnitType::amount, o, K::limit);
    EXPECT_EQ(row.name, QStringLiteral("BTCUSDT Perp"));
    EXPECT_EQ(row.status, QStringLiteral("Fully Filled"));
    // 1234.565 lies exactly between two prices of two decimals. Rounding half to even would give
    // 1,234.56, and a binary floating-point number could not hold the tie exactly.
    EXPECT_EQ(lineValue(row, 0), QStringLiteral("1,234.57 USDT")) << "half away from zero";
    EXPECT_EQ(lineValue(row, 1), QStringLiteral("0.005 BTC"));
    EXPECT_EQ(lineTitle(row, 4), QStringLiteral("Closed PnL(USDT)"));
    // The profit keeps the decimals it came with: "12.5" is not padded to the contract's four.
    EXPECT_EQ(lineValue(row, 4), QStringLiteral("12.5"));
    EXPECT_EQ(row.tagTexts.value(2), QStringLiteral("Cross·20X"));

    const auto liq = historyCell(KlineMarketType::uType, btc(), UnitType::amount, o, K::liqEntrust);
    // Here the order type and the side share the first tag, while the limit row has them apart and
    // its margin tag at index 2.
    EXPECT_EQ(liq.tagTexts.value(0), QStringLiteral("LiquidationClose Long"));
    EXPECT_EQ(liq.tagTexts.size(), 2) << "no side tag";
    // The same contract in the same unit, but this tab puts the unit into the line's title.
    EXPECT_EQ(lineTitle(liq, 2), QStringLiteral("FilledBTC"));

    // The take-over row counts positionSize, not the order's own quantity. With the 5 contracts of
    // origQty the value would be 6 USDT instead of 48.
    o.positionSize = QStringLiteral("40");
    const auto take = historyCell(KlineMarketType::uType, btc(), UnitType::usdtValue, o, K::takeover);
    EXPECT_FALSE(take.tappable);
    EXPECT_FALSE(take.showStatus);
    EXPECT_EQ(lineValue(take, 1), lineValue(take, 2));
    // 40 × 0.001 × 1200 = 48. The average price, still 1234.565 at this point, would give 49.3826.
    EXPECT_EQ(lineValue(take, 1), QStringLiteral("48.0000")) << "40 contracts at the mark price";

    // Each change answers to one expectation below: BUY on a LONG position opens it and drops the
    // PnL line, the cleared average price shows as "--", and leverage 0 removes the margin tag.
    o.orderSide = QStringLiteral("BUY");
    o.avgPrice.clear();
    o.closeProfit = QStringLiteral("0");
    o.leverage = 0;
    row = historyCell(KlineMarketType::uType, btc(), UnitType::cont, o, K::limit);
    EXPECT_EQ(lineValue(row, 0), QStringLiteral("-- USDT"));
    EXPECT_EQ(row.lineTitles.size(), 4) << "an opening order has no closed PnL";
    EXPECT_EQ(row.tagTexts.size(), 2) << "no margin tag at leverage 0";
    // In contracts the count is shown as it stands; neither the contract size nor a price enters
    // into it.
    EXPECT_EQ(lineValue(row, 1), QStringLiteral("5 Lot"));

    // Contract counts are whole: any text a number reads from is cut toward zero, the rest is none.
    const std::pair<const char*, const char*> counts[] = {
        {"7", "7 Lot"},    {"0007", "7 Lot"}, {"7.9", "7 Lot"}, {" 7 ", "7 Lot"}, {"7,9", "7 Lot"},
        {"-7.9", "-7 Lot"}, {"", "0 Lot"},    {"x7", "0 Lot"},  {"123456789012345678", "123,456,789,012,345,678 Lot"},
        {"1234567890123456789012", "0 Lot"}};
    // The 18 digits of the second to last count fit a 64-bit integer and are shown in full. The
    // last one, with 22 digits, is beyond that range and is expected as 0, not as a cut or wrapped
    // figure.
    for (const auto& [count, shown] : counts) {
        o.executedQty = QString::fromLatin1(count);
        EXPECT_EQ(lineValue(historyCell(KlineMarketType::uType, btc(), UnitType::cont, o, K::limit), 1),
                  QString::fromUtf8(shown)) << count;
    }
}

TEST(FuturesHistoryRows, PageTextsGiveTheRowsOfLookupsOneByOne)
{
    // Times written by hand match Qt's local time across years, zone changes and both ends of the
    // range the hand writing takes (before 1970 and past 9999 fall back to Qt itself).
    RowTexts texts;
    // The moments sit on both sides of each limit: 1 ms before 1970 and 1970 itself, then the last
    // millisecond of 9999 in UTC and a moment far beyond it. 0 and 999 fall in the same second and
    // must read alike.
    for (qint64 ms : {qint64(-86400000) * 400, qint64(-1), qint64(0), qint64(999), qint64(1767225600000),
                      qint64(253402300799999), qint64(253402300800000) * 2}) {
        // The expected text comes from Qt in the machine's own zone, so the test holds in whatever
        // zone it runs. One object is asked for both separators at the same moment, so a text kept
        // from the first call would show up in the second.
        EXPECT_EQ(texts.time(ms, '-'), QDateTime::fromMSecsSinceEpoch(ms).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))) << ms;
        EXPECT_EQ(texts.time(ms, '/'), QDateTime::fromMSecsSinceEpoch(ms).toString(QStringLiteral("yyyy/MM/dd HH:mm:ss"))) << ms;
    }
    // The extra 7 ms move each step off the exact half hour, by about two minutes over the whole
    // year, so seconds and milliseconds vary as well. ASSERT stops at the first mismatch instead
    // of reporting thousands.
    for (qint64 ms = 1735689600000; ms < 1767225600000; ms += 1800000 + 7) // every half hour of 2025
        ASSERT_EQ(texts.time(ms, '-'), QDateTime::fromMSecsSinceEpoch(ms).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))) << ms;

    // One page's texts shared by rows of every kind of order give what each row looks up alone:
    // orders that differ in one thing a row's tags, titles or colours come from, one after another,
    // over two contracts.
    FuturesSymbolModel eth = btc();
    // The second contract differs from the first in symbol, coin and size. If the page gave the
    // wrong one back, 5 contracts would read 0.005 instead of 0.05.
    eth.symbol = QStringLiteral("eth_usdt");
    eth.baseCoin = QStringLiteral("eth");
    eth.contractSize = 0.01;
    // It is declared outside the loops on purpose: what one order, tab or unit leaves in it is
    // still there for the next. Created anew inside them, it would carry nothing over and the
    // comparison would prove nothing.
    RowTexts page;
    for (const FuturesSymbolModel& c : {btc(), eth}) {
        // The first three orders differ in the sign of the profit and the fourth in leverage, both
        // of which are part of ShapeKey. Others vary the case of the side, and give leverage as a
        // number, a text, null or not at all.
        for (const char* json : {R"({"state": "FILLED", "orderSide": "SELL", "positionSide": "LONG", "leverage": 20,
                                     "orderType": "LIMIT", "avgPrice": "1234.5", "origQty": "5", "executedQty": "5", "closeProfit": "1"})",
                                 R"({"state": "FILLED", "orderSide": "SELL", "positionSide": "LONG", "leverage": 20,
                                     "orderType": "LIMIT", "avgPrice": "1234.5", "origQty": "5", "executedQty": "3", "closeProfit": "-1"})",
                                 R"({"state": "FILLED", "orderSide": "SELL", "positionSide": "LONG", "leverage": 20,
                                     "orderType": "LIMIT", "avgPrice": "0", "origQty": "5", "executedQty": "0", "closeProfit": "0"})",
                                 R"({"state": "FILLED", "orderSide": "SELL", "positionSide": "LONG", "leverage": 125,
                                     "orderType": "LIMIT", "avgPrice": "1234.5", "origQty": "5", "executedQty": "5"})",
                                 R"({"state": "CANCELED", "orderSide": "SELL", "positionSide": "LONG", "leverage": "20",
                                     "positionType": "ISOLATED", "price": "1234.5", "origQty": "5", "markPrice": "1200"})",
                                 R"({"state": "CANCELED", "orderSide": "BUY", "positionSide": "SHORT", "positionType": "ISOLATED",
                                     "leverage": 5, "orderType": "MARKET", "createdTime": 1767225600000})",
                                 R"({"state": "CANCELED", "orderSide": "BUY", "positionSide": "SHORT", "positionType": "ISOLATED",
                                     "leverage": 5, "orderType": "MARKET", "closeProfit": "2.5", "positionSize": "7"})",
                                 R"({"state": "FILLED", "orderSide": "BUY", "positionSide": "LONG", "trackId": "T1"})",
                                 R"({"state": "FILLED", "orderSide": "BUY", "positionSide": "long", "leverage": null})",
                                 R"({"state": "FILLED", "orderSide": "BUY", "positionSide": "Long", "positionSize": "4", "markPrice": "90"})",
                                 R"({"state": "NO_SUCH_STATE", "orderSide": "buy", "positionSide": "SHORT", "leverage": 3})",
                                 R"({"state": "PARTIALLY_FILLED", "orderSide": "SELL", "positionSide": "SHORT", "forceClose": true})"}) {
            // Each order is drawn in three tabs and two units, which makes 144 comparisons over
            // the 12 orders and two contracts. HistoryRow's operator== covers every field, so a
            // tag, title or colour taken from another kind of order fails the test.
            const auto o = FuturesOrderModel::fromMap(obj(json));
            for (K tab : {K::limit, K::liqEntrust, K::takeover})
                for (UnitType unit : {UnitType::amount, UnitType::cont})
                    EXPECT_EQ(historyCell(KlineMarketType::uType, c, unit, o, tab, page),
                              historyCell(KlineMarketType::uType, c, unit, o, tab))
                        << c.symbol.toStdString() << ' ' << int(tab) << ' ' << int(unit) << json;
        }
    }
}

TEST(FuturesHistoryRows, TpSlAdlAndBillRows)
{
    // A long position with both triggers set, which gives lines for the take profit first and for
    // the stop loss after it. The delegate price is a plain number here, the trigger prices are
    // texts.
    auto o = FuturesOrderModel::fromMap(obj(R"({"symbol": "btc_usdt", "state": "TRIGGERED", "positionSide": "LONG",
        "leverage": 20, "origQty": "10", "closeType": "ALL", "triggerPriceType": "MARK_PRICE", "triggerProfitPrice": "70000",
        "triggerStopPrice": "29000", "profitDelegateOrderType": "LIMIT", "profitDelegatePrice": 65000,
        "stopDelegateOrderType": "MARKET"})"));
    FuturesSymbolModel c = btc();
    // One price decimal instead of two, so that the prices below can be seen to follow the
    // contract.
    c.pricePrecision = 1;
    auto row = tpSlCell(KlineMarketType::uType, c, UnitType::cont, QStringLiteral("0"), o);
    EXPECT_EQ(lineValue(row, 0), QStringLiteral("Mark≥70,000.0"));
    // The delegate price takes the contract's decimals but no thousands separator, unlike the
    // trigger price above it.
    EXPECT_EQ(lineValue(row, 1), QStringLiteral("65000.0"));
    // closeType ALL takes the place of the quantity, so the 10 contracts of origQty are not shown.
    EXPECT_EQ(lineValue(row, 2), QStringLiteral("All Positions"));
    // On a long position the stop loss is reached by a falling price, hence ≤ here against ≥ for
    // the take profit.
    EXPECT_EQ(lineValue(row, 3), QStringLiteral("Mark≤29,000.0"));
    EXPECT_EQ(lineValue(row, 4), QStringLiteral("Market"));
    EXPECT_EQ(row.tagRoles.value(1), QStringLiteral("negative"));
    // A trigger price of "0" means that the trigger is not set. With neither set the row has no
    // lines at all, not lines with empty values.
    o.triggerProfitPrice = QStringLiteral("0");
    o.triggerStopPrice = QStringLiteral("0");
    EXPECT_TRUE(tpSlCell(KlineMarketType::uType, c, UnitType::cont, {}, o).lineTitles.isEmpty());

    auto adl = FuturesOrderModel::fromMap(obj(R"({"symbol": "btc_usdt", "positionSide": "SHORT", "price": "",
        "quantity": "8", "realizedProfit": "-4"})"));
    row = deleverageCell(KlineMarketType::uType, btc(), UnitType::cont, adl);
    // An empty price reads as zero at the contract's two decimals here, whereas the limit row
    // shows "--" for a missing average price.
    EXPECT_EQ(lineValue(row, 0), QStringLiteral("0.00"));
    EXPECT_EQ(lineValue(row, 1), QStringLiteral("-4"));
    EXPECT_EQ(row.lineRoles.value(1), QStringLiteral("negative"));
    EXPECT_EQ(row.tagTexts.value(1), QStringLiteral("Close Short"));

    // The deleveraging row reads the side in any case; the TP/SL row only an exact "LONG".
    struct SideCase { const char* side; const char* adlWord; const char* tpSlWord; const char* role; };
    // For "long" and "Long" the TP/SL row says "Close Short" and yet has the role of a long
    // position: its words need the exact "LONG", its colour does not.
    for (const SideCase& k : {SideCase{"LONG", "Close Long", "Close Long", "negative"},
                              SideCase{"long", "Close Long", "Close Short", "negative"},
                              SideCase{"Long", "Close Long", "Close Short", "negative"},
                              SideCase{"SHORT", "Close Short", "Close Short", "positive"}}) {
        adl.positionSide = QString::fromLatin1(k.side);
        row = deleverageCell(KlineMarketType::uType, btc(), UnitType::cont, adl);
        EXPECT_EQ(row.tagTexts.value(1), QString::fromUtf8(k.adlWord)) << k.side;
        EXPECT_EQ(row.tagRoles.value(1), QString::fromLatin1(k.role)) << k.side;
        // The trigger is set on a copy, so that the next pass hands deleverageCell an order
        // without one.
        auto tpSl = adl;
        tpSl.triggerProfitPrice = QStringLiteral("30000");
        row = tpSlCell(KlineMarketType::uType, btc(), UnitType::cont, {}, tpSl);
        EXPECT_EQ(row.tagTexts.value(1), QString::fromUtf8(k.tpSlWord)) << k.side;
        EXPECT_EQ(row.tagRoles.value(1), QString::fromLatin1(k.role)) << k.side;
    }

    const auto bill = BalanceBillsModel::fromJson(obj(R"({"type": "FUND", "amount": "-1.25", "afterAmount": "99"})"));
    // A contract is passed in, but the bill has no symbol, so its name is not used and the line
    // shows "--".
    row = billCell(bill, btc());
    EXPECT_EQ(row.coin, QStringLiteral("--"));
    EXPECT_EQ(lineValue(row, 0), QStringLiteral("Funding Fee"));
    EXPECT_EQ(lineValue(row, 1), QStringLiteral("--")) << "no symbol, no contract name";
    EXPECT_EQ(lineValue(row, 2), QStringLiteral("-1.25"));
    // A bill without a time is shown at the epoch, in local time, not as "--".
    EXPECT_EQ(lineValue(row, 4), QDateTime::fromMSecsSinceEpoch(0).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    // A bill's figures and id come as texts; a number there is no bill.
    for (const char* json : {R"({"amount": -1.25})", R"({"afterAmount": 99})", R"({"id": 5000001})"})
        EXPECT_THROW(BalanceBillsModel::fromJson(obj(json)), std::exception) << json;
}

TEST(FuturesHistoryRows, FillsAreValuedAtTheirOwnPriceAndFeesAreCut)
{
    const auto f = FuturesTradeInfo::fromJson(obj(R"({"price": "1234.5", "quantity": "10", "fee": "0.123456",
        "takerMaker": "taker", "timestamp": 1700000000000})"));
    const auto row = fillSection(KlineMarketType::uType, btc(), UnitType::usdtValue, f);
    // 12.345 is padded to four decimals.
    EXPECT_EQ(lineValue(row, "lines", 1), QStringLiteral("12.3450 USDT")) << "10 × 0.001 × 1234.5, whatever today's price";
    EXPECT_EQ(lineValue(row, "lines", 2), QStringLiteral("1,234.50 USDT"));
    // The fee is cut, not rounded: 0.123456 would round to 0.1235.
    EXPECT_EQ(lineValue(row, "lines", 3), QStringLiteral("0.1234 USDT"));
    EXPECT_EQ(lineValue(row, "lines", 4), QStringLiteral("Take the order"));
    // Together with "taker" above, these show that the role is read in any case, and that "Both"
    // has a wording of its own.
    for (const auto& [role, text] : std::vector<std::pair<const char*, const char*>>{{"MAKER", "Pending Orders"}, {"bOTH", "Both"}}) {
        FuturesTradeInfo g = f;
        g.takerMaker = QString::fromLatin1(role);
        EXPECT_EQ(lineValue(fillSection(KlineMarketType::uType, btc(), UnitType::cont, g), "lines", 4), QString::fromLatin1(text));
    }

    // An orderId of 0 counts as none, and the entrustId is shown in its place. The order type is
    // in lower case and is still recognised.
    auto o = FuturesOrderModel::fromMap(obj(R"({"orderId": 0, "entrustId": "E77", "symbol": "btc_usdt", "orderSide": "BUY",
        "positionSide": "LONG", "orderType": "market", "avgPrice": "100", "origQty": "20", "executedQty": "10", "fee": "0.123456"})"));
    const auto d = orderDetail(KlineMarketType::uType, btc(), UnitType::usdtValue, o, K::limit);
    EXPECT_EQ(lineValue(d, "order", 0), QStringLiteral("E77"));
    EXPECT_EQ(lineValue(d, "order", 1), QStringLiteral("Market"));
    // The executed 10 contracts: 10 × 0.001 × 100 = 1. The line after it values the ordered 20 in
    // the same way, which gives 2.
    EXPECT_EQ(lineValue(d, "order", 3), QStringLiteral("1.0000 USDT")) << "the order's average price";
    EXPECT_EQ(lineValue(d, "order", 4), QStringLiteral("2.0000 USDT"));
    // The unit read from storage, at the decimals of the unit the futures state holds.
    EXPECT_EQ(lineValue(orderDetail(KlineMarketType::uType, btc(), UnitType::usdtValue, o, K::limit, UnitType::cont), "order", 4),
              QStringLiteral("2 USDT"));
    EXPECT_EQ(d.fees.size(), 2) << "an opening order has no closing profit";
    // The fee is the first line only on an opening order. On a closing order the profit takes
    // index 0, which is where the loop below reads it.
    EXPECT_EQ(lineValue(d, "fees", 0), QStringLiteral("0.1234 USDT"));

    // A closing order's profit: cut to the fee digits, in the plain value colour whatever its sign.
    o.orderSide = QStringLiteral("SELL");
    // The cut goes toward zero: -12.345678 becomes -12.3456, where rounding would give -12.3457. A
    // profit of "0" is a real figure and keeps its decimals; only an empty one shows "--".
    const struct { const char* profit; const char* shown; } closes[] = {
        {"-12.345678", "-12.3456 USDT"}, {"3.2", "3.2000 USDT"}, {"0", "0.0000 USDT"}, {"", "-- USDT"}};
    for (const auto& c : closes) {
        o.closeProfit = QString::fromLatin1(c.profit);
        const QVariantMap close = orderDetail(KlineMarketType::uType, btc(), UnitType::usdtValue, o, K::limit).fees.value(0).toMap();
        EXPECT_EQ(close.value("value").toString(), QString::fromLatin1(c.shown)) << c.profit;
        // Unlike the deleveraging row, where a profit of -4 has the role "negative", a loss here
        // has no role.
        EXPECT_EQ(close.value("role").toString(), QString()) << c.profit;
    }
}

// A fill's fee split is read leniently: scalars become their text, anything else "", and no split
// object (or null) leaves none.
TEST(FuturesHistoryRows, AFillsFeeSplitReadsAnyScalarAsText)
{
    // present is kept apart from the texts because an empty object and a missing one both lead to
    // empty texts, yet only the first yields a split.
    const struct { const char* json; bool present; const char* bonus; const char* coupon; const char* real; } cases[] = {
        {R"({"tradeFeeDetailVO": {"bonusFee": "0.5", "couponFee": 2, "realFee": true}})", true, "0.5", "2", "true"},
        {R"({"tradeFeeDetailVO": {"bonusFee": null, "couponFee": [1], "realFee": {"a": 1}}})", true, "", "", ""},
        {R"({"tradeFeeDetailVO": {}})", true, "", "", ""},
        {R"({"tradeFeeDetailVO": null})", false, "", "", ""},
        {R"({})", false, "", "", ""},
    };
    for (const auto& c : cases) {
        const auto f = FuturesTradeInfo::fromJson(obj(c.json));
        // ASSERT, not EXPECT: the lines below dereference the optional, which must not happen when
        // it is unexpectedly empty.
        ASSERT_EQ(f.tradeFeeDetailVO.has_value(), c.present) << c.json;
        if (!c.present)
            continue;
        EXPECT_EQ(f.tradeFeeDetailVO->bonusFee, QString::fromLatin1(c.bonus)) << c.json;
        EXPECT_EQ(f.tradeFeeDetailVO->couponFee, QString::fromLatin1(c.coupon)) << c.json;
        EXPECT_EQ(f.tradeFeeDetailVO->realFee, QString::fromLatin1(c.real)) << c.json;
    }
}

} // namespace futures_history::rows_test
