/*
 * Runs the futures repositories' coroutines against a sandbox that records requests, and checks
 * both what goes out and how answers are read. A network test first signs in where needed and
 * routes canned answers, then awaits an operation and looks at its result, the recorded requests
 * or the messages shown. The request tables wrap tasks of different result types into one void
 * form through run(), and their loops credit the newest record to the row just called, so rows
 * must run one after another. The last two tests call static readers directly and need no network.
 */
#include "common/network/network_fixture_test.h"
#include "features/trade/futures/apis/futures_repository.h"
#include "common/widgets/loading.h"

#include "platform/core/clock.h"

#include <QJsonDocument>
#include <QUrlQuery>
#include <functional>

#include <gtest/gtest.h>

namespace {
using json = nlohmann::ordered_json;

// Adds helpers to the network fixture and holds no state of its own. Requests pile up in the
// sandbox during a test, so a test that cares about one call compares the count before and after
// it, or filters by path.
class FuturesRepositoryTest : public NetworkTest
{
protected:
    // Every path answers success with no data unless a test routes it.
    void answerEverything()
    {
        // The answer is a successful JSON null, enough for a request to complete but not for each
        // reader: some operations give none or throw on it. That is why the tables run their calls
        // through swallow() and judge the request, not the result.
        for (const char* m : {"GET", "POST"})
            sandbox().addRoute(m, QStringLiteral("/**"), [](const SandboxRequest&) { return SandboxReply::okJson(nullptr); });
    }
    // The query as sorted "k=v" pairs joined by "&".
    static QString queryText(const QUrlQuery& q)
    {
        QStringList items;
        // Fully decoded, so expected texts can be written plainly without percent escapes. A key
        // sent with an empty value keeps its equals sign: "endTime=" is distinct from a query that
        // lacks endTime.
        for (const auto& [k, v] : q.queryItems(QUrl::FullyDecoded))
            items << k + u'=' + v;
        // Sorting makes the comparison blind to the order of keys. The order on the wire is
        // checked separately, by the test that joins the items unsorted.
        items.sort();
        return items.join(u'&');
    }
    // Waits for the task to end and drops both its value and a std::exception, for tests where
    // just the side effects count. Taking the task as an rvalue matches its move-only nature. An
    // exception of another type still gets out and fails the test.
    template<class T>
    void swallow(QCoro::Task<T>&& task)
    {
        try {
            await(std::move(task));
        } catch (const std::exception&) {
        }
    }
    // Counts the requests that need an account. "/dapi/user/account/info" and
    // "/dapi/trade/position/list" add one each, while "/v1/future-u/market/public/q/ticker" adds
    // none, and records that are not plain HTTP are passed over. The comparison chain yields a
    // bool, which adds 0 or 1 to n.
    int httpCount()
    {
        int n = 0;
        for (const auto& r : sandbox().requests())
            n += r.type == SandboxRecord::Type::Http && r.path.contains(QLatin1String("/market/")) == false &&
                 (r.path.contains(QLatin1String("/user/")) || r.path.contains(QLatin1String("/trade/")));
        return n;
    }
};

// One row of the first request table. The text fields point to string literals, so copying a row
// into the vector is cheap and leaves nothing to free.
struct RequestCase
{
    // Printed with each failed check, since the rows share one loop and a line number alone would
    // not tell them apart.
    const char* name;
    // A factory rather than a task: the operation has to start inside the loop, after the request
    // count was taken, or its request would already be part of that count.
    std::function<QCoro::Task<void>()> call;
    const char* method;
    const char* path;
    const char* query; ///< sorted k=v pairs
    // An empty string is still a check. The cancel that puts its arguments in the query has ""
    // here and so must send an empty body, while nullptr skips the comparison.
    const char* body;  ///< exact body bytes, or nullptr for "not checked"
};

// Erases the result type so that differently typed operations fit one table. T is named at each
// use because it cannot be deduced from a lambda. The returned lambda is itself a coroutine and
// reads f through its closure, so the std::function holding it must outlive the task; the tables
// satisfy this by awaiting a row before moving on.
template<class T>
std::function<QCoro::Task<void>()> run(std::function<QCoro::Task<T>()> f)
{
    return [f]() -> QCoro::Task<void> { (void)co_await f(); };
}

// Rows use different market kinds on purpose, so base path and keys are proved together. For
// example simCType maps to "fapp-mock/dapi", and its candle request must go to
// "/fapp-mock/dapi/market/public/q/kline".
TEST_F(FuturesRepositoryTest, EachOperationSendsItsPathKeysAndBodyForItsMarketKind)
{
    // Needed before the calls: signed-out reads of user and trade data send nothing, and the loop
    // would then find no new request for those rows.
    signIn();
    answerEverything();
    using K = KlineMarketType;
    auto repo = [](K k) { return FuturesRepository(k); };
    // The rows pin down how missing values travel, which differs by operation. Candles without
    // times still send "startTime=" and "endTime=", all index prices send "symbol=", but mark
    // prices without a symbol send no query at all. A ticker with an empty symbol asks for
    // btc_usdt instead. Changing one of these to match another would break its row.
    const std::vector<RequestCase> cases{
        {"ticker defaults to btc", run<FuturesTickertModel>([=] { return repo(K::uType).symbolTicker(QString()); }), "GET",
         "/v1/future-u/market/public/q/ticker", "symbol=btc_usdt", nullptr},
        {"kline keys without values", run<std::optional<QList<FuturesKline>>>([=] { return repo(K::simCType).kline(QStringLiteral("1m"), QStringLiteral("x")); }),
         "GET", "/fapp-mock/dapi/market/public/q/kline", "endTime=&interval=1m&limit=500&startTime=&symbol=x", nullptr},
        {"mark price without symbol", run<std::optional<QList<FuturesMarkIndexPrice>>>([=] { return repo(K::spot).markPrice(); }),
         "GET", "/fapi/market/public/q/mark-price", "", nullptr},
        {"index prices with an empty symbol", run<QList<FuturesPriceModel>>([=] { return repo(K::cType).allIndexPrice(); }),
         "GET", "/dapi/market/public/q/index-price", "symbol=", nullptr},
        {"deal asks for 30", run<std::optional<QList<FuturesTrade>>>([=] { return repo(K::simUType).deal(QStringLiteral("sim_btc_usdt")); }),
         "GET", "/fapp-mock/fapi/market/public/q/deal", "num=30&symbol=sim_btc_usdt", nullptr},
        {"favourites of coin-margined", run<std::optional<QStringList>>([=] { return repo(K::deCType).collectionList(); }),
         "GET", "/dapi/user/user/collection/list", "", nullptr},
        {"all positions as texts", run<RepoResult<QList<FuturesPositionModel>>>([=] { return repo(K::uType).allPositionList(); }),
         "GET", "/v1/future-u/trade/position/list", "isDelivery=true&isPredict=true&welfareAccountVersion=true", nullptr},
        {"open orders only when given", run<std::optional<FuturesOrderPaging>>([=] {
             // The three std::nullopt around page 2 are endTime, size and startTime, and the later
             // one is the symbol. None of them may leave a trace, not even an empty key, so the
             // query is just page, state and type.
             return repo(K::uType).orderEntrustList(std::nullopt, 2, std::nullopt, std::nullopt, QStringLiteral("UNFINISHED"),
                                                    std::nullopt, QStringLiteral("ORDER"));
         }),
         "GET", "/v1/future-u/trade/order-entrust/list", "page=2&state=UNFINISHED&type=ORDER", nullptr},
        {"close all without symbol", run<std::optional<bool>>([=] { return repo(K::uType).closeAllPositions(); }), "POST",
         "/v1/future-u/trade/position/close-all", "", R"({"isPredict":"true","isDelivery":"true"})"},
        {"cancel in the query", run<std::optional<bool>>([=] { return repo(K::uType).cancelEntrust(QStringLiteral("9"), QStringLiteral("ORDER")); }),
         "POST", "/v1/future-u/trade/order-entrust/cancel", "id=9&type=ORDER", ""},
        {"cancel all form-encoded", run<std::optional<bool>>([=] { return repo(K::cType).cancelAllEntrust(); }), "POST",
         "/dapi/trade/order/cancel-all", "", "isPredict=true&isDelivery=true"},
        {"copy-trade change skips a zero price", run<std::optional<bool>>([=] {
             // The price "0" means no change to that side and adds no key, while "65000" goes out
             // as triggerStopPrice. The body is form text rather than JSON, with its keys in the
             // order written here.
             return repo(K::uType).updateCopyTradeStopPL(false, QStringLiteral("12"), QStringLiteral("MARK_PRICE"),
                                                         QStringLiteral("0"), QStringLiteral("65000"));
         }),
         "POST", "/v1/future-u/trade/copy-trade/update-profit-stop", "",
         "leaderOrder=false&trackNo=12&triggerPriceType=MARK_PRICE&triggerStopPrice=65000"},
        {"track order without activation", run<RepoResult<>>([=] {
             // The first argument is the activation price. Left empty it adds no key, so
             // callbackVal ends the JSON; the second table has the same operation with a price,
             // where activationPrice follows it.
             return repo(K::uType).createTrackOrder(QString(), QStringLiteral("FIXED"), QStringLiteral("5"), QStringLiteral("BUY"),
                                                    QStringLiteral("3"), QStringLiteral("LONG"), QStringLiteral("CROSSED"),
                                                    QStringLiteral("btc_usdt"), QStringLiteral("MARK_PRICE"));
         }),
         "POST", "/v1/future-u/trade/entrust/create-track", "",
         R"({"symbol":"btc_usdt","callback":"FIXED","orderSide":"BUY","origQty":"3","positionSide":"LONG","positionType":"CROSSED","triggerPriceType":"MARK_PRICE","callbackVal":"5"})"},
        {"demo funds", run<std::optional<bool>>([=] { return repo(K::simCType).balanceMockReceive(QStringLiteral("btc")); }),
         "POST", "/fapp-mock/dapi/user/balance-mock/receive", "", R"({"coin":"btc"})"},
        {"risk balance first page", run<std::optional<RiskFundPaging>>([=] { return repo(K::uType).getContractRiskBalanceList(QStringLiteral("btc_usdt")); }),
         "GET", "/v1/future-u/market/public/contract/risk-balance", "direction=NEXT&endTime=0&interval=1m&limit=20&symbol=btc_usdt", nullptr},
        {"risk fund of the information tab", run<std::optional<RiskFundPaging>>([] {
             // This repository takes the base as text instead of a market kind. It also differs on
             // the first page of the same endpoint: it sends "id=" with no value, where the row
             // above leaves id out and sends endTime and interval.
             return FuturesInformationRepository().getRiskFundList(QStringLiteral("dapi"), QStringLiteral("btc_usd"));
         }),
         "GET", "/dapi/market/public/contract/risk-balance", "direction=NEXT&id=&limit=20&symbol=btc_usd", nullptr},
    };
    for (const RequestCase& c : cases) {
        // Taken anew for each row because the sandbox keeps the requests of earlier rows.
        const int before = sandbox().requests().size();
        // The null answer may make a reader throw after its request was recorded, which does not
        // matter here.
        swallow(c.call());
        const auto all = sandbox().requests();
        // Stops the test if nothing was sent; otherwise last() would describe the previous row's
        // request, or be called on an empty list. More than one request is accepted, and the
        // newest is the one compared.
        ASSERT_GT(all.size(), before) << c.name;
        const SandboxRecord& r = all.last();
        EXPECT_EQ(r.method, QByteArray(c.method)) << c.name;
        EXPECT_EQ(r.path, QString::fromLatin1(c.path)) << c.name;
        EXPECT_EQ(queryText(r.query), QString::fromLatin1(c.query)) << c.name;
        if (c.body) {
            EXPECT_EQ(r.body, QByteArray(c.body)) << c.name;
        }
    }
    // The body text alone does not prove how it was labelled, so the header is checked too. One
    // row uses this path, hence the single record, and startsWith leaves room for a charset after
    // the media type.
    const auto forms = sandbox().requests(QStringLiteral("/dapi/trade/order/cancel-all"));
    ASSERT_EQ(forms.size(), 1);
    EXPECT_TRUE(sandboxHeader(forms.first().headers, "content-type").startsWith("application/x-www-form-urlencoded"));
}

// Covers further operations with stricter rules than the table before: each row gets its own route
// and must send exactly one request, so a repeated or additional call fails here.
TEST_F(FuturesRepositoryTest, TheRemainingOperationsSendTheirRowsToo)
{
    signIn();
    answerEverything();
    using K = KlineMarketType;
    auto repo = [](K k) { return FuturesRepository(k); };
    const QString S = QStringLiteral("btc_usdt");
    // The index candle row expects this very millisecond as its endTime. The clock must therefore
    // read the same when the table is built and when the operation runs, or the row fails.
    const QString now = QString::number(Clock::instance().nowMs());
    using Pairs = QList<std::pair<QString, QString>>;
    // Like RequestCase, except that the query is an owned QString: one row builds its text at run
    // time from the current time, which a pointer to a literal could not hold.
    struct Row
    {
        const char* name;
        std::function<QCoro::Task<void>()> call;
        const char* method;
        const char* path;
        QString query;    ///< sorted k=v pairs
        const char* body; ///< exact body bytes, or nullptr for "not checked"
    };
    // The kinds are mixed to cover bases that several of them share: forceType and deUType use
    // "v1/future-u" just as uType does, and margin uses "fapi". Reading one contract's positions
    // sends welfareAccountVersion=false, whereas the read of all positions in the first table uses
    // the same endpoint with true.
    const std::vector<Row> rows{
        // The market data layer's reads and the repository's own.
        {"depth", run<std::optional<FuturesDepth>>([=] { return repo(K::uType).depth(50, S); }), "GET",
         "/v1/future-u/market/public/q/depth", QStringLiteral("level=50&symbol=btc_usdt"), nullptr},
        {"ticker of the data layer", run<std::optional<FuturesTicker>>([=] { return repo(K::forceType).ticker(QString()); }), "GET",
         "/v1/future-u/market/public/q/ticker", QStringLiteral("symbol=btc_usdt"), nullptr},
        {"index price defaults to btc", run<std::optional<FuturesMarkIndexPrice>>([=] { return repo(K::margin).symbolIndexPrice(QString()); }),
         "GET", "/fapi/market/public/q/symbol-index-price", QStringLiteral("symbol=btc_usdt"), nullptr},
        {"mark price of one", run<std::optional<QList<FuturesMarkIndexPrice>>>([=] { return repo(K::uType).markPrice(S); }), "GET",
         "/v1/future-u/market/public/q/mark-price", QStringLiteral("symbol=btc_usdt"), nullptr},
        {"plates", run<std::optional<QList<QJsonObject>>>([=] { return repo(K::uType).plateList(); }), "GET",
         "/v1/future-u/market/public/plate/list", QString(), nullptr},
        {"listen key", run<std::optional<QString>>([=] { return repo(K::simUType).listenKey(); }), "GET",
         "/fapp-mock/fapi/user/user/listen-key", QString(), nullptr},
        {"favourite added", run<std::optional<bool>>([=] { return repo(K::uType).collectionAdd(S); }), "POST",
         "/v1/future-u/user/user/collection/add", QString(), R"({"symbol":"btc_usdt"})"},
        {"favourite removed", run<std::optional<bool>>([=] { return repo(K::uType).collectionCancel(S); }), "POST",
         "/v1/future-u/user/user/collection/cancel", QString(), R"({"symbol":"btc_usdt"})"},
        {"one contract's positions as booleans", run<std::optional<QList<FuturesPosition>>>([=] { return repo(K::cType).positionList(QStringLiteral("btc_usd")); }),
         "GET", "/dapi/trade/position/list",
         QStringLiteral("isDelivery=true&isPredict=true&symbol=btc_usd&welfareAccountVersion=false"), nullptr},
        // Market group.
        {"mark price", run<FuturesPriceModel>([=] { return repo(K::uType).oneMarkPrice(S); }), "GET",
         "/v1/future-u/market/public/q/symbol-mark-price", QStringLiteral("symbol=btc_usdt"), nullptr},
        {"index price", run<FuturesPriceModel>([=] { return repo(K::uType).oneIndexPrice(S); }), "GET",
         "/v1/future-u/market/public/q/symbol-index-price", QStringLiteral("symbol=btc_usdt"), nullptr},
        {"funding rate", run<FuturesFundRateModel>([=] { return repo(K::deUType).symbolFundRate(S); }), "GET",
         "/v1/future-u/market/public/q/funding-rate", QStringLiteral("symbol=btc_usdt"), nullptr},
        {"detail", run<FuturesSymbolModel>([=] { return repo(K::simCType).symbolDetail(S); }), "GET",
         "/fapp-mock/dapi/market/public/symbol/detail", QStringLiteral("symbol=btc_usdt"), nullptr},
        {"all names", run<QStringList>([=] { return repo(K::uType).allSymbols(); }), "GET", "/v1/future-u/market/public/symbol/all",
         QString(), nullptr},
        {"all contracts", run<QList<FuturesSymbolModel>>([=] { return repo(K::uType).allSymbolList(); }), "GET",
         "/v1/future-u/market/public/symbol/list", QStringLiteral("isDelivery=true&isPredict=true"), nullptr},
        {"all tickers", run<QList<FuturesTickertModel>>([=] { return repo(K::uType).allCoinTicker(); }), "GET",
         "/v1/future-u/market/public/q/tickers", QStringLiteral("isDelivery=true&isPredict=true"), nullptr},
        {"all mark prices", run<QList<FuturesPriceModel>>([=] { return repo(K::uType).allMarkPrice(); }), "GET",
         "/v1/future-u/market/public/q/mark-price", QString(), nullptr},
        {"leader orders", run<QList<FuturesLeaderOrderModel>>([=] { return repo(K::uType).currentLeaderList(3); }), "GET",
         "/v1/future-u/trade/copy-trade/leader-order-list", QStringLiteral("type=3"), nullptr},
        {"copy-trade bills", run<QList<FuturesPositionBillModel>>([=] { return repo(K::uType).copyTradeBillList(QStringLiteral("LONG"), S); }),
         "GET", "/v1/future-u/trade/position/position-bill-list", QStringLiteral("positionSide=LONG&symbol=btc_usdt"), nullptr},
        // User group.
        {"open the account", run<std::optional<bool>>([=] { return repo(K::uType).openFutures(); }), "POST",
         "/v1/future-u/user/account/open", QString(), nullptr},
        {"is it open", run<std::optional<bool>>([=] { return repo(K::deCType).isOpenFutures(); }), "GET", "/dapi/user/account/info",
         QString(), nullptr},
        {"one balance", run<std::optional<FuturesBalanceModel>>([=] { return repo(K::uType).coinBanlance(QStringLiteral("usdt")); }),
         "GET", "/v1/future-u/user/balance/detail", QStringLiteral("coin=usdt"), nullptr},
        {"all balances", run<QList<FuturesBalanceModel>>([=] { return repo(K::uType).allBanlanceList(); }), "GET",
         "/v1/future-u/user/balance/list", QStringLiteral("isDelivery=true&isPredict=true"), nullptr},
        {"fee tier", run<FuturesUserStepRateModel>([=] { return repo(K::uType).userStepRate(); }), "GET",
         "/v1/future-u/user/user/step-rate/getUserStepRate", QString(), nullptr},
        {"brackets of one", run<FuturesLeverageResult>([=] { return repo(K::uType).symbolLeverBracket(S); }), "GET",
         "/v1/future-u/market/public/leverage/bracket/detail", QStringLiteral("symbol=btc_usdt"), nullptr},
        {"brackets of all", run<RepoResult<QList<FuturesLeverageResult>>>([=] { return repo(K::uType).allSymbolLeverList(); }), "GET",
         "/v1/future-u/market/public/leverage/bracket/list", QString(), nullptr},
        {"leverage", run<Request::Response>([=] { return repo(K::uType).updatePositionLever(QStringLiteral("20"), QStringLiteral("LONG"), S); }),
         "POST", "/v1/future-u/trade/position/adjust-leverage", QString(),
         R"({"symbol":"btc_usdt","positionSide":"LONG","leverage":"20"})"},
        {"margin mode", run<Request::Response>([=] { return repo(K::uType).updatePositionType(QStringLiteral("SHORT"), QStringLiteral("ISOLATED"), S); }),
         "POST", "/v1/future-u/trade/position/change-type", QString(),
         R"({"symbol":"btc_usdt","positionSide":"SHORT","positionType":"ISOLATED"})"},
        {"margin", run<std::optional<bool>>([=] { return repo(K::uType).modifyMargin(QStringLiteral("1.5"), QStringLiteral("LONG"), S, QStringLiteral("ADD")); }),
         "POST", "/v1/future-u/trade/position/margin", QString(),
         R"({"symbol":"btc_usdt","margin":"1.5","positionSide":"LONG","type":"ADD"})"},
        {"close all of one", run<std::optional<bool>>([=] { return repo(K::uType).closeAllPositions(S); }), "POST",
         "/v1/future-u/trade/position/close-all", QString(), R"({"isPredict":"true","isDelivery":"true","symbol":"btc_usdt"})"},
        {"ranks", run<RepoResult<QList<FuturesCoinAdlModel>>>([=] { return repo(K::uType).getPositionAdl(); }), "GET",
         "/v1/future-u/trade/position/adl", QStringLiteral("welfareAccountVersion=true"), nullptr},
        {"coupons", run<QList<FuturesCouponModel>>([=] { return repo(K::uType).validCoupons(S); }), "GET",
         "/v1/future-u/user/welfare/future-coupon", QStringLiteral("symbol=btc_usdt"), nullptr},
        // Trade group.
        {"plain order", run<RepoResult<>>([=] {
             // The options are set by a designated initializer, so the unnamed ones keep their
             // defaults and add no keys. The price comes after the fixed keys, and no sourceType
             // appears on this limit order. Bodies are compared byte for byte, so key order
             // counts.
             return repo(K::uType).createOrder(QStringLiteral("BUY"), QStringLiteral("LIMIT"), QStringLiteral("2"), QStringLiteral("LONG"), S,
                                               QStringLiteral("GTC"), {.price = QStringLiteral("100")});
         }),
         "POST", "/v1/future-u/trade/order/create", QString(),
         R"({"symbol":"btc_usdt","orderSide":"BUY","orderType":"LIMIT","origQty":"2","positionSide":"LONG","timeInForce":"GTC","price":"100"})"},
        {"plan order", run<RepoResult<>>([=] {
             // The arguments are plain texts and a swap would compile: "90" is the order price and
             // comes before "95", the trigger. In the body stopPrice is 95 and sits among the
             // fixed keys, while the optional price, 90, closes it.
             return repo(K::uType).createPlanOrder(QStringLiteral("STOP"), QStringLiteral("SELL"), QStringLiteral("2"), QStringLiteral("LONG"),
                                                   QStringLiteral("90"), QStringLiteral("95"), S, QStringLiteral("GTC"),
                                                   QStringLiteral("MARK_PRICE"));
         }),
         "POST", "/v1/future-u/trade/entrust/create-plan", QString(),
         R"({"symbol":"btc_usdt","orderSide":"SELL","entrustType":"STOP","origQty":"2","positionSide":"LONG","timeInForce":"GTC","stopPrice":"95","triggerPriceType":"MARK_PRICE","price":"90"})"},
        {"track order with activation", run<RepoResult<>>([=] {
             // The activation price is the first argument but the last key. Here "99" appears as
             // activationPrice after callbackVal, and the fixed keys before it keep the order they
             // have without activation.
             return repo(K::uType).createTrackOrder(QStringLiteral("99"), QStringLiteral("PROPORTION"), QStringLiteral("0.01"),
                                                    QStringLiteral("SELL"), QStringLiteral("1"), QStringLiteral("LONG"),
                                                    QStringLiteral("ISOLATED"), S, QStringLiteral("LATEST_PRICE"));
         }),
         "POST", "/v1/future-u/trade/entrust/create-track", QString(),
         R"({"symbol":"btc_usdt","callback":"PROPORTION","orderSide":"SELL","origQty":"1","positionSide":"LONG","positionType":"ISOLATED","triggerPriceType":"LATEST_PRICE","callbackVal":"0.01","activationPrice":"99"})"},
        {"tp/sl replaces a fixed key", run<std::optional<bool>>([=] {
             // The extra pairs can override fixed fields. The quantity argument is "2", but the
             // pair origQty=5 replaces it where it stands, as second key, so the body holds one
             // origQty. triggerProfitPrice matches no fixed key and is appended after closeType.
             return repo(K::uType).createStopProfitLoss(QStringLiteral("FIXED"), QStringLiteral("2"), QStringLiteral("LONG"),
                                                        Pairs{{QStringLiteral("origQty"), QStringLiteral("5")},
                                                              {QStringLiteral("triggerProfitPrice"), QStringLiteral("110")}},
                                                        S, QStringLiteral("MARK_PRICE"));
         }),
         "POST", "/v1/future-u/trade/entrust/create-profit", QString(),
         R"({"symbol":"btc_usdt","origQty":"5","positionSide":"LONG","triggerPriceType":"MARK_PRICE","closeType":"FIXED","triggerProfitPrice":"110"})"},
        {"cancel tp/sl", run<std::optional<bool>>([=] { return repo(K::uType).cancelStopPL(QStringLiteral("7")); }), "POST",
         "/v1/future-u/trade/entrust/cancel-profit-stop", QString(), R"({"profitId":"7"})"},
        {"cancel track", run<std::optional<bool>>([=] { return repo(K::uType).cancelTrack(QStringLiteral("8")); }), "POST",
         "/v1/future-u/trade/entrust/cancel-track", QString(), R"({"trackId":"8"})"},
        {"cancel all tp/sl of one", run<std::optional<bool>>([=] { return repo(K::uType).cancelAllStopPL(S); }), "POST",
         "/v1/future-u/trade/entrust/cancel-all-profit-stop", QString(), "isPredict=true&isDelivery=true&symbol=btc_usdt"},
        {"cancel all tracks", run<std::optional<bool>>([=] { return repo(K::uType).cancelAllTrack(); }), "POST",
         "/v1/future-u/trade/entrust/cancel-all-track", QString(), "isPredict=true&isDelivery=true"},
        {"cancel all plans", run<std::optional<bool>>([=] { return repo(K::simUType).cancelAllPlanEntrust(); }), "POST",
         "/fapp-mock/fapi/trade/entrust/cancel-all-plan", QString(), "isPredict=true&isDelivery=true"},
        {"close a copied order", run<std::optional<bool>>([=] { return repo(K::uType).closeCopyTrade(true, QStringLiteral("12")); }),
         "POST", "/v1/future-u/trade/copy-trade/close", QString(), R"({"leaderOrder":true,"trackNo":"12"})"},
        {"close all copied", run<std::optional<bool>>([=] { return repo(K::uType).closeAllCopyTrade(QStringLiteral("SHORT"), S); }),
         "POST", "/v1/future-u/trade/copy-trade/close-all", QString(), R"({"closeLongShortType":"SHORT","symbol":"btc_usdt"})"},
        {"open orders", run<RepoResult<QList<FuturesOrderModel>>>([=] { return repo(K::uType).entrustList(); }), "GET",
         "/v1/future-u/trade/order/list", QStringLiteral("state=UNFINISHED&type=ORDER"), nullptr},
        {"open tp/sl", run<RepoResult<QList<FuturesOrderModel>>>([=] { return repo(K::uType).stopProfitLossList(); }), "GET",
         "/v1/future-u/trade/entrust/profit-list", QStringLiteral("isDelivery=true&isPredict=true&state=UNFINISHED"), nullptr},
        // History and contract information.
        {"plan history next page", run<QList<FuturesOrderModel>>([=] { return repo(K::uType).planListHistory(QStringLiteral("55"), S); }),
         "GET", "/v1/future-u/trade/entrust/plan-list", QStringLiteral("direction=NEXT&id=55&limit=20&symbol=btc_usdt"), nullptr},
        {"track history without a cursor", run<QList<FuturesOrderModel>>([=] { return repo(K::uType).trackListHistory(std::nullopt); }),
         "GET", "/v1/future-u/trade/entrust/track-list-history", QStringLiteral("direction=NEXT&limit=20"), nullptr},
        {"current tracks", run<QList<FuturesOrderModel>>([=] { return repo(K::uType).currentTrackListHistory(3, QStringLiteral("NEW"), S); }),
         "GET", "/v1/future-u/trade/entrust/track-list", QStringLiteral("page=3&size=20&state=NEW&symbol=btc_usdt"), nullptr},
        {"fills of one order", run<QList<FuturesTradeInfo>>([=] { return repo(K::uType).tradeListHistory(42, 1, false); }), "GET",
         "/v1/future-u/trade/order/trade-list", QStringLiteral("orderId=42&page=1&size=20&welfareAccount=false"), nullptr},
        {"margin coins", run<QStringList>([=] { return repo(K::uType).allCoinSymbolCoins(); }), "GET",
         "/v1/future-u/market/public/symbol/coins", QString(), nullptr},
        {"index candles", run<std::optional<QList<IndexRoot>>>([=] { return repo(K::uType).getQKlineList(S); }), "GET",
         "/v1/future-u/market/public/q/kline", QStringLiteral("endTime=%1&interval=1m&limit=1000&symbol=btc_usdt").arg(now), nullptr},
        {"funding records next page", run<std::optional<FundingRatesPaging>>([=] {
             // The cursor "31" comes first among the arguments and is sent as id. endTime=0 is
             // sent along with it, as paging goes by id and not by time.
             return repo(K::uType).getFundingRateRecordList(QStringLiteral("31"), S);
         }),
         "GET", "/v1/future-u/market/public/q/funding-rate-record",
         QStringLiteral("direction=NEXT&endTime=0&id=31&interval=1m&limit=20&symbol=btc_usdt"), nullptr},
        {"risk balance next page", run<std::optional<RiskFundPaging>>([=] {
             // The same call without a cursor stands in the first table and sends no id key. With
             // "4" just id=4 is added, and the remaining keys are unchanged.
             return repo(K::uType).getContractRiskBalanceList(S, QStringLiteral("4"));
         }),
         "GET", "/v1/future-u/market/public/contract/risk-balance",
         QStringLiteral("direction=NEXT&endTime=0&id=4&interval=1m&limit=20&symbol=btc_usdt"), nullptr},
        {"risk limits", run<std::optional<LeverageBracketResult>>([=] { return repo(K::uType).getSymbolRiskLimitsList(S); }), "GET",
         "/v1/future-u/market/public/leverage/bracket/detail", QStringLiteral("symbol=btc_usdt"), nullptr},
        {"information tab's risk limits", run<std::optional<LeverageBracketResult>>([] {
             // The base text goes into the path as given, with neither a leading nor a trailing
             // slash; the repository puts both in.
             return FuturesInformationRepository().getRiskLimitsList(QStringLiteral("fapp-mock/fapi"), QStringLiteral("sim_btc_usdt"));
         }),
         "GET", "/fapp-mock/fapi/market/public/leverage/bracket/detail", QStringLiteral("symbol=sim_btc_usdt"), nullptr},
        {"information tab's funding rate", run<std::optional<FundingSingleRatesModel>>([] {
             // Same endpoint as the funding rate row of the main repository, reached through the
             // base text instead of a market kind. The two differ in the type they read the answer
             // into.
             return FuturesInformationRepository().getFundRate(QStringLiteral("v1/future-u"), QStringLiteral("eth_usdt"));
         }),
         "GET", "/v1/future-u/market/public/q/funding-rate", QStringLiteral("symbol=eth_usdt"), nullptr},
    };
    for (const Row& c : rows) {
        // The row's path answers no data, whatever the sandbox's own route would say.
        sandbox().addRoute(c.method, QString::fromLatin1(c.path), [](const SandboxRequest&) { return SandboxReply::okJson(nullptr); });
        // Counted after the route is added and right before the call, so the difference belongs to
        // this row alone.
        const int before = sandbox().requests().size();
        swallow(c.call());
        const auto all = sandbox().requests();
        // An exact count, unlike the first table: an operation that asks twice or makes a side
        // request would pass a check of the newest record but not this one. It also guards last()
        // against a row that sent nothing.
        ASSERT_EQ(all.size(), before + 1) << c.name << ": one request";
        const SandboxRecord& r = all.last();
        EXPECT_EQ(r.method, QByteArray(c.method)) << c.name;
        EXPECT_EQ(r.path, QString::fromLatin1(c.path)) << c.name;
        EXPECT_EQ(queryText(r.query), c.query) << c.name;
        if (c.body) {
            EXPECT_EQ(r.body, QByteArray(c.body)) << c.name;
        }
    }
    // The empty symbol of an order-book read asks nothing.
    const int before = sandbox().requests().size();
    // An empty symbol is handled differently here than for a ticker, which falls back to btc_usdt.
    // The order book answers none without a request, and the unchanged count below proves it was
    // not asked and then discarded.
    EXPECT_FALSE(await(repo(K::uType).depth(50, QString())).has_value());
    EXPECT_EQ(sandbox().requests().size(), before);
    // The rows above already ran these cancels, so first() has a record to return. The table
    // compared their bodies as text; this confirms that the text was also declared as a form.
    for (const char* path : {"/v1/future-u/trade/entrust/cancel-all-profit-stop", "/fapp-mock/fapi/trade/entrust/cancel-all-plan"})
        EXPECT_TRUE(sandboxHeader(sandbox().requests(QString::fromLatin1(path)).first().headers, "content-type")
                        .startsWith("application/x-www-form-urlencoded"))
            << path;
    // The counterpart of the form checks: a placement declares its body as JSON. Mixing the two
    // encodings up would leave the body comparison untouched.
    EXPECT_TRUE(sandboxHeader(sandbox().requests(QStringLiteral("/v1/future-u/trade/entrust/create-plan")).first().headers,
                              "content-type")
                    .startsWith("application/json"));
}

// The back end reads some queries by position, so each goes out in its row's order, not sorted
// by name; keys sent only when given follow the fixed ones.
TEST_F(FuturesRepositoryTest, EachQueryGoesOutInItsRowsOrder)
{
    signIn();
    answerEverything();
    using K = KlineMarketType;
    auto repo = [](K k) { return FuturesRepository(k); };
    const QString S = QStringLiteral("btc_usdt");
    const QString now = QString::number(Clock::instance().nowMs());
    // Without method or body, since this test looks at nothing but the path and the order of the
    // query.
    struct Row
    {
        const char* name;
        std::function<QCoro::Task<void>()> call;
        const char* path;
        QString query; ///< k=v pairs as they came on the wire
    };
    // There is no common order to rely on. Both position reads use the same endpoint, yet one
    // contract's read sends isDelivery before isPredict and the read of all positions sends them
    // the other way round. Plan history puts id before symbol, the take-over list symbol before
    // id. Sorting or sharing a key builder between them would break these rows.
    const std::vector<Row> rows{
        {"candles", run<std::optional<QList<FuturesKline>>>([=] { return repo(K::simCType).kline(QStringLiteral("1m"), QStringLiteral("x")); }),
         "/fapp-mock/dapi/market/public/q/kline", QStringLiteral("symbol=x&interval=1m&startTime=&endTime=&limit=500")},
        {"open orders", run<std::optional<FuturesOrderPaging>>([=] {
             // With the optional values set, the arguments can be told apart: 9 is endTime, 2 the
             // page, 10 the size and 1 startTime. Type and state open the query although they come
             // late in the argument list.
             return repo(K::uType).orderEntrustList(9, 2, 10, 1, QStringLiteral("UNFINISHED"), S, QStringLiteral("ORDER"));
         }),
         "/v1/future-u/trade/order-entrust/list", QStringLiteral("type=ORDER&state=UNFINISHED&symbol=btc_usdt&page=2&size=10&startTime=1&endTime=9")},
        {"one contract's positions", run<std::optional<QList<FuturesPosition>>>([=] { return repo(K::cType).positionList(QStringLiteral("btc_usd")); }),
         "/dapi/trade/position/list", QStringLiteral("symbol=btc_usd&welfareAccountVersion=false&isDelivery=true&isPredict=true")},
        {"all positions", run<RepoResult<QList<FuturesPositionModel>>>([=] { return repo(K::uType).allPositionList(); }),
         "/v1/future-u/trade/position/list", QStringLiteral("isPredict=true&isDelivery=true&welfareAccountVersion=true")},
        {"cancel in the query", run<std::optional<bool>>([=] { return repo(K::uType).cancelEntrust(QStringLiteral("9"), QStringLiteral("ORDER")); }),
         "/v1/future-u/trade/order-entrust/cancel", QStringLiteral("id=9&type=ORDER")},
        {"order history", run<std::optional<QJsonArray>>([=] {
             // The end time comes first and the start time fourth, so 9 and 1 must not be swapped.
             // No type still yields "type=" in second place, while symbol and forceClose, both
             // given, are added after size in the order the method inserts them.
             return repo(K::uType).entrustListHistory(9, true, 1, 1, QStringLiteral("HISTORY"), S, std::nullopt, false);
         }),
         "/v1/future-u/trade/order/list",
         QStringLiteral("state=HISTORY&type=&startTime=1&endTime=9&welfareAccount=false&page=1&size=20&symbol=btc_usdt&forceClose=true")},
        {"TP/SL history", run<std::optional<QJsonArray>>([=] { return repo(K::uType).stopProfitLossListHistory(9, 1, 1, QStringLiteral("HISTORY"), S); }),
         "/v1/future-u/trade/entrust/profit-list",
         QStringLiteral("state=HISTORY&isPredict=true&isDelivery=true&startTime=1&endTime=9&page=1&size=20&symbol=btc_usdt")},
        {"take-overs", run<std::optional<QJsonArray>>([=] { return repo(K::uType).takerOverListHistory(QStringLiteral("5"), S, true); }),
         "/v1/future-u/user/taker-over/list", QStringLiteral("direction=NEXT&limit=20&welfareAccount=true&symbol=btc_usdt&id=5")},
        {"bills", run<std::optional<QJsonArray>>([=] { return repo(K::uType).balanceBillsHistory(9, QStringLiteral("77"), 1, S, std::nullopt); }),
         "/v1/future-u/user/balance/bills", QStringLiteral("startTime=1&endTime=9&limit=20&type=&symbol=btc_usdt&id=77")},
        {"plan history", run<QList<FuturesOrderModel>>([=] { return repo(K::uType).planListHistory(QStringLiteral("4"), S); }),
         "/v1/future-u/trade/entrust/plan-list", QStringLiteral("direction=NEXT&limit=20&id=4&symbol=btc_usdt")},
        {"fills of one order", run<QList<FuturesTradeInfo>>([=] { return repo(K::uType).tradeListHistory(42, 1, false); }),
         "/v1/future-u/trade/order/trade-list", QStringLiteral("orderId=42&page=1&size=20&welfareAccount=false")},
        {"index candles", run<std::optional<QList<IndexRoot>>>([=] { return repo(K::uType).getQKlineList(S); }),
         "/v1/future-u/market/public/q/kline", QStringLiteral("endTime=%1&limit=1000&interval=1m&symbol=btc_usdt").arg(now)},
        {"funding records", run<std::optional<FundingRatesPaging>>([=] { return repo(K::uType).getFundingRateRecordList(QStringLiteral("31"), S); }),
         "/v1/future-u/market/public/q/funding-rate-record", QStringLiteral("endTime=0&limit=20&interval=1m&symbol=btc_usdt&direction=NEXT&id=31")},
        {"insurance fund", run<std::optional<RiskFundPaging>>([=] { return repo(K::uType).getContractRiskBalanceList(S, QStringLiteral("8")); }),
         "/v1/future-u/market/public/contract/risk-balance", QStringLiteral("endTime=0&symbol=btc_usdt&limit=20&interval=1m&direction=NEXT&id=8")},
        {"information tab's insurance fund", run<std::optional<RiskFundPaging>>([] {
             // The insurance fund rows share an endpoint but not an order: here symbol leads and
             // the empty id ends the query, while the main repository starts with endTime.
             return FuturesInformationRepository().getRiskFundList(QStringLiteral("dapi"), QStringLiteral("btc_usd"));
         }),
         "/dapi/market/public/contract/risk-balance", QStringLiteral("symbol=btc_usd&direction=NEXT&limit=20&id=")},
    };
    for (const Row& c : rows) {
        const int before = sandbox().requests().size();
        swallow(c.call());
        const auto all = sandbox().requests();
        // Protects last() in the same way as in the first table; an operation may send more than
        // one request, and the newest is read.
        ASSERT_GT(all.size(), before) << c.name;
        const SandboxRecord& r = all.last();
        EXPECT_EQ(r.path, QString::fromLatin1(c.path)) << c.name;
        // Built by hand instead of through queryText(), which sorts and would hide the very thing
        // tested.
        QStringList items;
        for (const auto& [k, v] : r.query.queryItems(QUrl::FullyDecoded))
            items << k + u'=' + v;
        EXPECT_EQ(items.join(u'&'), c.query) << c.name;
    }
}

// Calls the static body builder directly, with no sign-in and no request. sourceType appears in
// two rows: a market SELL of a LONG position, and a limit order with isFastClose set. The market
// BUY on LONG, which opens instead of closing, goes without it.
TEST_F(FuturesRepositoryTest, APlainOrderBodyCarriesSourceTypeOnlyForMarketCloses)
{
    using O = FuturesRepository::CreateOrderOptions;
    // Side, type and position vary along with the options; quantity, symbol and time in force are
    // the same for the five rows and are filled in by the loop.
    struct Case
    {
        const char* side;
        const char* type;
        const char* position;
        O options;
        QString expected; ///< keys=values joined by "&", in order
    };
    O price9;
    price9.price = QStringLiteral("9");
    // The value is "false" and sourceType is still expected for a BUY LIMIT LONG order, so what
    // counts in this row is that the option is set, not what it says.
    O fastClose;
    fastClose.isFastClose = QStringLiteral("false");
    // Starts as a copy of price9, so the body first has price=9. The pair price=8 then replaces
    // that value in its place, and triggerProfitPrice=10, which is new, goes to the end. The
    // result has one price key, not two.
    O withStopPL = price9;
    withStopPL.stopPLParams = QList<std::pair<QString, QString>>{{QStringLiteral("price"), QStringLiteral("8")},
                                                                 {QStringLiteral("triggerProfitPrice"), QStringLiteral("10")}};
    const std::vector<Case> cases{
        {"SELL", "MARKET", "LONG", O(), "symbol=s&orderSide=SELL&orderType=MARKET&origQty=1&positionSide=LONG&timeInForce=IOC&sourceType=1001"},
        {"BUY", "MARKET", "LONG", O(), "symbol=s&orderSide=BUY&orderType=MARKET&origQty=1&positionSide=LONG&timeInForce=IOC"},
        {"BUY", "LIMIT", "SHORT", price9, "symbol=s&orderSide=BUY&orderType=LIMIT&origQty=1&positionSide=SHORT&timeInForce=IOC&price=9"},
        {"BUY", "LIMIT", "LONG", fastClose,
         "symbol=s&orderSide=BUY&orderType=LIMIT&origQty=1&positionSide=LONG&timeInForce=IOC&sourceType=1001"},
        {"BUY", "LIMIT", "LONG", withStopPL,
         "symbol=s&orderSide=BUY&orderType=LIMIT&origQty=1&positionSide=LONG&timeInForce=IOC&price=8&triggerProfitPrice=10"},
    };
    // The pairs are joined as they come, because the builder's order is part of what is expected.
    // Sorting them would let a misplaced key through.
    for (const Case& c : cases) {
        QStringList got;
        for (const auto& [k, v] : FuturesRepository::createOrderBody(QString::fromLatin1(c.side), QString::fromLatin1(c.type),
                                                                    QStringLiteral("1"), QString::fromLatin1(c.position),
                                                                    QStringLiteral("s"), QStringLiteral("IOC"), c.options))
            got << k + u'=' + v;
        EXPECT_EQ(got.join(u'&'), c.expected);
    }
}

// The overlay appears and goes away within a single await, so a check after the call would come
// too late. The test listens for changes during the call and remembers whether the overlay was
// visible at one of them.
TEST_F(FuturesRepositoryTest, EveryPlacementIsCoveredByTheLoadingOverlayWhileItRuns)
{
    answerEverything();
    using K = KlineMarketType;
    const QString S = QStringLiteral("btc_usdt");
    // Each entry awaits its placement inside the expression that creates the repository, so the
    // temporary repository lives until the answer is in.
    const std::vector<std::pair<const char*, std::function<QCoro::Task<void>()>>> placements{
        {"limit", [=]() -> QCoro::Task<void> {
             (void)co_await FuturesRepository(K::uType).createOrder(QStringLiteral("BUY"), QStringLiteral("LIMIT"), QStringLiteral("1"),
                                                               QStringLiteral("LONG"), S, QStringLiteral("GTC"), {.price = QStringLiteral("9")});
         }},
        {"trigger", [=]() -> QCoro::Task<void> {
             (void)co_await FuturesRepository(K::uType).createPlanOrder(QStringLiteral("STOP"), QStringLiteral("SELL"), QStringLiteral("1"),
                                                                   QStringLiteral("LONG"), std::nullopt, QStringLiteral("95"), S,
                                                                   QStringLiteral("IOC"), QStringLiteral("MARK_PRICE"));
         }},
        {"trailing", [=]() -> QCoro::Task<void> {
             (void)co_await FuturesRepository(K::uType).createTrackOrder(std::nullopt, QStringLiteral("FIXED"), QStringLiteral("5"),
                                                                    QStringLiteral("SELL"), QStringLiteral("1"), QStringLiteral("LONG"),
                                                                    QStringLiteral("CROSSED"), S, QStringLiteral("MARK_PRICE"));
         }},
    };
    for (const auto& [name, place] : placements) {
        // Fresh for each placement, so that an overlay seen for the limit order cannot stand in
        // for one missing on the trailing order.
        bool covered = false;
        // The slot keeps a reference to covered and combines the old value with the new one, so a
        // later change to hidden does not erase an earlier sighting.
        const QMetaObject::Connection watch = QObject::connect(&LoadingState::instance(), &LoadingState::changed, [&covered] {
            covered = covered || LoadingState::instance().visible();
        });
        swallow(place()); // the sandbox's engine may refuse the order; the overlay is what counts
        // Must come before the end of the iteration: covered goes out of scope there, and a later
        // change of the overlay would write through a dangling reference.
        QObject::disconnect(watch);
        EXPECT_TRUE(covered) << name;
        // Holds for a failed placement as well as a successful one, since the result was dropped.
        // An overlay left behind would also make the next row's check meaningless.
        EXPECT_FALSE(LoadingState::instance().visible()) << name << ": gone once answered";
    }
}

TEST_F(FuturesRepositoryTest, ACopyTradeChangeWithoutAWholeTrackNumberSendsNothing)
{
    signIn();
    answerEverything();
    // Three ways not to be a whole number: letters, nothing, and a fraction. "12" in the first
    // request table is the accepted form.
    for (const char* track : {"abc", "", "1.5"}) {
        const auto r = await(FuturesRepository().updateCopyTradeStopPL(true, QString::fromLatin1(track),
                                                                       QStringLiteral("MARK_PRICE"), QStringLiteral("1"),
                                                                       QStringLiteral("2")));
        EXPECT_FALSE(r.has_value()) << track;
    }
    // This is the decisive check. A missing result alone could also come from a request that was
    // answered without usable data; no record on the path shows the method stopped before sending.
    EXPECT_TRUE(sandbox().requests(QStringLiteral("/v1/future-u/trade/copy-trade/update-profit-stop")).isEmpty());
}

// There is no signIn() here, and that is the point of the test. The reads are stopped by the
// client itself, even though the sandbox would answer them with success.
TEST_F(FuturesRepositoryTest, SignedOutUserAndTradeReadsSendNothingButPostsGoOut)
{
    answerEverything();
    // One repository serves the whole test, and its kind gives the "dapi" base that the last check
    // looks for.
    FuturesRepository repo(KlineMarketType::cType);
    EXPECT_FALSE(await(repo.listenKey()).has_value());
    EXPECT_FALSE(await(repo.collectionList()).has_value());
    EXPECT_FALSE(await(repo.positionList(QStringLiteral("btc_usd"))).has_value());
    EXPECT_FALSE(await(repo.coinBanlance(QStringLiteral("btc"))).has_value());
    EXPECT_FALSE(await(repo.isOpenFutures()).has_value());
    EXPECT_FALSE(await(repo.allPositionList()).ok()) << "nothing asked: nothing known";
    // Being signed out has no uniform result; each operation answers with its own empty reading.
    // Bills give an empty list, which a caller cannot tell from having no bills, while the
    // position list above is a failed result.
    EXPECT_TRUE(await(repo.copyTradeBillList(QStringLiteral("LONG"), QStringLiteral("btc_usd"))).isEmpty());
    // The fee tier is never absent: without an answer it is the record read from an empty map, so
    // callers get its defaults.
    EXPECT_EQ(await(repo.userStepRate()), FuturesUserStepRateModel::fromMap({}));
    // The leader list does not accept a missing answer and throws a parse error. Callers have to
    // catch it or make sure the user is signed in first.
    EXPECT_THROW(await(repo.currentLeaderList(1)), RecordParseError);
    // Has to be checked before the next call, which does send a request to a user path and would
    // be counted.
    EXPECT_EQ(httpCount(), 0);
    // A POST is not held back when signed out. The result is ignored, as what matters is the one
    // record on its path.
    swallow(repo.collectionAdd(QStringLiteral("btc_usd")));
    EXPECT_EQ(sandbox().requests(QStringLiteral("/dapi/user/user/collection/add")).size(), 1);
}

// Three ways of failing are told apart on the same refusal: shown and thrown, silent with an empty
// reading, and shown with no value. Moving an operation from one group to another changes what its
// callers must handle.
TEST_F(FuturesRepositoryTest, RaisedFailuresShowAndThrowQuietOnesAnswerTheirEmptyReading)
{
    signIn();
    const std::pair<const char*, const char*> routes[] = {
        {"GET", "/v1/future-u/market/public/symbol/detail"}, {"GET", "/v1/future-u/user/balance/detail"},
        {"GET", "/v1/future-u/user/balance/list"},           {"GET", "/v1/future-u/trade/order/list"},
        {"GET", "/v1/future-u/user/user/step-rate/getUserStepRate"},
        {"GET", "/v1/future-u/market/public/leverage/bracket/detail"},
        {"POST", "/v1/future-u/user/account/open"},          {"POST", "/v1/future-u/user/user/collection/cancel"}};
    // The refusal is the same for these routes, so a difference in outcome comes from the
    // operation and not from the answer.
    for (const auto& [m, path] : routes)
        sandbox().addRoute(m, QString::fromLatin1(path),
                           [](const SandboxRequest&) { return SandboxReply::fail(3001, QStringLiteral("contract closed")); });
    FuturesRepository repo;
    // The raised kind: the exception reaches the caller after the message was shown, so a caller
    // that catches it need not show it a second time.
    EXPECT_THROW(await(repo.symbolDetail(QStringLiteral("btc_usdt"))), ApiException);
    EXPECT_EQ(shownErrors(), QStringList{QStringLiteral("contract closed")});

    // Clears the message of the raised failure; otherwise it would still be listed and the check
    // that the quiet calls show nothing would fail.
    SnackBarState::instance().resetForTest();
    EXPECT_FALSE(await(repo.coinBanlance(QStringLiteral("usdt"))).has_value());
    // A refused balance list looks the same as an account without balances. The open orders next
    // to it use a result type and keep the two apart.
    EXPECT_TRUE(await(repo.allBanlanceList()).isEmpty());
    EXPECT_FALSE(await(repo.entrustList()).ok()) << "a refused read is no empty list";
    EXPECT_EQ(await(repo.userStepRate()), FuturesUserStepRateModel::fromMap({}));
    // Quiet toward the user but not toward the caller. The refusal leaves no record to read, so a
    // parse error is thrown rather than the ApiException that symbolDetail passes on.
    EXPECT_THROW(await(repo.symbolLeverBracket(QStringLiteral("btc_usdt"))), RecordParseError);
    EXPECT_FALSE(await(repo.openFutures()).has_value());
    // Covers the six calls since the reset together; a single message from one of them fails the
    // test.
    EXPECT_TRUE(shownErrors().isEmpty());

    // A cancel shows the message but answers nothing.
    EXPECT_FALSE(await(repo.collectionCancel(QStringLiteral("btc_usdt"))).has_value());
    // The list was empty until the cancel, so this message is its own. The method gave none
    // instead of throwing, and the caller learns no reason.
    EXPECT_EQ(shownErrors(), QStringList{QStringLiteral("contract closed")});
}

// A ticker, index price or order book of another shape than an object is an error the caller hears,
// not a quiet none that looks like a contract without a price.
TEST_F(FuturesRepositoryTest, AMarketRecordOfAnotherShapeIsAnError)
{
    // Market reads need no account, so this part runs signed out; the sign-in follows later, just
    // ahead of the listen key.
    FuturesRepository repo(KlineMarketType::uType);
    for (const char* path : {"/v1/future-u/market/public/q/ticker", "/v1/future-u/market/public/q/symbol-index-price"})
        sandbox().addRoute("GET", QString::fromLatin1(path), [](const SandboxRequest&) { return SandboxReply::okJson(json::array({1, 2})); });
    // The array [1, 2] arrives as a success, so the error comes from reading the record and not
    // from the request. It is a parse error, which callers can tell from a refusal by its type.
    EXPECT_THROW(await(repo.ticker(QStringLiteral("btc_usdt"))), RecordParseError);
    EXPECT_THROW(await(repo.symbolIndexPrice(QStringLiteral("btc_usdt"))), RecordParseError);
    const QString depthPath = QStringLiteral("/v1/future-u/market/public/q/depth");
    sandbox().addRoute("GET", depthPath, [](const SandboxRequest&) { return SandboxReply::okJson(json::array({1, 2})); });
    EXPECT_THROW(await(repo.depth(50, QStringLiteral("btc_usdt"))), RecordParseError);
    // A snapshot sent without its symbol is the asked one's, or the book would never take it.
    sandbox().addRoute("GET", depthPath, [](const SandboxRequest&) {
        // A valid book with both sides empty and an update number of 7, but without the key s.
        // Empty sides are no error; the lack of a symbol is what this answer is for.
        return SandboxReply::okJson(json{{"u", 7}, {"b", json::array()}, {"a", json::array()}});
    });
    // Asks for another symbol than the calls before, so the value found below can come from
    // nowhere but this call's argument.
    const auto depth = await(repo.depth(50, QStringLiteral("eth_usdt")));
    ASSERT_TRUE(depth.has_value());
    EXPECT_EQ(depth->s, std::optional<QString>(QStringLiteral("eth_usdt")));
    // An empty listen key names no account: no private channel is opened with it.
    signIn();
    sandbox().addRoute("GET", QStringLiteral("/v1/future-u/user/user/listen-key"),
                       [](const SandboxRequest&) { return SandboxReply::okJson(""); });
    // The answer is a successful string, just an empty one, and is turned into none. Callers can
    // rely on a key that is present not being empty.
    EXPECT_FALSE(await(repo.listenKey()).has_value());
    // A value that is not an object gives none, and an object is returned with its contents
    // unchanged. By the same test an empty object would still be a value and not none.
    EXPECT_EQ(FuturesRepository::_asStringKeyMap(QJsonValue(3)), std::nullopt);
    EXPECT_EQ(FuturesRepository::_asStringKeyMap(QJsonObject{{"a", 1}}), std::optional<QJsonObject>(QJsonObject{{"a", 1}}));
}

// Each placement answers one result: done, a refusal, or an outcome unknown when the server failed
// after taking it; a failure the client raised reads as already shown.
TEST_F(FuturesRepositoryTest, APlacementAnswersDoneRefusedOrUnknown)
{
    signIn();
    using K = KlineMarketType;
    const QString S = QStringLiteral("btc_usdt");
    // The path stands beside the call because the loop routes it three times with different
    // answers. The factories build a new repository on each use, so nothing carries over between
    // the three outcomes.
    const std::pair<const char*, std::function<QCoro::Task<RepoResult<>>()>> placements[] = {
        {"/v1/future-u/trade/order/create", [=] {
             return FuturesRepository(K::uType).createOrder(QStringLiteral("BUY"), QStringLiteral("LIMIT"), QStringLiteral("1"),
                                                            QStringLiteral("LONG"), S, QStringLiteral("GTC"), {.price = QStringLiteral("9")});
         }},
        {"/v1/future-u/trade/entrust/create-plan", [=] {
             return FuturesRepository(K::uType).createPlanOrder(QStringLiteral("STOP"), QStringLiteral("SELL"), QStringLiteral("1"),
                                                                QStringLiteral("LONG"), std::nullopt, QStringLiteral("95"), S,
                                                                QStringLiteral("IOC"), QStringLiteral("MARK_PRICE"));
         }},
        {"/v1/future-u/trade/entrust/create-track", [=] {
             return FuturesRepository(K::uType).createTrackOrder(std::nullopt, QStringLiteral("FIXED"), QStringLiteral("5"),
                                                                 QStringLiteral("SELL"), QStringLiteral("1"), QStringLiteral("LONG"),
                                                                 QStringLiteral("CROSSED"), S, QStringLiteral("MARK_PRICE"));
         }},
    };
    for (const auto& [path, place] : placements) {
        SCOPED_TRACE(path);
        sandbox().addRoute("POST", QString::fromLatin1(path), [](const SandboxRequest&) { return SandboxReply::ok(QJsonValue(true)); });
        // The result converts to true on success; for these placements there is no further value
        // to read.
        EXPECT_TRUE(await(place()));

        sandbox().addRoute("POST", QString::fromLatin1(path),
                           [](const SandboxRequest&) { return SandboxReply::fail(3001, QStringLiteral("contract closed")); });
        RepoResult<> r = await(place());
        // Stops here if the placement counts as done, since error() has meaning only on a failed
        // result.
        ASSERT_FALSE(r);
        EXPECT_TRUE(r.error().refused());
        // Tells the caller to stay silent. A screen that shows r.error() without looking at this
        // flag would report the same failure twice.
        EXPECT_TRUE(r.error().shown) << "the client said it";

        // Answers with 500 and 503 where the refusal had 3001. The result must then be unknown
        // rather than refused, and a caller must not place the order again unasked, because the
        // first one may exist and a repeat could double the position.
        sandbox().addRoute("POST", QString::fromLatin1(path), [](const SandboxRequest&) {
            return SandboxReply::fail(500, QStringLiteral("busy"), QJsonValue(QJsonValue::Undefined), 503);
        });
        r = await(place());
        ASSERT_FALSE(r);
        EXPECT_TRUE(r.error().unknown()) << "it may have been booked";
        // Even an unknown outcome was already reported by the client, so the flag follows the
        // reporting and not the kind of failure.
        EXPECT_TRUE(r.error().shown);
    }
}

// The balance read keeps its failures from the user, and in this case that must not hide the end
// of the session.
TEST_F(FuturesRepositoryTest, AnUnauthorisedAnswerSignsOutEvenWhereFailuresAreQuiet)
{
    signIn();
    sandbox().addRoute("GET", QStringLiteral("/v1/future-u/user/balance/detail"), [](const SandboxRequest&) {
        return SandboxReply::fail(401, QStringLiteral("session expired"), QJsonValue(QJsonValue::Undefined), 401);
    });
    // The caller sees the usual quiet none and no exception, so nothing in this result points to
    // the lost session; that is announced separately.
    EXPECT_FALSE(await(FuturesRepository().coinBanlance(QStringLiteral("usdt"))).has_value());
    // Waits instead of checking at once, because the sign-out may be handled after the read has
    // returned. It asks for exactly one, so a single rejected request must not sign out twice
    // before the check.
    EXPECT_TRUE(waitFor([&] { return signOuts == 1; }));
}

TEST_F(FuturesRepositoryTest, ReadersTakeWhatTheirRowSays)
{
    signIn();
    // The handler keeps its own copy of the data: it runs later, when a request comes in, and the
    // argument of this helper is gone by then. Calling it again for the same path puts a new
    // answer in place for the next read.
    auto answer = [this](const char* path, json data) {
        sandbox().addRoute("GET", QString::fromLatin1(path), [data](const SandboxRequest&) { return SandboxReply::okJson(data); });
    };
    // Two good rows and a number. The readers must not return the two, since a missing position
    // would look like a closed one.
    json positions = json::array({json{{"symbol", "a_usdt"}}, json{{"symbol", "b_usdt"}}, 3});
    answer("/v1/future-u/trade/position/list", positions);
    FuturesRepository repo;
    EXPECT_FALSE(await(repo.positionList(QStringLiteral("a_usdt"))).has_value()) << "never a partial list";
    EXPECT_FALSE(await(repo.allPositionList()).ok()) << "nor an empty one";

    // The rank reader takes the opposite view of bad rows: the number and the null are passed over
    // and the one object stays, so the size is 1. It also finds its rows under "items" instead of
    // in a bare list.
    answer("/v1/future-u/trade/position/adl", json{{"items", json::array({json{{"symbol", "btc_usdt"}}, 3, nullptr})}});
    const auto adl = await(repo.getPositionAdl());
    ASSERT_TRUE(adl.ok());
    ASSERT_EQ(adl->size(), 1);
    EXPECT_EQ(adl->first().symbol, QStringLiteral("btc_usdt"));

    // Just a JSON boolean true means open. The text "true" and a missing key both give false,
    // while an answer that is no object gives none, so a caller can tell "not open" from "not
    // known".
    for (const auto& [data, expected] : std::vector<std::pair<json, std::optional<bool>>>{
             {json{{"allowTrade", true}}, true}, {json{{"allowTrade", "true"}}, false}, {json::object(), false}, {json::array(), std::nullopt}}) {
        answer("/v1/future-u/user/account/info", data);
        EXPECT_EQ(await(repo.isOpenFutures()), expected) << data.dump();
    }

    // An object without a usable list reads as no names, not as an error, unlike the position
    // lists above.
    answer("/v1/future-u/market/public/symbol/all", json{{"not", "a list"}});
    EXPECT_TRUE(await(repo.allSymbols()).isEmpty());
    // The answer claims the type INDEX although the mark price was asked for. The method called
    // decides, so the record must still say MARK.
    answer("/v1/future-u/market/public/q/symbol-mark-price", json{{"s", "btc_usdt"}, {"p", "1"}, {"type", "INDEX"}});
    EXPECT_EQ(await(repo.oneMarkPrice(QStringLiteral("btc_usdt"))).priceType, CoinSelectedPrice::MARK);
}

// Uses no fixture, since the reader is static and works on a value in hand.
TEST(FuturesRepositoryReading, PagedItemsAreTheListOrTheItemsOfAnObject)
{
    // Wraps the text in brackets and takes the first element, because a JSON document is parsed
    // from an object or array and a bare text such as "text" needs a container around it.
    auto r = [](const char* text) { return Request::Response(QJsonDocument::fromJson(QByteArray("[") + text + "]").array().first()); };
    // The key is present but holds a number, which is treated the same as a missing list. The two
    // lines below reach the same empty array from a bare string and from no response at all.
    EXPECT_TRUE(FuturesRepository::_readPagedItems(r(R"({"items": 5})")).isEmpty());
    EXPECT_TRUE(FuturesRepository::_readPagedItems(r(R"("text")")).isEmpty());
    EXPECT_TRUE(FuturesRepository::_readPagedItems(std::nullopt).isEmpty());
    // Numbers are returned as rows, so the reader does not judge what a list contains. The history
    // lists check for objects themselves after calling it.
    EXPECT_EQ(FuturesRepository::_readPagedItems(r("[1, 2]")).size(), 2);
    EXPECT_EQ(FuturesRepository::_readPagedItems(r(R"({"items": [{}]})")).size(), 1);
}

// Covers how strict the record readers are. Some fields may be missing, others make the reader
// throw, and wrong types are refused rather than converted.
TEST(FuturesHistoryRecords, FundingAndBillReadersKeepTheirTypes)
{
    auto obj = [](const char* text) { return QJsonDocument::fromJson(text).object(); };
    const auto single = FundingSingleRatesModel::fromJson(obj(R"({"fundingRate": 0.0001, "nextCollectionTime": 1700000000000})"));
    // A missing rate would be read as 0 by value_or and fail the comparison, so this line checks
    // presence and value together.
    EXPECT_DOUBLE_EQ(single.fundingRate.value_or(0), 0.0001);
    // A time in milliseconds does not fit into 32 bits, so this also shows that the field is held
    // in a wider type without loss.
    EXPECT_EQ(single.nextCollectionTime, 1700000000000);
    EXPECT_FALSE(single.symbol.has_value());
    // The rate of 0 is valid; what is absent is nextCollectionTime, which the record requires. The
    // symbol was missing too in the object above and was accepted there.
    EXPECT_THROW(FundingSingleRatesModel::fromJson(obj(R"({"fundingRate": 0})")), RecordParseError);
    // The text "true" is refused instead of being taken for a boolean. A wrong guess about hasNext
    // would end paging early or keep it going.
    EXPECT_THROW(FundingRatesPaging::fromJson(obj(R"({"hasNext": "true"})")), RecordParseError);

    // Amounts are held as text: the number 12.5 becomes "12.5". A null and a missing key both end
    // as an empty string, so the two cannot be told apart later.
    const auto detail = FutureBillAmountDetail::fromJson(obj(R"({"amount": 12.5, "bonusAmount": null})"));
    EXPECT_EQ(detail.amount, QStringLiteral("12.5"));
    EXPECT_TRUE(detail.bonusAmount.isEmpty() && detail.couponAmount.isEmpty() && detail.realAmount.isEmpty());
    // A page number must be whole; 1.5 is an error and is not cut down to 1.
    EXPECT_THROW(FuturesOrderPaging::fromJson(obj(R"({"page": 1.5})")), RecordParseError);
    // A page without its list is accepted, but items stays unset instead of becoming an empty
    // list, so a caller has to check it before use.
    EXPECT_FALSE(FuturesOrderPaging::fromJson(obj(R"({"page": 1})")).items.has_value());
}

} // namespace
