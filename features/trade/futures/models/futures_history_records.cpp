/*
 * Reads order, risk fund, funding rate, trade, balance bill and index records from JSON, and
 * writes some of them back. Reading is mostly strict: a malformed value throws RecordParseError,
 * and because readItems does not catch it, one bad row fails the whole page. The nested fee and
 * amount details are the lenient exception. Optional members keep an absent or null key apart from
 * zero or empty text, and the writers turn them back into explicit nulls. OrderedJson keeps
 * insertion order, so the sequence of putOrNull calls is the key order of the output.
 */
#include "features/trade/futures/models/futures_history_records.h"

#include "common/market/record_readers.h"
#include "common/utils/safe_convert.h"

#include <QVariant>
#include <type_traits>

namespace {
using record::integer;
using record::text;

// Present and not null: every element must be an object.
template<class T, class Reader>
std::optional<QList<T>> readItems(const QJsonObject& json, Reader reader)
{
    // No list and an empty list stay different: a missing or null items gives nullopt, [] gives an
    // empty list, and pageJson writes them back as null and [].
    const QJsonValue v = json.value(QStringLiteral("items"));
    if (v.isUndefined() || v.isNull())
        return std::nullopt;
    if (!v.isArray())
        throw RecordParseError("items is not a list");
    QList<T> out;
    for (const QJsonValue& e : v.toArray()) {
        if (!e.isObject())
            throw RecordParseError("an item is not an object");
        // An exception from reader passes straight through and the rows read so far are dropped,
        // so callers do not see a partial list.
        out.append(reader(e.toObject()));
    }
    return out;
}

// Amounts and ids arrive as texts or as numbers; either reads as text.
std::optional<QString> futures_text(const QJsonObject& json, const char* key)
{
    const QJsonValue v = json.value(QLatin1String(key));
    if (v.isUndefined() || v.isNull())
        return std::nullopt;
    // Booleans, arrays and objects are refused; the key goes into the message so that the failing
    // member can be found.
    if (!v.isString() && !v.isDouble())
        throw RecordParseError(std::string("not a text: ") + key);
    // The leading :: picks the global conversion function.
    return ::toString(v);
}

// Written back in the record's own key order: a member, or null when absent.
template<class T>
void putOrNull(OrderedJson& out, const char* key, const std::optional<T>& value)
{
    // A missing value still writes its key, so the output has the same keys whatever was present.
    // The QString branch converts to std::string, and if constexpr keeps that call from being
    // compiled for numbers and flags.
    if (!value)
        out[key] = nullptr;
    else if constexpr (std::is_same_v<T, QString>)
        out[key] = value->toStdString();
    else
        out[key] = *value;
}

// Shared by the risk fund and funding rate pages. T needs a toJson() whose result can be put in an
// OrderedJson array.
template<class T>
OrderedJson pageJson(const std::optional<bool>& hasNext, const std::optional<bool>& hasPrev,
                     const std::optional<QList<T>>& items)
{
    OrderedJson out = OrderedJson::object();
    putOrNull(out, "hasNext", hasNext);
    putOrNull(out, "hasPrev", hasPrev);
    if (items) {
        OrderedJson list = OrderedJson::array();
        for (const T& m : *items)
            list.push_back(m.toJson());
        out["items"] = std::move(list);
    } else {
        out["items"] = nullptr;
    }
    return out;
}

} // namespace

FuturesOrderPaging FuturesOrderPaging::fromJson(const QJsonObject& json)
{
    // The three results are not stored, as the page is built from its items alone; these calls can
    // matter just by failing the read.
    integer(json, "page");
    integer(json, "ps");
    integer(json, "total");
    return {readItems<FuturesOrder>(json, &FuturesOrder::fromJson)};
}

RiskFundModel RiskFundModel::fromJson(const QJsonObject& json)
{
    RiskFundModel r;
    // id and amount may come as a text or a number, while symbol and coin go through the plain
    // text reader.
    r.id = futures_text(json, "id");
    r.symbol = text(json, "symbol");
    r.amount = futures_text(json, "amount");
    r.coin = text(json, "coin");
    r.createdTime = integer(json, "createdTime");
    return r;
}

RiskFundPaging RiskFundPaging::fromJson(const QJsonObject& json)
{
    // The values fill the members by position. Braced initialisers run left to right, so both
    // flags are read before the rows.
    return {record::boolean(json, "hasNext"), record::boolean(json, "hasPrev"), readItems<RiskFundModel>(json, &RiskFundModel::fromJson)};
}

// The key order here is id, coin, amount, createdTime, which is not the order in which fromJson
// reads them.
OrderedJson RiskFundModel::toJson() const
{
    OrderedJson out = OrderedJson::object();
    putOrNull(out, "id", id);
    putOrNull(out, "coin", coin);
    putOrNull(out, "amount", amount);
    putOrNull(out, "createdTime", createdTime);
    return out;
}

OrderedJson RiskFundPaging::toJson() const
{
    return pageJson(hasNext, hasPrev, items);
}

FundingRatesModel FundingRatesModel::fromJson(const QJsonObject& json)
{
    FundingRatesModel m;
    m.symbol = text(json, "symbol");
    m.id = text(json, "id");
    // The rate is kept as text here, whereas FundingSingleRatesModel below takes it as a number.
    m.fundingRate = text(json, "fundingRate");
    m.createdTime = integer(json, "createdTime");
    m.collectionInternal = integer(json, "collectionInternal");
    return m;
}

OrderedJson FundingRatesModel::toJson() const
{
    OrderedJson out = OrderedJson::object();
    putOrNull(out, "symbol", symbol);
    putOrNull(out, "id", id);
    putOrNull(out, "fundingRate", fundingRate);
    putOrNull(out, "createdTime", createdTime);
    putOrNull(out, "collectionInternal", collectionInternal);
    return out;
}

FundingRatesPaging FundingRatesPaging::fromJson(const QJsonObject& json)
{
    return {record::boolean(json, "hasNext"), record::boolean(json, "hasPrev"), readItems<FundingRatesModel>(json, &FundingRatesModel::fromJson)};
}

OrderedJson FundingRatesPaging::toJson() const
{
    return pageJson(hasNext, hasPrev, items);
}

FundingSingleRatesModel FundingSingleRatesModel::fromJson(const QJsonObject& json)
{
    FundingSingleRatesModel m;
    m.symbol = text(json, "symbol");
    // Absent or null leaves the rate unset. A number with a fraction such as 0.0001 is stored; a
    // whole 1 or the text "0.0001" throws.
    const QJsonValue rate = json.value(QStringLiteral("fundingRate"));
    if (!rate.isUndefined() && !rate.isNull()) {
        // 0 and 0.0 arrive alike as doubles; the variant keeps whether the text had a fraction.
        if (!rate.isDouble() || rate.toVariant().typeId() != QMetaType::Double)
            throw RecordParseError("fundingRate is not a fraction");
        m.fundingRate = rate.toDouble();
    }
    m.nextCollectionTime = integer(json, "nextCollectionTime");
    return m;
}

QJsonObject FundingSingleRatesModel::toJson() const
{
    // QJsonObject sorts its keys, so unlike the OrderedJson writers the order of these entries has
    // no effect.
    return {{QStringLiteral("symbol"), valueOrNull(symbol)},
            {QStringLiteral("fundingRate"), fundingRate ? QJsonValue(*fundingRate) : QJsonValue()},
            {QStringLiteral("nextCollectionTime"), valueOrNull(nextCollectionTime)}};
}

FuturesTradeInfo FuturesTradeInfo::fromJson(const QJsonObject& json)
{
    FuturesTradeInfo t;
    t.fee = futures_text(json, "fee");
    t.feeCoin = text(json, "feeCoin");
    t.orderId = futures_text(json, "orderId");
    t.price = futures_text(json, "price");
    t.quantity = futures_text(json, "quantity");
    t.symbol = text(json, "symbol");
    t.timestamp = integer(json, "timestamp");
    t.takerMaker = text(json, "takerMaker");
    // A missing or non-object value leaves the member at its default and does not fail the trade.
    const QJsonValue fees = json.value(QStringLiteral("tradeFeeDetailVO"));
    if (fees.isObject())
        t.tradeFeeDetailVO = FuturesTradeFeeDetail::fromJson(fees.toObject());
    return t;
}

FuturesTradeFeeDetail FuturesTradeFeeDetail::fromJson(const QJsonObject& json)
{
    // Lenient on purpose of display text: a string, number or flag becomes text, and anything
    // else, absent included, becomes an empty string without throwing.
    auto safe = [&](const char* key) {
        const QJsonValue v = json.value(QLatin1String(key));
        return v.isString() || v.isDouble() || v.isBool() ? ::toString(v) : QString();
    };
    // Filled by position, so this order must follow the member order of the struct.
    return {safe("bonusFee"), safe("couponFee"), safe("realFee")};
}

FutureBillAmountDetail FutureBillAmountDetail::fromJson(const QJsonObject& json)
{
    auto safe = [&](const char* key) {
        const QJsonValue v = json.value(QLatin1String(key));
        return v.isString() || v.isDouble() || v.isBool() ? ::toString(v) : QString();
    };
    // Also filled by position: swapping two entries would still compile, since all four are
    // strings.
    return {safe("amount"), safe("bonusAmount"), safe("couponAmount"), safe("realAmount")};
}

// Stricter than a trade, whose fee, price and quantity may also be numbers.
BalanceBillsModel BalanceBillsModel::fromJson(const QJsonObject& json)
{
    BalanceBillsModel b;
    // A bill's figures and id are texts: a number there makes the bill unreadable.
    b.afterAmount = text(json, "afterAmount");
    b.amount = text(json, "amount");
    b.coin = text(json, "coin");
    b.createdTime = integer(json, "createdTime");
    b.id = text(json, "id");
    // The value is not stored; the call can matter just by rejecting the bill.
    text(json, "side");
    b.symbol = text(json, "symbol");
    b.type = text(json, "type");
    // The breakdown is optional in the same way as a trade's fee detail: if it is not an object,
    // the rest of the bill is still returned.
    const QJsonValue detail = json.value(QStringLiteral("balanceBonusDetailVO"));
    if (detail.isObject())
        b.balanceBonusDetailVO = FutureBillAmountDetail::fromJson(detail.toObject());
    return b;
}

// s goes through the text reader and t through the integer one; the other members accept a text or
// a number and are kept as text.
IndexRoot IndexRoot::fromJson(const QJsonObject& json)
{
    IndexRoot r;
    r.s = text(json, "s");
    r.p = futures_text(json, "p");
    r.t = integer(json, "t");
    r.o = futures_text(json, "o");
    r.c = futures_text(json, "c");
    r.h = futures_text(json, "h");
    r.l = futures_text(json, "l");
    r.a = futures_text(json, "a");
    r.v = futures_text(json, "v");
    return r;
}

// The members are written in the order fromJson reads them, with null for those that were absent.
OrderedJson IndexRoot::toJson() const
{
    OrderedJson out = OrderedJson::object();
    putOrNull(out, "s", s);
    putOrNull(out, "p", p);
    putOrNull(out, "t", t);
    putOrNull(out, "o", o);
    putOrNull(out, "c", c);
    putOrNull(out, "h", h);
    putOrNull(out, "l", l);
    putOrNull(out, "a", a);
    putOrNull(out, "v", v);
    return out;
}
