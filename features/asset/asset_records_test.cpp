/*
 * Feeds hand-written JSON to the asset record readers and compares the parsed fields, the derived
 * display values and the text written back. The parsing tests share one pattern: obj() turns a
 * literal into an object, fromJson() builds the record, and toJson() is checked for keys, order
 * and nulls. The remaining tests call the formatting helpers directly, mostly through tables of
 * input and expected text, so a new rule usually means a new row. Where a displayed time depends
 * on the moment of the call, the same record is asked twice.
 */
#include "platform/core/ordered_json.h"
// The asset records as the endpoints send them, the bill texts, and the amount and share texts
// of the asset screens (valuation currency, precision, mask, the ring's extremes).
#include "common/extensions/date_time_ext.h"
#include "common/market/record_readers.h"
#include "common/service/currency_service.h"
#include "features/asset/fund_records/fund_history_records.h"
#include "features/asset/apis/withdraw_repository.h"
#include "common/models/spot_bill.h"
#include "features/asset/models/account_balance_models.h"
#include "features/asset/models/fund_pie_data.h"
#include "features/asset/models/transition_currency_model.h"
#include "features/asset/utils/asset_services.h"
#include "features/asset/utils/asset_texts.h"
#include "features/home/models/home_models.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>
#include "tests/support/test_text.h"
#include "tests/support/scoped_instance.h"
#include "platform/core/clock.h"

namespace {
using test_text::obj;


} // namespace

TEST(AssetRecords, TotalBalanceReadsOnlyTextsAndMapsAndSurvivesItsWriter)
{
    // A number in place of an amount text and an array in place of the account map both read as
    // absent; neither is converted nor reported as an error.
    const TotalAssetsBalance numbers = TotalAssetsBalance::fromJson(obj(R"({"totalUsdtAmount": 12.5, "assets": []})"));
    EXPECT_FALSE(numbers.totalUsdtAmount.has_value());
    EXPECT_FALSE(numbers.assets.has_value());

    const TotalAssetsBalance full = TotalAssetsBalance::fromJson(obj(R"({"totalUsdtAmount":"10","totalBtcAmount":"0.1",
        "assets":{"SPOT":{"totalUsdtAmount":"1"},"FINANCE":{"totalUsdtAmount":"2"},"FUTURES_U":{"totalUsdtAmount":"3"},
                  "INVEST":"not a map","ravu_CARD":{"totalBtcAmount":"0.5"},"VISA":{"netBtcAmount":"0.2"}}})"));
    // This has to be an ASSERT because the following lines dereference assets, and an empty
    // optional there would be undefined behaviour instead of a plain test failure.
    ASSERT_TRUE(full.assets);
    EXPECT_FALSE(full.assets->invest.has_value()) << "a text entry is ignored";
    EXPECT_EQ(full.assets->futuresU->totalUsdtAmount, "3");
    // byKey looks an account up by the JSON key it was sent under, so the lookup must keep the
    // mixed case of "ravu_CARD".
    EXPECT_EQ(full.assets->byKey("ravu_CARD")->totalBtcAmount, "0.5");
    // Reading the written form back must give an equal record. INVEST was dropped on the first
    // read, so it is absent on both sides and does not break the equality.
    EXPECT_EQ(TotalAssetsBalance::fromJson(toQJsonValue(full.toJson()).toObject()), full);
    // The writer keeps the record's key order (the cached text is written from it).
    const auto keysOf = [](const OrderedJson& j) {
        QStringList keys;
        for (auto it = j.begin(); it != j.end(); ++it)
            keys << QString::fromStdString(it.key());
        return keys;
    };
    // The order is checked on the OrderedJson itself: a QJsonObject keeps its keys sorted, so
    // checking after a conversion would hide a wrong order.
    const OrderedJson written = full.toJson();
    // Amounts and accounts are treated differently when absent. totalBtcNetAmount was never sent
    // and still gets its key, while the ignored INVEST entry gets none in the list below.
    EXPECT_EQ(keysOf(written), (QStringList{"totalUsdtAmount", "totalBtcAmount", "totalBtcNetAmount", "assets"}));
    EXPECT_EQ(keysOf(written.at("assets")), (QStringList{"SPOT", "FINANCE", "FUTURES_U", "ravu_CARD", "VISA"}));
    // VISA was sent with netBtcAmount alone, yet all three of its amount keys are written.
    EXPECT_EQ(keysOf(written.at("assets").at("VISA")), (QStringList{"totalUsdtAmount", "totalBtcAmount", "netBtcAmount"}));
    EXPECT_EQ(keysOf(AiPledgeAccountOverviewData().toJson()),
              (QStringList{"vevozPledgeAsset", "availablePledgeAsset", "riskBufferAsset", "usedPledgeAsset", "utilizationRate",
                           "maxUtilizationRate", "liquidationFactor", "healthIndex", "vevozPnl"}));
    EXPECT_EQ(keysOf(SpotAssets().toJson()), (QStringList{"totalUsdtAmount", "totalBtcAmount"}));
    // A default-made list writes its two paging flags but no key for the missing items.
    EXPECT_EQ(keysOf(TradeHistoryList().toJson()), (QStringList{"hasPrev", "hasNext"}));
}

TEST(AssetRecords, FutureAssetBonusFlagsAndUnderlyingType)
{
    // The flags depend on a positive bonus and on whether margin is in use. Bonus 5 with isolated
    // margin 0.0001 disables; bonus 5 with every margin at 0 gives the tip instead. A bonus of 0
    // or -3 sets neither flag, whatever the margin. "1,000" must parse with its comma, or the
    // third row would not disable.
    struct Case
    {
        const char* json;
        bool disabled, invalidTip;
        qint64 underlying;
    };
    const Case cases[] = {
        {R"({"bonus":"5","isolatedMargin":"0.0001"})", true, false, 2},
        {R"({"bonus":"5","openOrderMarginFrozen":"0","isolatedMargin":"0","crossedMargin":"0"})", false, true, 2},
        {R"({"bonus":"1,000","crossedMargin":"2","underlyingType":"1"})", true, false, 2},
        {R"({"bonus":"0","crossedMargin":"2","underlyingType":1})", false, false, 1},
        {R"({"bonus":"-3"})", false, false, 2},
        {R"({})", false, false, 2},
    };
    for (const Case& c : cases) {
        const FutureAsset f = FutureAsset::fromJson(obj(c.json));
        EXPECT_EQ(f.disabledByBonus(), c.disabled) << c.json;
        EXPECT_EQ(f.needShowBonusInvalidTip(), c.invalidTip) << c.json;
        // underlyingType accepts a JSON number and falls back to 2 otherwise: the text "1" in the
        // third row gives 2, the number 1 in the fourth gives 1.
        EXPECT_EQ(f.underlyingType, c.underlying) << c.json;
    }
    // The whole text is compared, so this pins key order as well as values: coin comes first
    // although profit was sent first. Absent fields are written as null, except underlyingType,
    // which is written with its default of 2.
    EXPECT_EQ(QString::fromUtf8(dumpCompact(FutureAsset::fromJson(obj(R"({"profit":"1","coin":"USDT"})")).toJson())),
              R"({"coin":"USDT","walletBalance":null,"convertBtcAmount":null,"convertUsdtAmount":null,)"
              R"("openOrderMarginFrozen":null,"isolatedMargin":null,"crossedMargin":null,"availableBalance":null,)"
              R"("bonus":null,"coupon":null,"eventAmount":null,"amount":null,"totalAmount":null,"notProfit":null,)"
              R"("profit":"1","underlyingType":2})");
}

TEST(AssetRecords, PledgeOverviewReadsNumbersAsTextAndFindsItsData)
{
    // Without a "data" wrapper the object itself is taken as the data. A field that was not sent
    // then reads as "0", as vevozPnl shows, not as an empty text.
    const auto flat = AiPledgeAccountOverviewModel::fromJson(obj(R"({"healthIndex": 1.25})"));
    ASSERT_TRUE(flat.data);
    EXPECT_EQ(flat.data->healthIndex, "1.25");
    EXPECT_EQ(flat.data->vevozPnl, "0");
    // A number's own decimal text: no exponent, no digits cut or invented.
    const auto numbers = AiPledgeAccountOverviewData::fromJson(
        obj(R"({"utilizationRate": 1e-9, "riskBufferAsset": 123456789.12345679, "usedPledgeAsset": 0.1, "healthIndex": 2})"));
    // A general float format would give 1e-9 here, and the usual six significant digits would cut
    // the next value to 1.23457e+08. The reader has to produce plain decimals that keep all 17
    // digits.
    EXPECT_EQ(numbers.utilizationRate, "0.000000001");
    EXPECT_EQ(numbers.riskBufferAsset, "123456789.12345679");
    EXPECT_EQ(numbers.usedPledgeAsset, "0.1");
    EXPECT_EQ(numbers.healthIndex, "2");
    EXPECT_EQ(AiPledgeAccountOverviewModel::fromJson(obj(R"({"data":{"vevozPledgeAsset":"9"}})")).data->vevozPledgeAsset, "9");
    // An empty object is not taken as flat data, so callers can tell "nothing sent" from an
    // overview full of zeros.
    EXPECT_FALSE(AiPledgeAccountOverviewModel::fromJson(QJsonObject()).data.has_value());

    // The text "true" is not a boolean, so the flag stays false even though the list does hold an
    // item.
    EXPECT_FALSE(TradeHistoryList::fromJson(obj(R"({"hasNext":"true","items":[{"symbol":"btc_usdt"}]})")).hasNext);
    EXPECT_EQ(TradeHistoryList::fromJson(obj(R"({"items":[{"symbol":"btc_usdt"}]})")).items->size(), 1);
    // A fill's time comes as text or as a number of milliseconds; anything else reads as none.
    EXPECT_EQ(TradeHistory::fromJson(obj(R"({"time":1767225600000})")).time, "1767225600000");
    EXPECT_EQ(TradeHistory::fromJson(obj(R"({"time":"1767225600000"})")).time, "1767225600000");
    // Milliseconds must be whole: 1.5 is refused, not cut to 1, and a boolean is not turned into 0
    // or 1.
    EXPECT_FALSE(TradeHistory::fromJson(obj(R"({"time":1.5})")).time.has_value());
    EXPECT_FALSE(TradeHistory::fromJson(obj(R"({"time":true})")).time.has_value());

    // The fill's derived values: codes upper-cased, taker only for exactly "TAKER", the time kept once shown.
    const TradeHistory fill = TradeHistory::fromJson(
        obj(R"({"baseCurrency":"btc","quoteCurrency":"usdt","orderSide":"SELL","takerMaker":"taker","time":1767225600000})"));
    EXPECT_EQ(fill.base() + "/" + fill.quote(), "BTC/USDT");
    EXPECT_TRUE(fill.isSell());
    EXPECT_EQ(fill.role(), TradeRole::maker) << "a lower-case taker is no taker";
    EXPECT_EQ(fill.displayTime(), IntExtension::formatDate(1767225600000));
    const TradeHistory timeless = TradeHistory::fromJson(obj(R"({"takerMaker":"TAKER"})"));
    EXPECT_EQ(timeless.role(), TradeRole::taker);
    EXPECT_FALSE(timeless.isSell());
    // A missing currency code gives an empty text, so building a pair label needs no check for an
    // absent value.
    EXPECT_EQ(timeless.base(), "");
    // The first call fixes the text inside this record. Both calls must therefore go to the same
    // object; a second record parsed from the same JSON would take its own moment.
    const QString first = timeless.displayTime();
    EXPECT_FALSE(first.isEmpty()) << "no time: the moment it is first shown";
    EXPECT_EQ(timeless.displayTime(), first) << "and the same text afterwards";
}

TEST(AssetRecords, TransitionCurrencyReadsIntegersLenientlyAndSplitsPlates)
{
    // One object covers the lenient cases: the text "12" parses to 12, 12.9 is cut to 12 and not
    // rounded to 13, and "x" becomes absent. The plates text is split at commas, each part is
    // trimmed and blank parts are dropped, which leaves a, b and c from four parts.
    const auto m = TransitionCurrencyModel::fromJson(
        obj(R"({"weight":"12","maxPrecision":12.9,"depositStatus":"x","plates":" a , ,b ,c ","currencyId":6,"transitionStartTime":17})"));
    EXPECT_EQ(m.weight, 12);
    EXPECT_EQ(m.maxPrecision, 12);
    EXPECT_FALSE(m.depositStatus.has_value());
    EXPECT_EQ(m.plates, QStringList({"a", "b", "c"}));
    EXPECT_EQ(m.transitionStartTime, "17");
    // A text of blanks alone gives no list at all, which differs from a list that is present but
    // empty.
    EXPECT_FALSE(TransitionCurrencyModel::fromJson(obj(R"({"plates":"   "})")).plates.has_value());
    // plates may also come as an array, where a number is turned into its text.
    EXPECT_EQ(TransitionCurrencyModel::fromJson(obj(R"({"plates":["x",1]})")).plates, QStringList({"x", "1"}));
    // A number sent as the start keeps every digit it was sent with.
    for (const auto& [json, text] : std::vector<std::pair<const char*, QString>>{
             {R"({"transitionStartTime":123456789.12345679})", "123456789.12345679"},
             {R"({"transitionStartTime":1700000000000123})", "1700000000000123"},
             {R"({"transitionStartTime":0.1})", "0.1"}})
        EXPECT_EQ(TransitionCurrencyModel::fromJson(obj(json)).transitionStartTime, text) << json;
    // All 17 keys are written even though six were sent. The full text below also shows the
    // cleaned values going out: "12" as the number 12, and the plates text as an array.
    EXPECT_EQ(m.toJson().size(), 17);
    EXPECT_EQ(QString::fromUtf8(dumpCompact(m.toJson())),
              R"({"currencyId":6,"id":null,"currency":null,"displayName":null,"fullName":null,"logo":null,"cmcLink":null,)"
              R"("weight":12,"maxPrecision":12,"depositStatus":null,"withdrawStatus":null,"convertEnabled":null,)"
              R"("transferEnabled":null,"isChainExist":null,"qvcardEnabled":null,"plates":["a","b","c"],"transitionStartTime":"17"})");
}

TEST(SpotBills, SecondLineIsTheBillsOwnInfoNotAFixedAccountPair)
{
    // info is what the second line of a bill shows, and no value means there is no second line.
    // type is the coarse kind, in which fees, system, options and coupon bills all count as other.
    struct Case
    {
        const char* json;
        std::optional<QString> info;
        SpotBillType type;
    };
    const Case cases[] = {
        {R"({"type":"TRANSFER_OUT","from":"SPOT","to":"FUTURES_U"})", QString("Spot > Futures"), SpotBillType::transfer},
        {R"({"type":"TRANSFER_IN","from":"INVEST","to":"SPOT"})", QString("AI Account > Spot"), SpotBillType::transfer},
        {R"({"type":"TRANSFER_IN","from":"VISA","to":"nowhere"})", QString("Card Account > Spot"), SpotBillType::transfer},
        {R"({"type":"WITHDRAW","remark":"to my wallet"})", QString("to my wallet"), SpotBillType::withdraw},
        {R"({"type":"DEPOSIT","remark":""})", std::nullopt, SpotBillType::deposit},
        // System, options and fee bills read as their kind's name, never as the raw code.
        {R"({"type":"FEE","remark":"taker"})", QString("Fees"), SpotBillType::other},
        {R"({"type":"SYSTEM_ADD"})", QString("System grant"), SpotBillType::other},
        {R"({"type":"SYSTEM_ADD","remark":"RED_PACKET_TRANSFER_RECEIVE"})", QString("Claim Red Packet"), SpotBillType::other},
        {R"({"type":"SYSTEM_SUB","remark":"RED_PACKET_TRANSFER_RECEIVE"})", QString("System deduct"), SpotBillType::other},
        {R"({"type":"SYSTEM_SUB","remark":"RED_PACKET_TRANSFER_IN"})", QString("Create Red Packet"), SpotBillType::other},
        {R"({"type":"SYSTEM_SUB","remark":"VISA_CARD_OPEN_FEE"})", QString("Card Activation Fee"), SpotBillType::other},
        {R"({"type":"BINARY_OPTIONS_LOSE"})", QString("Options Trading"), SpotBillType::other},
        {R"({"type":"COUPON_ADD","remark":"voucher"})", QString("voucher"), SpotBillType::other},
        {R"({"type":7})", std::nullopt, SpotBillType::other},
    };
    for (const Case& c : cases) {
        // The order of the rules matters here. A fee's kind name wins over its remark, so "taker"
        // is not shown, while a coupon shows its remark. Red packet remarks are read together with
        // the direction: the RECEIVE remark counts for SYSTEM_ADD, but under SYSTEM_SUB it falls
        // back to "System deduct". Transfers read from > to in both directions, and an unknown
        // account such as "nowhere" reads as Spot.
        const SpotBill b = SpotBill::fromJson(obj(c.json));
        EXPECT_EQ(b.displayInfo(), c.info) << c.json;
        EXPECT_EQ(b.typeEnum(), c.type) << c.json;
    }
    // A numeric type is kept as text, so a code the app does not know survives instead of being
    // lost.
    EXPECT_EQ(SpotBill::fromJson(obj(R"({"type":7})")).type, "7");
    // The kind by code: exact upper-case codes only.
    const struct
    {
        // Two classifications work side by side. fromType gives the coarse kind and otherTypeEnum
        // splits up what that calls other: FEE is other in the first and fee in the second. Kinds
        // the first already names, such as DEPOSIT, are other in the second.
        const char* code;
        SpotBillType type, other;
    } kinds[] = {{"TRANSFER_OUT", SpotBillType::transfer, SpotBillType::other},
                 {"FEE", SpotBillType::other, SpotBillType::fee},
                 {"BINARY_OPTIONS_LOSE", SpotBillType::other, SpotBillType::optionsTrade},
                 {"COUPON_SUB", SpotBillType::other, SpotBillType::coupon},
                 {"DEPOSIT", SpotBillType::deposit, SpotBillType::other},
                 {"deposit", SpotBillType::other, SpotBillType::other}};
    for (const auto& k : kinds) {
        EXPECT_EQ(spot_bill_type::fromType(QString(k.code)), k.type) << k.code;
        EXPECT_EQ(SpotBill::fromJson(QJsonObject{{"type", k.code}}).otherTypeEnum(), k.other) << k.code;
    }
    // Each kind keeps its own key after the reorder.
    const char* keys[] = {"deposit", "withdraw", "transfer", "other", "all", "optionsTrade", "fee", "coupon", "systemAdd", "systemSub"};
    // The cast ties the enum's numeric order to the key list above. Adding or moving an enumerator
    // means changing that list, and the bound of 10 with it.
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(spot_bill_type::key(SpotBillType(i)), keys[i]);
        EXPECT_EQ(spot_bill_type::fromKey(keys[i]), SpotBillType(i));
    }
    // The side also matches by exact case: "add" is not an incoming bill, which would change the
    // sign shown with its amount.
    EXPECT_TRUE(SpotBill::fromJson(obj(R"({"side":"ADD"})")).isAddSide());
    EXPECT_FALSE(SpotBill::fromJson(obj(R"({"side":"add"})")).isAddSide());
    // Account keys match exactly; FUTURES (the asset account's key) and none count as spot.
    EXPECT_EQ(fund_records::fromString(QString("FUTURES_U")), fund_records::BizType::future);
    EXPECT_EQ(fund_records::fromString(QString("FUTURES")), fund_records::BizType::spot);
    EXPECT_EQ(fund_records::fromString(std::nullopt), fund_records::BizType::spot);
    // Written back with all twelve keys in the server's order.
    EXPECT_EQ(QString::fromUtf8(dumpCompact(SpotBill::fromJson(obj(R"({"remark":"r","type":72,"id":"9","timestamp":5})")).toJson())),
              R"({"id":"9","currency":null,"amount":null,"afterAmount":null,"from":null,"to":null,"side":null,)"
              R"("type":"72","timestamp":5,"symbol":null,"bizId":null,"remark":"r"})");
    // A bill without a time keeps the first time it showed.
    {
        // The clock must be replaced before the first displayTime call, because that call fixes
        // the text. useClock is declared after clock, so it is destroyed first and never outlives
        // the clock it refers to.
        VirtualClock clock;
        ScopedInstance<Clock> useClock(clock);
        const SpotBill timeless = SpotBill::fromJson(obj(R"({"id":"t"})"));
        const QString shown = timeless.displayTime();
        // Time moves between the two calls, so a text worked out afresh from the current time
        // would no longer be sure to match.
        clock.advance(5000);
        EXPECT_EQ(timeless.displayTime(), shown);
    }
    // The amounts arrive unsigned and the sign comes from side. displayAmountPre marks both
    // directions, whereas displayAmount marks deductions with a minus and leaves additions bare.
    // The decimals are kept as sent: 0.00012 is not cut to two places.
    EXPECT_EQ(SpotBill::fromJson(obj(R"({"side":"ADD","amount":"1234.5"})")).displayAmountPre(), "+1,234.5");
    EXPECT_EQ(SpotBill::fromJson(obj(R"({"side":"SUB","amount":"0.00012"})")).displayAmountPre(), "-0.00012");
    EXPECT_EQ(SpotBill::fromJson(obj(R"({"side":"ADD","amount":"1234.5"})")).displayAmount(), "1,234.5");
    EXPECT_EQ(SpotBill::fromJson(obj(R"({"side":"SUB","amount":"0.00012"})")).displayAmount(), "-0.00012");

    // One kind can stand for several server codes, which are joined with commas into a single
    // request value.
    EXPECT_EQ(spot_bill_type::typeParam(SpotBillType::transfer), "TRANSFER_IN,TRANSFER_OUT");
    EXPECT_EQ(spot_bill_type::typeParam(SpotBillType::all),
              "DEPOSIT,WITHDRAW,TRANSFER_IN,TRANSFER_OUT,COUPON_ADD,COUPON_SUB,SYSTEM_ADD,SYSTEM_SUB,"
              "BINARY_OPTIONS_WIN,BINARY_OPTIONS_LOSE,FEE");
    // Guards the combined list: a code added to a kind but not to all would be missing when bills
    // of every kind are requested.
    for (SpotBillType t : spot_bill_type::typeValues())
        for (const QString& code : spot_bill_type::codes(t))
            EXPECT_TRUE(spot_bill_type::codes(SpotBillType::all).contains(code)) << code.toStdString();
    const SpotBillList page = SpotBillList::fromJson(obj(R"({"hasNext":true,"hasPrev":"no","items":[{"id":"1"},2]})"));
    // An absent flag and a false one are kept apart here: "no" is not a boolean, so hasPrev has no
    // value. The bare 2 among the items is dropped, which leaves one bill.
    EXPECT_EQ(page.hasNext, true);
    EXPECT_FALSE(page.hasPrev.has_value());
    EXPECT_EQ(page.items->size(), 1);
    EXPECT_EQ(QString::fromUtf8(dumpCompact(SpotBillList::fromJson(obj(R"({"hasNext":false})")).toJson())),
              R"({"hasPrev":null,"hasNext":false})") << "no items key without a list";
}

TEST(AssetTexts, AmountsPerValuationPrecisionAndMask)
{
    using namespace asset_texts;
    TokenModel btc;
    btc.maxPrecision = 8;
    struct Case
    {
        // The rows show that amounts are cut, not rounded: 1234.5678 at two places gives 1,234.56,
        // and -12.3456 is cut toward zero to -12.34. "--" passes through as a placeholder, while a
        // missing or unreadable amount becomes 0.00.
        std::optional<QString> source;
        // The precision helpers are called inside the table, so a row checks both the choice and
        // the formatting. USDT gets two places even with the btc token passed in, BTC falls back
        // to eight without a token, and visaPrecision gives 0.005 eight places but 12.5 two.
        int precision;
        QString text;
    };
    const Case cases[] = {
        {QString("1234.5678"), cryptoPrecision("USDT", btc), "1,234.56"},
        {QString("0.004"), cryptoPrecision("USDT", btc), "0.00"},
        {QString("0.123456789"), cryptoPrecision("BTC", btc), "0.12345678"},
        {QString("0.1"), cryptoPrecision("BTC", std::nullopt), "0.10000000"},
        {QString("--"), 2, "--"},
        {std::nullopt, 2, "0.00"},
        {QString("x"), 2, "0.00"},
        {QString("-12.3456"), 2, "-12.34"},
        {QString("0.005"), visaPrecision(QString("0.005")), "0.00500000"},
        {QString("12.5"), visaPrecision(QString("12.5")), "12.50"},
        {QString("1"), tokenPrecision(std::nullopt), "1.00000000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(amountText(c.source, c.precision), c.text) << c.source.value_or("<none>").toStdString();

    const FiatCurrency usd{QString("USD"), QString("$"), {}};
    ConvertMap rates;
    // The rate keys are lower case while the calls below pass "USDT", "BTC" and "USD", so the
    // lookup has to fold case or no rate would be found.
    rates["usdt"]["usd"] = Decimal(1);
    rates["btc"]["usd"] = Decimal(100000);
    // At a rate of 1 the total keeps its value and the size picks the places: 1234.567 is cut to
    // two, 0.5 shows eight.
    EXPECT_EQ(fiatTotalText(QString("1234.567"), false, usd, rates), "1,234.56");
    EXPECT_EQ(fiatTotalText(QString("0.5"), false, usd, rates), "0.50000000");
    EXPECT_EQ(fiatTotalText(std::nullopt, false, usd, rates), "--");
    // The mask differs by place: six stars for the total, four for a row.
    EXPECT_EQ(fiatTotalText(QString("1"), true, usd, rates), "******");
    EXPECT_EQ(fiatRowLine("--", "USDT", usd, rates, false), "≈-- USD");
    // 0.01 BTC at 100000 is 1000, shown with a thousands separator. A row whose amount is "--"
    // keeps the placeholder and still carries the currency code.
    EXPECT_EQ(fiatRowLine("0.01", "BTC", usd, rates, false), "≈1,000.00 USD");
    EXPECT_EQ(fiatRowLine("0", "USDT", usd, rates, false), "≈0.00 USD");
    EXPECT_EQ(fiatRowLine("5", "USDT", usd, rates, true), "****");
    EXPECT_EQ(fiatTotalLine("12.00", "USD", false), "≈12.00 USD");
    // fiatTotalLine takes a text that is already formatted. When hidden, it passes the stars on
    // without the ≈ sign and the code.
    EXPECT_EQ(fiatTotalLine("******", "USD", true), "******");
}

TEST(AssetTexts, RingSharesAtTheirExtremes)
{
    // Shares are cut to two places and trailing zeros are dropped. 0.99999 of 1 is 99.999%, which
    // reads >99.99% so that 100% is left for the full amount. 0.0001 of 1 is exactly 0.01% and
    // still reads <0.01%, while 0.00011 gives 0.01%. A zero amount reads 0% even against "--", and
    // 5 of 0 gives the lowest text without a division by zero.
    struct Case
    {
        const char *amount, *total, *text;
    };
    const Case cases[] = {
        {"60", "100", "60%"},         {"0", "100", "0%"},           {"1", "3", "33.33%"},
        {"0.99999", "1", ">99.99%"},  {"1", "1", "100%"},           {"0.00005", "1", "<0.01%"},
        {"0.0001", "1", "<0.01%"},    {"0.00011", "1", "0.01%"},    {"5", "0", "<0.01%"},
        {"0", "--", "0%"},            {"12.5", "100", "12.5%"},     {"1,000", "2,000", "50%"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(asset_texts::pieShareText(c.amount, c.total), c.text) << c.amount << " of " << c.total;
}

TEST(AssetTexts, PledgeCardNumbersAndWithdrawalSteps)
{
    using namespace asset_texts;
    // Pledge figures carry no thousands separator, unlike the amounts from amountText.
    EXPECT_EQ(pledgeNum("1234.5"), "1234.50");
    EXPECT_EQ(pledgeNum("oops"), "0.00");
    // Pledge figures round where other amounts are cut: 45.67% becomes 46%, and 12.3456 becomes
    // +12.35. Zero is shown without a sign.
    EXPECT_EQ(pledgePercent("0.4567"), "46%");
    EXPECT_EQ(pledgePercent("1.2"), "120%");
    EXPECT_EQ(pledgeSignedNum("12.3456"), "+12.35");
    EXPECT_EQ(pledgeSignedNum("-3"), "-3.00");
    EXPECT_EQ(pledgeSignedNum("0"), "0.00");
    EXPECT_TRUE(pledgeNegative("-3"));

    // The stepper takes the key a withdrawal record's status code reads as.
    const auto stepsOf = [](int code) { return withdrawSteps(withdraw_status::key(withdraw_status::fromCode(code))); };
    // Code 6 is under review: the first step is active, but the line leading on from it is not.
    const QVariantList review = stepsOf(6);
    ASSERT_EQ(review.size(), 3);
    EXPECT_TRUE(review[0].toMap().value("isActive").toBool());
    EXPECT_FALSE(review[0].toMap().value("isLineActive").toBool());
    EXPECT_FALSE(review[1].toMap().value("isActive").toBool());
    // Code 2 is in progress: the first line is now filled and the second step active, with its own
    // line still open.
    const QVariantList progress = stepsOf(2);
    EXPECT_TRUE(progress[0].toMap().value("isLineActive").toBool());
    EXPECT_TRUE(progress[1].toMap().value("isActive").toBool());
    EXPECT_FALSE(progress[1].toMap().value("isLineActive").toBool());
    // Success, failure and cancellation each collapse the stepper to a single entry, and an
    // unknown code gives no steps at all.
    for (int code : {3, 4, 5})
        EXPECT_EQ(stepsOf(code).size(), 1) << code;
    EXPECT_TRUE(stepsOf(42).isEmpty());
}

TEST(FundHistory, RecordsKeepOnlyFieldsOfTheirKindAndPagesCountOnlyIntegers)
{
    // The two items differ on purpose: the first has a text id and no target account, the second a
    // numeric id and an account key. The trailing 5 and the fractional pageCount test the list
    // reader itself.
    const DepositHistoryList deposits = DepositHistoryList::fromJson(obj(R"({"items":[
        {"id":"7","type":0,"currency":"usdt","status":3,"amount":"12.5","createdTimes":1700000000000,"confirmations":"4"},
        {"id":8,"status":1,"transferToAccount":"FUTURES_U"}, 5],"totalCount":2,"pageCount":1.5})"));
    ASSERT_TRUE(deposits.items);
    ASSERT_EQ(deposits.items->size(), 2) << "an element that is no object is dropped";
    const DepositHistory& d = deposits.items->at(0);
    EXPECT_EQ(d.id, "7");
    EXPECT_EQ(d.status, 3);
    EXPECT_FALSE(d.confirmations.has_value()) << "a text where a number belongs stays empty";
    EXPECT_EQ(d.displayStatus(), "Done");
    EXPECT_EQ(d.depositAccountKey(), "SPOT");
    EXPECT_EQ(d.displayTime(), IntExtension::formatDate(1700000000000));
    // The id must be a text here; the number 8 is not converted, unlike the lenient type field of
    // a spot bill.
    EXPECT_FALSE(deposits.items->at(1).id.has_value());
    EXPECT_EQ(deposits.items->at(1).displayStatus(), "In Progress");
    EXPECT_EQ(deposits.items->at(1).depositAccountKey(), "FUTURES_U");
    EXPECT_EQ(d.depositAccount(), AccountType::spot) << "no key is the spot account";
    // depositAccountKey returns the raw key, while depositAccount maps it to an asset account,
    // where the key is FUTURES. fund_records::fromString works with the other key, FUTURES_U, so
    // the two lookups cannot stand in for each other.
    EXPECT_EQ(deposits.items->at(1).depositAccount(), AccountType::spot) << "an unknown key is the spot account";
    EXPECT_EQ(DepositHistory::fromJson(QJsonObject{{"transferToAccount", "FUTURES"}}).depositAccount(), AccountType::future);
    EXPECT_EQ(deposits.totalCount, 2);
    EXPECT_EQ(deposits.pageCount, 0) << "a count that is no integer is 0";
    EXPECT_EQ(d.toJson().size(), 23);
    // This also proves that the key is written: QJsonObject::value gives undefined for a missing
    // key, and isNull() is false for that.
    EXPECT_TRUE(d.toJson().value("memo").isNull());
    // An object in place of the array means no list, not an empty one.
    EXPECT_FALSE(DepositHistoryList::fromJson(obj(R"({"items":{}})")).items.has_value());

    const TransferHistoryList transfers =
        TransferHistoryList::fromJson(obj(R"({"hasNext":"yes","items":[{"id":"3","bizType":"SPOT","billType":2,"updatedTime":5}]})"));
    EXPECT_FALSE(transfers.hasNext) << "only a boolean counts";
    ASSERT_TRUE(transfers.items && transfers.items->size() == 1);
    EXPECT_EQ(transfers.items->at(0).billType, 2);
    EXPECT_EQ(transfers.items->at(0).toJson().size(), 17);
    EXPECT_EQ(transfers.toJson().value("items").toArray().size(), 1);
}

TEST(FundHistory, WithdrawalStatusCodesAddressesAndTimes)
{
    // Several server codes share one status: -1, 0 and 6 are under review, 1 and 2 in progress. An
    // unknown code such as 7, or no code, falls back to all.
    const std::pair<std::optional<qint64>, WithdrawStatus> codes[] = {
        {-1, WithdrawStatus::inReview}, {0, WithdrawStatus::inReview},   {6, WithdrawStatus::inReview},
        {1, WithdrawStatus::inProgress}, {2, WithdrawStatus::inProgress}, {3, WithdrawStatus::success},
        {4, WithdrawStatus::fail},       {5, WithdrawStatus::cancel},     {7, WithdrawStatus::all},
        {std::nullopt, WithdrawStatus::all}};
    for (const auto& [code, status] : codes) {
        // The 99 appears in the failure message alone, standing for a row without a code.
        EXPECT_EQ(withdraw_status::fromCode(code), status) << code.value_or(99);
        // A status's codes are exactly those that map to it.
        if (code && status != WithdrawStatus::all) {
            // The split makes contains() compare whole entries; a plain substring search would
            // find "1" inside "-1". The condition above leaves out all, which has no code list to
            // dereference.
            EXPECT_TRUE(withdraw_status::codes(status)->split(',').contains(QString::number(*code)));
        }
    }
    EXPECT_FALSE(withdraw_status::codes(WithdrawStatus::all).has_value());
    EXPECT_EQ(withdraw_status::displayName(WithdrawStatus::inReview), "Under Review");
    EXPECT_EQ(withdraw_status::key(withdraw_status::fromCode(6)), "inReview");

    // This record and the next share accountType, country code and both times, but differ in type
    // and status. That shows the +44 prefix needs the internal type as well as accountType 2, and
    // that status 3 picks the review time where status 0 keeps the creation time.
    const WithdrawHistory phone = WithdrawHistory::fromJson(
        obj(R"({"type":1,"accountType":2,"countryCode":"44","address":"7700900123","status":3,
                "createdTimes":1700000000000,"auditTimes":1700000600000})"));
    EXPECT_EQ(phone.displayAddress(), "+44 7700900123");
    EXPECT_EQ(phone.displayTime(), IntExtension::formatDate(1700000600000)) << "a done withdrawal shows its review time";
    const WithdrawHistory review = WithdrawHistory::fromJson(
        obj(R"({"type":0,"accountType":2,"countryCode":"44","address":"T9x","status":0,
                "createdTimes":1700000000000,"auditTimes":1700000600000})"));
    EXPECT_EQ(review.displayAddress(), "T9x") << "only an internal transfer to a phone carries the code";
    EXPECT_EQ(review.displayTime(), IntExtension::formatDate(1700000000000));
    // The status must be a number: the text "3" is read as absent and ends up as all, not as
    // success.
    EXPECT_EQ(WithdrawHistory::fromJson(obj(R"({"status":"3"})")).statusEnum(), WithdrawStatus::all);
    EXPECT_EQ(phone.typeEnum(), WithdrawType::internal);
    EXPECT_EQ(review.typeEnum(), WithdrawType::chain);
    EXPECT_EQ(WithdrawHistory::fromJson(obj(R"({"type":2})")).typeEnum(), WithdrawType::all);
    EXPECT_EQ(review.toJson().size(), 31);
    const WithdrawHistoryList page = WithdrawHistoryList::fromJson(obj(R"({"items":[{}],"totalCount":1,"pageCount":1})"));
    // An empty object still counts as a record, whereas an element that is no object is dropped.
    EXPECT_EQ(page.items->size(), 1);
    EXPECT_EQ(page.pageCount, 1);
}

TEST(FundPie, SlicesLeaveOutTinyAndZeroItemsAndSharesReadAgainstTheTotal)
{
    const auto pie = [](const char* total, QStringList amounts) {
        QVariantList items;
        for (const QString& a : amounts)
            items.append(QVariantMap{{"name", "x"}, {"amount", a}});
        return FundPieData::fromVariant({{"currency", "USDT"}, {"totalAmount", total}, {"items", items}});
    };
    // Items without a slice stay in the list as 0.0, so a slice's index still matches its item.
    EXPECT_EQ(pie("100", {"60", "40", "0", "0"}).sliceValues(), (QVariantList{60.0, 40.0, 0.0, 0.0}));
    EXPECT_EQ(pie("--", {"1", "2"}).sliceValues(), (QVariantList{0.0, 0.0})) << "no total: only the placeholder ring";
    // The sum is 1000.00001, so the limit is about 0.0001. The second amount, 0.00001, lies below
    // it and becomes 0.
    EXPECT_EQ(pie("1,000", {"1,000", "0.00001"}).sliceValues(), (QVariantList{1000.0, 0.0}))
        << "a ten-millionth of the sum or less gets no slice";
    const FundPieData three = pie("3", {"1", "1", "1"});
    EXPECT_EQ(three.shareText(2), "33.33%");
    // An index past the last item gives an empty text instead of reading out of range.
    EXPECT_EQ(three.shareText(3), "");
    EXPECT_EQ(three.items.size(), 3);
    EXPECT_EQ(three.itemList().first().value<FundPieItemData>().amount, "1");
}

TEST(AssetTexts, PledgeAdvantagesTrustCountAndDate)
{
    // The count starts at local midnight and grows by 28.8 a day, which is 0.02 a minute. 59 whole
    // minutes give 1.18, cut to 1.
    const QDateTime start(QDate(2026, 3, 20), QTime(0, 0), Qt::LocalTime);
    EXPECT_EQ(asset_texts::vevozTrustCountText(start.addDays(-3)), "5,000+") << "before the start";
    EXPECT_EQ(asset_texts::vevozTrustCountText(start.addSecs(59 * 60 + 59)), "5,001+") << "59 whole minutes: floor(1.18)";
    // Ten days are 14,400 minutes, and 14,400 × 0.02 = 288. addSecs adds elapsed time, so a
    // daylight-saving change within those days does not alter the result as calendar days could.
    EXPECT_EQ(asset_texts::vevozTrustCountText(start.addSecs(10 * 86400)), "5,288+") << "28.8 a day";
    EXPECT_EQ(asset_texts::formatWithThousands(1234567), "1,234,567");
    EXPECT_EQ(asset_texts::formatWithThousands(999), "999");
    // Month and day are written without a leading zero.
    EXPECT_EQ(asset_texts::vevozTodayText(QDate(2026, 3, 5)), "2026.3.5");
}
