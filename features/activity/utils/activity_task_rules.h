#pragma once
// What an activity task shows and where its "Go Complete" leads, by task type; and the coupon
// pages' expiry texts. Pure functions of their inputs (and of "now" where given), so the screens
// and their tests share one table.
#include "features/activity/models/activity_models.h"

#include <QDateTime>
#include <QString>
#include <QVariantMap>
#include <optional>

namespace activity_task {

/// Where a task type sends the user.
struct TaskJump
{
    enum class Kind { none, depositSheet, route, appLink };
    Kind kind = Kind::none;
    QString target; ///< route name or app link
    QVariantMap arguments;
    QString entrySource, entryEvent; ///< the analytics entry source to mark first, when not empty
    bool operator==(const TaskJump&) const = default;
};
TaskJump taskJump(qint64 taskType);

/// The task card's title and description.
QString taskTitle(std::optional<qint64> taskType, std::optional<qint64> limitInviteNum);
QString taskDescription(std::optional<qint64> taskType);
/// Invite tasks show a progress bar; every type but 4 shows its coupon.
bool showsProgress(std::optional<qint64> taskType);
bool showsCoupon(std::optional<qint64> taskType);
/// inviteNum / limitInviteNum within 0..1; 0 when either is absent or the limit is 0.
double inviteProgress(const ActivityTaskItem& task);

/// The task card's button.
struct TaskButton
{
    enum class Press { none, complete, completeQuiet, claim, expiredNotice };
    QString label;
    bool dark = true;
    Press press = Press::none;
};
TaskButton taskButton(const ActivityTaskItem& task, bool couponExpired);

/// The coupon's expiry has passed (an absent or unrepresentable one never has).
bool isCouponExpired(const ActivityAwaitCouponItem& coupon, qint64 nowMs);

} // namespace activity_task

namespace coupon_time {

/// The coupon pages' expiry as a local time: the decimal text of seconds (below 10,000,000,000) or
/// milliseconds; nothing for an empty or unparsable text.
std::optional<QDateTime> expiryOf(const QString& text);
/// Whole days left, toward zero (so a day past still counts 0); nothing without an expiry.
std::optional<qint64> daysLeft(const QString& text, qint64 nowMs);
/// "yyyy-MM-dd HH:mm:ss" local; an unparsable text unchanged.
QString formatTimestamp(const QString& text);
QString getExpireText(const QString& text);
QString getExpireDays(const QString& text, qint64 nowMs);
/// 0 to 3 days left.
bool isExpiringSoon(const QString& text, qint64 nowMs);
QString getExpireCountdown(const QString& text, qint64 nowMs);

/// The chooser's expiry: numbers as epoch seconds below 1,000,000,000,000, else milliseconds (none at
/// or below 0), any other text as an ISO-8601 date-time.
std::optional<QDateTime> parseChooserExpiry(const QString& text);
QString chooserFormatTimestamp(const QString& text);
QString chooserExpireDays(const QString& text, qint64 nowMs);
bool chooserIsExpiringSoon(const QString& text, qint64 nowMs);

} // namespace coupon_time
