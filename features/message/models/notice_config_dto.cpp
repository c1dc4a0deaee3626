/*
 * Reads, checks and writes the user's notification switches. A missing channel or type is
 * accepted, but a switch without a boolean "enabled" is refused, and one refused entry refuses the
 * list it came in.
 */
#include "features/message/models/notice_config_dto.h"

#include "common/market/record_readers.h"
#include "common/utils/put_if.h"

std::optional<NoticeConfigDTO> NoticeConfigDTO::fromJson(const QJsonObject& json)
{
    NoticeConfigDTO dto;
    try {
        dto.channel = record::text(json, "channel");
        dto.type = record::text(json, "type");
    } catch (const RecordParseError&) {
        return std::nullopt;
    }
    const QJsonValue enabled = json.value(QStringLiteral("enabled"));
    if (!enabled.isBool())
        return std::nullopt;
    dto.enabled = enabled.toBool();
    return dto;
}

// An empty array gives an empty list, which callers can tell from the nullopt of a refused one.
std::optional<QList<NoticeConfigDTO>> NoticeConfigDTO::listFromJson(const QJsonArray& list)
{
    QList<NoticeConfigDTO> out;
    for (const QJsonValue& v : list) {
        if (!v.isObject())
            return std::nullopt;
        auto dto = fromJson(v.toObject());
        if (!dto)
            return std::nullopt;
        out.append(*dto);
    }
    return out;
}

QJsonObject NoticeConfigDTO::toJson() const
{
    QJsonObject json;
    putIf(json, QStringLiteral("channel"), channel);
    putIf(json, QStringLiteral("type"), type);
    json.insert(QStringLiteral("enabled"), enabled);
    return json;
}

// QJsonObject sorts its keys, so toJson yields "channel", "enabled", "type"; here the order of
// insertion stands, and an unset text is left out.
OrderedJson NoticeConfigDTO::toOrderedJson() const
{
    OrderedJson json = OrderedJson::object();
    if (channel)
        json["channel"] = channel->toStdString();
    if (type)
        json["type"] = type->toStdString();
    json["enabled"] = enabled;
    return json;
}
