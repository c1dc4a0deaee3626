#include "features/ai/models/ai_product_models.h"

#include <QJsonArray>

namespace {

QJsonArray arrayOf(const QJsonValue& v, std::initializer_list<const char*> keys)
{
    if (v.isArray())
        return v.toArray();
    const QJsonObject o = v.toObject();
    for (const char* k : keys)
        if (o.value(QLatin1String(k)).isArray())
            return o.value(QLatin1String(k)).toArray();
    return {};
}

} // namespace

namespace ai_models {

QList<ProductListItems> productsFromPayload(const QJsonValue& data)
{
    QList<ProductListItems> out;
    for (const QJsonValue& v : arrayOf(data, {"items", "list", "records", "data"}))
        if (v.isObject())
            out.append(ProductListItems::fromJson(v.toObject(), AiReadMode::lenient));
    return out;
}

QList<AIOrderSummaryModel> ordersFromSummary(const QJsonValue& data)
{
    QList<AIOrderSummaryModel> out;
    for (const QJsonValue& g : arrayOf(data, {"data", "list", "groups"})) {
        if (!g.isObject())
            continue;
        const QJsonObject group = g.toObject();
        const std::optional<qint64> type = AiAny(group.value(QLatin1String("productType"))).integer();
        for (const QJsonValue& v : arrayOf(group, {"orderInfoList", "orders", "list"})) {
            if (!v.isObject())
                continue;
            AIOrderSummaryModel o = AIOrderSummaryModel::fromJson(v.toObject(), AiReadMode::lenient);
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
    return d->setScale(2, Decimal::Rounding::HalfUp).toString();
}

} // namespace ai_models
