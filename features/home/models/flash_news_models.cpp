/*
 * Reads flash-news JSON into optional fields and writes it back with a fixed key order. Field
 * values pass through the two json_record readers aliased below, and the or... helpers do the
 * reverse, writing null for an absent field. A list page builds its items with
 * FlashNewsModel::fromJson and accepts alternative key names, but its output uses just one name
 * for each. Bad values leave a field empty; a list element that is not an object raises an
 * exception instead.
 */
#include "features/home/models/flash_news_models.h"

#include "common/utils/json_record.h"

#include <stdexcept>

namespace {

constexpr auto textOf = &json_record::scalarTextValue;
constexpr auto integerOf = &json_record::truncatedIntegerValue;

OrderedJson orText(const std::optional<QString>& v)
{
    return v ? OrderedJson(v->toStdString()) : OrderedJson();
}

OrderedJson orInteger(const std::optional<qint64>& v)
{
    return v ? OrderedJson(*v) : OrderedJson();
}

OrderedJson orTexts(const std::optional<QStringList>& v)
{
    // Absent and empty stay distinct: no list becomes null, an empty list becomes [], so reading
    // the output back restores the same state.
    if (!v)
        return OrderedJson();
    OrderedJson out = OrderedJson::array();
    for (const QString& t : *v)
        out.push_back(t.toStdString());
    return out;
}

} // namespace

FlashNewsModel FlashNewsModel::fromJson(const QJsonObject& json)
{
    FlashNewsModel m;
    m.id = textOf(json.value(QLatin1String("id")));
    m.title = textOf(json.value(QLatin1String("title")));
    m.content = textOf(json.value(QLatin1String("content")));
    const QJsonValue ts = json.value(QLatin1String("timestamp"));
    // publishTime is used only when timestamp is missing or null. A timestamp that is present but
    // unreadable does not fall back to it.
    m.timestamp = integerOf(ts.isUndefined() || ts.isNull() ? json.value(QLatin1String("publishTime")) : ts);
    m.date = textOf(json.value(QLatin1String("date")));
    m.time = textOf(json.value(QLatin1String("time")));
    m.coinSymbol = textOf(json.value(QLatin1String("coinSymbol")));
    m.coinChangePercent = textOf(json.value(QLatin1String("coinChangePercent")));
    m.coinChangeValue = textOf(json.value(QLatin1String("coinChangeValue")));
    if (const QJsonValue c = json.value(QLatin1String("currencies")); c.isArray()) {
        QStringList list;
        // An element that cannot be read as text becomes an empty string, so the list keeps its
        // length and the others keep their positions.
        for (const QJsonValue& v : c.toArray())
            list.append(textOf(v).value_or(QString()));
        m.currencies = list;
    }
    return m;
}

OrderedJson FlashNewsModel::toJson() const
{
    OrderedJson o = OrderedJson::object();
    o["id"] = orText(id);
    o["title"] = orText(title);
    o["content"] = orText(content);
    o["timestamp"] = orInteger(timestamp);
    o["date"] = orText(date);
    o["time"] = orText(time);
    o["coinSymbol"] = orText(coinSymbol);
    o["coinChangePercent"] = orText(coinChangePercent);
    o["coinChangeValue"] = orText(coinChangeValue);
    o["currencies"] = orTexts(currencies);
    return o;
}

FlashNewsListModel FlashNewsListModel::fromJson(const QJsonObject& json)
{
    FlashNewsListModel page;
    QJsonValue list = json.value(QLatin1String("list"));
    // Falls back to "items" when "list" is missing or is not an array. If neither is an array, the
    // page's list stays absent, which differs from an empty page.
    if (!list.isArray())
        list = json.value(QLatin1String("items"));
    if (list.isArray()) {
        QList<FlashNewsModel> items;
        for (const QJsonValue& v : list.toArray()) {
            // Ends the whole read: the items gathered so far are in a local list and are lost with
            // it. Callers have to expect the exception.
            if (!v.isObject())
                throw std::runtime_error("a flash-news item that is not an object");
            items.append(FlashNewsModel::fromJson(v.toObject()));
        }
        page.list = items;
    }
    const QJsonValue total = json.value(QLatin1String("total"));
    page.total = integerOf(total.isUndefined() || total.isNull() ? json.value(QLatin1String("totalCount")) : total);
    // A boolean is taken as it is, and a missing or null value leaves the field empty. Anything
    // else counts as true only if its text is "true" in any case: "TRUE" gives true, "yes" and the
    // number 1 give false.
    if (const QJsonValue more = json.value(QLatin1String("hasMore")); more.isBool())
        page.hasMore = more.toBool();
    else if (!more.isUndefined() && !more.isNull())
        page.hasMore = textOf(more).value_or(QString()).compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    return page;
}

OrderedJson FlashNewsListModel::toJson() const
{
    OrderedJson o = OrderedJson::object();
    if (list) {
        OrderedJson items = OrderedJson::array();
        for (const FlashNewsModel& m : *list)
            items.push_back(m.toJson());
        o["list"] = std::move(items);
    } else {
        o["list"] = nullptr;
    }
    o["total"] = orInteger(total);
    o["hasMore"] = hasMore ? OrderedJson(*hasMore) : OrderedJson();
    return o;
}

FlashNewsDetailsModel FlashNewsDetailsModel::fromJson(const QJsonObject& json)
{
    FlashNewsDetailsModel m;
    m.id = textOf(json.value(QLatin1String("id")));
    m.title = textOf(json.value(QLatin1String("title")));
    m.url = textOf(json.value(QLatin1String("url")));
    // No second key is tried here, unlike the timestamp of a list item.
    m.publishTime = integerOf(json.value(QLatin1String("publishTime")));
    m.content = textOf(json.value(QLatin1String("content")));
    m.thumb = textOf(json.value(QLatin1String("thumb")));
    if (const QJsonValue c = json.value(QLatin1String("categoryNames")); c.isArray()) {
        QStringList names;
        // Unreadable names are skipped, not replaced by empty strings as in the currencies of a
        // list item, so this list can be shorter than the received array.
        for (const QJsonValue& v : c.toArray())
            if (auto t = textOf(v))
                names.append(*t);
        m.categoryNames = names;
    }
    return m;
}

OrderedJson FlashNewsDetailsModel::toJson() const
{
    OrderedJson o = OrderedJson::object();
    o["id"] = orText(id);
    o["title"] = orText(title);
    o["url"] = orText(url);
    o["publishTime"] = orInteger(publishTime);
    o["content"] = orText(content);
    o["thumb"] = orText(thumb);
    o["categoryNames"] = orTexts(categoryNames);
    return o;
}
