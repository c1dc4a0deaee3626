#include "features/activity/utils/activity_task_rules.h"

#include "common/log/logger.h"
#include "l10n/lt.h"
#include "l10n/lt_runtime.h"

#include <QTimeZone>
#include <algorithm>

namespace activity_task {

TaskJump taskJump(qint64 t)
{
    using K = TaskJump::Kind;
    const QString aiHome = QStringLiteral("/ravu/ai/home");
    const QString invite = QStringLiteral("/home/inviteCommissionPage");
    const QString inviteEvent = QStringLiteral("invite_page_stay_duration");
    const QString aiEvent = QStringLiteral("vevoz_list_view");
    if (t == 2)
        return {K::depositSheet, {}, {}, {}, {}};
    if (t == 3)
        return {K::route, aiHome, {}, QStringLiteral("activity_center_task_ai_entry"), aiEvent};
    if (t == 4 || (t >= 200 && t <= 202))
        return {K::route, invite, {}, QStringLiteral("activity_center_task_invite_4"), inviteEvent};
    if (t == 5)
        return {K::route, invite, {}, QStringLiteral("activity_center_task_invite_5"), inviteEvent};
    if (t >= 6 && t <= 9)
        return {K::appLink, QStringLiteral("ravuex://app.com/home/root?tab=trade"), {}, {}, {}};
    if (t >= 10 && t <= 12)
        return {K::appLink, QStringLiteral("ravuex://app.com/home/root?tab=contract"), {}, {}, {}};
    if (t >= 13 && t <= 20)
        return {K::route, aiHome, {}, QStringLiteral("activity_center_task_ai_entry_multi"), aiEvent};
    if (t == 203)
        return {K::route, QStringLiteral("/ravu/ai/createOrder"), {{QStringLiteral("mProductId"), 5}}, {}, {}};
    return {};
}

QString taskTitle(std::optional<qint64> type, std::optional<qint64> limit)
{
    const Lt& lt = Lt::of();
    switch (type.value_or(0)) {
    case 1: return lt.activity_center_task_register();
    case 2: return lt.activity_center_task_first_deposit();
    case 3: return lt.activity_center_task_first_ai_order();
    case 4: return lt.activity_center_task_invite_friends();
    case 5: return lt.invite_first_friend_completed();
    case 6: return lt.task_spot_volume_50();
    case 7: return lt.task_spot_volume_100();
    case 8: return lt.task_spot_volume_1000();
    case 9: return lt.task_spot_volume_5000();
    case 10: return lt.task_contract_volume_100();
    case 11: return lt.task_contract_volume_500();
    case 12: return lt.task_contract_volume_1000();
    case 13: return lt.task_ai_invest_500();
    case 14: return lt.task_ai_invest_1000();
    case 15:
    case 19: return lt.task_ai_invest_5000();
    case 16:
    case 20: return lt.task_ai_invest_10000();
    case 17: return lt.task_ai_invest_30000();
    case 18: return lt.task_ai_invest_50000();
    case 21: return lt.task_daily_invest_100();
    case 22: return lt.task_vip_level();
    case 23: return lt.task_invite_friend_invest_100();
    case 24: return lt.task_complete_register();
    case 25: return lt.task_deposit_100();
    case 200: return lt.task_invite_and_invest(limit.value_or(5));
    case 201: return lt.task_invite_and_invest(limit.value_or(10));
    case 202: return lt.task_invite_and_invest(limit.value_or(20));
    case 203: return lt.task_new_fixed_invest_xxx(QStringLiteral("500"));
    default: break;
    }
    static const char* const tiers[] = {"100", "500", "1000", "5000", "10000", "30000", "50000", "100000"};
    if (const qint64 t = type.value_or(0); t >= 26 && t <= 33)
        return lt.task_new_fixed_invest_xxx(QString::fromLatin1(tiers[t - 26]));
    return lt.activity_center_new_user_task_title();
}

QString taskDescription(std::optional<qint64> type)
{
    const Lt& lt = Lt::of();
    switch (type.value_or(0)) {
    case 1: return lt.activity_center_task_desc_register();
    case 2: return lt.activity_center_task_desc_deposit();
    case 3: return lt.activity_center_task_desc_ai_order();
    case 4:
    case 5: return lt.activity_center_task_desc_invite();
    default: return lt.activity_center_task_desc_default();
    }
}

bool showsProgress(std::optional<qint64> t)
{
    return t == 4 || t == 200 || t == 201 || t == 202;
}

bool showsCoupon(std::optional<qint64> t)
{
    return t != 4;
}

double inviteProgress(const ActivityTaskItem& task)
{
    if (!task.inviteNum || !task.limitInviteNum || *task.limitInviteNum == 0)
        return 0;
    return std::clamp(double(*task.inviteNum) / double(*task.limitInviteNum), 0.0, 1.0);
}

TaskButton taskButton(const ActivityTaskItem& task, bool couponExpired)
{
    const Lt& lt = Lt::of();
    using P = TaskButton::Press;
    switch (task.taskStatus.value_or(-1)) {
    case 0: return {lt.activity_center_go_complete(), true, P::complete};
    case 1:
        if (task.couponStatus.value_or(1) != 0)
            return {lt.claimed(), false, P::none};
        if (couponExpired)
            return {lt.FINANCIAL_ADMIN_1008(), false, P::expiredNotice};
        return {lt.claim(), true, P::claim};
    case 2: return {lt.str_im_expired(), false, P::none};
    default: return {lt.activity_center_go_complete(), true, P::completeQuiet};
    }
}

bool isCouponExpired(const ActivityAwaitCouponItem& coupon, qint64 nowMs)
{
    if (!coupon.expireTime)
        return false;
    const qint64 v = *coupon.expireTime;
    // Past what a date can hold: counted as not expired.
    if (v >= 10'000'000'000LL && v > 8'640'000'000'000'000LL) {
        logger.d(QStringLiteral("activity: expiry out of range: %1").arg(v));
        return false;
    }
    return nowMs > activityExpiryMs(v);
}

} // namespace activity_task

namespace coupon_time {

namespace {
constexpr qint64 kDayMs = 86'400'000;
constexpr qint64 kMaxMs = 8'640'000'000'000'000LL;

std::optional<qint64> parseInt(const QString& text)
{
    bool ok = false;
    const qint64 n = text.toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

QString stamp(const QDateTime& t)
{
    return QStringLiteral("%1-%2").arg(t.date().year()).arg(t.toString(QStringLiteral("MM-dd HH:mm:ss")));
}
} // namespace

std::optional<QDateTime> expiryOf(const QString& text)
{
    const auto n = parseInt(text);
    if (!n)
        return std::nullopt;
    const qint64 ms = *n < 10'000'000'000LL ? *n * 1000 : *n;
    if (ms > kMaxMs || ms < -kMaxMs)
        return std::nullopt;
    return QDateTime::fromMSecsSinceEpoch(ms, QTimeZone::systemTimeZone());
}

std::optional<qint64> daysLeft(const QString& text, qint64 nowMs)
{
    const auto t = expiryOf(text);
    if (!t)
        return std::nullopt;
    return (t->toMSecsSinceEpoch() - nowMs) / kDayMs;
}

QString formatTimestamp(const QString& text)
{
    const auto t = expiryOf(text);
    return t ? stamp(*t) : text;
}

QString getExpireText(const QString& text)
{
    const Lt& lt = Lt::of();
    if (text.isEmpty())
        return lt.coupons_manage_permanent_valid();
    return lt.coupons_manage_expire_time() + u' ' + formatTimestamp(text);
}

QString getExpireDays(const QString& text, qint64 nowMs)
{
    const auto t = expiryOf(text);
    if (!t || t->toMSecsSinceEpoch() < nowMs)
        return QStringLiteral("0");
    return QString::number((t->toMSecsSinceEpoch() - nowMs) / kDayMs);
}

bool isExpiringSoon(const QString& text, qint64 nowMs)
{
    const auto d = daysLeft(text, nowMs);
    return d && *d >= 0 && *d <= 3;
}

QString getExpireCountdown(const QString& text, qint64 nowMs)
{
    const Lt& lt = Lt::of();
    if (text.isEmpty())
        return QString();
    const auto t = expiryOf(text);
    if (!t)
        return LtRuntime::textByKey(QStringLiteral("coupons_manage_time_format_error"));
    const qint64 left = t->toMSecsSinceEpoch() - nowMs;
    if (left < 0)
        return lt.coupons_manage_status_expired();
    const qint64 s = left / 1000;
    const qint64 d = s / 86400, h = s / 3600 % 24, m = s / 60 % 60, sec = s % 60;
    QStringList parts;
    if (d >= 1)
        parts << QString::number(d) << lt.day();
    if (d >= 1 || h >= 1)
        parts << QString::number(h) << lt.hour();
    parts << QString::number(m) << lt.futures_mins() << QString::number(sec) << lt.second();
    return parts.join(u' ');
}

std::optional<QDateTime> parseChooserExpiry(const QString& raw)
{
    const QString text = raw.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    bool ok = false;
    const double number = text.toDouble(&ok);
    if (ok) {
        if (!(number > 0) || number > double(kMaxMs))
            return std::nullopt;
        const qint64 n = qint64(number);
        if (n <= 0)
            return std::nullopt;
        const qint64 ms = n < 1'000'000'000'000LL ? n * 1000 : n;
        return QDateTime::fromMSecsSinceEpoch(ms, QTimeZone::systemTimeZone());
    }
    QDateTime t = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!t.isValid())
        t = QDateTime::fromString(text, Qt::ISODate);
    if (!t.isValid())
        return std::nullopt;
    return t.toLocalTime();
}

QString chooserFormatTimestamp(const QString& text)
{
    const auto t = parseChooserExpiry(text);
    return t ? stamp(*t) : text;
}

QString chooserExpireDays(const QString& text, qint64 nowMs)
{
    const auto t = parseChooserExpiry(text);
    if (!t || t->toMSecsSinceEpoch() < nowMs)
        return QStringLiteral("0");
    return QString::number((t->toMSecsSinceEpoch() - nowMs) / kDayMs);
}

bool chooserIsExpiringSoon(const QString& text, qint64 nowMs)
{
    const auto t = parseChooserExpiry(text);
    if (!t)
        return false;
    const qint64 d = (t->toMSecsSinceEpoch() - nowMs) / kDayMs;
    return d >= 0 && d <= 3;
}

} // namespace coupon_time
