#pragma once
// The back end's banners, shown by several features: template items of a slot ("HOME_BANNER_NEW",
// "HOME_HELP", "home_topad", the AI list's, the assets guide, ...) and the app banners. A value of
// another type than its key's fails the record.
#include "platform/core/ordered_json.h"
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariantMap>
#include <optional>

/// One banner template item of a slot.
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
    /// All 18 keys in the record's own order, absent ones as null.
    OrderedJson toJson() const;
    /// The same as toJson, for stored texts.
    OrderedJson toOrderedJson() const;
    /// The same keys as an object (which sorts them), for readers of plain objects.
    QJsonObject toJsonObject() const;
    /// The picture for the theme: dark prefers blackPic, light prefers pic.
    QString picture(bool dark) const;
    bool operator==(const HomeBannerItem&) const = default;
};

struct HomeBannerListModel
{
    std::optional<QList<HomeBannerItem>> data;
    std::optional<qint64> ts;
    static HomeBannerListModel fromJson(const QJsonObject& json);
    /// "data" (each item's keys in the item table's order) only when present, then "ts" always.
    OrderedJson toJson() const;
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
    /// Writes nothing: the list is never stored in this form (the cache keeps its banners one by one).
    QJsonObject toJson() const { return {}; }
};
