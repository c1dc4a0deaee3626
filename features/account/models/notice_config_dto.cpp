#include "features/account/models/notice_config_dto.h"

#include "common/utils/put_if.h"

namespace {

bool readText(const QJsonObject& json, const char* key, std::optional<QString>& out)
{
    const QJsonValue v = json.value(QLatin1String(key));
    if (v.isUndefined() || v.isNull())
        return true;
    if (!v.isString())
        return false;
    out = v.toString();
    return true;
}

} // namespace

std::optional<NoticeConfigDTO> NoticeConfigDTO::fromJson(const QJsonObject& json)
{
    NoticeConfigDTO dto;
    if (!readText(json, "channel", dto.channel) || !readText(json, "type", dto.type))
        return std::nullopt;
    const QJsonValue enabled = json.value(QStringLiteral("enabled"));
    if (!enabled.isBool())
        return std::nullopt;
    dto.enabled = enabled.toBool();
    return dto;
}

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
