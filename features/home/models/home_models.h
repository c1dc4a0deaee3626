#pragma once
// The home page's records: banner template items, app banners, shortcuts, the daily balance
// history, the VIP levels and the back end's official chat lists. Readers are lenient where the
// server is known to vary and strict where a wrong type means a wrong record.
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <QVariantMap>
#include <optional>

/// One banner template item of a slot ("HOME_BANNER_NEW", "HOME_HELP", "home_topad", ...).
struct HomeBannerItem
{
    std::optional<qint64> id;
    std::optional<QString> templateCode;
    std::optional<qint64> weight;
    std::optional<QString> lang, pic, blackPic, title, desc, button, url, whiteUrl, blackUrl, domesticUrl,
        visibilityScope;
    std::optional<qint64> timeInterval, maxImpressions, closeButton, isNeedLogin;

    /// "No limit" in timeInterval and maxImpressions.
    static constexpr qint64 unlimited = 9999;

    /// A value of another type than its key's fails the read (std::runtime_error).
    static HomeBannerItem fromJson(const QJsonObject& json);
    /// All 18 keys, absent ones as null.
    QJsonObject toJson() const;
    /// The picture for the theme: dark prefers blackPic, light prefers pic.
    QString picture(bool dark) const;
    QVariantMap toVariant(bool dark) const;
    bool operator==(const HomeBannerItem&) const = default;
};

struct HomeBannerListModel
{
    std::optional<QList<HomeBannerItem>> data;
    std::optional<qint64> ts;
    static HomeBannerListModel fromJson(const QJsonObject& json);
};

/// An app banner of "/v1/app/public/banner/listByApp".
struct BannerModel
{
    std::optional<qint64> id;
    std::optional<QString> templateCode, title, dayBanner, dayBannerWid, dayBannerWebP, nightBanner, nightBannerWide,
        nightBannerWebP, link;
    std::optional<qint64> isNeedLogin, actType;

    static BannerModel fromJson(const QJsonObject& json);
    QJsonObject toJson() const;
    bool operator==(const BannerModel&) const = default;
};

struct BannerListModel
{
    std::optional<QList<BannerModel>> data;
    static BannerListModel fromJson(const QJsonObject& json);
};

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

/// One daily total of the user's balances.
struct BalanceFundBalanceTotalHistoryItem
{
    std::optional<qint64> id;
    std::optional<QString> statsDate;
    std::optional<qint64> userId;
    std::optional<double> usdtAmount;
    std::optional<QString> createTime, updateTime;

    static BalanceFundBalanceTotalHistoryItem fromJson(const QJsonObject& json);
    QJsonObject toJson() const;
    bool operator==(const BalanceFundBalanceTotalHistoryItem&) const = default;
};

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
