#include "features/home/models/flash_news_models.h"

#include "common/utils/json_record.h"
#include "common/utils/safe_convert.h"

#include <stdexcept>

namespace {

constexpr auto textOf = &json_record::scalarTextValue;
constexpr auto integerOf = &json_record::truncatedIntegerValue;

} // namespace

FlashNewsModel FlashNewsModel::fromJson(const QJsonObject& json)
{
    FlashNewsModel m;
    m.id = textOf(json.value(QLatin1String("id")));
    m.title = textOf(json.value(QLatin1String("title")));
    m.content = textOf(json.value(QLatin1String("content")));
    const QJsonValue ts = json.value(QLatin1String("timestamp"));
    m.timestamp = integerOf(ts.isUndefined() || ts.isNull() ? json.value(QLatin1String("publishTime")) : ts);
    m.date = textOf(json.value(QLatin1String("date")));
    m.time = textOf(json.value(QLatin1String("time")));
    m.coinSymbol = textOf(json.value(QLatin1String("coinSymbol")));
    m.coinChangePercent = textOf(json.value(QLatin1String("coinChangePercent")));
    m.coinChangeValue = textOf(json.value(QLatin1String("coinChangeValue")));
    if (const QJsonValue c = json.value(QLatin1String("currencies")); c.isArray()) {
        QStringList list;
        for (const QJsonValue& v : c.toArray())
            list.append(textOf(v).value_or(QString()));
        m.currencies = list;
    }
    return m;
}

QJsonObject FlashNewsModel::toJson() const
{
    return {{"id", valueOrNull(id)},
            {"title", valueOrNull(title)},
            {"content", valueOrNull(content)},
            {"timestamp", timestamp ? QJsonValue(*timestamp) : QJsonValue()},
            {"date", valueOrNull(date)},
            {"time", valueOrNull(time)},
            {"coinSymbol", valueOrNull(coinSymbol)},
            {"coinChangePercent", valueOrNull(coinChangePercent)},
            {"coinChangeValue", valueOrNull(coinChangeValue)},
            {"currencies", currencies ? QJsonValue(QJsonArray::fromStringList(*currencies)) : QJsonValue()}};
}

FlashNewsListModel FlashNewsListModel::fromJson(const QJsonObject& json)
{
    FlashNewsListModel page;
    QJsonValue list = json.value(QLatin1String("list"));
    if (!list.isArray())
        list = json.value(QLatin1String("items"));
    if (list.isArray()) {
        QList<FlashNewsModel> items;
        for (const QJsonValue& v : list.toArray()) {
            if (!v.isObject())
                throw std::runtime_error("a flash-news item that is not an object");
            items.append(FlashNewsModel::fromJson(v.toObject()));
        }
        page.list = items;
    }
    const QJsonValue total = json.value(QLatin1String("total"));
    page.total = integerOf(total.isUndefined() || total.isNull() ? json.value(QLatin1String("totalCount")) : total);
    if (const QJsonValue more = json.value(QLatin1String("hasMore")); more.isBool())
        page.hasMore = more.toBool();
    else if (!more.isUndefined() && !more.isNull())
        page.hasMore = textOf(more).value_or(QString()).compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    return page;
}

FlashNewsDetailsModel FlashNewsDetailsModel::fromJson(const QJsonObject& json)
{
    FlashNewsDetailsModel m;
    m.id = textOf(json.value(QLatin1String("id")));
    m.title = textOf(json.value(QLatin1String("title")));
    m.url = textOf(json.value(QLatin1String("url")));
    m.publishTime = integerOf(json.value(QLatin1String("publishTime")));
    m.content = textOf(json.value(QLatin1String("content")));
    m.thumb = textOf(json.value(QLatin1String("thumb")));
    if (const QJsonValue c = json.value(QLatin1String("categoryNames")); c.isArray()) {
        QStringList names;
        for (const QJsonValue& v : c.toArray())
            if (auto t = textOf(v))
                names.append(*t);
        m.categoryNames = names;
    }
    return m;
}

QJsonObject FlashNewsDetailsModel::toJson() const
{
    return {{"id", valueOrNull(id)},
            {"title", valueOrNull(title)},
            {"url", valueOrNull(url)},
            {"publishTime", valueOrNull(publishTime)},
            {"content", valueOrNull(content)},
            {"thumb", valueOrNull(thumb)},
            {"categoryNames", categoryNames ? QJsonValue(QJsonArray::fromStringList(*categoryNames)) : QJsonValue()}};
}
