/*
 * Checks the option models' texts and JSON forms first, then the repository against the sandbox
 * server. The model tests need no network and feed small JSON texts through fromJson(). The
 * repository tests follow one order from refusal while signed out, through placing and settling,
 * to the paged history, so their steps build on each other and cannot be reordered freely.
 */
#include "features/trade/options/apis/options_repository.h"
#include "features/trade/common/models/increase_balance_type.h"

#include "common/network/network_fixture_test.h"
#include "sandbox/src/sandbox_server.h"

#include <QJsonDocument>
#include <QUrlQuery>
#include <gtest/gtest.h>
#include "tests/support/test_text.h"

namespace {
using test_text::obj;

/// The query's names in the order they were sent.
QStringList optionsQueryNames(const QUrlQuery& query)
{
    // Names are gathered in the order of the query, so comparing the list also catches a parameter
    // that was added or moved.
    QStringList names;
    for (const auto& item : query.queryItems())
        names << item.first;
    return names;
}


TEST(OptionsOrderTest, ProfitTextsOfWinsAndLosses)
{
    struct Case
    {
        const char* json;
        const char* profit;
        const char* capital;
        ColorRole income;
    };
    // The inputs vary in form as well as in value: amounts with a thousands comma, isWin as a
    // number or as text, and an amount that cannot be read. The second row gives 850 - 8.5 = 841.5
    // as profit, and 1,841.5 with the stake added.
    const Case cases[] = {
        // a win whose fee exceeds the income shows no negative profit
        {R"({"isWin":true,"amount":"100","income":"1.5","fee":"2"})", "0", "99.5", ColorRole::positive},
        {R"({"isWin":true,"amount":"1,000","income":"850","fee":"8.5"})", "841.5", "1,841.5", ColorRole::positive},
        {R"({"isWin":false,"amount":"1000","income":"0","fee":"0"})", "-1,000", "-1,000", ColorRole::negative},
        {R"({"isWin":1,"amount":"12345.6789","income":"0.1","fee":"0"})", "0.1", "12,345.7789", ColorRole::positive},
        {R"({"isWin":"false","amount":"oops"})", "-0", "-0", ColorRole::negative},
    };
    for (const auto& c : cases) {
        const auto o = OptionsOrder::fromJson(obj(c.json));
        EXPECT_EQ(o.profit(), c.profit) << c.json;
        EXPECT_EQ(o.capitalProfit(), c.capital) << c.json;
        EXPECT_EQ(o.displayIncomeColor(), c.income) << c.json;
    }
}

// 0.85555 becomes 85.555 and is rounded half up to 85.56, while 0.85001 keeps two decimals after
// rounding. Empty odds count as zero.
TEST(OptionsOrderTest, MarginDirectionPairAndCurrency)
{
    EXPECT_EQ(optionsProfitMargin("0.85"), "85%");
    EXPECT_EQ(optionsProfitMargin("0.85555"), "85.56%");
    EXPECT_EQ(optionsProfitMargin("0.85001"), "85.00%");
    EXPECT_EQ(optionsProfitMargin(""), "0%");

    // The direction may come as a number, as digits in text or as a word in either case; a missing
    // one counts as down.
    const std::pair<const char*, bool> types[] = {{R"({"orderType":"1"})", true}, {R"({"orderType":1})", true},
                                                  {R"({"orderType":"TRUE"})", true}, {R"({"orderType":0})", false},
                                                  {R"({"orderType":"0"})", false}, {R"({"orderType":"false"})", false},
                                                  {R"({})", false}};
    for (const auto& [json, up] : types) {
        const auto o = OptionsOrder::fromJson(obj(json));
        EXPECT_EQ(o.orderType, up) << json;
        EXPECT_EQ(o.displayTypeColor(), up ? ColorRole::positive : ColorRole::negative) << json;
        EXPECT_EQ(o.displayType(), up ? "Long" : "Bearish") << json;
    }

    // The id comes as text and the status as 2.0, and both must still be read as whole numbers, or
    // the order would not count as settled.
    const auto o = OptionsOrder::fromJson(obj(R"({"symbol":"btc_usdt","currency":"usdt","id":"12","orderStatus":2.0})"));
    EXPECT_EQ(o.displayPair(), "BTC/USDT");
    EXPECT_EQ(o.currency, "USDT");
    EXPECT_EQ(o.id, 12);
    EXPECT_TRUE(o.isSettled());
    // Without an underscore there is nothing to split, so the name is only raised to upper case.
    EXPECT_EQ(OptionsOrder::fromJson(obj(R"({"symbol":"odd"})")).displayPair(), "ODD");
    EXPECT_TRUE(OptionsOrder::fromJson(obj("{}")).currency.isEmpty());
}

TEST(OptionsOrderTest, IncreaseBalanceChoicesInSheetOrder)
{
    // The list is compared as a whole, since its order is the order on the sheet.
    ASSERT_EQ(increaseBalanceTypes(), (QList<IncreaseBalanceType>{IncreaseBalanceType::depositCrypto, IncreaseBalanceType::transfer}));
    EXPECT_EQ(increaseBalanceTypeDisplayName(IncreaseBalanceType::depositCrypto), "Deposit");
    EXPECT_EQ(increaseBalanceTypeDisplayName(IncreaseBalanceType::transfer), "Transfer");
}

TEST(OptionsOrderTest, RequestAndConfigKeepTheirKeyOrder)
{
    // The values are set by position, so the struct's field order matters here: symbol id,
    // direction, period id, amount. With no symbol id the key is still sent, as null.
    OptionsCreateOrderReq req{std::nullopt, false, 3, QStringLiteral("25.")};
    EXPECT_EQ(req.toJson(), R"({"symbolId":null,"orderType":0,"configId":3,"amount":"25"})");
    req.symbolId = 1;
    req.up = true;
    EXPECT_EQ(req.toJson(), R"({"symbolId":1,"orderType":1,"configId":3,"amount":"25"})");

    // The two bounds show the two ways a text can go: "1,000" is read despite its comma, and "x"
    // becomes zero instead of counting as no bound.
    const auto c = OptionsConfig::fromJson(obj(R"({"id":2,"timeType":"60s","secondsNum":60,"minAmount":"1,000","maxAmount":"x"})"));
    EXPECT_EQ(c.minAmountDecimal(), Decimal(1000));
    EXPECT_EQ(c.maxAmountDecimal(), Decimal(0)) << "an unparsable bound counts as zero";
    EXPECT_FALSE(OptionsConfig().minAmountDecimal().has_value());
    EXPECT_EQ(c.label(), "60s");
    const QByteArray written = c.toJson();
    EXPECT_TRUE(written.startsWith(R"({"id":2,"configName":null,"timeType":"60s","secondsNum":60,)")) << written.toStdString();
    // Equality covers each field, so the ones written as null must come back empty and "1,000"
    // must come back as the same text, not as 1000.
    EXPECT_EQ(OptionsConfig::fromJson(QJsonDocument::fromJson(written).object()), c) << "a stored period reads back";
}

// Adds nothing to the network fixture; it only gives these tests a group name of their own.
class OptionsRepositoryTest : public NetworkTest
{
};

TEST_F(OptionsRepositoryTest, OrdersArePaidSettledAndPaged)
{
    const auto configs = await(OptionsRepository::getOptionsConfig());
    ASSERT_TRUE(configs && configs->size() >= 2);
    EXPECT_EQ(configs->front().secondsNum, 30);

    EXPECT_FALSE(await(OptionsRepository::createOptionsOrder({1, true, 1, "20"})).ok()) << "signed out";
    // The refusal must happen before anything is sent; a request turned down by the server would
    // also give a failed result, so the record is checked too.
    EXPECT_TRUE(sandbox().requests(OptionsRepository::orderPath).isEmpty());

    signIn();
    const auto order = await(OptionsRepository::createOptionsOrder({1, true, *configs->front().id, "20"}));
    ASSERT_TRUE(order);
    EXPECT_FALSE(order->isSettled());
    EXPECT_EQ(order->amount, "20");
    EXPECT_EQ(order->symbol, "btc_usdt");

    // The order is not settled yet, so it has to be found among the open ones, which are asked for
    // with both open statuses, 0 and 1.
    const auto open = await(OptionsRepository::getOptionsPositionHistoryList(std::nullopt));
    ASSERT_TRUE(open);
    ASSERT_EQ(open->items.size(), 1);
    EXPECT_EQ(open->items[0].id, order->id);
    const auto sent = sandbox().requests(OptionsRepository::pagePath).last().query;
    EXPECT_EQ(sent.queryItemValue("orderStatus"), "0,1");
    EXPECT_EQ(sent.queryItemValue("limit"), "20");
    EXPECT_EQ(optionsQueryNames(sent), (QStringList{"orderStatus", "limit"})) << "no cursor on the first page";

    // The first period lasts 30 s, so 31 s after placing is one second past the end, and the next
    // read finds the order settled. The time is captured by value because the sandbox keeps the
    // function.
    const qint64 later = order->createdTime + 31000;
    sandbox().setNow([later] { return later; });
    const auto settled = await(OptionsRepository::getOptionsOrder(order->id));
    ASSERT_TRUE(settled);
    EXPECT_TRUE(settled->isSettled());
    EXPECT_FALSE(settled->settlementPrice.isEmpty());

    const auto first = await(OptionsRepository::getOptionsOrderHistoryList(std::nullopt));
    ASSERT_TRUE(first);
    // There are 26 settled orders in all, the one just placed included: a full page of 20 with
    // more to come, then the remaining 6.
    EXPECT_EQ(first->items.size(), 20);
    EXPECT_TRUE(first->hasNext);
    EXPECT_EQ(first->items[0].id, order->id) << "newest first";
    // The id of the last entry is the cursor for the next page; it is sent as fromId, a parameter
    // the first page leaves out.
    const auto second = await(OptionsRepository::getOptionsOrderHistoryList(first->items.last().id));
    ASSERT_TRUE(second);
    EXPECT_EQ(second->items.size(), 6);
    EXPECT_FALSE(second->hasNext);
    const auto next = sandbox().requests(OptionsRepository::pagePath).last().query;
    EXPECT_EQ(next.queryItemValue("fromId"), QString::number(first->items.last().id));
    EXPECT_EQ(optionsQueryNames(next), (QStringList{"orderStatus", "limit", "fromId"}));
}

TEST_F(OptionsRepositoryTest, RefusalsAndOddAnswersGiveNothing)
{
    signIn();
    EXPECT_FALSE(await(OptionsRepository::createOptionsOrder({1, true, 1, "999999"})).ok()) << "above the maximum";
    EXPECT_FALSE(await(OptionsRepository::createOptionsOrder({std::nullopt, true, 1, "20"})).ok());
    // The route is replaced by one that answers with success but with an object where a list
    // belongs; the repository must then report no value, not an empty list of periods.
    sandbox().addRoute("GET", OptionsRepository::configPath,
                       [](const SandboxRequest&) { return SandboxReply::okJson(nlohmann::ordered_json{{"id", 1}}); });
    EXPECT_FALSE(await(OptionsRepository::getOptionsConfig()).has_value()) << "data that is not a list";
    sandbox().addRoute("GET", OptionsRepository::pagePath, [](const SandboxRequest&) {
        return SandboxReply::okJson(nlohmann::ordered_json{{"hasNext", true}, {"items", "none"}});
    });
    // Here the page itself survives: the outer object is sound, so a bad "items" costs only the
    // entries.
    const auto page = await(OptionsRepository::getOptionsOrderHistoryList(std::nullopt));
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->items.isEmpty());
}

} // namespace
