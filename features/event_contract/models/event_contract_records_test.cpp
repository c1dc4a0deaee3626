// The event-contract records and their lenient readers, the push records, the cut formatting of
// amounts and prices, and the analytics mappings.
#include "features/event_contract/analytics/event_contract_analytics.h"
#include "features/event_contract/models/event_contract_models.h"
#include "features/event_contract/models/event_contract_ws_models.h"
#include "features/event_contract/utils/event_contract_format.h"
#include "l10n/lt.h"

#include <QJsonDocument>
#include <gtest/gtest.h>
#include <limits>
#include "tests/support/test_text.h"

namespace {
using test_text::obj;


TEST(EventContractRecords, SymbolKeysAndPrecision)
{
    // A bare quote such as USDT has no base in front, so it gets no underscore. ETH-USDT keeps its
    // hyphen and still gains an underscore before the quote, which is where this key differs from
    // normalizeApiSymbolKey below.
    const struct
    {
        const char* symbol;
        const char* api;
    } cases[] = {{"btcusdt", "btc_usdt"}, {"USDT", "usdt"},      {"  Eth_Usdt ", "eth_usdt"},
                 {"BTC__USDT", "btc_usdt"}, {"BTC-PERP", "btc_perp"}, {"ETH-USDT", "eth-_usdt"}};
    for (const auto& c : cases) {
        EventContractSymbolListItem item;
        item.symbol = QString::fromUtf8(c.symbol);
        EXPECT_EQ(item.apiSymbol(), QString::fromUtf8(c.api)) << c.symbol;
    }
    // The screens' own normaliser turns hyphens first, so both spellings meet.
    EXPECT_EQ(normalizeApiSymbolKey(" Btc-Usdt "), "btc_usdt");
    EXPECT_EQ(normalizeApiSymbolKey("BTCUSDT"), "btc_usdt");
    EXPECT_EQ(normalizeApiSymbolKey(" BTC__USDT "), "btc_usdt");
    EXPECT_EQ(normalizeApiSymbolKey("usdt"), "usdt");
    // Blank text stays empty, so an empty result means there was no symbol.
    EXPECT_EQ(normalizeApiSymbolKey("   "), "");

    // Precision is held to 0..18, so "20" becomes 18 and "-3" becomes 0. Text that is no number
    // and a missing key both give the struct's default of 4.
    const struct
    {
        const char* json;
        int precision;
    } precisions[] = {{R"({"pricePrecision": "20"})", 18}, {R"({"pricePrecision": "-3"})", 0},
                      {R"({"pricePrecision": "abc"})", 4}, {R"({})", 4},
                      {R"({"pricePrecision": 2})", 2}};
    for (const auto& p : precisions)
        EXPECT_EQ(EventContractSymbolListItem::fromJson(obj(p.json)).pricePrecision, p.precision) << p.json;
}

TEST(EventContractRecords, SymbolItemPeriodsAndSnapshot)
{
    // Numbers and numeric strings are mixed on purpose, as both must read alike. The first and
    // third periods carry no sortOrder and no pay rates, to reach the fallbacks tested below.
    const auto item = EventContractSymbolListItem::fromJson(obj(R"({
        "id": "7", "symbol": "btc_usdt", "displaySymbol": " ", "higherPayRate": "0.8", "lowerPayRate": 0.85,
        "periods": [
          {"period": 300, "durationSeconds": 300, "minStakeAmount": 5, "maxStakeAmount": "500", "maxHoldingOrders": "3"},
          {"period": 60.5, "durationSeconds": 60, "sortOrder": "1", "higherPayRate": 0.9},
          {"period": 30, "durationSeconds": 30},
          7]})"));
    EXPECT_EQ(item.id, 7);
    // This must be an ASSERT, because the lines below index into the list and a shorter one would
    // be read out of range.
    ASSERT_EQ(item.periods.size(), 3); // the non-object entry is skipped
    // A fraction is no id. (The JSON reader keeps 60.0 as the integer 60, so only a true fraction shows it.)
    EXPECT_EQ(item.periods[1].period, 0);
    EXPECT_DOUBLE_EQ(item.higherPayRate, 0.8);

    // The sort key is sortOrder when present, else the period itself. In JSON order the keys are
    // 300, 1 and 30, so the sorted periods come out as 0, 30, 300.
    const auto sorted = eventContractSortedPeriods(item);
    EXPECT_EQ(sorted[0].period, 0);   // sortOrder 1
    EXPECT_EQ(sorted[1].period, 30);  // no sortOrder: by its period
    EXPECT_EQ(sorted[2].period, 300);

    // The index refers to item.periods, which is still in JSON order: entry 0 is the 300 period,
    // although it comes last in the sorted list.
    const auto snap = eventContractSnapshotFromSymbolConfig(item, item.periods[0]);
    EXPECT_DOUBLE_EQ(snap.higherPayRate, 0.8); // the period has none: the symbol's
    EXPECT_DOUBLE_EQ(snap.lowerPayRate, 0.85);
    EXPECT_EQ(snap.maxHoldingOrders, 3);
    ASSERT_EQ(snap.ruleRows.size(), 1);
    EXPECT_EQ(snap.ruleRows[0].displaySymbol, "btc_usdt"); // blank display symbol
    EXPECT_DOUBLE_EQ(snap.ruleRows[0].maxStakeAmount, 500);
    // A period's own rate wins over the symbol's: 0.9 here, not 0.8.
    EXPECT_DOUBLE_EQ(eventContractSnapshotFromSymbolConfig(item, item.periods[1]).higherPayRate, 0.9);

    EXPECT_TRUE(EventContractSymbolListItem::fromJson(obj(R"({"periods": null})")).periods.isEmpty());
    // An object is neither a list nor null, so the reader throws instead of returning an item
    // without periods; code that reads symbols has to expect this.
    EXPECT_THROW(EventContractSymbolListItem::fromJson(obj(R"({"periods": {"period": 1}})")), EventContractReadError);
}

TEST(EventContractRecords, PositionReading)
{
    // Several fields arrive under other names: quantity fills stakeAmount, payRate fills
    // payoutRate and ext.markPrice fills indexPrice. The numeric id becomes text.
    const auto a = EventContractPosition::fromJson(obj(R"({"id": 12, "direction": "higher", "strikePrice": "1.5",
        "quantity": 10, "payRate": "0.85", "openTime": "1000", "couponId": 0, "couponType": "  ",
        "ext": {"markPrice": "99.5"}, "settleTime": 0})"));
    EXPECT_EQ(a.id, "12");
    // A direction that was sent keeps its spelling, and isHigher is worked out without regard to
    // case, so logic should test the flag and not the text.
    EXPECT_EQ(a.direction, "higher");
    EXPECT_TRUE(a.isHigher);
    EXPECT_DOUBLE_EQ(a.strikePrice, 1.5);
    EXPECT_DOUBLE_EQ(a.stakeAmount, 10);
    EXPECT_DOUBLE_EQ(a.payoutRate, 0.85);
    EXPECT_EQ(a.createdTime, 1000); // falls back to the open time
    EXPECT_EQ(a.updatedTime, 1000);
    // An id of 0 and a blank type both read as no coupon, so an empty optional is the one sign of
    // its absence.
    EXPECT_FALSE(a.couponId);
    EXPECT_FALSE(a.couponType);
    EXPECT_EQ(a.indexPrice, 99.5);
    EXPECT_FALSE(a.settleTime); // below 1

    // With no direction key, side decides, and UP is written out as HIGHER. The missing expiry is
    // taken from the settle time, 5000.
    const auto b = EventContractPosition::fromJson(obj(R"({"side": "UP", "settleTime": 5000, "couponId": "abc"})"));
    EXPECT_TRUE(b.isHigher);
    EXPECT_EQ(b.direction, "HIGHER");
    EXPECT_EQ(b.expireTime, 5000);
    EXPECT_EQ(b.settleTime, 5000);
    EXPECT_FALSE(b.couponId);

    const auto c = EventContractPosition::fromJson(obj(R"({"direction": 1, "durationSeconds": 60.5})"));
    EXPECT_TRUE(c.isHigher);
    EXPECT_EQ(c.durationSeconds, 0); // integer text: 60.5 does not parse
    // Nothing sent leaves isHigher false, and the direction text is filled in to agree with it.
    EXPECT_EQ(EventContractPosition::fromJson(obj("{}")).direction, "LOWER");

    // The page is found inside data, with its rows under list and its flag under hasMore. No
    // cursor is sent, so nextFromId is the id of the last row read, "b"; the stray 3 is skipped.
    const auto page = EventContractOpenOrderPage::fromJson(
        obj(R"({"data": {"list": [{"id": "a"}, 3, {"id": "b"}], "hasMore": true}})"));
    ASSERT_EQ(page.items.size(), 2);
    EXPECT_TRUE(page.hasNext);
    EXPECT_EQ(page.nextFromId, "b");
    // Rows of the wrong kind count as an empty page, which has no last id to continue from.
    EXPECT_FALSE(EventContractOpenOrderPage::fromJson(obj(R"({"items": "x"})")).nextFromId);
}

TEST(EventContractRecords, IndexHistoryCouponsSettingAndSummary)
{
    // The time is accepted under three keys. An unreadable price becomes 0 and its row is kept,
    // whereas a row without a usable time is dropped.
    const auto h = parseIndexHistoryData(obj(R"({"records": [{"time": "2000", "price": "abc"}, {"timestamp": 0,
        "price": 1}, {"timeMillis": 3000, "indexPrice": 2.5}], "currentPage": "2"})"));
    ASSERT_EQ(h.items.size(), 2); // the zero time is dropped
    // The extra parentheses are needed: EXPECT_EQ is a macro, and the comma inside the braces
    // would otherwise split its arguments.
    EXPECT_EQ(h.items[0], (EventContractIndexHistoryItem{2000, 0}));
    EXPECT_EQ(h.items[1], (EventContractIndexHistoryItem{3000, 2.5}));
    // No total was sent, so it is 2, the number of rows kept and not the 3 received.
    EXPECT_EQ(h.total, 2);
    EXPECT_EQ(h.page, 2);
    EXPECT_TRUE(parseIndexHistoryData(obj(R"({"list": {}})")).items.isEmpty());

    // maxStake is left out and stays 0, which means no upper limit, so a stake of 1000 still
    // matches. A fractional id is cut here, 3.7 to 3, unlike a symbol period, where a fraction
    // gives 0.
    EventContractCoupon coupon = EventContractCoupon::fromJson(obj(R"({"id": 3.7, "status": "AVAILABLE", "minStake": "10"})"));
    EXPECT_EQ(coupon.id, 3);
    EXPECT_TRUE(coupon.matchesStake(10));
    EXPECT_TRUE(coupon.matchesStake(1000));
    EXPECT_FALSE(coupon.matchesStake(9.99));
    EXPECT_TRUE(coupon.matchesStake(0));
    coupon.status = "USED";
    // The status outranks the stake: a used coupon does not match even a stake of 0, which an
    // available one accepts.
    EXPECT_FALSE(coupon.matchesStake(0));
    EXPECT_EQ(parseEventContractCouponList(QJsonValue(obj("{}"))).size(), 0);

    // Null and a missing key keep the default of true. Text is trimmed and compared without case,
    // and 0 turns the setting off both as a number and as text.
    const struct
    {
        const char* json;
        bool enabled;
    } settings[] = {{R"({"orderConfirmEnabled": "0"})", false}, {R"({"orderConfirmEnabled": null})", true},
                    {"{}", true},                               {R"({"orderConfirmEnabled": " TRUE "})", true},
                    {R"({"orderConfirmEnabled": 0})", false},   {R"({"orderConfirmEnabled": false})", false}};
    for (const auto& s : settings)
        EXPECT_EQ(EventContractUserSetting::fromJson(obj(s.json)).orderConfirmEnabled, s.enabled) << s.json;

    const auto sum = EventContractTransactionSummary::fromJson(obj(R"({"data": {"totalOrders": "4", "winRate": "0.5"}})"));
    EXPECT_EQ(sum.totalOrders, 4);
    EXPECT_DOUBLE_EQ(sum.winRate, 0.5);
    EXPECT_EQ(EventContractTransactionSummary::fromJson(std::nullopt).totalOrders, 0);

    EXPECT_TRUE(EventContractEntryConfig::fromJson(obj(R"({"enabled": "true", "contractTopEnabled": true})")).contractTopEnabled);
    // The entry switch takes a real boolean only; the text "true" leaves it off, unlike the
    // order-confirm setting above.
    EXPECT_FALSE(EventContractEntryConfig::fromJson(obj(R"({"enabled": "true"})")).enabled);
}

TEST(EventContractRecords, PushRecords)
{
    // A push is refused as a whole when a needed value is unusable. Here an unreadable price gives
    // no record, whereas the index history keeps such a row with price 0.
    EXPECT_FALSE(EventContractWsPricePush::tryParse(obj(R"({"symbolId": "0", "price": 1})")));
    EXPECT_FALSE(EventContractWsPricePush::tryParse(obj(R"({"symbolId": 1, "price": "abc"})")));
    const auto price = EventContractWsPricePush::tryParse(obj(R"({"symbolId": "2", "symbol": "btc_usdt", "price": "65000.5"})"));
    // The optional must be known to hold a value before the arrows below, since dereferencing an
    // empty one is undefined.
    ASSERT_TRUE(price);
    EXPECT_EQ(price->symbolId, 2);
    EXPECT_DOUBLE_EQ(price->price, 65000.5);

    // An order id alone is not enough for a settlement; with isWin added the push is accepted and
    // its id trimmed.
    EXPECT_FALSE(EventContractWsSettlementPush::tryParse(obj(R"({"orderId": "1"})")));
    EXPECT_EQ(EventContractWsSettlementPush::tryParse(obj(R"({"orderId": " 9 ", "isWin": 1})"))->orderId, "9");
    EXPECT_FALSE(EventContractWsLotteryTriggerPush::tryParse(obj(R"({"lotteryRecordId": 0})")));
    const auto open = EventContractWsOrderOpenPush::tryParse(obj(R"({"orderId": 5, "strikePrice": "3.2", "openTimeMillis": "1700"})"));
    ASSERT_TRUE(open);
    EXPECT_EQ(open->orderId, "5");
    EXPECT_EQ(open->openTime, 1700);
    // Without an open time the push is refused, so a partial one cannot put a zero time over a
    // position.
    EXPECT_FALSE(EventContractWsOrderOpenPush::tryParse(obj(R"({"orderId": 5, "strikePrice": 3})")));
    const auto fund = EventContractWsFundBalancePush::tryParse(obj(R"({"balance": "12.5"})"));
    ASSERT_TRUE(fund);
    // The time stamp is optional for a balance and reads as 0 when missing.
    EXPECT_EQ(fund->ts, 0);
    EXPECT_DOUBLE_EQ(EventContractFundBalance::fromJson(obj(R"({"data": {"balance": 3, "ts": 9}})")).balance, 3);
}

TEST(EventContractFormat, AmountsPricesAndDurations)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // In binary 0.29 * 100 comes out just under 29, so a bare cut would give 0.28.
    EXPECT_DOUBLE_EQ(eventContractTruncate2(0.29), 0.29);
    EXPECT_DOUBLE_EQ(eventContractTruncate2(1.999), 1.99);
    EXPECT_DOUBLE_EQ(eventContractTruncate2(-1.999), -1.99);
    EXPECT_EQ(eventContractTruncate2(nan), 0);

    EXPECT_EQ(eventContractFormatUsdtTrunc2Plain(1234.567), "1234.56");
    EXPECT_EQ(eventContractFormatUsdtTrunc2Plain(0.1), "0.10");
    // The sign survives the cut even when the digits left are all zero.
    EXPECT_EQ(eventContractFormatUsdtTrunc2Plain(-0.004), "-0.00");
    EXPECT_EQ(eventContractFormatUsdtTrunc2Plain(5), "5.00");
    // Balances are rounded to the cent, not cut.
    const struct
    {
        double amount;
        const char* shown;
    } balances[] = {{12.345, "12.35"}, {12.344, "12.34"}, {0.004, "0.00"}, {0.005, "0.01"}, {1234.567, "1234.57"},
                    {-2.005, "-2.01"}, {std::numeric_limits<double>::infinity(), "0.00"}};
    // Halves round away from zero, so -2.005 shows -2.01 although its binary value lies slightly
    // nearer to zero. An infinite balance shows as 0.00.
    for (const auto& c : balances)
        EXPECT_EQ(eventContractFormatUsdtRound2Plain(c.amount), QString::fromUtf8(c.shown)) << c.amount;
    EXPECT_EQ(eventContractFormatUsdtTrunc2(1234.567), "1,234.56");
    EXPECT_EQ(eventContractFormatUsdtTrunc2(1000000), "1,000,000.00");
    EXPECT_EQ(eventContractFormatUsdtTrunc2(-1234.5), "-1,234.50");

    EXPECT_EQ(eventContractFormatPriceTruncate(2, 65432.1789), "65,432.17");
    EXPECT_EQ(eventContractFormatPriceTruncate(0, 99.99), "99");
    EXPECT_EQ(eventContractFormatPriceTruncate(4, 0.5), "0.5000");
    // A negative precision counts as 0, so no decimals and no point are shown.
    EXPECT_EQ(eventContractFormatPriceTruncate(-3, 12.7), "12");
    EXPECT_EQ(eventContractFormatPriceTruncate(2, -1.239), "-1.23");
    // A price that is not finite shows dashes, where a balance shows 0.00.
    EXPECT_EQ(eventContractFormatPriceTruncate(2, inf), "--");

    // Prices whose binary value lies just below the decimal one keep their last digit.
    const struct
    {
        int precision;
        double price;
        const char* shown;
    } exact[] = {{2, 2048.18, "2,048.18"}, {2, 1.15, "1.15"}, {2, 0.29, "0.29"}, {4, 25.0007, "25.0007"},
                 {2, 4999.99, "4,999.99"}, {2, -1.15, "-1.15"}, {8, 0.00000015, "0.00000015"}};
    for (const auto& c : exact)
        EXPECT_EQ(eventContractFormatPriceTruncate(c.precision, c.price), QString::fromUtf8(c.shown)) << c.price;
    // QString::number rounds, but these amounts have two decimals already, so rounding returns
    // them unchanged and gives a fair expected text.
    for (const double amount : {2048.18, 1.15, 0.29, 4.35})
        EXPECT_EQ(eventContractFormatUsdtTrunc2Plain(amount), QString::number(amount, 'f', 2)) << amount;
    // Within the nudge below a cent counts as the cent; further below is cut.
    EXPECT_EQ(eventContractFormatUsdtTrunc2Plain(0.9999999995), "1.00");
    // 0.9999999995 is 5e-10 short of 1 and is lifted, while 0.999999998 is 2e-9 short and is cut,
    // so the nudge must stay between the two.
    EXPECT_EQ(eventContractFormatUsdtTrunc2Plain(0.999999998), "0.99");

    QList<EventContractSymbolListItem> symbols(2);
    symbols[0].id = 1;
    symbols[0].symbol = "BTCUSDT";
    // Set directly, this bypasses the limit in fromJson, so the lookup has to apply the 18 itself.
    symbols[0].pricePrecision = 25;
    symbols[1].id = 2;
    symbols[1].symbol = "xau_usdt";
    symbols[1].pricePrecision = 2;
    EXPECT_EQ(eventContractPricePrecisionForSymbol(symbols, QString("btc-usdt"), std::nullopt), 18);
    EXPECT_EQ(eventContractPricePrecisionForSymbol({}, QString("btc_usdt"), std::nullopt), 4);
    // The id, trimmed, goes before the symbol: btc_usdt alone would give 18, but id 2 belongs to
    // the second item with precision 2.
    EXPECT_EQ(eventContractPricePrecisionForSymbol(symbols, QString("btc_usdt"), QString(" 2 ")), 2);
    EXPECT_EQ(eventContractDisplayFromApi(symbols, "xau_usdt"), "XAU/USDT");

    const Lt& lt = Lt::of();
    // A unit is used only when it divides the time exactly: 90 is no whole minute and stays in
    // seconds, and 90000 is 25 hours, not a whole number of days. The unit keeps its plural for 1.
    const struct
    {
        qint64 seconds;
        const char* text;
    } durations[] = {{0, "--"}, {90, "90 seconds"}, {120, "2 minutes"}, {60, "1 minutes"},
                     {7200, "2 hours"}, {86400, "1 days"}, {90000, "25 hours"}};
    for (const auto& d : durations)
        EXPECT_EQ(eventContractFormatDurationSeconds(d.seconds, lt), QString::fromUtf8(d.text)) << d.seconds;
}

TEST(EventContractAnalyticsTest, EntrySourceMappingsAndNulls)
{
    using A = EventContractAnalytics;
    // The first map goes before the second, and the route stack is used when neither names a
    // source. An empty source falls through to from.
    EXPECT_EQ(A::resolveEntrySourceFrom(QVariantMap{{"source", "  banner "}}, {}, {}), "banner");
    EXPECT_EQ(A::resolveEntrySourceFrom(QVariantMap{{"source", ""}, {"from", "x"}}, {}, {}), "x");
    EXPECT_EQ(A::resolveEntrySourceFrom({}, {{"source", " push "}}, {}), "push");
    // The last route is the event-contract page itself; the one beneath it tells where the user
    // came from. With nothing beneath, the source is empty.
    EXPECT_EQ(A::resolveEntrySourceFrom({}, {}, {"/trade/contract", "/trade/event-contract"}), "konggang");
    EXPECT_EQ(A::resolveEntrySourceFrom({}, {}, {"/", "/trade/event-contract"}), "home");
    EXPECT_EQ(A::resolveEntrySourceFrom({}, {}, {"/asset/spot-detail", "/trade/event-contract"}), "asset_spot-detail");
    EXPECT_EQ(A::resolveEntrySourceFrom({}, {}, {"/trade/event-contract"}), "");

    EXPECT_EQ(A::settlementResult(0, 0), "DRAW");
    EXPECT_EQ(A::settlementResult(0, -5), "LOSE");
    EXPECT_EQ(A::settlementResult(1, 5), "WIN");
    EXPECT_EQ(A::mapPrizeType(" cash_big "), "CASH");
    EXPECT_EQ(A::mapPrizeType("free_coupon"), "FREE_BET");
    EXPECT_EQ(A::_fmtAmount(12.5), "12.50");
    EXPECT_EQ(A::_fmtAmount(12), "12");
    EventContractCoupon free;
    free.type = " free_order ";
    EXPECT_EQ(A::mapCouponTypeForAnalytics(free), "FREE_ORDER");
    // A free order covers the whole stake, so the discount on 20 is 20.
    EXPECT_DOUBLE_EQ(A::voucherDiscountAmount(free, 20), 20);

    QList<std::pair<QString, QVariantMap>> sent;
    // The sender holds a reference to the local list, so it has to be cleared before the test ends
    // or a later log call would write to a dead object.
    A::setSenderForTest([&](const QString& n, const QVariantMap& p) { sent.append({n, p}); });
    A::logBetBtnClick(true, std::nullopt, 10);
    A::logPageDuration(0); // a visit under a millisecond is not logged
    A::setSenderForTest({});
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].first, "bet_btn_click");
    // A bet without a voucher sends the text "null", not an empty value.
    EXPECT_EQ(sent[0].second.value("voucher_id").toString(), "null");
    EXPECT_EQ(sent[0].second.value("bet_amount").toString(), "10");
}

} // namespace

TEST(EventContractRecords, AWholeNumberPast64BitsIsNone)
{
    // 1e20 is beyond the qint64 limit of about 9.2e18, and converting such a double directly is
    // undefined in C++, so the reader must check the range first. The same figure as text also
    // gives 0.
    for (const char* json : {R"({"id":1e20,"expireTime":-1e20})", R"({"id":"1e20","expireTime":"x"})"}) {
        const EventContractCoupon c = EventContractCoupon::fromJson(obj(json));
        EXPECT_EQ(c.id, 0) << json;
        EXPECT_EQ(c.expireTime, 0) << json;
    }
    // A normal millisecond time sent as text is read in full; it needs more than 32 bits, hence
    // the LL.
    EXPECT_EQ(EventContractCoupon::fromJson(obj(R"({"id":7.9,"expireTime":"1700000000000"})")).expireTime, 1700000000000LL);
}
