/*
 * Reads a page of coupons from JSON and works out the texts and figures shown for each. Parsing is
 * all or nothing: one unreadable coupon fails its whole page. Displayed amounts go through
 * Decimal, and the methods that depend on the current time take it as an argument instead of
 * reading the clock.
 */
#include "features/trade/common/models/coupon_page_list_resp.h"
#include "platform/core/ordered_json_optional.h"

#include "common/market/record_readers.h"
#include "common/utils/safe_convert.h"

#include "common/extensions/string_ext.h"
#include "common/utils/date_util.h"
#include "l10n/lt_runtime.h"
#include "platform/decimal/decimal.h"

#include <QDateTime>
#include <QJsonArray>
#include <algorithm>
#include <cmath>

namespace {
// An absent amount becomes a default Decimal, so the arithmetic below needs no null checks.
Decimal dec(const std::optional<double>& v) { return v ? Decimal::fromDouble(*v, 18) : Decimal(); }
QString shortest(const Decimal& d) { return d.stripTrailingZeros().toPlainString(true); }
// The used and the remaining amount both start from this rounded-up figure: 3.00001 used of 10
// shows as 3.0001 used and 6.9999 left. Rounding each on its own could show amounts that do not
// add up.
Decimal usedCeil(const CouponPageItem& c) { return dec(c.usedAmount).ceil(4); }

} // namespace

QString CouponPageItem::displayUnit() const
{
    return currency ? currency->toUpper() : QStringLiteral("USDT");
}

QString CouponPageItem::displayDistributeAmount() const
{
    return distributeAmount ? shortest(dec(distributeAmount)) : QStringLiteral("-");
}

QString CouponPageItem::displayUsedAmount() const { return shortest(usedCeil(*this)); }

QString CouponPageItem::displayRemainAmount() const
{
    // The floor matters when the face value has more than four decimals: the remainder is then
    // cut, never rounded up.
    return shortest((dec(distributeAmount) - usedCeil(*this)).floor(4));
}

double CouponPageItem::usedPercent() const
{
    const double face = distributeAmount.value_or(0);
    // Written as a negation so that NaN leaves here too; face <= 0 would let it through to the
    // division.
    if (!(face > 0))
        return 0; // a zero or missing face value draws an empty bar rather than dividing by zero
    // The result is a fraction from 0 to 1, not a figure out of 100. With 12 used of 10, the 1.2
    // is held at 1.0.
    return std::clamp(usedAmount.value_or(0) / face, 0.0, 1.0);
}

QString CouponPageItem::deductionRatio() const
{
    // A proportion of 0.25 gives "25", without a percent sign.
    const QString t = shortest(Decimal::fromDouble(useProportion.value_or(0) * 100, 18));
    return t.isEmpty() ? QStringLiteral("0") : t;
}

QString CouponPageItem::displayCouponExpireTime() const
{
    if (!couponExpireTime)
        return QStringLiteral("-");
    // No time zone is given, so the expiry is shown in the device's local time.
    return DateFormat(QStringLiteral("yyyy/MM/dd HH:mm:ss")).format(QDateTime::fromMSecsSinceEpoch(*couponExpireTime));
}

bool CouponPageItem::isInValidityPeriod(qint64 nowMs) const
{
    // Both ends are inclusive. A missing start counts as 0 and so has long passed; a missing
    // expiry also counts as 0, which puts the coupon outside its period at any present-day time.
    return nowMs >= effectiveStartTime.value_or(0) && nowMs <= couponExpireTime.value_or(0);
}

QString CouponPageItem::displayDiffTime(qint64 nowMs) const
{
    // A start in the past gives an empty text. A start at exactly nowMs goes on with a wait of 0.
    const qint64 wait = effectiveStartTime.value_or(0) - nowMs;
    if (wait < 0)
        return {};
    const qint64 minuteMs = 60 * 1000, hourMs = 60 * minuteMs, dayMs = 24 * hourMs;
    qint64 days = wait / dayMs;
    qint64 hours = (wait / hourMs) % 24;
    const qint64 minutes = (wait / minuteMs) % 60;
    // From one day on, leftover hours or minutes round up to the next day: 1 day 2 hours shows as
    // 2 days, while exactly 24 hours takes the singular text. Leftover seconds are ignored.
    if (days >= 1) {
        if (hours != 0 || minutes != 0)
            ++days;
        if (days == 1)
            return LtRuntime::textByKey(QStringLiteral("coupon_available_day_tips"));
        return StringExt::format(LtRuntime::textByKey(QStringLiteral("coupon_available_days_tips")), {QString::number(days)});
    }
    // Below a day, minutes round up to the next hour: 3 h 10 min shows as 4 hours, and 23 h 10 min
    // as 24 hours, not as a day.
    if (minutes != 0)
        ++hours;
    // A wait of less than a minute has neither hours nor minutes and is shown as one hour.
    if (hours == 0)
        hours = 1;
    if (hours == 1)
        return LtRuntime::textByKey(QStringLiteral("coupon_available_hour_tips"));
    return StringExt::format(LtRuntime::textByKey(QStringLiteral("coupon_available_hours_tips")), {QString::number(hours)});
}

std::optional<CouponPageItem> CouponPageItem::fromJson(const QJsonObject& json)
{
    try {
        CouponPageItem c;
        // An unknown kind is no parse error: the coupon still loads, with its kind absent.
        if (const auto t = record::text(json, "couponType"))
            c.couponType = couponTypeFromString(*t);
        if (const auto s = record::text(json, "userCouponStatus"))
            c.userCouponStatus = userCouponStatusFromString(*s);
        c.accountId = record::integer(json, "accountId");
        c.couponExpireTime = record::integer(json, "couponExpireTime");
        c.couponId = record::integer(json, "couponId");
        c.couponName = record::text(json, "couponName");
        c.couponNo = record::text(json, "couponNo");
        c.couponRemindTime = record::integer(json, "couponRemindTime");
        c.couponUsedTime = record::integer(json, "couponUsedTime");
        c.createdTime = record::integer(json, "createdTime");
        c.currency = record::text(json, "currency");
        c.currencyId = record::integer(json, "currencyId");
        c.distributeAmount = record::number(json, "distributeAmount");
        c.effectiveStartTime = record::integer(json, "effectiveStartTime");
        c.id = record::integer(json, "id");
        c.updatedTime = record::integer(json, "updatedTime");
        c.useProportion = record::number(json, "useProportion");
        c.usedAmount = record::number(json, "usedAmount");
        c.userId = record::integer(json, "userId");
        return c;
    } catch (const RecordParseError&) {
        // A field reader that throws ends up here, so a single bad field discards the whole
        // coupon.
        return std::nullopt;
    }
}

OrderedJson CouponPageItem::toJson() const
{
    auto put = [](const auto& v) { return orderedOrNull(v); };
    OrderedJson j = OrderedJson::object();
    // Absent fields are written as null, so the set of keys is the same for every coupon.
    j["couponType"] = couponType ? OrderedJson(couponTypeKey(*couponType).toStdString()) : OrderedJson(nullptr);
    j["userCouponStatus"] = userCouponStatus ? OrderedJson(userCouponStatusKey(*userCouponStatus).toStdString()) : OrderedJson(nullptr);
    j["accountId"] = put(accountId);
    j["couponExpireTime"] = put(couponExpireTime);
    j["couponId"] = put(couponId);
    j["couponName"] = put(couponName);
    j["couponNo"] = put(couponNo);
    j["couponRemindTime"] = put(couponRemindTime);
    j["couponUsedTime"] = put(couponUsedTime);
    j["createdTime"] = put(createdTime);
    j["currency"] = put(currency);
    j["currencyId"] = put(currencyId);
    j["distributeAmount"] = put(distributeAmount);
    j["effectiveStartTime"] = put(effectiveStartTime);
    j["id"] = put(id);
    j["updatedTime"] = put(updatedTime);
    j["useProportion"] = put(useProportion);
    j["usedAmount"] = put(usedAmount);
    j["userId"] = put(userId);
    return j;
}

std::optional<CouponPageListResp> CouponPageListResp::fromJson(const QJsonObject& json)
{
    CouponPageListResp r;
    try {
        r.totalCount = record::integer(json, "totalCount");
    } catch (const RecordParseError&) {
        return std::nullopt;
    }
    const QJsonValue items = json.value(QStringLiteral("items"));
    // A missing, null or empty list leaves items absent, so an empty page has a single form. Any
    // other type that is not a list fails the page.
    if (items.isArray() && !items.toArray().isEmpty()) {
        QList<CouponPageItem> list;
        for (const QJsonValue& v : items.toArray()) {
            if (!v.isObject())
                return std::nullopt;
            auto item = CouponPageItem::fromJson(v.toObject());
            if (!item)
                return std::nullopt;
            list.append(*item);
        }
        r.items = std::move(list);
    } else if (!items.isUndefined() && !items.isNull() && !items.isArray()) {
        return std::nullopt;
    }
    return r;
}

int CouponPageListResp::pageCount() const
{
    const qint64 total = totalCount.value_or(0);
    // Rounds up: 41 coupons at 20 a page give (41 + 19) / 20 = 3 pages. A total that is zero or
    // missing gives 0.
    return int((total + CouponPageListReq::pageSize - 1) / CouponPageListReq::pageSize);
}
