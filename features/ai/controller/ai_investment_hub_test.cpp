// The investment list hub's tabs: order cards and the date filter, bill signs, kinds and routing,
// conversion lines (a minting reads as one in every part), and the exchange estimate and limits;
// then the lists against the sandbox with the filters they send.
#include "l10n/lt_runtime.h"
#include "features/ai/controller/ai_capital_flow_controller.h"
#include "features/ai/controller/ai_conversion_controller.h"
#include "features/ai/controller/ai_exchange_page_controller.h"
#include "features/ai/controller/ai_investment_list_controller.h"
#include "features/ai/repository/ai_repository.h"

#include "common/models/authorize_token.h"
#include "common/network/api_client.h"
#include "common/network/smart_domain/speed_test_domain_manager.h"
#include "common/service/user_service.h"
#include "common/utils/storage/temp_storage_test.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/loading.h"
#include "features/ai/ai_sandbox_fixture_test.h"
#include "common/service/event_bus.h"
#include "common/service/message_event.h"
#include "platform/core/app_lifecycle.h"
#include "platform/get/get.h"
#include "platform/router/router.h"
#include "tests/support/await_task.h"
#include "tests/support/sandbox_fixture.h"

#include <QJsonDocument>
#include <QTest>
#include <QUrlQuery>
#include <gtest/gtest.h>

using test_tasks::await;

namespace {

// Parses a JSON literal into an object. Malformed text gives an empty object and no error, so a
// typo in a literal shows up below as missing fields.
QJsonObject obj(const QString& json)
{
    return QJsonDocument::fromJson(json.toUtf8()).object();
}

} // namespace

// Feeds hand-written orders to the ai_investment functions, with no controller or sandbox. Each
// literal holds just the fields its check needs, so the absent ones also exercise the fallbacks.
TEST(AiInvestmentRules, CardsRatesAndTheDateFilter)
{
    const auto order = [](const char* json) { return AiOrderListItems::fromJson(obj(QString::fromLatin1(json))); };
    const AiOrderListItems seckill = order(R"({"productType":1,"sourceType":"SECKILL","dailyReturnRate":"0.30",
        "subsidyDailyReturnRate":"0.20","yearReturnRate":"109.5","quantity":1000,"hostingPeriod":30,"overPeriod":5})");
    // The subsidy is added before formatting: 0.30 + 0.20 gives 0.50 % a day, and 0.50 * 365 gives
    // 182.50 % a year.
    EXPECT_EQ(ai_investment::dailyRateText(seckill), "0.50%");
    EXPECT_EQ(ai_investment::annualRateText(seckill, true), "182.50%");
    // In the history list the stated rate is passed through as text, so it stays 109.5 and is not
    // padded to two decimals.
    EXPECT_EQ(ai_investment::annualRateText(seckill, false), "109.5%");
    // A fixed term multiplies by its days: 1000 * 30 * 0.005 = 150.
    EXPECT_EQ(ai_investment::expectedProfitText(seckill), "+150.00");
    const AiOrderListItems plain = order(R"({"productType":1,"sourceType":"SECKILL","dailyReturnRate":"0.30",
        "yearReturnRate":"109.5","quantity":1000,"hostingPeriod":30})");
    EXPECT_EQ(ai_investment::annualRateText(plain, true), "109.5%") << "no subsidy: the stated rate";
    // Without a fixed term the figure is one day's profit, 1 * 0.005. Cut at two places it would
    // read 0.00, so eight decimals are expected here.
    EXPECT_EQ(ai_investment::expectedProfitText(order(R"({"productType":0,"dailyReturnRate":"0.5","quantity":1})")), "+0.00500000");
    // 0.35 % a day is 0.0034999999999999996 once divided as a real: 1,000 over 360 days is cut to 1,259.99.
    EXPECT_EQ(ai_investment::expectedProfitText(order(R"({"productType":1,"dailyReturnRate":"0.35","quantity":1000,"hostingPeriod":360})")),
              "+1,259.99");
    EXPECT_EQ(ai_investment::cardOf(seckill, true).value("period").toString(), "5 / 30Days");
    EXPECT_EQ(ai_investment::cardOf(order(R"({"productType":0,"overPeriod":12})"), true).value("period").toString(), "12Days");

    struct Status { const char* json; const char* key; };
    // The two ended cases differ only in unfrozenBalance: false means the money is still being
    // redeemed, while a missing field counts as finished.
    for (const Status& s : {Status{R"({"orderStatus":1})", "ai_bot_investing"}, Status{R"({"orderStatus":0})", "ai_bot_finished"},
                            Status{R"({"orderStatus":0,"unfrozenBalance":false})", "ai_bot_redeeming"}})
        EXPECT_EQ(order(s.json).getEndOrderStatusStr(), LtRuntime::textByKey(QString::fromLatin1(s.key))) << s.json;

    // Local day bounds of 2026-03-10 .. 2026-03-20.
    const DateRange range{QDateTime(QDate(2026, 3, 10), QTime(0, 0)).toMSecsSinceEpoch(),
                          QDateTime(QDate(2026, 3, 20), QTime(23, 59, 59, 999)).toMSecsSinceEpoch()};
    struct Within { const char* date; bool inside; };
    // The first and fourth dates lie just outside the two bounds. A bare date counts for its whole
    // day, and an empty or unreadable one keeps the order in the list, so a bad date cannot hide
    // an order.
    for (const Within& w : {Within{"2026-03-09T23:59:59", false}, Within{"2026-03-10T00:00:00", true}, Within{"2026-03-20", true},
                            Within{"2026-03-21T00:00:00", false}, Within{"", true}, Within{"soon", true}})
        EXPECT_EQ(ai_investment::createdWithin(order(QStringLiteral(R"({"createDate":"%1"})").arg(w.date).toUtf8().constData()), range),
                  w.inside) << w.date;
    EXPECT_EQ(ai_investment::displayDate("2026-03-10T08:05:00"), "2026/03/10 08:05:00") << "a zone-less text as written";
    EXPECT_EQ(ai_investment::displayDate("2026-03-10T08:05:00+02:00"), "2026/03/10 06:05:00") << "a zoned one in UTC";
}

// Runs one table of bills through the four display rules, because the list sign, the detail sign,
// the colour role and the tap target are decided separately and can differ for the same bill.
TEST(AiInvestmentRules, BillSignsKindsAndWhereATapGoes)
{
    const auto bill = [](const char* json) { return AiBillsItems::fromJson(obj(QString::fromLatin1(json))); };
    // list is the full signed amount of the list row, while detailSign is just the prefix on the
    // detail page and may be empty when the list still shows a sign.
    struct Case { const char* json; const char* list; const char* detailSign; const char* role; bool flowDetail; };
    // Side 2 gives a minus in the list and a missing side gives a plus. Amounts are cut, not
    // rounded: 1234.567 reads 1,234.56. Type 11 has a list sign but no detail sign, and type 13 or
    // a missing type opens no detail page.
    for (const Case& c : {
             Case{R"({"type":6,"amount":"0.005"})", "+0.00500000", "+", "positive", true},
             Case{R"({"type":11,"amount":"1234.567","side":2})", "-1,234.56", "", "textPrimary", true},
             Case{R"({"type":11,"amount":"0","side":0})", "-0.00", "", "textPrimary", true},
             Case{R"({"type":30,"amount":"3","side":1})", "+3.00", "", "textPrimary", true},
             Case{R"({"type":41,"amount":"3","side":2})", "-3.00", "-", "negative", true},
             Case{R"({"type":1,"amount":"3","side":2,"fromBizType":"INVEST"})", "-3.00", "-", "negative", true},
             Case{R"({"type":1,"amount":"3","fromBizType":"FINANCE"})", "+3.00", "+", "positive", true},
             Case{R"({"type":13,"amount":"3"})", "+3.00", "", "textPrimary", false},
             Case{R"({"amount":"3"})", "+3.00", "", "textPrimary", false}}) {
        const AiBillsItems b = bill(c.json);
        EXPECT_EQ(ai_capital_flow::listAmount(b), c.list) << c.json;
        EXPECT_EQ(ai_capital_flow::detailSign(b), c.detailSign) << c.json;
        EXPECT_EQ(ai_capital_flow::detailColorRole(b), c.role) << c.json;
        EXPECT_EQ(ai_capital_flow::opensFlowDetail(b), c.flowDetail) << c.json;
    }
    EXPECT_EQ(ai_capital_flow::transferAccountLabel(QString("INVEST")), "AI");
    EXPECT_EQ(ai_capital_flow::transferAccountLabel(QString("FINANCE")), "");
    // A transfer that names no account is labelled like a SPOT one.
    EXPECT_EQ(ai_capital_flow::transferAccountLabel(std::nullopt), ai_capital_flow::transferAccountLabel(QString("SPOT")));
    // Picks the second detail row, where the account stands, so this helper depends on the order
    // of the rows. It must be given a type that has at least two rows, since at(1) is out of range
    // on a shorter list.
    const auto accountOf = [&](const char* json) { return ai_capital_flow::detailRows(bill(json)).at(1).toMap().value("value").toString(); };
    // The account type may arrive as a number or as a string and must give the same label. The
    // next check makes sure that the match is not just one label shared by all account types.
    EXPECT_EQ(accountOf(R"({"type":40,"accountType":3})"), accountOf(R"({"type":40,"accountType":"3"})"));
    EXPECT_NE(accountOf(R"({"type":40,"accountType":3})"), accountOf(R"({"type":40,"accountType":1})"));
    EXPECT_EQ(ai_capital_flow::detailRows(bill(R"({"type":6})")).size(), 6);
    // Agrees with the table above, where a bill of type 13 does not open the flow detail.
    EXPECT_TRUE(ai_capital_flow::detailRows(bill(R"({"type":13})")).isEmpty());
    EXPECT_EQ(ai_capital_flow::billKinds().size(), 14);
    // bizType is a C string, so the characters have to be compared; EXPECT_EQ would compare the
    // two pointers.
    EXPECT_STREQ(ai_capital_flow::billKinds().constLast().bizType, "EQUITY_TOKEN_SUBCIRBE_PAY");
}

// Checks that title, type, rate, fee and time agree on whether a line is a minting, which the
// currency pair and its direction decide.
TEST(AiInvestmentRules, AMintingReadsAsOneInEveryPartOfItsBlock)
{
    // Both directions get the same amounts, fee and time, so a key that is present in one result
    // and absent in the other comes from the pair alone.
    const auto line = [](const char* from, const char* to) {
        return ai_conversion::lineTexts(AiConvertItemsDetails::fromJson(obj(QStringLiteral(
            R"({"fromCurrency":"%1","toCurrency":"%2","fromNum":"100","num":"99.5","rate":"0.005","fee":"0","createTime":1767225600000})")
                                                                            .arg(QString::fromLatin1(from), QString::fromLatin1(to)))));
    };
    // The pair is recognised in any letter case, and the title always shows it in capitals.
    for (const auto& [from, to] : {std::pair{"mvt", "usdq"}, std::pair{"MVT", "USDQ"}, std::pair{"Mvt", "usdQ"}}) {
        const QVariantMap m = line(from, to);
        EXPECT_TRUE(m.value("minting").toBool()) << from;
        EXPECT_EQ(m.value("title").toString(), "MVT\"Minting\"USDQ") << from;
        EXPECT_EQ(m.value("type").toString(), "Minting") << from;
        EXPECT_EQ(m.value("rateExplanation").toString(), "USDT:USDQ = 1:1") << from;
        EXPECT_FALSE(m.contains("fee")) << from;
        EXPECT_TRUE(m.contains("time")) << from;
    }
    // The same two currencies the other way round are a plain exchange: it has a fee and no time,
    // the reverse of a minting.
    const QVariantMap exchange = line("usdq", "mvt");
    EXPECT_EQ(exchange.value("title").toString(), "USDQExchangeMVT");
    EXPECT_EQ(exchange.value("type").toString(), "Exchange");
    // The fee is stated in the received currency and keeps its minus sign even when it is zero.
    EXPECT_EQ(exchange.value("fee").toString(), "-0.00 MVT");
    EXPECT_EQ(exchange.value("rate").toString(), "1 USDQ ≈ 0.00500000 MVT");
    EXPECT_EQ(exchange.value("gain").toString(), "99.50 MVT");
    EXPECT_FALSE(exchange.contains("time"));
    // One amount is a JSON number and the other a string; both come out as sent, without the
    // two-decimal format that the detail lines use.
    const QVariantMap row = ai_conversion::rowTexts(AiConvertItems::fromJson(obj(R"({"fromNum":100,"num":"99.5","fromCurrency":"usdq"})")));
    EXPECT_EQ(row.value("fromNum").toString(), "100");
    EXPECT_EQ(row.value("num").toString(), "99.5") << "the list shows the amounts as sent";
}

// Covers the static estimate first, then a controller fed with a price map and a balance, so no
// request is needed to check the limits.
TEST(AiInvestmentRules, ExchangeEstimateWarningAndButton)
{
    // The amount is divided by the price: 10 / 0.0128 = 781.25. An endless quotient is cut, 10 / 3
    // to 3.33, and a whole one gets no padding.
    for (const auto& [price, text] : std::initializer_list<std::pair<const char*, const char*>>{{"3", "3.33"}, {"0.08", "125"}, {"0.0128", "781.25"}})
        EXPECT_EQ(AIExchangePageController::estimate(Decimal(10), Decimal::fromString(price)), text) << price;
    AIExchangePageController c;
    ConvertMap map;
    map["mvt"]["usdt"] = Decimal::fromString("0.0128");
    c.setConvertMapForTest(map);
    // The balance is a display text with a thousands comma, so the limit check has to read it as
    // 1234.5.
    c.setBalanceTextForTest("1,234.5");
    // A null estimate means that the case does not check the text; an empty string means that the
    // text must be empty.
    struct Case { const char* amount; bool can; bool warn; const char* estimate; };
    // Submitting and warning are separate: 0.0001 has an estimate and no warning but cannot be
    // sent. The whole balance passes, 1234.50001 is just over it and warns, and an empty field
    // clears the estimate without a warning.
    for (const Case& k : {Case{"0.0001", false, false, "≈ 0.0078125"}, Case{"1234.5", true, false, "≈ 96445.3125"},
                          Case{"1234.50001", false, true, nullptr}, Case{"10", true, false, "≈ 781.25"}, Case{"", false, false, ""}}) {
        c.amountChange(k.amount);
        EXPECT_EQ(c.canSubmit(), k.can) << k.amount;
        EXPECT_EQ(!c.errorText().isEmpty(), k.warn) << k.amount;
        if (k.estimate) {
            EXPECT_EQ(c.estimateText(), k.estimate) << k.amount;
        }
    }
    // Filling the maximum writes the balance without its comma, so the text can be read back as an
    // amount.
    c.fillMax();
    EXPECT_EQ(c.amountText(), "1234.5");
    // Sets the received amount to 10 / 0.0128 = 781.25 again, since this is the value that has to
    // survive the zero price below.
    c.amountChange("10");
    // A zero price cannot be divided by. The shown estimate falls to 0.00, while receiveAmount()
    // keeps its earlier value.
    map["mvt"]["usdt"] = Decimal(0);
    c.setConvertMapForTest(map);
    c.amountChange("10");
    EXPECT_EQ(c.estimateText(), "≈ 0.00");
    EXPECT_EQ(c.receiveAmount(), "781.25") << "a zero price keeps the last estimate";
}

namespace {

class AiInvestmentHubTest : public AiSandboxTest
{
protected:
    // Gives the query of the newest request to a path. Call it after a wait has shown that a
    // request was made, because constLast() needs a list that is not empty.
    QUrlQuery last(const QString& path) { return sandbox().requests(path).constLast().query; }
};

} // namespace

// Walks one order list through its life: first load, product filter, date filter, event and
// removal. The steps build on each other, as the expected load counts are running totals.
TEST_F(AiInvestmentHubTest, OrderListsSendTheirFiltersAndReloadOnEvent229)
{
    auto* c = new AICurInvestmentListPageController();
    Get::put(c);
    // Orders and products are fetched side by side, so both must have arrived. Without the
    // products, chooseProduct(1) would be out of range and return without a request.
    ASSERT_TRUE(QTest::qWaitFor([c] { return c->loadsEnded() >= 1 && c->productChoices().size() > 1; }, 8000));
    EXPECT_EQ(c->count(), 2) << "the demo's two orders in custody";
    QUrlQuery q = last(AiRepository::orderListPath);
    EXPECT_EQ(q.queryItemValue("orderStatus"), "1");
    EXPECT_FALSE(q.hasQueryItem("productId")) << "All Products";
    EXPECT_EQ(q.queryItemValue("startTime").toLongLong(), c->range().startTime);
    EXPECT_EQ(q.queryItemValue("endTime").toLongLong(), c->range().endTime);

    c->chooseProduct(1);
    ASSERT_TRUE(QTest::qWaitFor([c] { return c->loadsEnded() >= 2; }, 5000));
    EXPECT_EQ(last(AiRepository::orderListPath).queryItemValue("productId"), "1");
    EXPECT_EQ(c->count(), 1);

    // A window that holds no order shows none, and the same window again does not reload.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // The window is the last minute, which the demo's orders fall outside.
    const DateRange today{now - 60'000, now};
    c->changeFilterTime(today);
    ASSERT_TRUE(QTest::qWaitFor([c] { return c->loadsEnded() >= 3; }, 5000));
    EXPECT_EQ(c->count(), 0);
    // Taken before the repeated window and the event. Only the event may add a load, so the total
    // has to reach exactly one more.
    const int loads = c->loadsEnded();
    c->changeFilterTime(today);
    eventBus().fire(MessageEvent{229, {}});
    ASSERT_TRUE(QTest::qWaitFor([&] { return c->loadsEnded() == loads + 1; }, 5000));
    Get::remove<AICurInvestmentListPageController>();
    // The pointer c is not used after the removal; the requests the sandbox has recorded are
    // counted instead.
    const qsizetype asked = sandbox().requests(AiRepository::orderListPath).size();
    eventBus().fire(MessageEvent{229, {}});
    // Lets queued work run first, so that a reload started by the event would have a chance to
    // show up in the count.
    QCoreApplication::processEvents();
    EXPECT_EQ(sandbox().requests(AiRepository::orderListPath).size(), asked) << "a closed list reloads nothing";
}

// Checks the bills and the conversions in turn. Both controllers are given the order event after
// loading and must not ask the service again.
TEST_F(AiInvestmentHubTest, CapitalFlowAndConversionListsSendTheirWindows)
{
    auto* flow = new AICapitalFlowListPageController();
    Get::put(flow);
    ASSERT_TRUE(QTest::qWaitFor([flow] { return flow->loadsEnded() >= 1; }, 8000));
    // The unfiltered list has to be longer than the 30 rows of the single kind chosen below;
    // otherwise that filter would prove nothing.
    EXPECT_GT(flow->count(), 30);
    QUrlQuery q = last(AiRepository::billsPath);
    EXPECT_FALSE(q.hasQueryItem("bizType"));
    EXPECT_EQ(q.queryItemValue("limit"), "500");
    // Kinds are chosen by position. Position 2 must send INCOME_POOL_EARNINGS, and each bill that
    // comes back must resolve to type 10.
    flow->chooseKind(2);
    ASSERT_TRUE(QTest::qWaitFor([flow] { return flow->loadsEnded() >= 2; }, 5000));
    EXPECT_EQ(last(AiRepository::billsPath).queryItemValue("bizType"), "INCOME_POOL_EARNINGS");
    EXPECT_EQ(flow->count(), 30);
    for (const AiBillsItems& b : flow->bills())
        EXPECT_EQ(ai_capital_flow::typeOf(b), 10);
    flow->chooseKind(0);
    ASSERT_TRUE(QTest::qWaitFor([flow] { return flow->loadsEnded() >= 3; }, 5000));
    EXPECT_FALSE(last(AiRepository::billsPath).hasQueryItem("bizType")) << "All again sends no kind";
    // Orders that may have changed are the order lists' concern: the bills stay as loaded.
    const qsizetype billLoads = sandbox().requests(AiRepository::billsPath).size();
    eventBus().fire(MessageEvent{229, {}});
    QCoreApplication::processEvents();
    EXPECT_EQ(sandbox().requests(AiRepository::billsPath).size(), billLoads);

    auto* conv = new AIConvertmentListPageController();
    Get::put(conv);
    ASSERT_TRUE(QTest::qWaitFor([conv] { return conv->loadsEnded() >= 1; }, 8000));
    ASSERT_EQ(conv->count(), 1) << "the demo's minting";
    q = last(AiRepository::convertListPath);
    EXPECT_EQ(q.queryItemValue("limit"), "500");
    EXPECT_EQ(q.queryItemValue("startTime").toLongLong(), conv->range().startTime);
    EXPECT_TRUE(conv->rows().first().toMap().value("fromCurrency") == "MVT");
    // Counts requests rather than finished loads, so a reload that had started but not ended would
    // be noticed too.
    const qsizetype conversionLoads = sandbox().requests(AiRepository::convertListPath).size();
    eventBus().fire(MessageEvent{229, {}});
    QCoreApplication::processEvents();
    EXPECT_EQ(sandbox().requests(AiRepository::convertListPath).size(), conversionLoads) << "order events are the order lists' concern";
}
