// The earn text formats, enumerations and records: pure functions, checked as tables.
#include "common/service/currency_service.h"
#include "features/finance/finance_service_fixture_test.h"
#include "features/finance/models/finance_bill_model.h"
#include "features/finance/models/finance_bonus_model.h"
#include "features/finance/models/finance_coin_model.h"
#include "features/finance/models/finance_order_model.h"
#include "features/finance/models/finance_order_summery.h"
#include "features/finance/controller/finance_order_shared.h"
#include "features/finance/controller/finance_pledge_order_logic.h"
#include "l10n/intl/intl.h"
#include "features/finance/models/page_model.h"
#include "features/finance/utils/localized_string.h"

#include <QJsonDocument>
#include <gtest/gtest.h>
#include <tuple>
#include "tests/support/test_text.h"

namespace {
using test_text::obj;


using FinanceFormatsTest = FinanceServiceTest;

} // namespace

// The scale comes from the service's coin list, and a coin outside it gets 2 places. Digits past
// the scale are dropped, never rounded. Text that is no number, such as abc, counts as zero, and
// zero shows as 0.00 even for BTC, whose 1.5 is padded to 1.5000.
TEST_F(FinanceFormatsTest, ScaleFormatCutsTowardZeroAtTheCoinsScale)
{
    // The list must be set before the table runs: with BTC at precision 4, 1234.56789 keeps four
    // places and becomes 1,234.5678, where an unlisted coin would give 1,234.56.
    service->setCoinList({FinanceCoinModel::fromJson(obj(R"({"coin":"BTC","precision":4})"))});
    LocalizedString::ScaleOptions noSep;
    noSep.useSeparator = false;
    LocalizedString::ScaleOptions spot;
    spot.useSpot = true;
    struct Case
    {
        QString amount, coin;
        LocalizedString::ScaleOptions options;
        QString expected;
    };
    // The last row has 24 integer digits, more than a double can hold exactly, so it fails if the
    // amount ever passes through floating point.
    const std::vector<Case> cases{
        {"0", "usdt", {}, "0.00"},
        {"0.000", "btc", {}, "0.00"},
        {"", "btc", {}, "0.00"},
        {"abc", "", {}, "0.00"},
        {"1234.5678", "", {}, "1,234.56"},
        {"1234.5678", "usdt", {}, "1,234.56"},        // unlisted coin: 2 places
        {"1234.5678", "doge", noSep, "1234.56"},
        {"0.999", "usdt", {}, "0.99"},                // never rounds up
        {"-0.999", "usdt", {}, "-0.99"},
        {"1234.56789", "btc", {}, "1,234.5678"},      // listed: its precision, any letter case
        {"1234.56789", "BTC", {}, "1,234.5678"},
        {"1.5", "btc", {}, "1.5000"},                 // padded
        {"0.123456789", "nocoin", spot, "0.12345678"}, // no token: 8 places
        {"123456789012345678901234.5", "", {}, "123,456,789,012,345,678,901,234.50"},
    };
    // The amount and coin are printed on failure because the loop reports the same source position
    // for every row.
    for (const auto& c : cases)
        EXPECT_EQ(LocalizedString::scaleFormat(c.amount, c.coin, c.options), c.expected)
            << c.amount.toStdString() << " " << c.coin.toStdString();
}

TEST_F(FinanceFormatsTest, ScaleCeilFormatRoundsUpAndPads)
{
    EXPECT_EQ(LocalizedString::scaleCeilFormat("0.121", 2), "0.13");
    EXPECT_EQ(LocalizedString::scaleCeilFormat("5", 2), "5.00");
    EXPECT_EQ(LocalizedString::scaleCeilFormat("0.001", 2), "0.01");
    // With scale 0 the result is a whole number without a point, and unlike scaleFormat this one
    // puts no separators in.
    EXPECT_EQ(LocalizedString::scaleCeilFormat("1234567.1", 0), "1234568");
    // Some records hold an absent field as the text null (an order without couponCode does), so
    // that word has to count as zero.
    EXPECT_EQ(LocalizedString::scaleCeilFormat("null", 2), "0.00");
}

// Only a date, T, a time in whole seconds and a final Z is converted. Other text comes back as it
// was, so a caller may pass a field without checking it first.
TEST_F(FinanceFormatsTest, ToLocalTimeConvertsOnlyTheExactUtcForm)
{
    // The time zone belongs to the whole process, so the old value is kept here and restored at
    // the end; otherwise later tests would run in this zone.
    const QByteArray oldTz = qgetenv("TZ");
    // POSIX zone strings count westward, so the minus sign here means eight hours ahead of UTC:
    // 08:30Z becomes 16:30.
    qputenv("TZ", "UTC-08:00");
    // The C library keeps the zone it has already read, and tzset makes it read TZ again.
    tzset();
    EXPECT_EQ(LocalizedString::toLocalTime("2024-05-01T08:30:00Z"), "2024/05/01 16:30");
    // Adding eight hours to 20:30:05 passes midnight, so the date must move to 2 May along with
    // the hour.
    EXPECT_EQ(LocalizedString::toLocalTime("2024-05-01T20:30:05Z", "yyyy/MM/dd HH:mm:ss"), "2024/05/02 04:30:05");
    // Near misses of the accepted form: a space for the T, fractions of a second, and a numeric
    // offset in place of the Z.
    for (const char* unchanged : {"2024-05-01 08:30:00", "2024-05-01T08:30:00.000Z", "2024-05-01T08:30:00+08:00", "null", ""})
        EXPECT_EQ(LocalizedString::toLocalTime(unchanged), unchanged);
    // A null array means TZ was not set at all, so it is removed again and not left behind as an
    // empty value.
    if (oldTz.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", oldTz);
    tzset();
}

// The result is the sign followed by amount times rate, cut at 2 places: 823 * 1.5 = 1234.5, shown
// as $1,234.50. A missing rate or an unreadable amount counts as zero and does not fail.
TEST_F(FinanceFormatsTest, FiatUsesTheUsdtRateOfTheCurrencyOrZero)
{
    FiatCurrency usd;
    usd.symbol = "USD";
    usd.sign = "$";
    ConvertMap rates;
    // Both keys are lower case because getFiatAmount lowers the currency symbol before its lookup;
    // an entry under USD would not be found.
    rates["usdt"]["usd"] = *Decimal::parse("1.5");
    EXPECT_EQ(FinanceService::getFiatAmount("823", usd, rates), "$1,234.50");
    // 0.001 * 1.5 = 0.0015 is not zero, but nothing of it is left after the cut at 2 places.
    EXPECT_EQ(FinanceService::getFiatAmount("0.001", usd, rates), "$0.00");
    EXPECT_EQ(FinanceService::getFiatAmount("100", usd, {}), "$0.00");
    EXPECT_EQ(FinanceService::getFiatAmount("oops", usd, rates), "$0.00");
}

// A known code takes its text from the catalogue and overrides the server's msg. An unknown,
// missing or unusable code falls back on msg.
TEST_F(FinanceFormatsTest, ErrorTextsAndLocalLookups)
{
    // The code may come as a number or as digits in text, as 93004 does here. 1e300 is valid JSON
    // but fits no integer type, so it has to end in the msg fallback too.
    const struct
    {
        QJsonObject envelope;
        QString expected;
    } cases[] = {
        {obj(R"({"code":93001,"msg":"server words"})"), "Invalid redemption code."},
        {obj(R"({"code":"93004","msg":"x"})"), "This redemption code has expired."},
        {obj(R"({"code":210017})"), "This product only supports new users to place orders"},
        {obj(R"({"code":55555,"msg":"server words"})"), "server words"},
        {obj(R"({"code":1e300,"msg":"huge"})"), "huge"},
        {obj(R"({"msg":"no code"})"), "no code"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(financeErrorMsg(c.envelope), c.expected);

    EXPECT_EQ(LocalizedString::local("默认 {n}", "", QVariantList{12}), "默认 {n}");
    // An unknown key uses the default text and still fills its placeholder, so {count} becomes 12.
    EXPECT_EQ(LocalizedString::local("还有 {count} 天", "no_such_key_here", QVariantList{12}), "还有 12 天");
    // Arguments fill the placeholders in order of appearance, whatever their names. With one
    // argument for two places, {b} stays as written.
    EXPECT_EQ(LocalizedString::local("{a} 和 {b}", "no_such_key_here", QVariantList{1}), "1 和 {b}");
    // A key found in the catalogue wins over the default passed with it.
    EXPECT_EQ(LocalizedString::local("开启", "finance_reorder_on"), "Enable");
    EXPECT_EQ(LocalizedString::local("默认", "no_such_key_here"), "默认");
}

// Each label is checked twice, first with the catalogue and then without it, so a default that is
// missing or attached to the wrong key shows up even though the catalogue normally hides it.
TEST_F(FinanceFormatsTest, StakeFormLabelsFallBackOnTheirOwnDefaults)
{
    const struct
    {
        const char* key;
        const char* english;
        const char* fallback;
    } cases[] = {
        {"finance_order_pledge_amount", "Stake Qty.", "质押数量"},
        {"finance_order_auto_reorder", "Auto Reinvest", "自动复投"},
        {"finance_order_all", "All", "全部"},
        {"finance_order_min_stake_amount", "Min. Stake", "起投"},
        {"finance_order_balance_available", "Available (Earn)", "理财账户可用"},
        {"finance_coupon_balance_available", "Available Bonus", "体验金可用"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(stakeFormText(c.key), c.english) << c.key;
    // Without a catalogue (a language that lacks the keys) each label keeps its own default.
    auto catalogue = Intl::takeLookup();
    // The fallbacks are plain char literals holding Chinese text, so they are decoded as UTF-8
    // explicitly before the comparison.
    for (const auto& c : cases)
        EXPECT_EQ(stakeFormText(c.key), QString::fromUtf8(c.fallback)) << c.key;
    // The lookup taken out above goes back in before the test ends. The loop uses EXPECT and not
    // ASSERT, so a failed label does not leave the function early and skip this line.
    Intl::installLookup(std::move(catalogue));
}

// Covers the texts an order card shows, including what they become for absent, zero or
// non-matching fields. No coin list is set here, so BTC and ETH amounts are cut at the default 2
// places.
TEST_F(FinanceFormatsTest, OrderRecordTextsFallBackOnNullAndZero)
{
    auto order = [](const char* json) { return FinanceOrderModel::fromJson(obj(json)); };
    // An order without any field still parses. Its couponCode is the text null, which isShowBonus
    // must not take for a coupon, and its missing status reads as all.
    const auto bare = order("{}");
    EXPECT_EQ(bare.couponCode, "null");
    EXPECT_FALSE(bare.isShowBonus());
    EXPECT_EQ(bare.status, FinanceOrderStatus::all);
    EXPECT_EQ(bare.pledgeAmountFormat(), "0.00 RAVU");
    EXPECT_EQ(bare.dailyRateFormat(), "0.00");
    EXPECT_FALSE(order(R"({"couponCode":""})").isShowBonus());
    EXPECT_TRUE(order(R"({"couponCode":"B1"})").isShowBonus());

    // Numbers and text are mixed on purpose: coinAmount is a JSON number and qvAmount a string,
    // and both must format alike.
    const auto btc = order(R"({"coin":"BTC","coinAmount":12.5,"qvAmount":"3000.129","coinRatio":"30.9","qvRatio":"70",
        "revenueQuantity":"1.239","incomeVal":"0.5","coinPrice":"65000.5","status":"PROCESS",
        "dailyRate":"0.5","floatingRate":"0.1","newDailyRate":"0.50","calculaTime":"2024-05-01T08:30:00Z"})");
    EXPECT_EQ(btc.status, FinanceOrderStatus::staking);
    // 12.5 is padded to 12.50, while 3000.129 is cut to 3,000.12 and not rounded to 3,000.13.
    EXPECT_EQ(btc.pledgeAmountFormat(), "12.50 BTC + 3,000.12 RAVU");
    // Ratios are cut to whole percent, so 30.9 shows as 30%.
    EXPECT_EQ(btc.pledgeRatioFormat(), "30% BTC : 70% RAVU");
    EXPECT_EQ(btc.earnAmountFormat(), "1.23 ROZIVU");
    EXPECT_EQ(btc.earnAmountAboutFormat(), " ≈ 0.50 USDT");
    // The shown rate is dailyRate plus floatingRate: 0.5 + 0.1 = 0.60.
    EXPECT_EQ(btc.dailyRateFormat(), "0.60");
    EXPECT_TRUE(btc.isShowFeeChange()); // 0.5 against 0.50 is a change of text
    EXPECT_EQ(btc.coinPriceFormat(), "65,000.50 USDT/BTC");

    struct Ratio
    {
        const char* json;
        const char* expected;
    };
    // The coin part disappears only when the coin ratio is zero or absent and the RAVU ratio is
    // 100. With 0 and 60 both parts stay, since 60% alone would not explain the whole.
    for (const Ratio& r : {Ratio{R"({"coin":"BTC","coinRatio":"0","qvRatio":"100"})", "100% RAVU"},
                           Ratio{R"({"coin":"BTC","coinRatio":"0","qvRatio":"60"})", "0% BTC : 60% RAVU"},
                           Ratio{R"({"coin":"BTC","qvRatio":"100"})", "100% RAVU"}})
        EXPECT_EQ(order(r.json).pledgeRatioFormat(), r.expected) << r.json;

    // A USDT order has no price text, because the price would be quoted in USDT itself.
    EXPECT_EQ(order(R"({"coin":"USDT","coinPrice":"1","coinAmount":"5"})").coinPriceFormat(), "");
    EXPECT_EQ(order(R"({"coin":"ETH","coinPrice":"0","coinAmount":"0"})").coinPriceFormat(), "");
    // A negative floating rate is not subtracted: 0.5 with -0.1 stays at 0.50.
    EXPECT_EQ(order(R"({"dailyRate":"0.5","floatingRate":"-0.1"})").dailyRateFormat(), "0.50");
    // Rates round where amounts are cut: 0.125 becomes 0.13.
    EXPECT_EQ(order(R"({"dailyRate":"0.125"})").dailyRateFormat(), "0.13");
    // Without a newDailyRate there is nothing to compare with, so no change is flagged.
    EXPECT_FALSE(order(R"({"status":"PROCESS","dailyRate":"0.5"})").isShowFeeChange());
    // The rates differ here, yet a HOLD order flags no change; the PROCESS order above does.
    EXPECT_FALSE(order(R"({"status":"HOLD","dailyRate":"0.5","newDailyRate":"0.6"})").isShowFeeChange());
    // For a HOLD order the interest time stays a placeholder even though calculaTime is given.
    EXPECT_EQ(order(R"({"status":"HOLD","calculaTime":"2024-05-01T08:30:00Z"})").interestTimeFormat(), "--");
    EXPECT_EQ(order(R"({"status":"redeem"})").status, FinanceOrderStatus::all); // exact match only
    EXPECT_EQ(order(R"({"status":"REDEEM"})").status, FinanceOrderStatus::redeemed);
    EXPECT_EQ(order(R"({"autoMarket":true})").autoReorderFormat(), "Enable");
    EXPECT_EQ(order("{}").autoReorderFormat(), "Close");
    // The repeat amount is built from the renew fields, not from coinAmount and qvAmount, which
    // this order lacks.
    EXPECT_EQ(order(R"({"renewCoinAmount":"2","coin":"ETH","renewQvAmount":"5"})").repeatAmountFormat(),
              "2.00 ETH + 5.00 RAVU");

    // Flags and whole numbers are read strictly: the number 1 is no boolean and 1.5 is no period.
    // Such a record throws as a whole and is not partly filled.
    for (const char* bad : {R"({"autoMarket":"yes"})", R"({"isShowBuySellFee":1})", R"({"extendPeriod":1.5})"})
        EXPECT_THROW(order(bad), FinanceFormatError) << bad;
    // The enumeration is written back as the server's word, so a record survives being read and
    // written.
    EXPECT_EQ(order(R"({"status":"RENEW","extendPeriod":3})").toJson()["status"], "RENEW");
}

// Both records are written back with their keys in the record's order, not sorted.
TEST_F(FinanceFormatsTest, OrderAndProductRecordsWriteTheirKeysInOrder)
{
    // The keys are collected by walking the object, since looking them up by name would not reveal
    // their order.
    const auto keys = [](const OrderedJson& o) {
        QStringList out;
        for (auto it = o.begin(); it != o.end(); ++it)
            out << QString::fromStdString(it.key());
        return out;
    };
    // Each literal except the last ends with a space. Without it the keys on both sides of the
    // join would merge into one name after the split.
    const QStringList orderKeys = QStringLiteral(
        "autoMarket coin coinAmount coinPrice createTime dailyRate floatingRate newDailyRate estimatedRedemptionQv id "
        "revenueQuantity settlementTime settlementQvAmount settlementQvPrice settlementValue stakeDays status totalValue "
        "qvAmount qvPrice extendPeriod childId parentId incomeVal buySellFee buyQvAmount isShowBuySellFee sellCoinAmount "
        "couponCode qvRatio coinRatio calculaTime renewValue renewCoinAmount renewQvAmount renewCoinRate renewQvRate "
        "renewCreateTime redeemCoinRate redeemTime").split(u' ');
    // Only two fields are given, yet the full key list is expected: toJson writes a key for every
    // field, absent ones included.
    EXPECT_EQ(keys(FinanceOrderModel::fromJson(obj(R"({"status":"HOLD","coin":"BTC"})")).toJson()), orderKeys);
    const QStringList productKeys = QStringLiteral("dailyRate id productName stakeDays status apy isHot floatingRate freeQuota isNew").split(u' ');
    const OrderedJson product = FinanceProductItemModel::fromJson(obj(R"({"id":7,"productName":"P","status":true,"apy":1.5})")).toJson();
    EXPECT_EQ(keys(product), productKeys);
    // Absent fields are written in different ways: dailyRate becomes a JSON null, stakeDays the
    // text null, and isHot and isNew their default true. The numeric id 7 comes back as text,
    // while apy stays a number.
    EXPECT_EQ(dumpCompactString(product),
              R"({"dailyRate":null,"id":"7","productName":"P","stakeDays":"null","status":true,"apy":1.5,"isHot":true,)"
              R"("floatingRate":null,"freeQuota":null,"isNew":true})");
}

// These values are shared with the server or used as identifiers, so changing one breaks requests
// or lookups without any compile error.
TEST_F(FinanceFormatsTest, StatusEnumerationsCarryTheirServerValues)
{
    // The filter value for all is the word null as text, not an empty optional.
    EXPECT_EQ(FinanceOrderStatusEx::listValue(FinanceOrderStatus::all), "null");
    EXPECT_EQ(FinanceOrderStatusEx::listValue(FinanceOrderStatus::repeatedPledge), "4");
    EXPECT_EQ(FinanceOrderStatusEx::title(FinanceOrderStatus::repeatedPledge), "Reinvested");
    EXPECT_EQ(FinanceOrderStatusEx::color(FinanceOrderStatus::pendingRedemption), QColor("#FFA216"));
    // The name carries its type as a prefix, as in FinanceOrderStatus.staking.
    EXPECT_EQ(FinanceOrderStatusEx::name(FinanceOrderStatus::staking), "FinanceOrderStatus.staking");
    EXPECT_EQ(FinanceBonusStatusEx::code(FinanceBonusStatus::all), -1);
    EXPECT_EQ(FinanceBonusStatusEx::fromIndex(2), FinanceBonusStatus::used);
    // An index without a status gives nothing instead of a default, which leaves the choice to the
    // caller.
    EXPECT_FALSE(FinanceBonusStatusEx::fromIndex(4).has_value());
    EXPECT_EQ(FinanceBillEx::name(FinanceBillType::stakingAutoBuy), "FinanceBillType.stakingAutoBuy");
    EXPECT_EQ(FinanceOrderItemTypeEx::name(FinanceOrderItemType::textCenter), "FinanceOrderItemType.textCenter");
    EXPECT_EQ(FinanceBillEx::title(FinanceBillType::none), "");
    EXPECT_EQ(FinanceBillEx::title(FinanceBillType::ieo), "IEO");
    EXPECT_EQ(FinanceBillEx::title(FinanceBillType::stakingRedeem), "Redeem Stake");
}

// Account, kind and status are looked up by exact key, and a bill that misses any of the three is
// refused.
TEST_F(FinanceFormatsTest, BillReadsItsAccountAsNumberOrTextAndRefusesUnknownValues)
{
    struct Case
    {
        const char* json;
        FinanceBillAccountType account;
        FinanceBillType type;
        FinanceBillStatus status;
    };
    // The first row gives the account as the number 1, the others as digits in text. Both are
    // turned into text before the lookup, so they reach the same table.
    const std::vector<Case> cases{
        {R"({"accountType":1,"flowType":"STAKING","status":"SUCCESS"})", FinanceBillAccountType::finance,
         FinanceBillType::staking, FinanceBillStatus::success},
        {R"({"accountType":"2","flowType":"SWAP","status":"AUDIT"})", FinanceBillAccountType::spot,
         FinanceBillType::swap, FinanceBillStatus::audit},
        {R"({"accountType":"3","flowType":"FEE","status":"FAIL"})", FinanceBillAccountType::future,
         FinanceBillType::fee, FinanceBillStatus::fail},
    };
    for (const auto& c : cases) {
        const auto bill = FinanceBillDetailModel::fromJson(obj(c.json));
        EXPECT_EQ(bill.accountType, c.account) << c.json;
        EXPECT_EQ(bill.flowType, c.type) << c.json;
        // Account and status are optionals in the record, and comparing one with a plain value
        // also fails when it is empty.
        EXPECT_EQ(bill.status, c.status) << c.json;
    }
    // A kind, account or status outside the tables (or missing) fails the record, as does a list that is none.
    for (const char* bad : {R"({"accountType":"finance","flowType":"STAKING","status":"SUCCESS"})",
                            R"({"accountType":"futureU","flowType":"STAKING","status":"SUCCESS"})",
                            R"({"accountType":1,"flowType":"NEW_KIND","status":"SUCCESS"})",
                            R"({"accountType":1,"flowType":7,"status":"SUCCESS"})",
                            R"({"accountType":1,"flowType":"STAKING","status":"LATER"})",
                            R"({"accountType":1,"flowType":"STAKING"})",
                            R"({"accountType":1,"flowType":"STAKING","status":"SUCCESS","list":{}})"})
        EXPECT_THROW(FinanceBillDetailModel::fromJson(obj(bad)), FinanceFormatError) << bad;
}

// Follows the amount texts of a bill through sign, coin suffix and second amount, then the two
// shapes its extra field can take, an object or a list.
TEST_F(FinanceFormatsTest, BillAmountTexts)
{
    // Each record is a known staking bill besides the keys it gives.
    const auto bill = [](const char* json) {
        QJsonObject o = obj(json);
        // Without these three fromJson would throw before an amount could be checked. A key that
        // the case itself supplies is left alone.
        for (const auto& [key, value] : {std::pair<const char*, QJsonValue>{"accountType", 1}, {"flowType", "STAKING"}, {"status", "SUCCESS"}})
            if (!o.contains(QLatin1String(key)))
                o.insert(QLatin1String(key), value);
        return FinanceBillDetailModel::fromJson(o);
    };
    const auto out = bill(R"({"amount":"-1234.567891234","coin":"RAVU","secondaryAmount":"2","secondaryCoin":"USDT",
        "estimateValue":"10.129","extra":{"orderId":"77","fee":"0.5"}})");
    // RAVU has no token entry here, so 8 places apply: the ninth decimal of 1234.567891234 is cut.
    EXPECT_EQ(out.amountFormat(), "-1,234.56789123 RAVU");
    // The first flag drops the minus sign, the second decides whether the coin name follows.
    EXPECT_EQ(out.amountFormat(true), "1,234.56789123 RAVU");
    EXPECT_EQ(out.amountFormat(false, false), "-1,234.56789123");
    // The leading plus is there because the main amount is not zero and stands before it.
    EXPECT_EQ(out.plusSecondaryAmountFormat(), " + 2.00000000 USDT");
    EXPECT_EQ(out.getExtra("orderId"), "77");
    // Without a coin the extra value is returned raw; with one it is formatted as an amount, so
    // 0.5 becomes 0.50000000.
    EXPECT_EQ(out.getExtra("fee", "USDT"), "0.50000000");
    EXPECT_EQ(out.getExtra("rawAmount"), "");
    EXPECT_EQ(out.estimateValueFormat(), "10.12900000");
    EXPECT_EQ(bill(R"({"balance":1234.5})").balanceFormat(), "1,234.50000000");
    // The extra field is an object in this bill, so it holds no income rows.
    EXPECT_TRUE(out.extraIncomesInfos().isEmpty());

    // When the main amount is zero or unreadable it has no text, and the second amount must then
    // stand alone without the plus.
    for (const char* zero : {R"({"amount":"0","secondaryAmount":"3","secondaryCoin":"QV"})",
                             R"({"amount":"","secondaryAmount":"3","secondaryCoin":"QV"})",
                             R"({"amount":"x","secondaryAmount":"3","secondaryCoin":"QV"})"}) {
        EXPECT_EQ(bill(zero).amountFormat(), "") << zero;
        EXPECT_EQ(bill(zero).plusSecondaryAmountFormat(), "3.00000000 QV") << zero;
    }
    EXPECT_EQ(bill(R"({"amount":"1","secondaryAmount":"0"})").plusSecondaryAmountFormat(), "");
    EXPECT_EQ(bill(R"({"amount":"1"})").plusSecondaryAmountFormat(), "");

    // With a list as extra, every element becomes one income row. The second row has no
    // floatingBonus, which gives blank text and not a zero.
    const auto incomes = bill(R"({"extra":[{"bonus":"1.5","baseBonus":"1","createTime":"t","showId":"U1"},{"bonus":2}]})");
    ASSERT_EQ(incomes.extraIncomesInfos().size(), 2);
    EXPECT_EQ(incomes.extraIncomesInfos()[0].basicBonusFormat("usdt"), "1.00000000");
    EXPECT_EQ(incomes.extraIncomesInfos()[1].floatingBonusFormat("usdt"), "");
    EXPECT_EQ(incomes.extraIncomesInfos()[1].bonus, "2");
    // Asking a list-shaped extra for staking details is allowed: it is read as an empty object and
    // gives the defaults.
    EXPECT_FALSE(incomes.extraStakingInfo().autoBalance);
    EXPECT_EQ(incomes.extraStakingInfo().orderId, "");
}

// Distinguishes a record that never arrived (nullopt) from one that arrived with fields missing,
// because the two leave different texts behind.
TEST_F(FinanceFormatsTest, SummaryProductAndUserInfoRecords)
{
    const auto empty = FinanceOrderSummery::fromJson(std::nullopt);
    EXPECT_EQ(empty.qvAmount, "");
    EXPECT_FALSE(empty.isNeedBuyQv);
    const auto partial = FinanceOrderSummery::fromJson(obj(R"({"qvPrice":0.25,"minStakingCoinAmount":"0.001","isNeedBuyQv":true})"));
    // An object that lacks qvAmount yields the text null, where nullopt above left the field
    // blank.
    EXPECT_EQ(partial.qvAmount, "null");
    EXPECT_EQ(partial.qvPrice, "0.25");
    EXPECT_TRUE(partial.isNeedBuyQv);
    // The minimum is rounded up, since cutting 0.001 at 2 places would show 0.00 and understate
    // what must be staked.
    EXPECT_EQ(partial.minStakingCoinAmountFormat("USDT"), "0.01USDT");
    // pricesOnly keeps the price and clears the amounts: qvPrice stays 0.25 while the null text of
    // qvAmount is gone.
    EXPECT_EQ(partial.pricesOnly(false).qvAmount, "");
    EXPECT_EQ(partial.pricesOnly(false).qvPrice, "0.25");
    service->setCoinList({FinanceCoinModel::fromJson(obj(R"({"coin":"eth","precision":4})"))});
    // The list names eth and the call says ETH, yet precision 4 is found; 0.00011 then rounds up
    // to 0.0002.
    EXPECT_EQ(FinanceOrderSummery::fromJson(obj(R"({"minStakingCoinAmount":"0.00011"})")).minStakingCoinAmountFormat("ETH"),
              "0.0002ETH");

    const auto product = FinanceProductItemModel::fromJson(obj(R"({"id":42,"stakeDays":30,"freeQuota":12})"));
    EXPECT_EQ(product.id, "42");
    EXPECT_EQ(product.stakeDays, "30");
    EXPECT_TRUE(product.isHot);
    EXPECT_TRUE(product.isNew);
    // freeQuota is already a percentage and is not multiplied by 100: 12 gives 12.0% and 0.35
    // gives 0.35%.
    EXPECT_EQ(product.kvrtRate(), "12.0%");
    EXPECT_EQ(FinanceProductItemModel::fromJson(obj(R"({"freeQuota":0.35})")).kvrtRate(), "0.35%");
    // Absent flags read as true, so the server has to send 0 to clear one; numbers are accepted
    // here as booleans.
    const auto cleared = FinanceProductItemModel::fromJson(obj(R"({"isHot":0,"isNew":1})"));
    EXPECT_FALSE(cleared.isHot);
    EXPECT_TRUE(cleared.isNew);
    EXPECT_EQ(FinanceProductItemModel::fromJson({}).id, "null");
    EXPECT_TRUE(cleared.toJson()["dailyRate"].is_null());

    EXPECT_FALSE(ResponseUserLevel::fromJson(std::nullopt).hasParent);
    const auto user = ResponseUserLevel::fromJson(obj(R"({"inviteCode":1234,"link":"https://x/?inviteCode=1234","hasParent":true})"));
    EXPECT_EQ(user.inviteCode, "1234");
    EXPECT_TRUE(user.hasParent);
}

// Bonus, coin and page records throw on a value of the wrong type, while a field that is merely
// absent takes its default.
TEST_F(FinanceFormatsTest, BonusAndCoinRecordsRejectMistypedValues)
{
    const auto used = FinanceBonusModel::fromJson(obj(R"({"status":2,"validDays":"30","useDays":"12","price":100,
        "product":{"id":"9"},"orderId":"o1"})"));
    EXPECT_EQ(used.status, FinanceBonusStatus::used);
    EXPECT_EQ(used.price, "100");
    // The share is useDays over validDays: 12 / 30 = 0.4.
    EXPECT_DOUBLE_EQ(used.dayPercent(), 0.4);
    EXPECT_EQ(used.resolvedProductId(), "9");
    // A bonus valid for zero days gives 0, because dividing 3 by 0 would hand the bar an infinite
    // share.
    EXPECT_EQ(FinanceBonusModel::fromJson(obj(R"({"status":1,"validDays":"0","useDays":"3"})")).dayPercent(), 0);
    // Over-used: the share is passed on whole; the card's bar caps it.
    EXPECT_DOUBLE_EQ(FinanceBonusModel::fromJson(obj(R"({"status":1,"validDays":"5","useDays":"9"})")).dayPercent(), 1.8);
    EXPECT_EQ(FinanceBonusModel::fromJson(obj(R"({"status":1,"validDays":"10","useDays":""})")).dayPercent(), 0);
    // The record's own productId wins; the id inside product is used only when that is absent, as
    // in the first bonus.
    EXPECT_EQ(FinanceBonusModel::fromJson(obj(R"({"status":1,"productId":"3","product":{"id":"9"}})")).resolvedProductId(), "3");
    EXPECT_EQ(FinanceBonusModel::fromJson(obj(R"({"status":1,"product":"9"})")).resolvedProductId(), "");
    // The status must be a known number: 4 has no status, and 1 as text is refused even though
    // bills accept their account in that form.
    for (const char* bad : {R"({"status":4})", R"({"status":"1"})", R"({"status":1,"area":"x"})"})
        EXPECT_THROW(FinanceBonusModel::fromJson(obj(bad)), FinanceFormatError) << bad;

    const auto coin = FinanceCoinModel::fromJson(obj(R"({"coin":"BTC","id":3})"));
    // A listed coin without a precision gets 6 places, which is not the 2 places used for a coin
    // that is missing from the list.
    EXPECT_EQ(coin.precision, 6);
    EXPECT_EQ(coin.id, 3);
    EXPECT_THROW(FinanceCoinModel::fromJson(obj(R"({"coin":5})")), FinanceFormatError);
    EXPECT_THROW(FinanceCoinModel::fromJson(obj(R"({"precision":"6"})")), FinanceFormatError);
    // find() returns the service the fixture registered. Its list is still empty here, so the same
    // lookup fails now and succeeds after setCoinList.
    EXPECT_FALSE(FinanceService::find()->coin("btc").has_value());
    FinanceService::find()->setCoinList({coin});
    EXPECT_EQ(FinanceService::find()->coin("btc")->id, 3);

    // Page does not know how to read its rows; the caller passes the reader for one record.
    const auto reader = [](const QJsonObject& o) { return FinanceCoinModel::fromJson(o); };
    const auto page = Page<FinanceCoinModel>::fromJson(obj(R"({"current":2,"pages":3,"total":21,"records":[{"coin":"A"}]})"), reader);
    EXPECT_EQ(page.current, 2);
    ASSERT_TRUE(page.records.has_value());
    EXPECT_EQ(page.records->size(), 1);
    // Null records leave the list without a value, which stays distinct from a page that has zero
    // rows.
    EXPECT_FALSE(Page<FinanceCoinModel>::fromJson(obj(R"({"records":null})"), reader).records.has_value());
    // One bad row, such as the number 1 where an object belongs, refuses the whole page.
    for (const char* bad : {R"({"records":{}})", R"({"records":[1]})", R"({"current":"2"})", R"({"total":1.5})"})
        EXPECT_THROW(Page<FinanceCoinModel>::fromJson(obj(bad), reader), FinanceFormatError) << bad;
}

// The RAVU part is priced first, and the coin part receives whatever remains of the bonus value;
// the coin's price follows from that remainder.
TEST_F(FinanceFormatsTest, CouponAmountsSplitTheBonusValue)
{
    // Starts from the blank summary and sets just the three fields the split depends on.
    const auto summary = [](const char* coin, const char* qv, const char* qvPrice) {
        FinanceOrderSummery s = FinanceOrderSummery::fromJson(std::nullopt);
        s.actualStakingCoinAmount = QString::fromLatin1(coin);
        s.actualStakingQvAmount = QString::fromLatin1(qv);
        s.qvPrice = QString::fromLatin1(qvPrice);
        return s;
    };
    // 100 USDT: 50 RAVU at 0.2 is worth 10, so 3 BTC carry the other 90 at 30 each.
    const FinanceCouponAmountModel split{summary("3", "50", "0.2"), "100"};
    // The value and its price come as a pair, joined here to check both at once.
    EXPECT_EQ(split.qvAboutAndPrice().first + split.qvAboutAndPrice().second, "≈ 10.00 USDT(0.20 USDT/RAVU)");
    EXPECT_EQ(split.qvBalanceCanUse(), "50.00 RAVU ≈10.00 USDT");
    EXPECT_EQ(split.coinAboutAndPrice("BTC").first, "≈ 90.00 USDT");
    EXPECT_EQ(split.coinAboutAndPrice("BTC").second, "(30.00 USDT/BTC)");
    EXPECT_EQ(split.coinBalanceCanUse("BTC"), "3.00 BTC ≈90.00 USDT");
    // When the coin is USDT its amount already is its value, so no approximate part follows.
    EXPECT_EQ(split.coinBalanceCanUse("USDT"), "3.00 USDT");

    // No coin part: the value alone, no price; no RAVU price: nothing is worth anything.
    const FinanceCouponAmountModel noCoin{summary("0", "50", ""), "100"};
    EXPECT_EQ(noCoin.coinAboutAndPrice("BTC").first, "≈ 100.00 USDT");
    // With a coin amount of zero there is nothing to divide 100 by, so the price text stays blank.
    EXPECT_EQ(noCoin.coinAboutAndPrice("BTC").second, "");
    EXPECT_EQ(noCoin.qvAboutAndPrice().first + noCoin.qvAboutAndPrice().second, "≈ 0.00 USDT(0.00 USDT/RAVU)");

    // Before the first answer: both parts zero, the whole bonus left for the coin.
    const FinanceCouponAmountModel empty{FinanceOrderSummery::fromJson(std::nullopt), "100"};
    EXPECT_EQ(empty.qvBalanceCanUse(), "0.00 RAVU ≈0.00 USDT");
    EXPECT_EQ(empty.coinAboutAndPrice("ETH").first, "≈ 100.00 USDT");
}

TEST_F(FinanceFormatsTest, AutoBalanceSheetAndTheRavuPartOfAStake)
{
    FinanceOrderSummery s = FinanceOrderSummery::fromJson(std::nullopt);
    struct Case { QString rate, shown; };
    // The fee rate is a fraction shown as a percentage without trailing zeros: 0.0015 * 100 =
    // 0.15%, and 0.002 gives 0.2% rather than 0.20%.
    for (const Case& k : {Case{"0.001", "0.1%"}, Case{"0.0015", "0.15%"}, Case{"0.002", "0.2%"}, Case{"", "0%"}}) {
        s.reckonFeeRate = k.rate;
        EXPECT_EQ(finance_order::autoBalanceView(s, "BTC").value("fee").toString(), k.shown) << k.rate.toStdString();
    }
    // The sheet can be opened before any summary has arrived, so both amounts must show zeros and
    // the explanatory texts must already be there.
    const QVariantMap empty = finance_order::autoBalanceView(FinanceOrderSummery::fromJson(std::nullopt), "BTC");
    EXPECT_EQ(empty.value("sell").toString(), "0.00 BTC");
    EXPECT_EQ(empty.value("buy").toString(), "0.00 RAVU");
    EXPECT_EQ(empty.value("sellLabel").toString(), "Est. SellBTC");
    EXPECT_TRUE(empty.value("first").toString().contains("User Level"));
    EXPECT_TRUE(empty.value("second").toString().startsWith("* Note"));

    // The RAVU shown never exceeds what is held.
    s.actualStakingQvAmount = "50";
    // The smaller of the two amounts is shown: 30 against 50 gives 30, and 80 against 50 gives 50.
    EXPECT_EQ(finance_order::shownQvAmount(s, "30"), "30");
    EXPECT_EQ(finance_order::shownQvAmount(s, "80"), "50");
}

// Uses no fixture, because reading and writing this record needs neither the service nor the
// catalogue.
TEST(FinanceCoinBalance, ReadsAnyScalarAsItsTextAndWritesAbsentAsNull)
{
    struct Case
    {
        const char* json;
        std::optional<QString> coin, id, balance, icon;
    };
    // Numbers and booleans become their text (12, 1.5, true). A JSON null and a missing key both
    // end as an absent value, as the second and third rows show.
    const Case cases[] = {
        {R"({"coin":"BTC","id":12,"balance":1.5,"icon":true})", "BTC", "12", "1.5", "true"},
        {R"({"coin":null,"id":"7","balance":"0.1"})", std::nullopt, "7", "0.1", std::nullopt},
        {R"({})", std::nullopt, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        const FinanceCoinBalanceModel m = FinanceCoinBalanceModel::fromJson(QJsonDocument::fromJson(c.json).object());
        // Tying the fields compares the optionals themselves, so an absent value does not pass for
        // an empty text.
        EXPECT_EQ(std::tie(m.coin, m.id, m.balance, m.icon), std::tie(c.coin, c.id, c.balance, c.icon)) << c.json;
        const QJsonObject written = m.toJson();
        // The written object has six keys whatever was read, even for the row with no fields.
        EXPECT_EQ(written.size(), 6) << c.json;
        EXPECT_EQ(written.value("coin"), c.coin ? QJsonValue(*c.coin) : QJsonValue(QJsonValue::Null)) << c.json;
    }
}
