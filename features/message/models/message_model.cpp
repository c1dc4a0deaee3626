/*
 * Turns notice JSON into records and back, and a letter into a map of plain values. Each field of
 * a letter is optional. Writing keeps a letter's empty fields as explicit nulls, while a page
 * without a letter list leaves that key out.
 */
#include "features/message/models/message_model.h"

#include "common/market/record_readers.h"
#include "common/utils/json_record.h"

#include <QDateTime>
#include <QJsonArray>

namespace {

// The JSON library has no conversion from QString, so text goes through std::string as UTF-8. The
// choice is made at compile time because the other branch would not compile for QString.
template <class T>
OrderedJson orNull(const std::optional<T>& v)
{
    if (!v)
        return OrderedJson(nullptr);
    if constexpr (std::is_same_v<T, QString>)
        return OrderedJson(v->toStdString());
    else
        return OrderedJson(*v);
}

} // namespace

MessageItem MessageItem::fromJson(const QJsonObject& o)
{
    MessageItem m;
    m.id = record::textIf(o, "id");
    m.title = record::textIf(o, "title");
    m.content = record::textIf(o, "content");
    m.linkType = json_record::intIfFits(record::integerIf(o, "linkType"));
    m.linkUrl = record::textIf(o, "linkUrl");
    m.webClickUrl = record::textIf(o, "webClickUrl");
    m.appClickUrl = record::textIf(o, "appClickUrl");
    m.hotActivityImageUrl = record::textIf(o, "hotActivityImageUrl");
    // Kept at 64 bits, unlike the integers narrowed around it: a present-day time in milliseconds,
    // about 1.7e12, is far beyond an int.
    m.createTime = record::integerIf(o, "createTime");
    m.isRead = json_record::intIfFits(record::integerIf(o, "isRead"));
    m.type = json_record::intIfFits(record::integerIf(o, "type"));
    return m;
}

OrderedJson MessageItem::toJson() const
{
    OrderedJson o = OrderedJson::object();
    o["id"] = orNull(id);
    o["title"] = orNull(title);
    o["content"] = orNull(content);
    o["linkType"] = orNull(linkType);
    o["linkUrl"] = orNull(linkUrl);
    o["webClickUrl"] = orNull(webClickUrl);
    o["appClickUrl"] = orNull(appClickUrl);
    o["hotActivityImageUrl"] = orNull(hotActivityImageUrl);
    o["createTime"] = orNull(createTime);
    o["isRead"] = orNull(isRead);
    o["type"] = orNull(type);
    return o;
}

QString MessageItem::getDate() const
{
    if (!createTime)
        return QString();
    return QDateTime::fromMSecsSinceEpoch(*createTime).toLocalTime().toString(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
}

QVariantMap MessageItem::toVariant() const
{
    // Only isRead equal to 0 makes a letter unread; a missing isRead gives an invalid QVariant and
    // unread false.
    return {{"id", id.value_or(QString())},
            {"title", title.value_or(QString())},
            {"date", getDate()},
            {"isRead", isRead ? QVariant(*isRead) : QVariant()},
            {"unread", isRead && *isRead == 0}};
}

MessageModel MessageModel::fromJson(const QJsonObject& json)
{
    MessageModel m;
    m.unreadNum = json_record::intIfFits(record::integerIf(json, "unreadNum"));
    // An absent or non-array list leaves data unset, while an empty array sets an empty list;
    // toJson keeps the two apart. An entry that is no object is read as an empty one.
    if (json.value(QLatin1String("list")).isArray()) {
        QList<MessageItem> items;
        for (const QJsonValue& v : json.value(QLatin1String("list")).toArray())
            items.append(MessageItem::fromJson(v.toObject()));
        m.data = std::move(items);
    }
    return m;
}

OrderedJson MessageModel::toJson() const
{
    OrderedJson o = OrderedJson::object();
    o["unreadNum"] = orNull(unreadNum);
    if (data) {
        OrderedJson list = OrderedJson::array();
        for (const MessageItem& i : *data)
            list.push_back(i.toJson());
        o["list"] = list;
    }
    return o;
}
