/*
 * Drives Request and the spot repositories against a sandbox server and checks both directions:
 * the path, query, body and header that go out, and the payload, record or error that comes back.
 * The request tests register routes, await a call and, where the sent form matters, read it from
 * the requests the sandbox recorded. They share the fixture's two helpers for canned answers and
 * request counts. The amount-step and history-record tests at the end use no sandbox: they call
 * static functions on literal input.
 */
#include "common/market/http_request.h"
#include "common/network/network_fixture_test.h"
#include "features/trade/common/apis/spot_repository.h"
#include "features/trade/common/apis/spot_trade_repository.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

class RequestTest : public NetworkTest
{
protected:
    void route(const QString& path, const nlohmann::ordered_json& data)
    {
        // The handler keeps its own copy of data, so it can answer after the caller's temporary is
        // gone. The "*" stands for the method, so a get and a post to one path meet the same
        // answer.
        sandbox().addRoute("*", path, [data](const SandboxRequest&) { return SandboxReply::okJson(data); });
    }
    int requestsTo(const QString& path) { return int(sandbox().requests(path).size()); }
};

TEST_F(RequestTest, UnwrapsListAndScalarPayloads)
{
    // An object holding a data list is reduced to that list, so total is lost. Null becomes an
    // empty object rather than a missing value, and the bare 2.5 is wrapped under data, while true
    // and "text" pass through unchanged.
    const std::pair<nlohmann::ordered_json, QJsonValue> cases[] = {
        {nlohmann::ordered_json::array(), QJsonArray()},
        {true, QJsonValue(true)},
        {nullptr, QJsonObject()},
        {{{"data", {1}}, {"total", 1}}, QJsonArray{1}},
        {2.5, QJsonObject{{QStringLiteral("data"), 2.5}}},
        {"text", QJsonValue(QStringLiteral("text"))},
    };
    for (const auto& [payload, expected] : cases) {
        // The same path is registered again on each pass, so the loop relies on the newest route
        // answering.
        route(QStringLiteral("/v1/test/payload"), payload);
        const auto got = await(Request::instance().get(QStringLiteral("/v1/test/payload")));
        ASSERT_TRUE(got.has_value()) << payload.dump();
        EXPECT_EQ(*got, expected) << payload.dump();
    }
}

TEST_F(RequestTest, SignedOutQueriesOfUserAndTradePathsAreSkipped)
{
    // This test does not sign in. A get of a user path or of the order trade path must therefore
    // come back empty without reaching the sandbox, even though both have a route ready.
    route(QStringLiteral("/v1/future-u/user/user/collection/list"), nlohmann::ordered_json::array());
    route(QStringLiteral("/v1/spot/order/trade/x"), nlohmann::ordered_json::array());
    EXPECT_FALSE(await(Request::instance().get(QStringLiteral("/v1/future-u/user/user/collection/list"))).has_value());
    EXPECT_FALSE(await(Request::instance().get(QStringLiteral("/v1/spot/order/trade/x"))).has_value());
    EXPECT_EQ(requestsTo(QStringLiteral("/v1/future-u/user/user/collection/list")), 0);
    // The limits of the rule: a public market path goes out although it also contains "trade", and
    // so does a post to the very path whose get was skipped.
    EXPECT_TRUE(await(Request::instance().get(QStringLiteral("/v1/spot/market/public/trade/recent"))).has_value());
    EXPECT_TRUE(await(Request::instance().post(QStringLiteral("/v1/spot/order/trade/x"))).has_value());
    // The one recorded request is the post; a get that had slipped through would make this 2.
    EXPECT_EQ(requestsTo(QStringLiteral("/v1/spot/order/trade/x")), 1);
}

TEST_F(RequestTest, LangHeaderFollowsTheLocale)
{
    // Both language and country count: zh with TW gives hk and zh with CN gives cn, but zh with HK
    // gives en, as does a missing locale.
    const std::pair<std::optional<AppLocale>, const char*> cases[] = {
        {AppLocale(QStringLiteral("zh"), QStringLiteral("TW")), "hk"},
        {AppLocale(QStringLiteral("zh"), QStringLiteral("CN")), "cn"},
        {AppLocale(QStringLiteral("zh"), QStringLiteral("HK")), "en"},
        {AppLocale(QStringLiteral("en"), QStringLiteral("US")), "en"},
        {std::nullopt, "en"},
    };
    for (const auto& [locale, lang] : cases)
        EXPECT_EQ(Request::langValue(locale), QString::fromLatin1(lang));
    // The table checks the mapping alone; this call checks that the value really reaches the
    // server, under the header name lang.
    route(QStringLiteral("/v1/test/lang"), nlohmann::ordered_json::object());
    await(Request::instance().get(QStringLiteral("/v1/test/lang")));
    EXPECT_EQ(sandbox().requests(QStringLiteral("/v1/test/lang")).first().header("lang"), QByteArray("en"));
}

TEST_F(RequestTest, AFailingCallTakesAwayOnlyItsOwnOverlay)
{
    sandbox().addRoute("GET", QStringLiteral("/v1/test/fail"), [](const SandboxRequest&) {
        return SandboxReply::fail(1001, QStringLiteral("nope"));
    });
    Loading::show(); // another part of the app shows the overlay
    // With default arguments the server's failure is rethrown as ApiException.
    EXPECT_THROW(await(Request::instance().get(QStringLiteral("/v1/test/fail"))), ApiException);
    EXPECT_TRUE(Loading::isShowing()) << "an unrelated failure must not dismiss it";

    // This time the call asks for an overlay of its own and keeps its error to itself: the caller
    // gets an empty result, and the error is shown instead of thrown.
    Request::GetArgs args;
    args.isShowLoading = true;
    args.isReThrowError = false;
    const auto none = await(Request::instance().get(QStringLiteral("/v1/test/fail"), args));
    EXPECT_FALSE(none.has_value());
    // The hold must be given back on the failure path too; one left behind would keep this count
    // above 0.
    EXPECT_EQ(Request::overlayHolds(), 0);
    EXPECT_FALSE(shownErrors().isEmpty());
}

TEST_F(RequestTest, DeleteNeverThrowsAndPutAlwaysDoes)
{
    // Two routes are needed because cancelOrder calls the bare order path with the id in the
    // query, while modifyOrder calls a path that ends in the id. Both are refused alike, so the
    // different outcomes below come from the client.
    sandbox().addRoute("*", QStringLiteral("/v1/spot/order/order/**"), [](const SandboxRequest&) {
        return SandboxReply::fail(1001, QStringLiteral("refused"));
    });
    sandbox().addRoute("*", QStringLiteral("/v1/spot/order/order"), [](const SandboxRequest&) {
        return SandboxReply::fail(1001, QStringLiteral("refused"));
    });
    SpotTradeRepository repo;
    // The refusal surfaces as an empty result, so a caller of cancelOrder has to test the value;
    // no exception will tell it.
    EXPECT_FALSE(await(repo.cancelOrder(QStringLiteral("123"))).has_value());
    const auto del = sandbox().requests(QStringLiteral("/v1/spot/order/order"));
    ASSERT_EQ(del.size(), 1);
    EXPECT_EQ(del.first().query.queryItemValue(QStringLiteral("orderId")), QStringLiteral("123"));
    EXPECT_TRUE(del.first().body.isEmpty());
    // modifyOrder takes orderId out of the JSON object to build its path: the number 123 becomes
    // the last segment, which the count below looks for.
    EXPECT_THROW(await(repo.modifyOrder(QJsonObject{{QStringLiteral("orderId"), 123}, {QStringLiteral("price"), QStringLiteral("1")}})),
                 ApiException);
    EXPECT_EQ(sandbox().requests(QStringLiteral("/v1/spot/order/order/123")).size(), 1);
}

TEST_F(RequestTest, OrdersCarryTheirSideTypeAndTimeInForce)
{
    sandbox().addRoute("POST", QStringLiteral("/v1/spot/order/order"),
                       [](const SandboxRequest&) { return SandboxReply::okJson("9001"); });
    // The two plain integers passed to doOrder choose side and type: 0 and 0 give a BUY LIMIT
    // order, 1 and 1 a SELL MARKET order. The time in force is not passed; LIMIT goes out with GTC
    // and MARKET with IOC.
    SpotTradeRepository repo;
    (void)await(repo.doOrder(QStringLiteral("btc_usdt"), QString(), 0, QStringLiteral("65000.1"), QStringLiteral("0.01"),
                             std::nullopt, 0));
    (void)await(repo.doOrder(QStringLiteral("btc_usdt"), QStringLiteral("v1"), 1, std::nullopt, QStringLiteral("0.5"),
                             std::nullopt, 1));
    const auto sent = sandbox().requests(QStringLiteral("/v1/spot/order/order"));
    ASSERT_EQ(sent.size(), 2);
    const QJsonObject limitBuy = sent[0].json().toObject();
    EXPECT_EQ(limitBuy.value(QStringLiteral("type")).toString(), QStringLiteral("LIMIT"));
    EXPECT_EQ(limitBuy.value(QStringLiteral("timeInForce")).toString(), QStringLiteral("GTC"));
    EXPECT_EQ(limitBuy.value(QStringLiteral("side")).toString(), QStringLiteral("BUY"));
    EXPECT_EQ(limitBuy.value(QStringLiteral("bizType")).toString(), QStringLiteral("SPOT"));
    const QJsonObject marketSell = sent[1].json().toObject();
    EXPECT_EQ(marketSell.value(QStringLiteral("type")).toString(), QStringLiteral("MARKET"));
    EXPECT_EQ(marketSell.value(QStringLiteral("timeInForce")).toString(), QStringLiteral("IOC"));
    EXPECT_EQ(marketSell.value(QStringLiteral("side")).toString(), QStringLiteral("SELL"));
    // Absent values are sent as null, their keys present.
    EXPECT_TRUE(marketSell.contains(QStringLiteral("price")));
    EXPECT_TRUE(marketSell.value(QStringLiteral("price")).isNull());
    EXPECT_TRUE(marketSell.value(QStringLiteral("quoteQty")).isNull());
    EXPECT_TRUE(limitBuy.value(QStringLiteral("quoteQty")).isNull());
    // An empty nftId differs from an absent value: it is sent as "" and not as null. toString()
    // yields an empty text for null as well, so the isNull() check on the next line is what tells
    // the two apart.
    EXPECT_EQ(limitBuy.value(QStringLiteral("nftId")).toString(), QString());
    EXPECT_FALSE(limitBuy.value(QStringLiteral("nftId")).isNull());
    EXPECT_EQ(marketSell.value(QStringLiteral("nftId")).toString(), QStringLiteral("v1"));
    // QJsonObject sorts its members by name, so the parsed object cannot reveal the order sent;
    // the raw bytes can. Comparing just the start leaves open what follows nftId.
    EXPECT_TRUE(sent[0].body.startsWith(R"({"symbol":"btc_usdt","side":"BUY","type":"LIMIT","timeInForce":"GTC",)"
                                        R"("bizType":"SPOT","price":"65000.1","quantity":"0.01","quoteQty":null,"nftId":""})"))
        << sent[0].body.toStdString();
}

// The back end reads members and query items in the order it documents, not sorted by name.
TEST_F(RequestTest, BodiesAndQueriesKeepTheirOrder)
{
    route(QStringLiteral("/v1/spot/market/public/kline"), nlohmann::ordered_json::array());
    route(QStringLiteral("/v1/spot/order/trade"), nlohmann::ordered_json::object());
    sandbox().addRoute("DELETE", QStringLiteral("/v1/spot/order/open-order"),
                       [](const SandboxRequest&) { return SandboxReply::okJson(nullptr); });
    SpotRepository market;
    (void)await(market.kline(QStringLiteral("1m"), QStringLiteral("btc_usdt"), 1, 2));
    SpotTradeRepository trade;
    (void)await(trade.getHistoryDeal(QStringLiteral("7"), ScreenData{}));
    (void)await(trade.cancelAllOrder(QStringLiteral("btc_usdt")));
    // Joins the names of the query items in the order they were sent, so one text comparison
    // checks both presence and order.
    const auto names = [](const SandboxRecord& r) {
        QStringList out;
        for (const auto& item : r.query.queryItems())
            out << item.first;
        return out.join(u',');
    };
    const auto kline = sandbox().requests(QStringLiteral("/v1/spot/market/public/kline"));
    const auto fills = sandbox().requests(QStringLiteral("/v1/spot/order/trade"));
    const auto cancel = sandbox().requests(QStringLiteral("/v1/spot/order/open-order"));
    // These are asserts because the [0] lookups below need an element to exist.
    ASSERT_EQ(kline.size(), 1);
    ASSERT_EQ(fills.size(), 1);
    ASSERT_EQ(cancel.size(), 1);
    // The caller passed the interval before the symbol and gave no limit, yet symbol leads and
    // limit closes the query: the repository sets the order and adds the limit.
    EXPECT_EQ(names(kline[0]), QStringLiteral("symbol,interval,startTime,endTime,limit"));
    // Just the two ends are fixed here; what lies between fromId and limit with a default
    // ScreenData is left open.
    EXPECT_TRUE(names(fills[0]).startsWith(QStringLiteral("symbol,bizType,fromId"))) << names(fills[0]).toStdString();
    EXPECT_TRUE(names(fills[0]).endsWith(QStringLiteral("limit"))) << names(fills[0]).toStdString();
    // Cancelling all orders is a DELETE with its values in the body, unlike cancelOrder, which
    // puts the id in the query and sends an empty body.
    EXPECT_EQ(cancel[0].body, QByteArray(R"({"symbol":"btc_usdt","bizType":"SPOT"})"));
}

// An order answers one result and leaves every failure unsaid for the form: a refusal with the
// server's text, an outcome unknown when the server failed after taking it.
TEST_F(RequestTest, AnOrderAnswersDoneRefusedOrUnknownLeftUnsaid)
{
    const QString path = QStringLiteral("/v1/spot/order/order");
    SpotTradeRepository repo;
    // The same order is placed after each change of route, so the server's answer is the one thing
    // that differs between the three results.
    auto place = [&] {
        return await(repo.doOrder(QStringLiteral("btc_usdt"), QString(), 0, QStringLiteral("100"), QStringLiteral("1"),
                                  std::nullopt, 0));
    };
    sandbox().addRoute("POST", path, [](const SandboxRequest&) { return SandboxReply::okJson("9001"); });
    EXPECT_TRUE(place());

    sandbox().addRoute("POST", path,
                       [](const SandboxRequest&) { return SandboxReply::fail(3010, QStringLiteral("Insufficient balance")); });
    RepoResult<> r = place();
    ASSERT_FALSE(r);
    EXPECT_TRUE(r.error().refused());
    EXPECT_EQ(r.error().serverText, QStringLiteral("Insufficient balance"));
    EXPECT_FALSE(r.error().shown);

    // When the server itself fails, here with 503, the same call must turn from refused to
    // unknown. A caller has to tell them apart: sending a refused order again is harmless, but
    // repeating an unknown one could book it twice.
    sandbox().addRoute("POST", path, [](const SandboxRequest&) {
        return SandboxReply::fail(500, QStringLiteral("busy"), QJsonValue(QJsonValue::Undefined), 503);
    });
    r = place();
    ASSERT_FALSE(r);
    EXPECT_TRUE(r.error().unknown()) << "it may have been booked";
    EXPECT_FALSE(r.error().shown);
    // Checked last, so it covers both failures above: neither was shown to the user by the request
    // layer.
    EXPECT_TRUE(shownErrors().isEmpty()) << "the form says it";
}

TEST_F(RequestTest, TheFillsPageIsReadIntoItsRecordAndTheSymbolListIsEmpty)
{
    // The fee arrives as text and must keep its digits exactly; the time, 1700000000000, is too
    // large for a 32-bit integer.
    route(QStringLiteral("/v1/spot/order/trade"),
          nlohmann::ordered_json{{"hasPrev", false}, {"hasNext", true},
                                 {"items", {{{"tradeId", "7"}, {"orderId", "3"}, {"fee", "0.6335612"}, {"time", 1700000000000}}}}});
    SpotTradeRepository repo;
    ScreenData filter;
    filter.marketConfig = SpotMarketConfig{};
    // The symbol can be set only once a market config is in place, hence the assignment before it.
    filter.marketConfig->symbol = QStringLiteral("btc_usdt");
    const auto page = await(repo.getHistoryDeal(QStringLiteral("41"), filter, QStringLiteral("3")));
    ASSERT_TRUE(page.has_value());
    EXPECT_TRUE(page->hasNext);
    ASSERT_EQ(page->items.size(), 1);
    EXPECT_EQ(page->items[0].fee, QStringLiteral("0.6335612"));
    // The first argument, 41, goes out as fromId and the third, 3, as orderId. The symbol comes
    // from the filter's market config, while SPOT and the limit of 20 are not given by this test.
    const QUrlQuery q = sandbox().requests(QStringLiteral("/v1/spot/order/trade")).last().query;
    EXPECT_EQ(q.queryItemValue(QStringLiteral("symbol")), QStringLiteral("btc_usdt"));
    EXPECT_EQ(q.queryItemValue(QStringLiteral("bizType")), QStringLiteral("SPOT"));
    EXPECT_EQ(q.queryItemValue(QStringLiteral("fromId")), QStringLiteral("41"));
    EXPECT_EQ(q.queryItemValue(QStringLiteral("orderId")), QStringLiteral("3"));
    EXPECT_EQ(q.queryItemValue(QStringLiteral("limit")), QStringLiteral("20"));

    // Counted over all paths, so a request to any address would show up.
    const int before = int(sandbox().requests().size());
    EXPECT_TRUE(await(repo.getSymbolList()).isEmpty());
    EXPECT_EQ(int(sandbox().requests().size()), before) << "answered at once, nothing sent";
}

TEST_F(RequestTest, SectorsAndOpenOrdersAreReadIntoTheirRecords)
{
    route(QStringLiteral("/v1/spot/market/public/plate"),
          nlohmann::ordered_json::array({{{"id", 12}, {"plate", "Layer 1"}}, {{"id", 13}, {"plate", "Meme"}}}));
    route(QStringLiteral("/v1/spot/order/open-order"),
          nlohmann::ordered_json::array({{{"orderId", "5"}, {"symbol", "btc_usdt"}, {"side", "BUY"}, {"price", "65000.1"}}}));
    SpotRepository repo;
    const auto plates = await(repo.plate());
    ASSERT_TRUE(plates.has_value());
    ASSERT_EQ(plates->size(), 2);
    // The server sends the id as the number 12, and the record holds it as text.
    EXPECT_EQ(plates->at(0).id, QStringLiteral("12"));
    EXPECT_EQ(plates->at(1).plate, QStringLiteral("Meme"));
    const auto orders = await(repo.getOpenOrder(QStringLiteral("SPOT"), QStringLiteral("btc_usdt")));
    ASSERT_TRUE(orders.has_value());
    ASSERT_EQ(orders->size(), 1);
    EXPECT_EQ(orders->first().orderId, QStringLiteral("5"));
    EXPECT_EQ(orders->first().price, QStringLiteral("65000.1"));
    // getOpenOrder takes two strings, so swapped arguments would still compile; checking both
    // query items catches that.
    const QUrlQuery q = sandbox().requests(QStringLiteral("/v1/spot/order/open-order")).last().query;
    EXPECT_EQ(q.queryItemValue(QStringLiteral("bizType")), QStringLiteral("SPOT"));
    EXPECT_EQ(q.queryItemValue(QStringLiteral("symbol")), QStringLiteral("btc_usdt"));
}

TEST(AmountSteps, AreCheckedInExactDecimals)
{
    // An empty amount or a missing step conforms, and with step 0 the amount 0 passes but 1.5 does
    // not. The rows 0.3 and 0.7 by 0.1 need decimal arithmetic, since a remainder taken in doubles
    // is not zero there. 1 by 0.3 fails: three steps make 0.9 and leave 0.1.
    struct C
    {
        const char* amount;
        std::optional<double> step;
        bool conforms;
    } conform[] = {
        {"", 0.01, true},     {"0.005", 0.01, false}, {"0.03", 0.01, true}, {"0.3", 0.1, true},
        {"1.5", 0.0, false},  {"0", 0.0, true},       {"5", std::nullopt, true}, {"0.7", 0.1, true},
        {"1", 0.3, false},    {"abc", 0.1, false},
    };
    for (const auto& c : conform)
        EXPECT_EQ(SpotTradeRepository::tickerSizeConform(QString::fromLatin1(c.amount), c.step), c.conforms) << c.amount;
    // Amounts are cut down to a multiple of the step: 7 by 2 gives 6, and 1 by 0.3 gives 0.9. One
    // smaller than a single step is raised to it, so 0.0004 becomes 0.001 and not 0. With step 0
    // the whole part remains, 5 from 5.5.
    struct A
    {
        const char* amount;
        std::optional<double> step;
        const char* adjusted;
    } adjust[] = {
        {"1.23456", 0.001, "1.234"}, {"7", 2.0, "6"}, {"0.0004", 0.001, "0.001"}, {"5.5", 0.0, "5"}, {"1", 0.3, "0.9"},
    };
    // The "-" matches no expected text, so a missing result fails its row with a readable message.
    for (const auto& a : adjust)
        EXPECT_EQ(SpotTradeRepository::autoAdjustAmount(QString::fromLatin1(a.amount), a.step).value_or(QStringLiteral("-")),
                  QString::fromLatin1(a.adjusted))
            << a.amount;
    // With no step there is no adjusted amount at all, whereas tickerSizeConform accepts any
    // amount in the table's row without a step.
    EXPECT_FALSE(SpotTradeRepository::autoAdjustAmount(QStringLiteral("1"), std::nullopt).has_value());
}

} // namespace

TEST(SpotHistoryRecords, PagesVouchersAndWrongTypes)
{
    const auto page = SpotDealHistoryModel::fromJson(
        QJsonDocument::fromJson(R"({"hasPrev":true,"hasNext":"yes","items":[{"tradeId":"7","orderId":"3",
            "symbol":"btc_usdt","orderSide":"BUY","price":"65000.1","quantity":"0.01","time":1700000000000}]})")
            .object());
    EXPECT_TRUE(page.hasPrev);
    EXPECT_FALSE(page.hasNext) << "a flag of another type reads as false";
    ASSERT_EQ(page.items.size(), 1);
    EXPECT_EQ(page.items[0].price, QStringLiteral("65000.1"));
    EXPECT_EQ(page.items[0].time, 1700000000000);
    // A member missing from the JSON stays an empty optional and does not become an empty text.
    EXPECT_FALSE(page.items[0].fee.has_value());

    // Missing items make an empty page, not an error; the broken inputs below show that items of
    // another type do throw.
    const auto orders = SpotHistoryOrderModel::fromJson(QJsonObject());
    EXPECT_TRUE(orders.items.isEmpty());
    EXPECT_FALSE(orders.hasNext);

    const auto coupon = CouponModel::fromJson(
        QJsonDocument::fromJson(R"({"nftId":"n1","currencyId":2,"currency":"usdt","amount":"5","createdTime":9,
            "status":"FROZEN"})")
            .object());
    EXPECT_EQ(coupon.nftId, QStringLiteral("n1"));
    EXPECT_EQ(coupon.currencyId, 2);
    // The status text is turned into its enum value on reading.
    EXPECT_EQ(coupon.status, CouponStatus::frozen);

    // Unlike the flags, these members are read strictly: items that is no list, an entry that is
    // no object, a price sent as a number and a time sent as text are all rejected, so one bad
    // entry fails the whole page.
    const char* broken[] = {
        R"({"items":{}})",
        R"({"items":[1]})",
        R"({"items":[{"price":1.5}]})",
        R"({"items":[{"time":"soon"}]})",
    };
    for (const char* json : broken)
        EXPECT_THROW(SpotDealHistoryModel::fromJson(QJsonDocument::fromJson(json).object()), RecordParseError) << json;
    // The text "2" is not converted to a number for currencyId.
    EXPECT_THROW(CouponModel::fromJson(QJsonObject{{QStringLiteral("currencyId"), QStringLiteral("2")}}),
                 RecordParseError);
}
