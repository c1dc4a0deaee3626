#include "common/models/open_screen_list_item.h"

#include "common/utils/safe_convert.h"

#include <QJsonValue>
#include <cmath>
#include <limits>

namespace {
std::optional<int> intOf(const QJsonObject& json, const char* key)
{
    const QJsonValue v = json.value(QLatin1String(key));
    if (v.isDouble()) {
        // Fractions are cut; NaN, infinities and numbers beyond int read as absent.
        const std::optional<qint64> n = exactInt64(std::trunc(v.toDouble()));
        if (n && *n >= std::numeric_limits<int>::min() && *n <= std::numeric_limits<int>::max())
            return int(*n);
        return std::nullopt;
    }
    if (v.isString()) {
        bool ok = false;
        const int n = v.toString().toInt(&ok);
        if (ok)
            return n;
    }
    return std::nullopt;
}
QString textOf(const QJsonObject& json, const char* key)
{
    const QJsonValue v = json.value(QLatin1String(key));
    return v.isString() ? v.toString() : QString();
}
} // namespace

OpenScreenListItem OpenScreenListItem::fromJson(const QJsonObject& json)
{
    OpenScreenListItem item;
    item.id = intOf(json, "id");
    item.type = textOf(json, "type");
    item.priority = intOf(json, "priority");
    item.lang = textOf(json, "lang");
    item.url = textOf(json, "url");
    item.link = textOf(json, "link");
    item.title = textOf(json, "title");
    item.content = textOf(json, "content");
    item.button = textOf(json, "button");
    item.timeInterval = intOf(json, "timeInterval");
    item.maxImpressions = intOf(json, "maxImpressions");
    return item;
}

QJsonObject OpenScreenListItem::toJson() const
{
    return {{"id", valueOrNull(id)},          {"type", type},       {"priority", valueOrNull(priority)}, {"lang", lang},
            {"url", url},             {"link", link},       {"title", title},            {"content", content},
            {"button", button},       {"timeInterval", valueOrNull(timeInterval)}, {"maxImpressions", valueOrNull(maxImpressions)}};
}
