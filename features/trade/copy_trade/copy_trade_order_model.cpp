#include "features/trade/copy_trade/copy_trade_order_model.h"

#include "common/market/record_readers.h"
#include "common/utils/json_record.h"
#include "common/utils/safe_convert.h"

#include <QJsonValue>

namespace {

// The copy-trade lists send figures as numbers, texts or flags (0 and 1) at will.
std::optional<double> copyNumber(const QJsonValue& v)
{
    if (v.isBool())
        return v.toBool() ? 1.0 : 0.0;
    return json_record::numberOrTextValue(v);
}

/// copyNumber() without its fraction; a whole-number text keeps every digit (ids are longer than a
/// double holds exactly).
std::optional<qint64> copyInteger(const QJsonValue& v)
{
    if (const std::optional<qint64> whole = json_record::integerTextValue(v))
        return whole;
    if (const std::optional<qint64> whole = json_record::integerValue(v))
        return whole;
    const std::optional<double> d = copyNumber(v);
    return d ? truncatedInt64(*d) : std::nullopt;
}

using json_record::custom;
using Order = CopyTradeOrderModel;
/// A spot copy order; its close time comes as "sellTime".
const json_record::Fields<Order> spotOrderFields{
    custom("id", &Order::id, &copyInteger), custom("orderId", &Order::orderId, &copyInteger),
    custom("symbol", &Order::symbol, &json_record::stringValue), custom("buySize", &Order::buySize, &copyNumber),
    custom("buyTime", &Order::buyTime, &copyInteger), custom("buyPrice", &Order::buyPrice, &copyNumber),
    custom("profit", &Order::profit, &copyNumber), custom("profitRate", &Order::profitRate, &copyNumber),
    custom("leaderOrderId", &Order::leaderOrderId, &copyInteger), custom("price", &Order::price, &copyNumber),
    custom("triggerProfitPrice", &Order::triggerProfitPrice, &copyNumber),
    custom("triggerStopPrice", &Order::triggerStopPrice, &copyNumber),
    custom("leaderNickname", &Order::leaderNickname, &json_record::stringValue),
    custom("sellTime", &Order::closeTime, &copyInteger),
    custom("sellSize", &Order::sellSize, &copyNumber), custom("sellPrice", &Order::sellPrice, &copyNumber),
    custom("followCount", &Order::followCount, &copyInteger)};

} // namespace

CopyTradeOrderModel CopyTradeOrderModel::fromSpotMap(const QJsonObject& j)
{
    // A name or symbol of another kind means the list is not what it claims to be.
    for (const char* key : {"symbol", "leaderNickname", "leaderAvatar"}) {
        const QJsonValue v = j.value(QLatin1String(key));
        if (!v.isUndefined() && !v.isNull() && !v.isString())
            throw RecordParseError(std::string("copy-trade order: not a text: ") + key);
    }
    return spotOrderFields.read(j);
}

std::optional<CopyTradeOrderWidgetModel> CopyTradeOrderWidgetModel::fromOrderModel(const CopyTradeOrderModel& o,
                                                                                    std::optional<QString> contractSymbol,
                                                                                    bool isShow)
{
    if (!o.id && !o.orderId)
        return std::nullopt;
    CopyTradeOrderWidgetModel r;
    r.buySize = o.buySize;
    r.currentPrice = o.price;
    r.symbol = o.symbol;
    r.buyPrice = o.buyPrice;
    r.orderId = o.orderId;
    r.id = o.id;
    r.closeTime = o.closeTime;
    r.isShow = isShow;
    r.contractSymbol = std::move(contractSymbol);
    return r;
}
