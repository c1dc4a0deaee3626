#pragma once
// The back end's answer about the newest app version, with the running app's own build and name.
#include <QJsonObject>
#include <QString>
#include <optional>

struct AppVersionInfo
{
    std::optional<QString> url;
    std::optional<QString> description;
    std::optional<QString> version;
    std::optional<qint64> build;
    /// 0 forced update; 2 no dialog; anything else (or none) optional.
    std::optional<qint64> alertType;
    qint64 currentBuild = 0;
    QString currentVersion;

    /// Each field only when it has its type.
    static AppVersionInfo fromJson(const QJsonObject& json);
    QJsonObject toJson() const;
    /// The server's version when the running build is older, else the running one.
    QString latestVersion() const;
    /// Whether the running build is older than the server's.
    bool isNewer() const { return currentBuild < build.value_or(0); }
};
