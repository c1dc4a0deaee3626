/*
 * Turns the calls of the order form and the history screens into REST requests and the answers
 * into records. Reads that go to the server share one scheme: a missing answer or one of the wrong
 * top-level JSON type gives nothing, while a non-object element inside a list throws
 * RecordParseError. ScreenData supplies the filter texts both history queries send. The two amount
 * checks at the end use no network and calculate in exact decimals.
 */
#include "features/trade/common/apis/spot_trade_repository.h"

#include "common/utils/safe_convert.h"
#include "features/trade/common/apis/query_value.h"
#include "platform/core/ordered_json.h"
#include "platform/core/url_path.h"
#include "features/trade/common/apis/spot_repository.h"
#include "features/trade/common/utils/dateformat.h"

#include <QJsonArray>
#include <QUrl>

namespace {
const QString kOrder = QStringLiteral("/v1/spot/order");

// A body's members in the order given (a QJsonObject would send them sorted by name).
QByteArray orderedBody(std::initializer_list<std::pair<const char*, QJsonValue>> members)
{
    OrderedJson o = OrderedJson::object();
    for (const auto& [name, value] : members)
        o[name] = toOrderedJson(value);
    return dumpCompact(o);
}

// The step as the user sees it: its shortest decimal text, read exactly.
std::optional<Decimal> stepDecimal(double step)
{
    // A step of 0.1 becomes the decimal 0.1, not the long binary fraction the double really holds,
    // so 0.3 counts as exactly three steps.
    const auto text = NumExt::shortestText(step);
    return text ? Decimal::parse(*text) : std::nullopt;
}
} // namespace

SpotDealHistoryItemModel SpotDealHistoryItemModel::fromJson(const QJsonObject& j)
{
    using record::integer;
    using record::text;
    SpotDealHistoryItemModel d;
    d.tradeId = text(j, "tradeId"), d.orderId = text(j, "orderId"), d.symbol = text(j, "symbol");
    d.orderSide = text(j, "orderSide"), d.price = text(j, "price"), d.quantity = text(j, "quantity");
    d.quoteQty = text(j, "quoteQty"), d.fee = text(j, "fee"), d.feeCurrency = text(j, "feeCurrency");
    d.takerMaker = text(j, "takerMaker"), d.time = integer(j, "time");
    d.orderType = text(j, "orderType"), d.baseCurrency = text(j, "baseCurrency");
    d.quoteCurrency = text(j, "quoteCurrency"), d.nftId = text(j, "nftId"), d.symbolType = text(j, "symbolType");
    // These four values are not stored, so the only effect the reads can have is a throw from
    // text().
    for (const char* key : {"deductFeeAmount", "realFeeAmount", "useCouponAmount", "useCouponCurrency"})
        text(j, key);
    return d;
}

// Absent or null items give an empty page with itemsGiven false, an empty array gives an empty
// page with itemsGiven true, and any other type throws. Callers need the flag to tell the first
// two apart.
template <typename T>
SpotHistoryPage<T> SpotHistoryPage<T>::fromJson(const QJsonObject& json)
{
    SpotHistoryPage page;
    // Flags of another type read as false; the items are what the screens cannot do without.
    page.hasPrev = json.value(QStringLiteral("hasPrev")).toBool(false);
    page.hasNext = json.value(QStringLiteral("hasNext")).toBool(false);
    // The test is for the key alone: "hasPrev": null reads as false above but still counts as
    // given.
    page.hasPrevGiven = json.contains(QStringLiteral("hasPrev"));
    page.hasNextGiven = json.contains(QStringLiteral("hasNext"));
    const QJsonValue items = json.value(QStringLiteral("items"));
    page.itemsGiven = items.isArray();
    if (!items.isUndefined() && !items.isNull() && !items.isArray())
        throw RecordParseError("history items are not a list");
    for (const QJsonValue& v : items.toArray()) {
        // One bad element fails the whole page, so a caller never receives a page with silent
        // gaps.
        if (!v.isObject())
            throw RecordParseError("history item is not an object");
        page.items.append(T::fromJson(v.toObject()));
    }
    return page;
}
// The body of fromJson is in this .cpp, so other sources can link only against the item types
// instantiated here; a new item type needs its own line.
template struct SpotHistoryPage<SpotOrderInfo>;
template struct SpotHistoryPage<SpotDealHistoryItemModel>;

CouponModel CouponModel::fromJson(const QJsonObject& j)
{
    using record::integer;
    using record::text;
    CouponModel c;
    c.nftId = text(j, "nftId"), c.currency = text(j, "currency"), c.amount = text(j, "amount");
    // Without a status text the field stays empty and no conversion is tried.
    if (const std::optional<QString> status = text(j, "status"))
        c.status = couponStatusFromString(*status);
    c.currencyId = integer(j, "currencyId"), c.createdTime = integer(j, "createdTime");
    return c;
}

// Absent fields are written as null rather than left out, so the object has the same six keys
// whatever the voucher holds.
OrderedJson CouponModel::toJson() const
{
    auto text = [](const std::optional<QString>& v) { return v ? OrderedJson(v->toStdString()) : OrderedJson(nullptr); };
    auto number = [](const std::optional<qint64>& v) { return v ? OrderedJson(*v) : OrderedJson(nullptr); };
    OrderedJson j = OrderedJson::object();
    j["nftId"] = text(nftId);
    j["currencyId"] = number(currencyId);
    j["currency"] = text(currency);
    j["amount"] = text(amount);
    j["createdTime"] = number(createdTime);
    j["status"] = status ? OrderedJson(couponStatusKey(*status).toStdString()) : OrderedJson(nullptr);
    return j;
}

SpotCoinAmountModel SpotCoinAmountModel::fromJson(const QJsonObject& json)
{
    SpotCoinAmountModel m;
    const QJsonValue assets = json.value(QStringLiteral("assets"));
    if (assets.isArray()) {
        // The list is created before the loop so that "assets": [] gives an empty list, while a
        // missing or non-array value leaves the field without one.
        m.assets = QList<SpotHttpBalance>();
        for (const QJsonValue& v : assets.toArray()) {
            if (!v.isObject())
                throw RecordParseError("balance is not an object");
            m.assets->append(SpotHttpBalance{v.toObject()});
        }
    }
    return m;
}

// Mirrors fromJson: no list is written as null and an empty list as []. Each balance goes out as
// the JSON object it was read from, including members that have no accessor.
QJsonObject SpotCoinAmountModel::toJson() const
{
    QJsonObject o;
    if (!assets) {
        o.insert(QStringLiteral("assets"), QJsonValue());
        return o;
    }
    QJsonArray list;
    for (const auto& b : *assets)
        list.append(b.json);
    o.insert(QStringLiteral("assets"), list);
    return o;
}

QCoro::Task<RepoResult<>> SpotTradeRepository::doOrder(QString symbol, std::optional<QString> voucherId, int orderType,
                                                       std::optional<QString> price, std::optional<QString> quantity,
                                                       std::optional<QString> quoteQty, int side)
{
    // The body is built as bytes to keep this member order. For example, side 1 with orderType 1
    // gives SELL, MARKET and IOC, while 0 and 0 give BUY, LIMIT and GTC; timeInForce follows from
    // the type and cannot be chosen by the caller.
    const QByteArray body = orderedBody({
        {"symbol", symbol},
        {"side", side == 0 ? QStringLiteral("BUY") : QStringLiteral("SELL")},
        {"type", orderType == 0 ? QStringLiteral("LIMIT") : QStringLiteral("MARKET")},
        {"timeInForce", orderType == 0 ? QStringLiteral("GTC") : QStringLiteral("IOC")},
        {"bizType", QStringLiteral("SPOT")},
        {"price", valueOrNull(price)},
        {"quantity", valueOrNull(quantity)},
        {"quoteQty", valueOrNull(quoteQty)},
        {"nftId", valueOrNull(voucherId)},
    });
    // The error is shared between the handler and this coroutine: what the handler stores while
    // the post is awaited is what gets returned when the post yields no data.
    auto failure = std::make_shared<RepoError>();
    Request::PostArgs args;
    args.data = body;
    args.apiErrorHandler = RepoError::quietlyKeptIn(failure);
    if (!co_await Request::instance().post(kOrder + QStringLiteral("/order"), args))
        co_return *failure;
    co_return RepoResult<>::done();
}

// The order id is taken from the body to form the path, and the body itself is sent unchanged. If
// the id cannot be made into a path segment, no request goes out and the result is nothing.
QCoro::Task<ApiClient::Data> SpotTradeRepository::modifyOrder(QJsonObject body)
{
    const QJsonValue id = body.value(QStringLiteral("orderId"));
    // The id may be a JSON string or a number. toString() on a number would give an empty text,
    // and toInteger() keeps large 64-bit ids exact where a double would round above 2^53.
    const QString idText = id.isString() ? id.toString() : QString::number(id.toInteger());
    const auto segment = url_path::segment(idText);
    if (!segment)
        co_return std::nullopt;
    co_return co_await Request::instance().put(body, kOrder + QStringLiteral("/order/") + *segment);
}

QCoro::Task<ApiClient::Data> SpotTradeRepository::cancelOrder(QString orderId)
{
    // Encoding keeps characters such as & or = in the id from being read as further query
    // parameters. The encoded form is pure ASCII, so fromLatin1 loses nothing.
    co_return co_await Request::instance().delete_(kOrder + QStringLiteral("/order?orderId=") + QString::fromLatin1(QUrl::toPercentEncoding(orderId)));
}

QCoro::Task<ApiClient::Data> SpotTradeRepository::cancelAllOrder(std::optional<QString> symbol)
{
    // Without a symbol the key is still sent, with a null value.
    const QByteArray body = orderedBody({{"symbol", symbol ? QJsonValue(*symbol) : QJsonValue()}, {"bizType", QStringLiteral("SPOT")}});
    co_return co_await Request::instance().delete_(kOrder + QStringLiteral("/open-order"), body);
}

QCoro::Task<std::optional<QList<SpotOrderInfo>>> SpotTradeRepository::getTradeEntrust()
{
    Request::GetArgs args;
    args.query({{QStringLiteral("bizType"), QStringLiteral("SPOT")}});
    const auto r = co_await Request::instance().get(kOrder + QStringLiteral("/open-order"), args);
    co_return listPayload<SpotOrderInfo>(r, [](const QJsonObject& o) { return SpotOrderInfo::fromJson(o); });
}

std::optional<QString> ScreenData::symbolKey() const
{
    if (!marketConfig || !marketConfig->symbol)
        return std::nullopt;
    return marketConfig->symbol;
}

std::optional<QString> ScreenData::sideKey() const
{
    return side ? std::optional<QString>(tradeSideKey(*side)) : std::nullopt;
}

std::optional<QString> ScreenData::orderTypeKey() const
{
    return orderType ? std::optional<QString>(key(*orderType)) : std::nullopt;
}

std::optional<qint64> ScreenData::startMs() const
{
    // Milliseconds since the epoch denote the same instant whatever time zone the QDateTime
    // carries: 00:00:01 UTC on 1 January 1970 gives 1000.
    return startTime ? std::optional<qint64>(startTime->toMSecsSinceEpoch()) : std::nullopt;
}

std::optional<qint64> ScreenData::endMs() const
{
    return endTime ? std::optional<qint64>(endTime->toMSecsSinceEpoch()) : std::nullopt;
}

// The filter is taken by value, so the coroutine has its own copy across the suspension. fromId is
// the paging cursor; the call fetches a single page and leaves it to the caller to ask for the
// next.
QCoro::Task<std::optional<SpotHistoryOrderModel>>
SpotTradeRepository::getSpotHistoryList(std::optional<QString> fromId, bool hideCancelled, ScreenData f)
{
    Request::GetArgs args;
    args.query({{QStringLiteral("symbol"), queryValue(f.symbolKey())},      {QStringLiteral("bizType"), QStringLiteral("SPOT")},
                {QStringLiteral("side"), queryValue(f.sideKey())},          {QStringLiteral("type"), queryValue(f.orderTypeKey())},
                {QStringLiteral("state"), queryValue(f.orderStatus)},        {QStringLiteral("startTime"), queryValue(f.startMs())},
                {QStringLiteral("endTime"), queryValue(f.endMs())},    {QStringLiteral("hiddenCanceled"), hideCancelled},
                {QStringLiteral("fromId"), queryValue(fromId)}});
    const auto r = co_await Request::instance().get(kOrder + QStringLiteral("/history-order"), args);
    if (!r || !r->isObject())
        co_return std::nullopt;
    co_return SpotHistoryOrderModel::fromJson(r->toObject());
}

// Here the side travels as "orderSide", whereas the order history calls it "side". Of the filter
// only pair, side and time range are used; order type and status are not sent. A page is requested
// with a fixed limit of 20.
QCoro::Task<std::optional<SpotDealHistoryModel>>
SpotTradeRepository::getHistoryDeal(std::optional<QString> fromId, ScreenData f, std::optional<QString> orderId)
{
    Request::GetArgs args;
    args.query({{QStringLiteral("symbol"), queryValue(f.symbolKey())},   {QStringLiteral("bizType"), QStringLiteral("SPOT")},
                {QStringLiteral("fromId"), queryValue(fromId)},     {QStringLiteral("orderSide"), queryValue(f.sideKey())},
                {QStringLiteral("orderId"), queryValue(orderId)},   {QStringLiteral("startTime"), queryValue(f.startMs())},
                {QStringLiteral("endTime"), queryValue(f.endMs())}, {QStringLiteral("limit"), 20}});
    const auto r = co_await Request::instance().get(kOrder + QStringLiteral("/trade"), args);
    if (!r || !r->isObject())
        co_return std::nullopt;
    co_return SpotDealHistoryModel::fromJson(r->toObject());
}

QCoro::Task<std::optional<SpotOrderInfo>> SpotTradeRepository::getSpotOrderDetail(QString orderId)
{
    const auto segment = url_path::segment(orderId);
    if (!segment)
        co_return std::nullopt;
    Request::GetArgs args;
    args.isShowLoading = true;
    args.isReThrowError = false;
    Request::Response r;
    // A failed request ends as nothing instead of an exception. The parse at the end lies outside
    // the try, so anything it throws still reaches the caller.
    try {
        r = co_await Request::instance().get(kOrder + QStringLiteral("/history-order/") + *segment, args);
    } catch (const std::exception&) {
        co_return std::nullopt;
    }
    if (!r || !r->isObject())
        co_return std::nullopt;
    co_return SpotOrderInfo::fromJson(r->toObject());
}

QCoro::Task<std::optional<SpotCoinAmountModel>> SpotTradeRepository::getCoinAmount()
{
    Request::GetArgs args;
    args.query({{QStringLiteral("currencies"), QVariant()}});
    const auto r = co_await Request::instance().get(QStringLiteral("/v1/spot/balance/balances"), args);
    if (!r || !r->isObject())
        co_return std::nullopt;
    co_return SpotCoinAmountModel::fromJson(r->toObject());
}

QCoro::Task<std::optional<QList<CouponModel>>> SpotTradeRepository::getCouponList(QString currency)
{
    Request::GetArgs args;
    args.query({{QStringLiteral("currency"), currency}});
    const auto r = co_await Request::instance().get(QStringLiteral("/v1/spot/balance/nft/position"), args);
    co_return listPayload<CouponModel>(r, [](const QJsonObject& o) { return CouponModel::fromJson(o); });
}

QCoro::Task<QList<QJsonObject>> SpotTradeRepository::getSymbolList()
{
    co_return QList<QJsonObject>();
}

bool SpotTradeRepository::tickerSizeConform(const QString& amountText, std::optional<double> step)
{
    if (!step || amountText.isEmpty())
        return true;
    const auto amount = Decimal::parse(amountText);
    const auto s = stepDecimal(*step);
    if (!amount || !s)
        return false; // not a number: never a valid amount
    // A positive amount below one step fails here, and so does zero when the step is positive.
    if (*amount < *s)
        return false;
    // A zero step cannot be a divisor, so whole numbers are required instead: 3 conforms and 2.5
    // does not.
    const Decimal unit = s->isZero() ? Decimal(1) : *s;
    // amount / unit is whole exactly when the quotient at the amount's own scale has no fraction.
    const int scale = std::max(amount->scale(), unit.scale());
    const Decimal quotient = amount->divide(unit, scale, Decimal::Rounding::Down);
    // The division rounds down, so a whole quotient alone proves nothing. For 10.01 with step 10
    // the scale is 2 and 1.001 is cut to 1.00; multiplying back gives 10, which differs from 10.01
    // and is rejected.
    return quotient.isInteger() && quotient * unit == *amount;
}

// Cuts the amount down to whole steps: 0.17 with step 0.05 makes 3 steps and gives 0.15. Nothing
// is returned without a step or when either number cannot be parsed, an empty amount text included
// if it does not parse.
std::optional<QString> SpotTradeRepository::autoAdjustAmount(const QString& amountText, std::optional<double> step)
{
    if (!step)
        return std::nullopt;
    const auto s = stepDecimal(*step);
    const auto amount = Decimal::parse(amountText);
    if (!s || !amount)
        return std::nullopt;
    // An amount under one step would be cut to zero, so the result is made from the step itself:
    // 0.01 with step 0.05 starts from 0.05. Grouping is off so that a large step does not get
    // separators in its text.
    if (*amount < *s) {
        DecimalFormat f;
        f.isNeedGroupSeparator = false;
        const auto text = NumExt::toDecimalString(*step, f);
        return text ? StringExt::doubleSubmit(*text) : QString();
    }
    const Decimal unit = s->isZero() ? Decimal(1) : *s;
    // Scale 0 with rounding down leaves the count of full steps. With a zero step the unit is 1,
    // so 2.7 becomes 2.
    const Decimal steps = amount->divide(unit, 0, Decimal::Rounding::Down);
    return (steps * unit).toPlainString(true);
}
