#pragma once
// One banner template item the back end configures (home banners, the assets guide rows, pop-ups).
// Texts are taken only when they are texts; integers and flags only when of their type.
#include <QJsonObject>
#include <QString>
#include <optional>

struct HomeBannerItem
{
    std::optional<qint64> id;
    std::optional<QString> templateCode;
    std::optional<qint64> weight;
    std::optional<QString> lang, pic, blackPic, title, desc, button, url, whiteUrl, blackUrl, domesticUrl,
        visibilityScope;
    std::optional<qint64> timeInterval, maxImpressions;
    std::optional<bool> closeButton, isNeedLogin;

    static HomeBannerItem fromJson(const QJsonObject& json);
    QJsonObject toJson() const;
    bool operator==(const HomeBannerItem&) const = default;
};
