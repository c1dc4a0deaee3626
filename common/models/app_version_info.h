#pragma once
// The back end's answer about the newest published build, with the running build added.
#include "platform/core/ordered_json.h"

#include <QJsonObject>
#include <QString>
#include <optional>

struct AppVersionInfo
{
    std::optional<QString> url;
    std::optional<QString> description;
    std::optional<QString> version;
    std::optional<qint64> build;
    /// 0 forced, 2 no dialog, anything else optional.
    std::optional<qint64> alertType;
    qint64 currentBuild = 0;
    QString currentVersion;

    /// Each key only when it has its type.
    static AppVersionInfo fromJson(const QJsonObject& json);
    /// The five JSON keys in field order, empty values as null.
    OrderedJson toJson() const;
    /// The server's version when its build is newer than the running one, else the running version.
    QString latestVersion() const;
    /// Whether the running build is older than the server's.
    bool isNewer() const { return currentBuild < build.value_or(0); }
};
