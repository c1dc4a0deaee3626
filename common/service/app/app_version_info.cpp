/*
 * Reads the version answer and writes it back, leaving a field empty when its type is wrong
 * instead of failing. The running build and version are not part of the JSON, so the caller sets
 * them before comparing.
 */
#include "common/service/app/app_version_info.h"

#include <cmath>

namespace {
std::optional<QString> text(const QJsonObject& json, const char* key)
{
    const QJsonValue v = json.value(QLatin1String(key));
    return v.isString() ? std::optional<QString>(v.toString()) : std::nullopt;
}

std::optional<qint64> integer(const QJsonObject& json, const char* key)
{
    const QJsonValue v = json.value(QLatin1String(key));
    if (!v.isDouble())
        return std::nullopt;
    const double d = v.toDouble();
    // JSON numbers are doubles: 280 passes, 280.5 counts as no integer.
    if (d != std::trunc(d))
        return std::nullopt;
    return qint64(d);
}
} // namespace

AppVersionInfo AppVersionInfo::fromJson(const QJsonObject& json)
{
    AppVersionInfo info;
    info.url = text(json, "url");
    info.description = text(json, "description");
    info.version = text(json, "version");
    info.build = integer(json, "build");
    info.alertType = integer(json, "alertType");
    return info;
}

QJsonObject AppVersionInfo::toJson() const
{
    // An empty field is written as null and reads back as empty.
    QJsonObject o;
    o.insert(QStringLiteral("url"), url ? QJsonValue(*url) : QJsonValue());
    o.insert(QStringLiteral("description"), description ? QJsonValue(*description) : QJsonValue());
    o.insert(QStringLiteral("version"), version ? QJsonValue(*version) : QJsonValue());
    o.insert(QStringLiteral("build"), build ? QJsonValue(*build) : QJsonValue());
    o.insert(QStringLiteral("alertType"), alertType ? QJsonValue(*alertType) : QJsonValue());
    return o;
}

QString AppVersionInfo::latestVersion() const
{
    // With no server build the comparison is against 0, so a running build of 271 keeps its own
    // version.
    return isNewer() ? version.value_or(QString()) : currentVersion;
}
