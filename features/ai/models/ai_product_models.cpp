/*
 * Turns loosely shaped payloads into flat lists of products and orders, and formats amounts to two
 * decimals, skipping what cannot be read instead of failing.
 */
#include "features/ai/models/ai_product_models.h"

#include "common/utils/json_record.h"

#include <QJsonArray>

namespace ai_models {

QList<ProductListItems> productsFromPayload(const QJsonValue& data)
{
    QList<ProductListItems> out;
    // The first key holding an array wins, even an empty one: an empty "items" beside a filled
    // "list" gives no products, while a null "items" moves on to "list".
    const QJsonArray list = data.isArray() ? data.toArray()
                                           : json_record::firstOf(data.toObject(), {"items", "list", "records", "data"},
                                                                  &json_record::listValue)
                                                 .value_or(QJsonArray());
    for (const QJsonValue& v : list)
        if (v.isObject())
            out.append(ProductListItems::fromJson(v.toObject(), AiReadMode::lenient));
    return out;
}

QList<AIOrderSummaryModel> ordersFromSummary(const QJsonValue& data)
{
    QList<AIOrderSummaryModel> out;
    const QJsonArray groups =
        data.isArray() ? data.toArray()
                       : json_record::firstOf(data.toObject(), {"data", "list", "groups"}, &json_record::listValue).value_or(QJsonArray());
    for (const QJsonValue& g : groups) {
        if (!g.isObject())
            continue;
        const QJsonObject group = g.toObject();
        // A type that is no whole number, such as 1.5, becomes none, and the group's orders are
        // still kept.
        const std::optional<qint64> type = AiAny(group.value(QLatin1String("productType"))).integer();
        const QJsonArray orders =
            json_record::firstOf(group, {"orderInfoList", "orders", "list"}, &json_record::listValue).value_or(QJsonArray());
        for (const QJsonValue& v : orders) {
            if (!v.isObject())
                continue;
            AIOrderSummaryModel o = AIOrderSummaryModel::fromJson(v.toObject(), AiReadMode::lenient);
            // Set after parsing, so the group's type replaces whatever the order itself carried,
            // also when the group has none.
            o.productType = type;
            out.append(std::move(o));
        }
    }
    return out;
}

std::optional<QString> twoDecimals(const std::optional<QString>& text)
{
    if (!text)
        return std::nullopt;
    const std::optional<Decimal> d = Decimal::parse(*text);
    if (!d)
        return std::nullopt;
    // Rounds in decimal, so "1.005" gives "1.01"; as a double it would lie just below the half and
    // give 1.00.
    return d->setScale(2, Decimal::Rounding::HalfUp).toString();
}

} // namespace ai_models
