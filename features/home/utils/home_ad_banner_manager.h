#pragma once
// The top advertisement's local counters, one set of preference keys per advert id. An advert
// the user never closed is shown on every visit and nothing is counted; from the first close on,
// the daily display cap and the minimum interval of the back end apply.
#include "features/home/models/home_models.h"

#include <QDateTime>
#include <QVariantMap>

class Preferences;

class HomeAdBannerManager
{
public:
    static inline const QString lastDisplayTimeKey = QStringLiteral("home_ad_banner_last_display_time_");
    static inline const QString displayCountKey = QStringLiteral("home_ad_banner_display_count_");
    static inline const QString displayDateKey = QStringLiteral("home_ad_banner_display_date_");
    static inline const QString userClosedKey = QStringLiteral("home_ad_banner_user_closed_");
    static inline const QString userClosedDateKey = QStringLiteral("home_ad_banner_user_closed_date_");
    static inline const QString userEverClosedKey = QStringLiteral("home_ad_banner_user_ever_closed_");
    static inline const QString lastMaxCountKey = QStringLiteral("home_ad_banner_last_max_count_");
    static inline const QString lastIntervalKey = QStringLiteral("home_ad_banner_last_interval_");

    /// The display decision at `now` (the app clock's time by default). Never fails: false instead.
    static bool shouldShowAd(const HomeBannerItem& item, const QDateTime& now = QDateTime());
    static void recordAdDisplay(const HomeBannerItem& item, const QDateTime& now = QDateTime());
    static void recordUserClosed(const HomeBannerItem& item, const QDateTime& now = QDateTime());
    /// A tap on the advert: a debug line only, nothing is stored.
    static void recordAdClick(const HomeBannerItem& item);
    static QVariantMap getAdStats(qint64 id);
    /// "2026-03-09", the device's local day.
    static QString _getDateString(const QDate& day);

private:
    static void _handleConfigChanges(Preferences& preferences, const HomeBannerItem& item, const QString& today);
    static void _cleanupExpiredRecords(Preferences& preferences, qint64 id, const QString& today);
};
