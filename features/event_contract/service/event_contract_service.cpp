/*
 * Sends the event-contract requests through ApiClient and turns the answers into models. Reads
 * take one of two ways: through rawData, which checks the envelope's code here and hands on its
 * data, or through the client's get, whose map is read as it comes or after unwrapPayload. Lost
 * answers mostly become defaults, but the symbol list and the open orders return a RepoError, so a
 * failure cannot pass for an empty list. The two calls that order and draw keep their failure in a
 * shared RepoError, which is read once the awaited post has returned nothing.
 */
#include "features/event_contract/service/event_contract_service.h"

#include "common/network/api_client.h"
#include "features/event_contract/models/event_contract_json.h"
#include "platform/core/ordered_json.h"

#include <algorithm>

namespace {

// An envelope without a code counts as refused. The presence test has to stay first, because the
// code is dereferenced right after it.
bool envelopeOk(const ApiResponse& r)
{
    return r.code && (*r.code == 0 || *r.code == 200);
}

} // namespace

// A client given to the constructor is held by plain pointer and not owned, so it must outlive the
// service and the calls still running on it.
ApiClient& EventContractService::client() const
{
    return _client ? *_client : ApiClient::instance();
}

// For example {"data": {"a": 1}} gives {"a": 1}, while {"a": 1} and {"data": 5} come back whole.
// An empty "data" object comes back as an empty object, not as nothing, so callers then read a
// model from it instead of taking their fallback.
std::optional<QJsonObject> EventContractService::unwrapPayload(const std::optional<QJsonObject>& map)
{
    if (!map || map->isEmpty())
        return std::nullopt;
    const QJsonValue data = map->value(QLatin1String("data"));
    return data.isObject() ? data.toObject() : *map;
}

namespace {

// The queries' names in the order they go out (built outside the coroutines: string literals in a
// braced list inside one trip the compiler).
QStringList indexHistoryOrder()
{
    // QVariantMap sorts its keys, so the map alone would put endTime first and symbol last. The
    // names here must match the keys that fetchIndexHistory inserts.
    return {QStringLiteral("symbol"), QStringLiteral("startTime"), QStringLiteral("endTime"), QStringLiteral("pageIndex"),
            QStringLiteral("pageSize")};
}

QStringList historyOrdersOrder()
{
    // Sorted by key, fromId would come before limit. It is listed even though fetchHistoryOrders
    // leaves it out of the query for the first page.
    return {QStringLiteral("limit"), QStringLiteral("fromId")};
}

QStringList marqueeListOrder()
{
    // The map alone would yield beforePublishTime first. That name too is listed whether or not
    // the query carries it.
    return {QStringLiteral("limit"), QStringLiteral("beforePublishTime")};
}

} // namespace

// The parameters are taken by value so that the coroutine frame owns them: callers pass
// temporaries, and a reference to one could dangle once the call suspends. A missing envelope and
// a refused code both end as nothing, so callers cannot tell them apart.
QCoro::Task<std::optional<QJsonValue>> EventContractService::rawData(QString path, CancelTokenPtr cancelToken,
                                                                      QVariantMap query, QStringList order)
{
    const auto envelope = co_await client().rawGet(path, cancelToken, hideApiError, query, order);
    if (!envelope || !envelopeOk(*envelope))
        co_return std::nullopt;
    co_return envelope->data;
}

QCoro::Task<EventContractEntryConfig> EventContractService::fetchEntryConfig()
{
    ApiClient::GetOptions options = ApiClient::GetOptions::withoutLoading();
    options.errorCallback = hideApiError;
    // No cancel token is set, so a caller cannot stop this request. An absent or empty map leads
    // to the built-in fallback configuration.
    const auto payload = unwrapPayload(co_await client().get(QString::fromLatin1(event_contract_paths::entryConfig), options));
    if (!payload)
        co_return EventContractEntryConfig::fallback();
    co_return EventContractEntryConfig::fromJson(*payload);
}

QCoro::Task<RepoResult<QList<EventContractSymbolListItem>>> EventContractService::fetchSymbolList(CancelTokenPtr cancelToken)
{
    const auto data = co_await rawData(QString::fromLatin1(event_contract_paths::symbolList), cancelToken);
    // No answer, or one that does not read, says nothing of the symbols: not an empty list.
    if (!data)
        co_return RepoError::failedOne();
    // Data of another shape, such as the object {"id": 1}, comes out as an empty list and still
    // counts as a success.
    co_return ec_json::recordsIn<EventContractSymbolListItem>(*data);
}

QCoro::Task<QList<EventContractIndexHistoryItem>> EventContractService::fetchIndexHistory(CancelTokenPtr cancelToken,
                                                                                         QString symbol,
                                                                                         qint64 startTime,
                                                                                         qint64 endTime)
{
    QList<EventContractIndexHistoryItem> out;
    symbol = symbol.trimmed();
    // These checks run before anything is sent. A range with equal ends is allowed, and a null
    // token simply means that the call cannot be cancelled.
    if (symbol.isEmpty() || endTime < startTime || (cancelToken && cancelToken->isCancelled()))
        co_return out;
    QVariantMap query;
    query.insert(QStringLiteral("symbol"), symbol);
    query.insert(QStringLiteral("startTime"), startTime);
    query.insert(QStringLiteral("endTime"), endTime);
    // Only the first page is asked for, so entries of a long range that do not fit in it are not
    // fetched.
    query.insert(QStringLiteral("pageIndex"), 1);
    query.insert(QStringLiteral("pageSize"), 60);
    const auto data = co_await rawData(QString::fromLatin1(event_contract_paths::indexHistory), cancelToken, query, indexHistoryOrder());
    // A failed request and data that is not an object both leave the list empty, so callers cannot
    // tell a failure from a range without entries.
    if (data && data->isObject())
        out = parseIndexHistoryData(data->toObject()).items;
    // The sort gives callers rising times whatever order the server used. Being stable, it keeps
    // entries with the same time in the order they arrived.
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.timeMillis < b.timeMillis; });
    co_return out;
}

QCoro::Task<bool> EventContractService::fetchExchangeStatus(CancelTokenPtr cancelToken, QString symbol)
{
    ApiClient::GetOptions options = ApiClient::GetOptions::withoutLoading({{QStringLiteral("symbol"), symbol}});
    options.errorCallback = hideApiError;
    options.cancelToken = cancelToken;
    const auto map = co_await client().get(QString::fromLatin1(event_contract_paths::exchangeStatus), options);
    // The map is read without unwrapPayload, so "closed" must be at its top level. A failure or a
    // missing key gives false, which callers cannot tell from an open market.
    if (!map || !map->contains(QLatin1String("closed")))
        co_return false;
    const QJsonValue closed = map->value(QLatin1String("closed"));
    // Only the JSON value true and the exact string "true" mean closed; 1 or "TRUE" reads as open.
    co_return (closed.isBool() && closed.toBool()) || (closed.isString() && closed.toString() == QLatin1String("true"));
}

// OrderedJson keeps keys in the order they are first assigned, so moving a line here changes the
// text that is sent. The amounts are doubles, and a stake of 10 is written as 10.0.
QByteArray EventContractService::orderBody(const EventContractOrderRequest& r)
{
    OrderedJson body = OrderedJson::object();
    body["symbol"] = r.symbol.trimmed().toStdString();
    body["direction"] = r.isHigher ? "HIGHER" : "LOWER";
    body["stakeAmount"] = r.stakeAmount;
    body["payoutRate"] = r.payoutRate;
    body["period"] = r.period;
    body["accountType"] = r.accountType;
    const QString clientOrderId = r.clientOrderId.trimmed();
    // A blank id leaves the key out altogether rather than sending an empty string.
    if (!clientOrderId.isEmpty())
        body["clientOrderId"] = clientOrderId.toStdString();
    // Zero and negative ids mean no coupon, just like an absent one.
    if (r.couponId && *r.couponId > 0)
        body["couponId"] = *r.couponId;
    return dumpCompactString(body).toUtf8();
}

// Nothing comes back only for an absent map, and placeOrder relies on that. An empty map is an
// accepted order without an id, but a map with content must show its acceptance by success or an
// id: {"code": 1} gives neither and reads as declined.
std::optional<EventContractPlaceOrderResult> EventContractService::parsePlaceOrderResult(
    const std::optional<QJsonObject>& map)
{
    if (!map)
        return std::nullopt;
    EventContractPlaceOrderResult ok{true, std::nullopt, std::nullopt};
    if (map->isEmpty())
        return ok;
    QJsonObject o = *map;
    // Only a map whose sole key is "data" is unwrapped; with any other key beside it, the outer
    // map is read. {"data": "123"} counts as accepted, but its text is not taken as the order id.
    if (o.size() == 1 && o.contains(QLatin1String("data"))) {
        const QJsonValue data = o.value(QLatin1String("data"));
        if (!data.isObject())
            return ok;
        o = data.toObject();
    }
    if (o.isEmpty())
        return ok;
    const auto message = ec_json::textOf(o, "message") ? ec_json::textOf(o, "message") : ec_json::textOf(o, "msg");
    const QJsonValue success = o.value(QLatin1String("success"));
    // An explicit false is decisive, so this stands before the id is looked at: {"success": false,
    // "orderId": "7"} is declined.
    if (success.isBool() && !success.toBool())
        return EventContractPlaceOrderResult{false, message, std::nullopt};
    std::optional<QString> orderId = ec_json::textOf(o, "orderId");
    if (!orderId)
        orderId = ec_json::textOf(o, "id");
    // An id of spaces only is dropped here, because otherwise its mere presence would make the
    // order count as accepted below.
    if (orderId) {
        *orderId = orderId->trimmed();
        if (orderId->isEmpty())
            orderId.reset();
    }
    const bool accepted = (success.isBool() && success.toBool()) || orderId.has_value();
    return EventContractPlaceOrderResult{accepted, message, orderId};
}

QCoro::Task<RepoResult<EventContractPlaceOrderResult>> EventContractService::placeOrder(EventContractOrderRequest request,
                                                                                        CancelTokenPtr cancelToken)
{
    // Bad arguments come back as a result with success false, not as a RepoError, so callers have
    // to look at both. Writing the stake test as a negation also turns away NaN, which a test for
    // <= 0 would let through.
    if (request.symbol.trimmed().isEmpty() || request.period < 1 || !(request.stakeAmount > 0))
        co_return EventContractPlaceOrderResult{false, QStringLiteral("EVENT_CONTRACT_INVALID_PARAMS"), std::nullopt};
    // Shared, because the error callback in the options writes to it while this coroutine reads it
    // after the await.
    auto failure = std::make_shared<RepoError>();
    ApiClient::PostOptions options;
    // Sent as written: the key order is part of the format.
    options.data = RequestBody(QJsonValue(QString::fromUtf8(orderBody(request))));
    options.cancelToken = cancelToken;
    options.isShowLoading = true;
    options.errorCallback = RepoError::keptIn(failure);
    const auto data = co_await client().post(QString::fromLatin1(event_contract_paths::order), options);
    if (!data)
        co_return *failure;
    // Dereferencing is sound because the parser returns nothing only for an absent map, which was
    // ruled out just above.
    co_return *parsePlaceOrderResult(data);
}

QCoro::Task<RepoResult<EventContractOpenOrderPage>> EventContractService::fetchOpenOrders(CancelTokenPtr cancelToken)
{
    const auto data = co_await rawData(QString::fromLatin1(event_contract_paths::openOrders), cancelToken);
    // As the symbols: a failed or unreadable answer is no "no open orders".
    if (!data)
        co_return RepoError::failedOne();
    co_return data->isObject() ? EventContractOpenOrderPage::fromJson(data->toObject()) : EventContractOpenOrderPage{};
}

QCoro::Task<EventContractOpenOrderPage> EventContractService::fetchHistoryOrders(CancelTokenPtr cancelToken,
                                                                                 std::optional<QString> fromId)
{
    QVariantMap query;
    query.insert(QStringLiteral("limit"), 20);
    // A blank id is treated as none and asks for the newest page; sending it empty would put a
    // fromId without a value in the query.
    if (fromId && !fromId->trimmed().isEmpty())
        query.insert(QStringLiteral("fromId"), fromId->trimmed());
    const auto data = co_await rawData(QString::fromLatin1(event_contract_paths::historyOrders), cancelToken, query, historyOrdersOrder());
    co_return data && data->isObject() ? EventContractOpenOrderPage::fromJson(data->toObject()) : EventContractOpenOrderPage{};
}

QCoro::Task<EventContractTransactionSummary> EventContractService::fetchStats(CancelTokenPtr cancelToken, QString timeRange)
{
    ApiClient::GetOptions options = ApiClient::GetOptions::withoutLoading({{QStringLiteral("timeRange"), timeRange}});
    options.errorCallback = hideApiError;
    options.cancelToken = cancelToken;
    // The optional map goes in unchecked, so the figures for a lost answer are decided by
    // fromJson.
    co_return EventContractTransactionSummary::fromJson(
        co_await client().get(QString::fromLatin1(event_contract_paths::stats), options));
}

QCoro::Task<std::optional<EventContractUserSetting>> EventContractService::fetchUserSetting(CancelTokenPtr cancelToken)
{
    ApiClient::GetOptions options = ApiClient::GetOptions::withoutLoading();
    options.errorCallback = hideApiError;
    options.cancelToken = cancelToken;
    // Nothing, rather than a default setting, tells the caller that the user's choice is not
    // known.
    const auto payload = unwrapPayload(co_await client().get(QString::fromLatin1(event_contract_paths::setting), options));
    if (!payload)
        co_return std::nullopt;
    co_return EventContractUserSetting::fromJson(*payload);
}

QCoro::Task<bool> EventContractService::saveUserSetting(CancelTokenPtr cancelToken, bool orderConfirmEnabled)
{
    QJsonObject body;
    body.insert(QStringLiteral("orderConfirmEnabled"), orderConfirmEnabled);
    ApiClient::PostOptions options = ApiClient::PostOptions::withoutLoading(QJsonValue(body));
    options.errorCallback = hideApiError;
    options.cancelToken = cancelToken;
    const auto map = co_await client().post(QString::fromLatin1(event_contract_paths::settingOrderConfirm), options);
    // Any map counts as saved, even an empty one; its content is not looked at.
    co_return map.has_value();
}

QCoro::Task<EventContractFundBalance> EventContractService::fetchFundBalance(CancelTokenPtr cancelToken)
{
    const auto data = co_await rawData(QString::fromLatin1(event_contract_paths::fundBalance), cancelToken);
    co_return data && data->isObject() ? EventContractFundBalance::fromJson(data->toObject()) : EventContractFundBalance{};
}

QCoro::Task<QList<EventContractCoupon>> EventContractService::fetchCouponList(CancelTokenPtr cancelToken, QString status)
{
    QVariantMap query;
    query.insert(QStringLiteral("status"), status);
    // With a single name in the query there is no order to give.
    const auto data = co_await rawData(QString::fromLatin1(event_contract_paths::couponList), cancelToken, query);
    co_return data ? parseEventContractCouponList(*data) : QList<EventContractCoupon>{};
}

QCoro::Task<QList<EventContractMarqueeItem>> EventContractService::fetchMarqueeTop(CancelTokenPtr cancelToken)
{
    QVariantMap query;
    query.insert(QStringLiteral("limit"), 8);
    const auto data = co_await rawData(QString::fromLatin1(event_contract_paths::marqueeTop), cancelToken, query);
    co_return data ? parseEventContractMarqueeList(*data) : QList<EventContractMarqueeItem>{};
}

QCoro::Task<QList<EventContractMarqueeItem>> EventContractService::fetchMarqueeList(std::optional<qint64> beforePublishTime)
{
    QVariantMap query;
    query.insert(QStringLiteral("limit"), 50);
    // Zero and negative times are treated like an absent one, so the list then starts at the
    // newest entry.
    if (beforePublishTime && *beforePublishTime > 0)
        query.insert(QStringLiteral("beforePublishTime"), *beforePublishTime);
    // The null token means that callers cannot cancel this request.
    const auto data = co_await rawData(QString::fromLatin1(event_contract_paths::marqueeList), nullptr, query, marqueeListOrder());
    co_return data ? parseEventContractMarqueeList(*data) : QList<EventContractMarqueeItem>{};
}

QCoro::Task<std::optional<EventContractLotteryPending>> EventContractService::fetchLotteryPending(CancelTokenPtr cancelToken)
{
    const auto data = co_await rawData(QString::fromLatin1(event_contract_paths::lotteryPending), cancelToken);
    // A lost answer and one that tryParse cannot read both give nothing.
    co_return data ? EventContractLotteryPending::tryParse(*data) : std::nullopt;
}

QCoro::Task<RepoResult<EventContractLotteryDrawResult>> EventContractService::drawLottery(CancelTokenPtr cancelToken,
                                                                                         qint64 lotteryRecordId)
{
    if (lotteryRecordId <= 0)
        co_return RepoError::failedOne(true);
    QJsonObject body;
    body.insert(QStringLiteral("lotteryRecordId"), lotteryRecordId);
    auto failure = std::make_shared<RepoError>();
    // The raw post leaves the envelope's code to be checked here, which keeps three outcomes
    // apart: no answer, a refusal by the server, and an accepted draw that cannot be read.
    ApiClient::RawPostOptions options;
    options.cancelToken = cancelToken;
    options.errorCallback = RepoError::quietlyKeptIn(failure);
    const QString path = QString::fromLatin1(event_contract_paths::lotteryDraw);
    const auto envelope = co_await client().rawPost(path, RequestBody(QJsonValue(body)), false, options);
    if (!envelope)
        co_return *failure;
    // This must come before the data is read: a refusal has no prize either, and would otherwise
    // be reported as a draw that may have happened.
    if (!envelopeOk(*envelope))
        co_return RepoError::refusedWith();
    auto drawn = envelope->data.isObject() ? EventContractLotteryDrawResult::tryParse(envelope->data.toObject())
                                           : std::nullopt;
    // Drawn, in a shape we cannot read: it may have been drawn all the same.
    if (!drawn)
        co_return RepoError::ofUnreadableAnswer(path, options.errorCallback);
    co_return *std::move(drawn);
}

QCoro::Task<QList<EventContractLotteryPrizeConfigItem>> EventContractService::fetchLotteryPrizeConfig(CancelTokenPtr cancelToken)
{
    QVariantMap query;
    query.insert(QStringLiteral("poolType"), QStringLiteral("BIG_FEEDBACK"));
    const auto data = co_await rawData(QString::fromLatin1(event_contract_paths::lotteryPrizeConfig), cancelToken, query);
    co_return data ? parseEventContractLotteryPrizeConfigList(*data) : QList<EventContractLotteryPrizeConfigItem>{};
}

QCoro::Task<EventContractRewardCounter> EventContractService::fetchRewardCounter(CancelTokenPtr cancelToken)
{
    const auto data = co_await rawData(QString::fromLatin1(event_contract_paths::rewardCounter), cancelToken);
    // The data is passed on whatever its JSON type, so fromJson has to deal with values that are
    // not objects.
    co_return data ? EventContractRewardCounter::fromJson(*data) : EventContractRewardCounter{};
}
