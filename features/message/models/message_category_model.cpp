/*
 * Reads the notice kinds from JSON and writes one back; a field that is missing or of the wrong
 * type becomes empty instead of failing the record.
 */
#include "features/message/models/message_category_model.h"

#include <QJsonArray>
#include <cmath>

MessageCategory MessageCategory::fromJson(const QJsonObject& o)
{
    MessageCategory c;
    if (o.value(QLatin1String("name")).isString())
        c.name = o.value(QLatin1String("name")).toString();
    // A number counts only when whole and within two billion either way, which keeps the cast
    // inside int: 3.0 gives 3, while 2.5, 3e9 and the text "4" give nothing.
    const auto integer = [&o](const char* key) -> std::optional<int> {
        const QJsonValue v = o.value(QLatin1String(key));
        if (!v.isDouble() || v.toDouble() != std::floor(v.toDouble()) || std::abs(v.toDouble()) > 2.0e9)
            return std::nullopt;
        return int(v.toDouble());
    };
    c.type = integer("type");
    c.unreadNum = integer("unreadNum");
    return c;
}

OrderedJson MessageCategory::toJson() const
{
    OrderedJson o = OrderedJson::object();
    o["name"] = name ? OrderedJson(name->toStdString()) : OrderedJson(nullptr);
    o["type"] = type ? OrderedJson(*type) : OrderedJson(nullptr);
    o["unreadNum"] = unreadNum ? OrderedJson(*unreadNum) : OrderedJson(nullptr);
    return o;
}

MessageCategoryModel MessageCategoryModel::fromJson(const QJsonObject& json)
{
    MessageCategoryModel m;
    // The base reader returns a plain PagingData, so its result is assigned to the base part of m.
    static_cast<pulltorefresh::PagingData<MessageCategory>&>(m) = pulltorefresh::PagingData<MessageCategory>::fromJson(
        json, QStringLiteral("data"), [](const QJsonObject& o) { return MessageCategory::fromJson(o); });
    return m;
}
