/*
 * Checks how contract, position, leverage, ticker and copy-trade records are read from JSON and
 * written back, and how the enums map to codes, wire texts and labels. Most tests parse a small
 * JSON literal with obj, pass it to a record's reader and compare single fields, or the whole map
 * where the full key set matters. Wrong kinds are expected to throw RecordParseError, while
 * unreadable text in a numeric field often reads as 0 instead. The screen metrics test changes the
 * shared ScreenUtil and resets it before it ends.
 */
#include "common/market/futures_enums.h"
#include "common/market/futures_symbol_model.h"
#include "common/theme/screen_util.h"
#include "common/utils/setting_types.h"
#include "features/trade/common/widgets/depth_choose_type.h"
#include "features/trade/common/apis/quota_repositories.h"
#include "features/trade/common/models/futures_market_records.h"
#include "features/trade/common/models/futures_position_model.h"
#include "features/trade/common/models/market_records.h"
#include "features/trade/futures/models/futures_leverage.h"
#include "features/trade/futures/models/order_status.h"
#include "features/trade/futures/notifier/futures_singleton.h"
#include "platform/core/ordered_json.h"

#include <QJsonDocument>
#include <gtest/gtest.h>
#include "tests/support/test_text.h"

namespace {
using test_text::obj;

// An empty map must be readable and give usable defaults. An unset contract type counts as
// delivery, and the written map still has all 51 keys.
TEST(FuturesSymbolModelTest, EmptyMapIsTheEmptyContract)
{
    const FuturesSymbolModel m = FuturesSymbolModel::fromMap({});
    EXPECT_EQ(m.id, 0);
    EXPECT_TRUE(m.symbol.isEmpty());
    EXPECT_FALSE(m.isDisplay);
    EXPECT_TRUE(m.plates.isEmpty());
    EXPECT_TRUE(FuturesSymbolModelEx::isDelivery(m));
    EXPECT_TRUE(FuturesSymbolModelEx::coinUnit(m).isEmpty());
    EXPECT_EQ(FuturesSymbolModelEx::parPrecision(m), 1);
    EXPECT_EQ(m.toMap().size(), 51);
}

TEST(FuturesSymbolModelTest, NumbersComeFromTheirTextFormAndTextsMustBeTexts)
{
    // An integer field takes 4 and "4" alike, but "4.0" is not integer text and gives 0.
    EXPECT_EQ(FuturesSymbolModel::fromMap(obj(R"({"pricePrecision":"4"})")).pricePrecision, 4);
    EXPECT_EQ(FuturesSymbolModel::fromMap(obj(R"({"pricePrecision":4})")).pricePrecision, 4);
    EXPECT_EQ(FuturesSymbolModel::fromMap(obj(R"({"pricePrecision":"4.0"})")).pricePrecision, 0);
    const FuturesSymbolModel s = FuturesSymbolModel::fromMap(obj(R"({"contractSize":"0.01","id":7})"));
    EXPECT_DOUBLE_EQ(s.contractSize, 0.01);
    // The expected precision is 2 for a contract size of 0.01, but 0 for both 10 and 0.0000001, so
    // it is not a plain count of decimals for every size.
    EXPECT_EQ(FuturesSymbolModelEx::parPrecision(s), 2);
    EXPECT_EQ(FuturesSymbolModelEx::parPrecision(FuturesSymbolModel::fromMap(obj(R"({"contractSize":10})"))), 0);
    EXPECT_EQ(FuturesSymbolModelEx::parPrecision(FuturesSymbolModel::fromMap(obj(R"({"contractSize":0.0000001})"))), 0);
    // Text, flag and list fields do not convert: a number for a text, "true" for a flag and a text
    // for a list each refuse the contract.
    EXPECT_THROW(FuturesSymbolModel::fromMap(obj(R"({"symbol":5})")), RecordParseError);
    EXPECT_THROW(FuturesSymbolModel::fromMap(obj(R"({"isDisplay":"true"})")), RecordParseError);
    EXPECT_THROW(FuturesSymbolModel::fromMap(obj(R"({"plates":"a"})")), RecordParseError);
    // Written and read back, an integer id stays an integer.
    EXPECT_EQ(FuturesSymbolModel::fromMap(s.toMap()), s);
    // Equality of the records alone would not show a change of storage type. A double holds whole
    // numbers exactly only up to 2^53, so the id has to be written as a 64-bit integer.
    EXPECT_TRUE(s.toMap().value(QStringLiteral("id")).toVariant().typeId() == QMetaType::LongLong);
}

TEST(FuturesSymbolModelTest, DerivedNames)
{
    const FuturesSymbolModel u = FuturesSymbolModel::fromMap(
        obj(R"({"symbol":"btc_usdt","baseCoin":"btc","quoteCoin":"usdt","underlyingType":"U_BASED","contractType":"perpetual"})"));
    // Names lose the underscore and go to upper case: btc_usdt gives BTCUSDT. For this U_BASED
    // contract the unit is the quote coin, USDT, and the sell symbol is the base coin, BTC.
    EXPECT_EQ(FuturesSymbolModelEx::contractName(u), QStringLiteral("BTCUSDT"));
    EXPECT_EQ(FuturesSymbolModelEx::coinUnit(u), QStringLiteral("USDT"));
    EXPECT_EQ(FuturesSymbolModelEx::sellSymble(u), QStringLiteral("BTC"));
    EXPECT_FALSE(FuturesSymbolModelEx::isPerpetual(u)) << "compared exactly";
    EXPECT_EQ(FuturesSymbolModelEx::singleShowName(u), QStringLiteral("BTCUSDT Perp"));
    const FuturesSymbolModel lower = FuturesSymbolModel::fromMap(obj(R"({"underlyingType":"u_based"})"));
    // The wire value has to match in case too: "u_based" is not taken for "U_BASED".
    EXPECT_FALSE(FuturesSymbolModelEx::isRUVUased(lower));
    const FuturesSymbolModel del = FuturesSymbolModel::fromMap(
        obj(R"({"symbol":"btc_usdt_0328","pair":"btc_usdt","enName":"btc_usdt 250328","contractType":"DELIVERY"})"));
    // 15 characters: the two at 9 and 10 go, then "btc_usdt " goes.
    EXPECT_EQ(FuturesSymbolModelEx::showType(del, false), QStringLiteral("0328"));
    EXPECT_EQ(FuturesSymbolModelEx::deliveryNotPostionShowName(del), QStringLiteral("BTCUSDT BTC_"));
}

TEST(FuturesPositionModelTest, WorkingAndSocketForms)
{
    const FuturesPositionModel empty = FuturesPositionModel::fromMap({});
    // A position without a side is neither long nor isolated, and its direction comes out as
    // SHORT; there is no separate unknown value.
    EXPECT_FALSE(FuturesPositionModelEx::isLong(empty));
    EXPECT_FALSE(FuturesPositionModelEx::isIsolated(empty));
    EXPECT_EQ(FuturesPositionModelEx::longShortType(empty), LongShortDirection::SHORT);
    // Leverage accepts 25 and "25", and unreadable text gives 0, but entryPrice is a strict text
    // field and throws on a number.
    EXPECT_EQ(FuturesPositionModel::fromMap(obj(R"({"leverage":"25"})")).leverage, 25);
    EXPECT_EQ(FuturesPositionModel::fromMap(obj(R"({"leverage":25})")).leverage, 25);
    EXPECT_EQ(FuturesPositionModel::fromMap(obj(R"({"leverage":"x"})")).leverage, 0);
    EXPECT_THROW(FuturesPositionModel::fromMap(obj(R"({"entryPrice":1})")), RecordParseError);

    // A position counts as effective when its size is present and not zero. The flag is set while
    // the event is read and must survive the step to the working record.
    const struct { const char* json; bool effective; } sizes[] = {
        {R"({})", false}, {R"({"positionSize":"0"})", false}, {R"({"positionSize":"3"})", true}};
    for (const auto& c : sizes) {
        const FuturesPosition p = FuturesPosition::fromJson(obj(c.json));
        EXPECT_EQ(p.isEffective, c.effective) << c.json;
        EXPECT_EQ(FuturesPositionModel::fromPosition(p).isEffective, c.effective) << c.json;
    }
    // The trigger price changes form twice: the socket number 61000.5 is kept as the text
    // "61000.5" in the event, then becomes a number again in the working record. The stop price
    // was not sent and ends as 0.
    const FuturesPosition ws = FuturesPosition::fromJson(obj(R"({"triggerProfitPrice":61000.5,"symbol":"btc_usdt"})"));
    EXPECT_EQ(ws.triggerProfitPrice, QStringLiteral("61000.5"));
    const FuturesPositionModel m = FuturesPositionModel::fromPosition(ws);
    EXPECT_DOUBLE_EQ(m.triggerProfitPrice, 61000.5);
    EXPECT_DOUBLE_EQ(m.triggerStopPrice, 0);
    EXPECT_EQ(FuturesPositionModelEx::showContractName(m), QStringLiteral("BTCUSDT"));
    // Writing and reading back must give an equal record, numeric trigger prices included.
    EXPECT_EQ(FuturesPositionModel::fromMap(m.toMap()), m);

    FuturesPositionModel coin = FuturesPositionModel::fromMap(obj(R"({"positionSize":"10"})"));
    EXPECT_EQ(FuturesPositionModelEx::positionValue(coin, false, QStringLiteral("100")), QStringLiteral("0"));
}

TEST(FuturesLeverageTest, CompactAndFullForms)
{
    EXPECT_TRUE(FuturesLeverageResult::fromMap(obj(R"({"symbol":null})")).symbol.isEmpty());
    EXPECT_TRUE(FuturesLeverageResult::fromMap(obj(R"({"symbol":"btc_usdt","leverageBrackets":[]})")).leverageBrackets.isEmpty());
    // A single bracket with a number where a text belongs refuses the whole result, not just that
    // bracket.
    EXPECT_THROW(FuturesLeverageResult::fromMap(obj(R"({"leverageBrackets":[{"maxLeverage":125}]})")), RecordParseError);
    const auto r = FuturesLeverageResult::fromMap(obj(R"({"leverageBrackets":[{"maxLeverage":"125"}]})"));
    // ASSERT and not EXPECT, since the next lines index the list and must not run when it is
    // empty.
    ASSERT_EQ(r.leverageBrackets.size(), 1);
    EXPECT_EQ(r.leverageBrackets[0].maxLeverage, QStringLiteral("125"));
    EXPECT_TRUE(r.leverageBrackets[0].maintMarginRate.isEmpty());

    // The full form tells an empty list from none, which the compact form above does not.
    EXPECT_TRUE(LeverageBracketResult::fromJson(obj(R"({"leverageBrackets":[]})")).leverageBrackets.has_value());
    EXPECT_FALSE(LeverageBracketResult::fromJson(obj(R"({})")).leverageBrackets.has_value());
    // Compares bytes, so the key order and the nulls for unset fields are both part of what is
    // checked.
    EXPECT_EQ(LeverageBracket::fromJson(obj(R"({"bracket":1})")).toJson(),
              QByteArray(R"({"symbol":null,"bracket":1,"maxNominalValue":null,"maintMarginRate":null,)"
                         R"("startMarginRate":null,"maxStartMarginRate":null,"maxLeverage":null,"minLeverage":null})"));
}

TEST(FuturesRecordsTest, TheTickerKeepsEveryKeyAndRefusesAValueOfTheWrongKind)
{
    // Each of the 39 keys is sent with a value of its accepted kind, mostly distinct numbers so
    // that two swapped fields show up. "p" and "P" are separate keys, which is why they carry 23
    // and 24.
    const QJsonObject sent = obj(R"({"Tz8Low24":1.5,"FundingLongR":0.01,"At":2,"Prz24":3,"Tz8Turnover24":4,"High24":5,
        "FundingPredictedR":6,"SzAsk1":7,"SzBid1":8,"Sym":"BTCUSDT","Low24":9,"SzAsk":10,"Turnover24":11,"Volume24":12,
        "Tz8Prz24":13,"SettPrz":14,"PrzAsk1":15,"OpenInterest":16,"PrzBid1":17,"LastPrz":18,"SEQ":19,"SzBid":20,
        "Tz8High24":21,"Volume":22,"my_mark_price":true,"a":"100","c":"65000.5","h":"66000","l":"64000","o":"64500",
        "r":"0.0123","s":"btc_usdt","t":1700000000000,"v":"12.5","isCollection":true,"p":23,"P":24,
        "priceChangePercent":"1.23","contractType":"PERPETUAL"})");
    const FuturesTickertModel m = FuturesTickertModel::fromMap(sent);
    EXPECT_EQ(m.c, QStringLiteral("65000.5"));
    EXPECT_EQ(m.myMarkPrice, true);
    EXPECT_DOUBLE_EQ(m.P, 24);
    QJsonObject kept = sent;
    // contractType is checked on reading but not written back, so it is taken out before the
    // comparison: 39 keys sent, 38 kept.
    kept.remove(QStringLiteral("contractType"));
    EXPECT_EQ(m.toMap(), kept) << "38 keys written back as stored";
    // The key set does not depend on the input; an empty ticker writes the same number of keys.
    EXPECT_EQ(FuturesTickertModel::fromMap({}).toMap().size(), 38);
    // One wrong kind per object, so each case proves its own key. Both directions occur: a number
    // for a text in "c", and a text for a number in "Volume".
    for (const char* wrong : {R"({"c":123.4})", R"({"s":1})", R"({"t":"1"})", R"({"contractType":1})",
                              R"({"isCollection":"true"})", R"({"Volume":"22"})"})
        EXPECT_THROW(FuturesTickertModel::fromMap(obj(wrong)), RecordParseError) << wrong;
    // A socket ticker gives what its map form would.
    const FuturesTicker event = FuturesTicker::fromJson(obj(R"({"s":"btc_usdt","t":5,"c":"1","r":"0.1","v":"2"})"));
    EXPECT_EQ(FuturesTickertModel::fromTicker(event).toMap(), FuturesTickertModel::fromMap(event.toMap()).toMap());
    EXPECT_EQ(event.toMap().value(QStringLiteral("t")).toDouble(), 5);
    // isNull is false for a missing key, whose value is undefined, so this proves that "o" is
    // written as an explicit null.
    EXPECT_TRUE(event.toMap().value(QStringLiteral("o")).isNull());
}

TEST(FuturesRecordsTest, StateRecordsTakeDefaultsAndKeepTypes)
{
    const FuturesPriceModel empty = FuturesPriceModel::fromMap({});
    EXPECT_TRUE(empty.s.isEmpty());
    EXPECT_EQ(empty.priceType, CoinSelectedPrice::INDEX);
    // The kind is matched exactly, so lower-case "mark" falls back to INDEX.
    EXPECT_EQ(FuturesPriceModel::fromMap(obj(R"({"type":"mark"})")).priceType, CoinSelectedPrice::INDEX);
    EXPECT_EQ(FuturesPriceModel::fromMap(obj(R"({"type":"MARK"})")).priceType, CoinSelectedPrice::MARK);
    EXPECT_THROW(FuturesPriceModel::fromMap(obj(R"({"t":"1"})")), RecordParseError);
    // The same values as numbers and as texts must give the same record.
    for (const char* json : {R"({"fundingRate":0.0001,"nextCollectionTime":1700000000000})",
                             R"({"fundingRate":"0.0001","nextCollectionTime":"1700000000000"})"}) {
        const FuturesFundRateModel f = FuturesFundRateModel::fromMap(obj(json));
        EXPECT_DOUBLE_EQ(f.fundingRate, 0.0001) << json;
        EXPECT_EQ(f.nextCollectionTime, 1700000000000) << json;
    }
    // A time that is not whole is not rounded; it falls back to 0.
    EXPECT_EQ(FuturesFundRateModel::fromMap(obj(R"({"nextCollectionTime":1.5})")).nextCollectionTime, 0);
    EXPECT_EQ(FuturesBalanceModel::fromMap({}), FuturesBalanceModel{});
    // "leverage" is not a key the coupon reader looks at, so its value cannot refuse the record.
    // "symbol" is not kept either, but its kind is checked.
    EXPECT_NO_THROW(FuturesCouponModel::fromMap(obj(R"({"leverage":"x"})")));
    EXPECT_THROW(FuturesCouponModel::fromMap(obj(R"({"symbol":1})")), RecordParseError);

    FuturesMarkIndexPrice mark = FuturesMarkIndexPrice::fromJson(obj(R"({"s":"btc_usdt","p":"1.5","t":3})"),
                                                                 MarkIndexKind::markPrice);
    // The event was read as a mark price, yet the record says INDEX: the map between them has just
    // s, p and t and no kind, so copyWith has to set it.
    const FuturesPriceModel fromEvent = FuturesPriceModel::fromPrice(mark);
    EXPECT_EQ(fromEvent.priceType, CoinSelectedPrice::INDEX);
    EXPECT_EQ(fromEvent.copyWith(CoinSelectedPrice::MARK).priceType, CoinSelectedPrice::MARK);
    EXPECT_EQ(fromEvent.p, QStringLiteral("1.5"));
    EXPECT_EQ(mark.toMap(), obj(R"({"s":"btc_usdt","p":"1.5","t":3})"));

    // Event records whose keys are only checked: a wrong kind drops the event.
    EXPECT_NO_THROW(FuturesFundRate::fromJson(obj(R"({"s":"btc_usdt","r":"0.1","t":5})")));
    EXPECT_THROW(FuturesFundRate::fromJson(obj(R"({"t":"5"})")), RecordParseError);
    EXPECT_NO_THROW(FuturesNotify::fromJson(obj(R"({"symbol":"btc_usdt","notifyType":"LIQ"})")));
    for (const char* json : {R"({"symbol":1})", R"({"positionSize":2})", R"({"notifyType":true})"})
        EXPECT_THROW(FuturesNotify::fromJson(obj(json)), RecordParseError) << json;
    const FuturesTradeOrder fill = FuturesTradeOrder::fromJson(obj(R"({"orderId":"7","price":"1.5","quantity":"2","timestamp":9})"));
    EXPECT_EQ(fill.orderId, QStringLiteral("7"));
    EXPECT_EQ(fill.price, QStringLiteral("1.5"));
    // Price-like fields and ids of a fill must be texts and its timestamp a number; the reverse of
    // either throws.
    for (const char* json : {R"({"orderId":7})", R"({"quantity":2})", R"({"marginUnfrozen":1})", R"({"timestamp":"9"})"})
        EXPECT_THROW(FuturesTradeOrder::fromJson(obj(json)), RecordParseError) << json;
}

TEST(FuturesRecordsTest, VocabulariesDecodeOneWay)
{
    // Code 0 is MARK and 2 is INDEX. An unknown code gives no value here, not a default.
    EXPECT_EQ(CoinSelectedPriceEx::fromInt(0), CoinSelectedPrice::MARK);
    EXPECT_EQ(CoinSelectedPriceEx::fromInt(2), CoinSelectedPrice::INDEX);
    EXPECT_FALSE(CoinSelectedPriceEx::fromInt(7).has_value());
    // Time in force: the chooser's positions, labels and explanations.
    const struct { int index; const char* label; const char* intro; } strategies[] = {
        {0, "GTC", "Good-Til-Cancelled"}, {1, "IOC", "Immediate or Cancel"}, {2, "FOK", "Fill or Kill"}};
    for (const auto& c : strategies) {
        const auto t = AllCoinStrategyTypeEx::fromInt(c.index);
        // Stops the test before *t is read on an empty optional.
        ASSERT_TRUE(t.has_value()) << c.index;
        EXPECT_EQ(AllCoinStrategyTypeEx::label(*t), QLatin1String(c.label));
        EXPECT_EQ(AllCoinStrategyTypeEx::intro(*t), QLatin1String(c.intro));
    }
    EXPECT_FALSE(AllCoinStrategyTypeEx::fromInt(3).has_value());
    EXPECT_FALSE(AllCoinStrategyTypeEx::fromInt(-1).has_value());
    EXPECT_EQ(CoinSelectedPriceEx::fromType(QStringLiteral("LATEST_PRICE")), CoinSelectedPrice::NEW);
    // Order states do have a fallback: text that does not match exactly, such as "new", and a
    // missing text both read as UNFINISHED.
    EXPECT_EQ(OrderStateEx::fromValue(QStringLiteral("NEW")), OrderState::NEW);
    EXPECT_EQ(OrderStateEx::fromValue(QStringLiteral("new")), OrderState::UNFINISHED);
    EXPECT_EQ(OrderStateEx::fromValue(std::nullopt), OrderState::UNFINISHED);
    EXPECT_TRUE(OrderStateEx::isTerminal(OrderState::PARTIALLY_CANCELED));
    EXPECT_TRUE(OrderStateEx::isTerminal(OrderState::DELEGATION_FAILED));
    {
        // Each state's title colour: three fixed ones, the theme's tertiary text for the revoked states.
        const QColor red(0xEF, 0x45, 0x4A), teal(0x00, 0xAD, 0xCB), dark(0x15, 0x15, 0x17), tertiary(Qt::gray);
        // Indexed by the numeric value of OrderState. A state added before DELEGATION_FAILED needs
        // an entry at the same place here and in titles below, or the loops would check the wrong
        // entries and run past the end.
        const QColor colours[] = {red, teal, teal, dark, tertiary, tertiary, red, dark, teal, tertiary, red, red, red, red, tertiary};
        for (int i = 0; i <= int(OrderState::DELEGATION_FAILED); ++i)
            EXPECT_EQ(OrderStateEx::titleColor(OrderState(i), tertiary), colours[i]) << OrderStateEx::value(OrderState(i)).toStdString();
    }
    EXPECT_FALSE(OrderStateEx::isTerminal(OrderState::NEW));
    {
        // The titles the rows, forms and sheets show, in English.
        const char* titles[] = {"Not Triggered", "Triggering", "Triggered",  "Cancelled",    "Cancelled",
                                "Cancelled",     "Not Filled", "Cancelled",  "Fully Filled", "Cancelled",
                                "Cancelled",     "Cancelled",  "Not Filled", "Not Filled",   "Cancelled"};
        for (int i = 0; i <= int(OrderState::DELEGATION_FAILED); ++i)
            EXPECT_EQ(OrderStateEx::title(OrderState(i)), QString::fromLatin1(titles[i])) << i;
        // Ordered by the value of FuturesOrderType up to TRACKING, with the same need to keep the
        // list and the enum in step.
        const char* types[] = {"Market Order", "Limit Order", "Conditional Order", "Post only", "Trailing Stop Order"};
        for (int i = 0; i <= int(FuturesOrderType::TRACKING); ++i)
            EXPECT_EQ(FuturesOrderTypeEx::showText(FuturesOrderType(i)), QString::fromLatin1(types[i])) << i;
        EXPECT_EQ(CoinSelectedPriceEx::title(CoinSelectedPrice::MARK), QStringLiteral("Mark"));
        EXPECT_EQ(CoinSelectedPriceEx::shortTitle(CoinSelectedPrice::NEW), QStringLiteral("Latest"));
        EXPECT_EQ(CoinSelectedPriceEx::shortTitle(CoinSelectedPrice::INDEX), QStringLiteral("Index"));
    }
    // Unlike OrderStateEx, this lookup has no fallback: "NEW" is not one of its texts and gives no
    // value.
    EXPECT_EQ(OrderStatusEx::fromString(QStringLiteral("CANCELED")), OrderStatus::canceled);
    EXPECT_FALSE(OrderStatusEx::fromString(QStringLiteral("NEW")).has_value());
}
TEST(FuturesCopyTradeRecordsTest, LeaderOrderBecomesAPosition)
{
    // Mixes numbers and texts on purpose: openMargin is a number, openLeverage a numeric text, and
    // closeOrderSize a text that cannot be parsed.
    const FuturesLeaderOrderModel o = FuturesLeaderOrderModel::fromMap(obj(
        R"({"symbolName":"btc_usdt","openMargin":2,"openPrice":"0.5","openLeverage":"20","positionSide":"LONG",
            "positionType":"ISOLATED","positionSize":3,"closeOrderSize":"x","trackNo":77,"triggerPriceType":"MARK_PRICE",
            "triggerProfitPrice":"61000.5","avatar":"a.png","profitRate":"0.1"})"));
    EXPECT_EQ(o.openLeverage, 20);
    EXPECT_EQ(o.trackNo, 77);
    EXPECT_EQ(o.closeOrderSize, 0) << "unparsable reads as 0";
    const FuturesPositionModel p = FuturesLeaderOrderModelEx::toPostionModel(o);
    EXPECT_EQ(p.symbol, QStringLiteral("btc_usdt"));
    // The leader's openMargin fills both margin fields. Numbers become text with a decimal part,
    // so 2 gives "2.0" and the size 3 gives "3.0", while openPrice was already text and stays
    // "0.5".
    EXPECT_EQ(p.isolatedMargin, QStringLiteral("2.0"));
    EXPECT_EQ(p.openOrderMarginFrozen, QStringLiteral("2.0"));
    EXPECT_EQ(p.entryPrice, QStringLiteral("0.5"));
    EXPECT_EQ(p.positionSize, QStringLiteral("3.0"));
    EXPECT_EQ(p.leverage, 20);
    // The text "61000.5" becomes a number here. Exact comparison works because 61000.5 has an
    // exact binary form.
    EXPECT_EQ(p.triggerProfitPrice, 61000.5);
    EXPECT_FALSE(p.welfareAccount);
    EXPECT_TRUE(FuturesPositionModelEx::isIsolated(p));
    EXPECT_THROW(FuturesLeaderOrderModel::fromMap(obj(R"({"avatar":3})")), RecordParseError);
    EXPECT_EQ(FuturesLeaderOrderModel::fromMap({}), FuturesLeaderOrderModel{});
}

TEST(FuturesCopyTradeRecordsTest, PositionBills)
{
    const auto bill = [](const char* j) { return FuturesPositionBillModel::fromMap(obj(j)); };
    const FuturesPositionBillModel b =
        bill(R"({"id":"12","time":1700000000000,"openSide":"ADD","positionSize":"4","symbol":"btc_usdt"})");
    // The id arrives as text and the time as a number; both are read as integers, and an
    // unreadable id gives 0.
    EXPECT_EQ(b.id, 12);
    EXPECT_EQ(b.time, 1700000000000);
    // "ADD" marks an opening bill. "REDUCE" and a missing side must both answer false, so a bill
    // without a side is not shown as an opening.
    EXPECT_TRUE(b.isOpening());
    EXPECT_FALSE(bill(R"({"openSide":"REDUCE"})").isOpening());
    EXPECT_FALSE(bill(R"({})").isOpening());
    EXPECT_EQ(bill(R"({"id":"x"})").id, 0);
}

TEST(FuturesEnumsTest, ScreenVocabularies)
{
    EXPECT_EQ(FuturesTrackTypeEx::callbackType(FuturesTrackType::ratio), QStringLiteral("PROPORTION"));
    EXPECT_EQ(FuturesTrackTypeEx::callbackType(FuturesTrackType::distance), QStringLiteral("FIXED"));
    EXPECT_EQ(StopLossTriggerPriceEx::title(StopLossTriggerPrice::MARKED_TYPE), QStringLiteral("Mark Price"));
    EXPECT_EQ(StopLossTriggerPriceEx::title(StopLossTriggerPrice::LATEST_TYPE), QStringLiteral("Latest Price"));
    EXPECT_EQ(StopLossTriggerPriceEx::title(StopLossTriggerPrice::INDEX_TYPE), QStringLiteral("Index Price"));
    // Pins the numeric value, which a reordering of the enum would change without any compile
    // error.
    EXPECT_EQ(int(StopLossTriggerPrice::INDEX_TYPE), 2);
    // Compares addresses: the shortcut and instance() must return the same object, not two equal
    // ones.
    EXPECT_EQ(&kFuturesSingleton(), &FuturesSingleton::instance());
}

// The stored codes and texts read back as the settings and wire give them: exact text, first code.
TEST(FuturesEnumsTest, LookupsByCodeAndText)
{
    EXPECT_EQ(OrderLayoutTypeEx::fromString(QStringLiteral("left")), OrderLayoutType::left);
    // Any text other than an exact match falls back to right, and so does an unknown code such as
    // 7.
    EXPECT_EQ(OrderLayoutTypeEx::fromString(QStringLiteral("Left")), OrderLayoutType::right) << "the comparison is exact";
    // Goes from the enum to its code and back, so the two mappings cannot drift apart unnoticed.
    EXPECT_EQ(OrderLayoutTypeEx::fromInt(orderLayoutTypeCode(OrderLayoutType::left)), OrderLayoutType::left);
    EXPECT_EQ(OrderLayoutTypeEx::fromInt(7), OrderLayoutType::right);

    // The row with code 3 has no mode and no title; it checks that an unknown code gives no value.
    const struct { int code; std::optional<DepthChooseType> mode; const char* title; } modes[] = {
        {0, DepthChooseType::defaultText, "Default"},
        {1, DepthChooseType::onlySeeSellOrder, "Sell Orders Only"},
        {2, DepthChooseType::onlySeeBuyorder, "Buy Orders Only"},
        {3, std::nullopt, nullptr},
    };
    for (const auto& m : modes) {
        EXPECT_EQ(DepthChooseTypeEx::fromInt(m.code), m.mode) << m.code;
        // Titles are compared for known modes only, as *m.mode must not be read when it is empty.
        if (m.mode) {
            EXPECT_EQ(DepthChooseTypeEx::title(*m.mode), QString::fromLatin1(m.title));
        }
    }
    EXPECT_EQ(DepthChooseTypeEx::bookStyleIcon(DepthChooseType::onlySeeBuyorder), QStringLiteral("assets/image/svg/ic_view_buy.svg"));

    // The enumerator is spelled foc while its label is FOK; the label is what the user sees.
    const struct { int code; std::optional<AllCoinStrategyType> type; const char* label; const char* intro; } strategies[] = {
        {0, AllCoinStrategyType::gtc, "GTC", "Good-Til-Cancelled"},
        {1, AllCoinStrategyType::ioc, "IOC", "Immediate or Cancel"},
        {2, AllCoinStrategyType::foc, "FOK", "Fill or Kill"},
        {3, std::nullopt, nullptr, nullptr},
    };
    for (const auto& c : strategies) {
        EXPECT_EQ(AllCoinStrategyTypeEx::fromInt(c.code), c.type) << c.code;
        // The unknown code has no type to read and no texts to compare with.
        if (!c.type)
            continue;
        EXPECT_EQ(AllCoinStrategyTypeEx::label(*c.type), QString::fromLatin1(c.label));
        EXPECT_EQ(AllCoinStrategyTypeEx::intro(*c.type), QString::fromLatin1(c.intro));
    }

    EXPECT_EQ(LongShortDirectionEx::fromSting(QStringLiteral("SHORT")), LongShortDirection::SHORT);
    EXPECT_EQ(LongShortDirectionEx::fromSting(QStringLiteral("long")), std::nullopt) << "case matters";
    // Value 1 is CLOSE, and 5 gives OPEN instead of an empty result.
    EXPECT_EQ(PositionDirectionEx::fromValue(1), PositionDirection::CLOSE);
    EXPECT_EQ(PositionDirectionEx::fromValue(5), PositionDirection::OPEN);
}

TEST(FuturesEnumsTest, ScreenMetricsFollowTheInsets)
{
    // This object is shared by the whole process, so the insets set here would be seen by later
    // tests without the reset at the end.
    ScreenUtil& screen = ScreenUtil::get();
    screen.setStatusBarHeight(24);
    screen.setBottomSafeInset(34);
    EXPECT_EQ(&kScreenUtil(), &screen);
    EXPECT_EQ(screen.appBarHeight(), 56);
    // The navigation bar covers the status bar and the app bar: 24 + 56 = 80. The bottom bar is
    // just the safe inset of 34.
    EXPECT_EQ(screen.navigationBarHeight(), 24 + 56);
    EXPECT_EQ(screen.bottomBarHeight(), 34);
    EXPECT_EQ(ScreenUtil::getBottomBarH(), 34);
    // Reached even when a check above fails, because EXPECT lets the test go on; an ASSERT would
    // return early and skip it.
    screen.resetForTest();
}
} // namespace

