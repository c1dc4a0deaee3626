#include "common/models/app_version_info.h"

#include "common/utils/safe_convert.h"

#include <QJsonValue>

AppVersionInfo AppVersionInfo::fromJson(const QJsonObject& json)
{
    const auto text = [&](const char* key) -> std::optional<QString> {
        const QJsonValue v = json.value(QLatin1String(key));
        return v.isString() ? std::optional<QString>(v.toString()) : std::nullopt;
    };
    const auto integer = [&](const char* key) -> std::optional<qint64> {
        const QJsonValue v = json.value(QLatin1String(key));
        if (!v.isDouble() || v.toDouble() != static_cast<double>(v.toInteger()))
            return std::nullopt;
        return v.toInteger();
    };
    AppVersionInfo info;
    info.url = text("url");
    info.description = text("description");
    info.version = text("version");
    info.build = integer("build");
    info.alertType = integer("alertType");
    return info;
}

QJsonObject AppVersionInfo::toJson() const
{
    return QJsonObject{{QStringLiteral("url"), valueOrNull(url)},
                       {QStringLiteral("description"), valueOrNull(description)},
                       {QStringLiteral("version"), valueOrNull(version)},
                       {QStringLiteral("build"), valueOrNull(build)},
                       {QStringLiteral("alertType"), valueOrNull(alertType)}};
}

QString AppVersionInfo::latestVersion() const
{
    return isNewer() ? version.value_or(QString()) : currentVersion;
}
