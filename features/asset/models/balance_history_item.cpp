#include "features/asset/models/balance_history_item.h"

#include "common/market/record_readers.h"
#include "common/utils/safe_convert.h"

using record::orNull;

BalanceFundBalanceTotalHistoryItem BalanceFundBalanceTotalHistoryItem::fromJson(const QJsonObject& j)
{
    BalanceFundBalanceTotalHistoryItem h;
    h.id = record::integerIf(j, "id");
    h.statsDate = optionalString(j, "statsDate");
    h.userId = record::integerIf(j, "userId");
    const QJsonValue amount = j.value(QLatin1String("usdtAmount"));
    if (amount.isDouble())
        h.usdtAmount = amount.toDouble();
    h.createTime = optionalString(j, "createTime");
    h.updateTime = optionalString(j, "updateTime");
    return h;
}

OrderedJson BalanceFundBalanceTotalHistoryItem::toJson() const
{
    // Keys in the record's order (a QJsonObject would sort them).
    OrderedJson o = OrderedJson::object();
    o["id"] = toOrderedJson(orNull(id));
    o["statsDate"] = toOrderedJson(orNull(statsDate));
    o["userId"] = toOrderedJson(orNull(userId));
    o["usdtAmount"] = toOrderedJson(orNull(usdtAmount));
    o["createTime"] = toOrderedJson(orNull(createTime));
    o["updateTime"] = toOrderedJson(orNull(updateTime));
    return o;
}
