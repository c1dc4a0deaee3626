// The event-contract REST service against the sandbox's engine: what each call sends, how answers
// of every shape are read, the silent defaults, and the order sent once with the server's price.
#include "features/event_contract/event_contract_test_support.h"
#include "features/event_contract/service/event_contract_service.h"

#include <QJsonDocument>
#include "sandbox/src/futures/sandbox_futures.h"
#include "sandbox/src/kline/sandbox_kline.h"
#include "tests/support/test_text.h"

namespace {

// The query's names in the order they went out.
QStringList queryNames(const SandboxRecord& request)
{
    // queryItems lists the pairs as they stand in the URL, which is what lets the tests check the
    // order of the names and not just their presence.
    QStringList names;
    for (const auto& item : request.query.queryItems())
        names << item.first;
    return names;
}
using test_text::obj;


// Works on the static functions alone, without a request, so the exact bytes of the body can be
// compared.
TEST(EventContractOrderBody, KeysInOrderAndOptionalFieldsLeftOut)
{
    EventContractOrderRequest r;
    r.symbol = " btc_usdt ";
    r.isHigher = false;
    r.stakeAmount = 10;
    r.payoutRate = 0.85;
    r.period = 60;
    r.accountType = 1;
    // A blank client id and a zero coupon stand for "not given"; both keys must be missing from
    // the text below.
    r.clientOrderId = "  ";
    r.couponId = 0;
    EXPECT_EQ(EventContractService::orderBody(r),
              R"({"symbol":"btc_usdt","direction":"LOWER","stakeAmount":10.0,"payoutRate":0.85,"period":60,"accountType":1})");
    // The same two fields with real values: the id is trimmed and both follow accountType at the
    // end of the body.
    r.clientOrderId = " c-1 ";
    r.couponId = 9;
    EXPECT_TRUE(EventContractService::orderBody(r).endsWith(R"("accountType":1,"clientOrderId":"c-1","couponId":9})"));

    using S = EventContractService;
    // From here the answers are read, from an absent map through bare and wrapped ones to a
    // refusal. The absent map is the one case that gives no result at all.
    EXPECT_FALSE(S::parsePlaceOrderResult(std::nullopt));
    EXPECT_TRUE(S::parsePlaceOrderResult(QJsonObject{})->success);
    const auto bare = S::parsePlaceOrderResult(obj(R"({"data": "123"})"));
    EXPECT_TRUE(bare->success);
    EXPECT_FALSE(bare->orderId);
    EXPECT_EQ(S::parsePlaceOrderResult(obj(R"({"orderId": " 123 "})"))->orderId, "123");
    const auto refused = S::parsePlaceOrderResult(obj(R"({"success": false, "msg": "x"})"));
    EXPECT_FALSE(refused->success);
    EXPECT_EQ(refused->message, "x");
    // A map with content but neither a success flag nor an id does not count as accepted, unlike
    // the empty map above.
    EXPECT_FALSE(S::parsePlaceOrderResult(obj(R"({"code": 1})"))->success);
}

// The service is built without a client, so its calls go through the shared ApiClient instance.
// Each test gets its own fixture, and with it a fresh token that has not been cancelled.
class EventContractServiceTest : public EventContractSandboxTest
{
protected:
    EventContractService service;
    CancelTokenPtr token = CancelToken::create();
};

TEST_F(EventContractServiceTest, PublicReadsAndTheirDefaults)
{
    const auto symbols = await(service.fetchSymbolList(token)).valueOr({});
    ASSERT_EQ(symbols.size(), 3);
    EXPECT_EQ(symbols[1].apiSymbol(), "xau_usdt");
    EXPECT_FALSE(symbols[0].periods.isEmpty());

    // The range is built from the sandbox's clock, not the system's, so that it fits the prices
    // the sandbox serves.
    const qint64 now = sandbox().nowMs();
    const auto history = await(service.fetchIndexHistory(token, " xau_usdt ", now - 60'000, now));
    ASSERT_FALSE(history.isEmpty());
    EXPECT_LE(history.size(), 60);
    // Besides the order, the strict comparison requires at least two entries with different times.
    EXPECT_LT(history.first().timeMillis, history.last().timeMillis); // the server sends newest first
    // The count is taken before the reversed range, here one millisecond, to prove that the call
    // ends without a request; an empty list alone could also come from a failure.
    const int before = sent(event_contract_paths::indexHistory).size();
    EXPECT_TRUE(await(service.fetchIndexHistory(token, "xau_usdt", now, now - 1)).isEmpty());
    EXPECT_EQ(sent(event_contract_paths::indexHistory).size(), before);
    // The last recorded request is still the first call, whose symbol had spaces around it, so
    // this shows the trimming.
    EXPECT_EQ(sent(event_contract_paths::indexHistory).last().query.queryItemValue("symbol"), "xau_usdt");
    EXPECT_EQ(queryNames(sent(event_contract_paths::indexHistory).last()),
              QStringList({"symbol", "startTime", "endTime", "pageIndex", "pageSize"}));

    // False is also what a failed read gives, so it is the true after closing the market that
    // proves the answer is read.
    EXPECT_FALSE(await(service.fetchExchangeStatus(token, "xag_usdt")));
    engine().setClosed("xag_usdt", true);
    EXPECT_TRUE(await(service.fetchExchangeStatus(token, "xag_usdt")));

    EXPECT_TRUE(await(service.fetchEntryConfig()).contractTopEnabled);
    sandbox().injectHttpFault(event_contract_paths::entryConfig, SandboxHttpFault::withStatus(500));
    // The 500 leaves no payload, and the values checked next are those of the built-in fallback.
    const auto fallback = await(service.fetchEntryConfig());
    EXPECT_TRUE(fallback.enabled && fallback.contractTopEnabled);
    EXPECT_EQ(fallback.title, QStringLiteral("事件合约"));

    // A list where an object belongs reads as nothing.
    sandbox().addRoute("GET", event_contract_paths::symbolList,
                       [](const SandboxRequest&) { return SandboxReply::ok(QJsonObject{{"id", 1}}); });
    const auto shaped = await(service.fetchSymbolList(token));
    // The result must be a success that holds an empty list, not a RepoError.
    ASSERT_TRUE(shaped);
    EXPECT_TRUE(shaped->isEmpty());
}

// The steps build on each other: the one order placed here is later settled, then counted in the
// history and the stats, so adding or removing an order changes the numbers further down.
TEST_F(EventContractServiceTest, OrdersArePricedByTheServerSentOnceAndSettle)
{
    signInDemo();
    // A futures stake is paid from the futures account, funded as the demo's local runs fund it.
    seedSandboxKlineDemo(sandbox());
    const auto futuresWallet = [] {
        return sandboxFuturesEngine().wallet(SandboxFuturesEngine::Account::Ordinary, QStringLiteral("usdt"));
    };
    // Taken before any order, so that the difference later shows every stake that left the wallet.
    const Decimal walletBefore = futuresWallet();
    EventContractOrderRequest r;
    r.symbol = "btc_usdt";
    r.isHigher = true;
    r.stakeAmount = 10;
    r.payoutRate = 5; // the client's rate is ignored
    r.period = 30;
    r.accountType = 4;
    r.clientOrderId = "order-a";

    EventContractOrderRequest invalid = r;
    invalid.period = 0;
    // A period of 0 is below the minimum of 1. The refusal is a value with a message, not a
    // failure, and the next check shows that nothing was sent.
    const auto rejected = await(service.placeOrder(invalid, token));
    EXPECT_EQ(rejected->message, "EVENT_CONTRACT_INVALID_PARAMS");
    EXPECT_TRUE(sent(event_contract_paths::order).isEmpty());

    // A 500 is not retried: one tap, one request.
    sandbox().injectHttpFault(event_contract_paths::order, SandboxHttpFault::withStatus(500, 1));
    // This tests the RepoResult itself: false means a RepoError, not a declined order.
    EXPECT_FALSE(await(service.placeOrder(r, token)));
    EXPECT_EQ(sent(event_contract_paths::order).size(), 1);

    const auto placed = await(service.placeOrder(r, token));
    ASSERT_TRUE(placed && placed->success && placed->orderId);
    // Repeating the client order id must return the first order and take no second stake, which
    // the wallet check confirms with a difference of 10 and not 20.
    const auto again = await(service.placeOrder(r, token)); // the same client order id
    EXPECT_EQ(again->orderId, placed->orderId);
    EXPECT_EQ(walletBefore - futuresWallet(), Decimal(10)) << "the stake left the futures account once";

    auto open = await(service.fetchOpenOrders(token)).valueOr({});
    ASSERT_EQ(open.items.size(), 1);
    // The request carried a rate of 5, so 0.80 can only be the server's own.
    EXPECT_DOUBLE_EQ(open.items[0].payoutRate, 0.80);
    EXPECT_GT(open.items[0].strikePrice, 0);

    EventContractOrderRequest big = r;
    big.clientOrderId = "order-b";
    big.stakeAmount = 5001;
    EXPECT_FALSE(await(service.placeOrder(big, token))); // outside the stake range: the client shows why

    // Moves the clock 31 seconds ahead, just past the order's period of 30, so that it falls due
    // without waiting.
    sandbox().setNow([this] { return QDateTime::currentMSecsSinceEpoch() + 31'000; });
    // Exactly one order settles, which also shows that the oversized one was not opened.
    EXPECT_EQ(engine().settleDue(), 1);
    const auto settledAll = await(service.fetchOpenOrders(token));
    ASSERT_TRUE(settledAll);
    EXPECT_TRUE(settledAll->items.isEmpty());

    // The settled list pages with fromId: the demo's 26 seeded orders and the new one.
    const auto first = await(service.fetchHistoryOrders(token, QString("  ")));
    EXPECT_EQ(first.items.size(), 20);
    EXPECT_TRUE(first.hasNext);
    EXPECT_EQ(first.items[0].id, *placed->orderId);
    // The blank id given above must have left the name out of the query.
    EXPECT_FALSE(sent(event_contract_paths::historyOrders).last().query.hasQueryItem("fromId"));
    const auto second = await(service.fetchHistoryOrders(token, first.nextFromId));
    EXPECT_EQ(queryNames(sent(event_contract_paths::historyOrders).last()), QStringList({"limit", "fromId"}));
    // 27 orders less the 20 of the first page leave 7.
    EXPECT_EQ(second.items.size(), 7);
    EXPECT_FALSE(second.hasNext);

    EXPECT_EQ(await(service.fetchStats(token, "all")).totalOrders, 27);
    EXPECT_TRUE(await(service.saveUserSetting(token, false)));
    // Read back from the server, because saveUserSetting only says that an answer came.
    EXPECT_FALSE(await(service.fetchUserSetting(token))->orderConfirmEnabled);
    // Both kinds, bounded and open stakes, with and without expiry; two already used.
    EXPECT_EQ(await(service.fetchCouponList(token)).size(), 5);
    EXPECT_EQ(await(service.fetchCouponList(token, "USED")).size(), 2);
    EXPECT_GT(await(service.fetchFundBalance(token)).balance, 0);
    // Replaces the shifted clock before the test ends, since the lambda set above captures this
    // fixture.
    sandbox().setNow({});
}

} // namespace
