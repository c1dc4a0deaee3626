#pragma once
// The home page's records (the banners are in common/models/banner_models.h): shortcuts, the VIP
// levels and the back end's official chat lists. Readers are lenient where the
// server is known to vary and strict where a wrong type means a wrong record.
#include "common/models/banner_models.h"
#include "features/asset/models/balance_history_item.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <QVariantMap>
#include <optional>

/// One shortcut of the function grid.
struct HomeFunctionItem
{
    qint64 id = 0;
    QString nameKey;
    QString dayIcon;
    QString nightIcon;
    QString link;
    bool needLogin = false;
    qint64 label = 0;
    QString newLabel;
    QMap<QString, QString> nameMap;
    qint64 isDefaulted = 1;

    static HomeFunctionItem fromJson(const QJsonObject& json);
    QJsonObject toJson() const;
    /// The name for a language code chosen from the locale ("cn", "tw", or the language), else "en".
    QString name(const QString& localeName) const;
    QString name() const;
    QString getIconPath(bool dark) const { return dark ? nightIcon : dayIcon; }
    /// App links as they are, web links with the site's language paths, paths on the web base.
    QString linkUrl() const;
    bool operator==(const HomeFunctionItem&) const = default;
};

/// The language code the shortcut names are keyed by, for a locale name such as "zh_TW".
QString homeFunctionLanguageCode(const QString& localeName);

struct TeamVipConfigEntity
{
    std::optional<qint64> level;
    std::optional<double> profitRate;
    static TeamVipConfigEntity fromJson(const QJsonObject& json);
};

/// One in-app letter (the latest message strip shows its title).
struct HomeLetterItem
{
    std::optional<qint64> id;
    QString title;
    std::optional<qint64> createTime;
    std::optional<qint64> type;
    static HomeLetterItem fromJson(const QJsonObject& json);
};

/// One message category of the letter notices, with its unread count.
struct HomeLetterCategory
{
    QString name;
    std::optional<qint64> type;
    qint64 unreadNum = 0;
    std::optional<HomeLetterItem> latest;
    static HomeLetterCategory fromJson(const QJsonObject& json);
};
