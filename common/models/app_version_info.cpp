#include "common/models/app_version_info.h"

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
    const auto t = [](const std::optional<QString>& v) { return v ? QJsonValue(*v) : QJsonValue(QJsonValue::Null); };
    const auto i = [](const std::optional<qint64>& v) { return v ? QJsonValue(*v) : QJsonValue(QJsonValue::Null); };
    return QJsonObject{{QStringLiteral("url"), t(url)},
                       {QStringLiteral("description"), t(description)},
                       {QStringLiteral("version"), t(version)},
                       {QStringLiteral("build"), i(build)},
                       {QStringLiteral("alertType"), i(alertType)}};
}

QString AppVersionInfo::latestVersion() const
{
    return currentBuild < build.value_or(0) ? version.value_or(QString()) : currentVersion;
}
