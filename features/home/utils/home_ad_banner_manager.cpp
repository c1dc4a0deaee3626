/*
 * Decides whether the top advert may show and keeps the records that decision reads, all in the
 * preferences. shouldShowAd first drops stale records and takes over changed limits, then decides;
 * recordAdDisplay counts a display that took place; recordUserClosed switches the counting on for
 * that id. Days are stored as text and compared for equality, so a count belongs to one calendar
 * day. Without preferences or an id nothing is recorded and the advert stays hidden.
 */
#include "features/home/utils/home_ad_banner_manager.h"

#include "common/log/logger.h"
#include "platform/core/clock.h"
#include "platform/preferences/preferences.h"

namespace {

// A limit applies only from 1 up; a missing value, 0, a negative number or the unlimited marker
// means no restriction.
bool limitActive(const std::optional<qint64>& v)
{
    return v && *v >= 1 && *v != HomeBannerItem::unlimited;
}

QString key(const QString& prefix, qint64 id)
{
    return prefix + QString::number(id);
}

// An invalid time, which is the public methods' default argument, stands for the app clock's local
// time; a valid one is used as given.
QDateTime nowOr(const QDateTime& now)
{
    return now.isValid() ? now : Clock::instance().now().toLocalTime();
}

} // namespace

QString HomeAdBannerManager::_getDateString(const QDate& day)
{
    return QStringLiteral("%1-%2-%3").arg(day.year()).arg(day.month(), 2, 10, QLatin1Char('0')).arg(day.day(), 2, 10, QLatin1Char('0'));
}

// The display count and the closed flag expire separately, each by its own date. The "ever closed"
// flag is left alone, so a close from yesterday keeps the limits in force today.
void HomeAdBannerManager::_cleanupExpiredRecords(Preferences& p, qint64 id, const QString& today)
{
    const auto countDay = p.getString(key(displayDateKey, id));
    if (countDay && *countDay != today) {
        p.remove(key(displayDateKey, id));
        p.remove(key(displayCountKey, id));
    }
    const auto closedDay = p.getString(key(userClosedDateKey, id));
    if (closedDay && *closedDay != today) {
        p.remove(key(userClosedDateKey, id));
        p.remove(key(userClosedKey, id));
    }
}

// Compares the item's limits with those remembered from the last call. A cap going from 3 to 5
// starts the day's count again; a cap that is lifted leaves the count, which shouldShowAd then
// does not read.
void HomeAdBannerManager::_handleConfigChanges(Preferences& p, const HomeBannerItem& item, const QString& today)
{
    const qint64 id = *item.id;
    const std::optional<qint64> lastMax = p.getInt(key(lastMaxCountKey, id));
    if (lastMax != item.maxImpressions) {
        const bool was = limitActive(lastMax);
        const bool is = limitActive(item.maxImpressions);
        if (is && (!was || lastMax != item.maxImpressions)) {
            p.remove(key(displayCountKey, id));
            p.setString(key(displayDateKey, id), today);
        }
        if (item.maxImpressions)
            p.setInt(key(lastMaxCountKey, id), *item.maxImpressions);
        else
            p.remove(key(lastMaxCountKey, id));
    }
    const std::optional<qint64> lastInterval = p.getInt(key(lastIntervalKey, id));
    if (lastInterval != item.timeInterval) {
        // With the last display time gone, a changed interval is measured from the next recorded
        // display.
        p.remove(key(lastDisplayTimeKey, id));
        if (item.timeInterval)
            p.setInt(key(lastIntervalKey, id), *item.timeInterval);
        else
            p.remove(key(lastIntervalKey, id));
    }
}

bool HomeAdBannerManager::shouldShowAd(const HomeBannerItem& item, const QDateTime& at)
{
    if (item.whiteUrl.value_or(QString()).isEmpty() || item.blackUrl.value_or(QString()).isEmpty())
        return false;
    Preferences* p = Preferences::instance();
    if (!p || !item.id)
        return false;
    const QDateTime now = nowOr(at);
    const QString today = _getDateString(now.date());
    const qint64 id = *item.id;
    // Has to run before the count is read below, or yesterday's count could still block the advert
    // today.
    _cleanupExpiredRecords(*p, id, today);
    _handleConfigChanges(*p, item, today);
    if (!p->getBool(key(userEverClosedKey, id), false))
        return true;
    if (limitActive(item.maxImpressions) && p->getInt(key(displayCountKey, id)).value_or(0) >= *item.maxImpressions)
        return false;
    if (limitActive(item.timeInterval)) {
        if (const auto last = p->getString(key(lastDisplayTimeKey, id))) {
            const QDateTime then = QDateTime::fromString(*last, Qt::ISODate);
            // Whole hours, rounded down: with an interval of 3, a gap of 2 h 59 min gives 2 and
            // hides the advert, while 3 h lets it show. A stored time later than now gives zero or
            // less and hides it too.
            if (then.isValid() && then.secsTo(now) / 3600 < *item.timeInterval)
                return false;
        }
    }
    return true;
}

void HomeAdBannerManager::recordAdDisplay(const HomeBannerItem& item, const QDateTime& at)
{
    Preferences* p = Preferences::instance();
    if (!p || !item.id)
        return;
    const qint64 id = *item.id;
    if (!p->getBool(key(userEverClosedKey, id), false))
        return;
    const QDateTime now = nowOr(at);
    p->setString(key(lastDisplayTimeKey, id), now.toString(Qt::ISODate));
    p->setString(key(displayDateKey, id), _getDateString(now.date()));
    // Adds to the stored count whatever its day, so shouldShowAd must have run earlier the same
    // day to clear an older one.
    p->setInt(key(displayCountKey, id), p->getInt(key(displayCountKey, id)).value_or(0) + 1);
}

void HomeAdBannerManager::recordUserClosed(const HomeBannerItem& item, const QDateTime& at)
{
    Preferences* p = Preferences::instance();
    if (!p || !item.id)
        return;
    const qint64 id = *item.id;
    const QString today = _getDateString(nowOr(at).date());
    p->setBool(key(userClosedKey, id), true);
    p->setString(key(userClosedDateKey, id), today);
    // Only the first close starts the count, at 0, so the display just closed is not included: a
    // cap of 3 leaves three more that day.
    if (!p->getBool(key(userEverClosedKey, id), false)) {
        p->setBool(key(userEverClosedKey, id), true);
        p->setString(key(displayDateKey, id), today);
        p->setInt(key(displayCountKey, id), 0);
    }
}

void HomeAdBannerManager::recordAdClick(const HomeBannerItem& item)
{
    logger.d(QStringLiteral("home: top advert %1 tapped").arg(item.id.value_or(0)));
}

// Reads the records without cleaning them up, so displayCount may belong to an earlier day;
// compare displayDate with today.
QVariantMap HomeAdBannerManager::getAdStats(qint64 id)
{
    Preferences* p = Preferences::instance();
    if (!p)
        return {};
    const auto text = [&](const QString& prefix) { return QVariant(p->getString(key(prefix, id)).value_or(QString())); };
    return {{"lastDisplayTime", text(lastDisplayTimeKey)},
            {"displayCount", p->getInt(key(displayCountKey, id)).value_or(0)},
            {"displayDate", text(displayDateKey)},
            {"userClosed", p->getBool(key(userClosedKey, id), false)},
            {"userClosedDate", text(userClosedDateKey)},
            {"userEverClosed", p->getBool(key(userEverClosedKey, id), false)},
            {"lastMaxCount", p->getInt(key(lastMaxCountKey, id)).value_or(0)},
            {"lastInterval", p->getInt(key(lastIntervalKey, id)).value_or(0)},
            {"today", _getDateString(Clock::instance().now().toLocalTime().date())}};
}
