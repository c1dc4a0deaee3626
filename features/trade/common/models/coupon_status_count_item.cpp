/*
 * Converts the coupon enums to and from the server's key texts, and reads and writes the count of
 * one status. Parsing a status goes through the same key functions as writing it, so the two
 * directions agree. The record's fromJson and toJson build on these.
 */
#include "features/trade/common/models/coupon_status_count_item.h"

#include "common/utils/safe_convert.h"

#include <cmath>

QString couponBizTypeKey(CouponBizType type)
{
    return type == CouponBizType::spot ? QStringLiteral("SPOT") : QStringLiteral("FUTURE");
}

QString userCouponStatusKey(UserCouponStatus status)
{
    switch (status) {
    case UserCouponStatus::init:
        return QStringLiteral("INIT");
    case UserCouponStatus::active:
        return QStringLiteral("ACTIVE");
    case UserCouponStatus::risk:
        return QStringLiteral("RISK");
    case UserCouponStatus::expire:
        return QStringLiteral("EXPIRE");
    case UserCouponStatus::used:
        return QStringLiteral("USED");
    }
    // Reached only by a value outside the listed ones. With no default case, a compiler can warn
    // when a new status has no key.
    return QString();
}

std::optional<UserCouponStatus> userCouponStatusFromString(const QString& text)
{
    // A new status must be added to this list as well as to the switch, or its text will not be
    // recognised.
    for (auto s : {UserCouponStatus::init, UserCouponStatus::active, UserCouponStatus::risk, UserCouponStatus::expire,
                   UserCouponStatus::used}) {
        if (userCouponStatusKey(s) == text)
            return s;
    }
    return std::nullopt;
}

QString couponStatusKey(CouponStatus status)
{
    return status == CouponStatus::available ? QStringLiteral("AVAILABLE") : QStringLiteral("FROZEN");
}

std::optional<CouponStatus> couponStatusFromString(const QString& text)
{
    for (auto s : {CouponStatus::available, CouponStatus::frozen}) {
        if (couponStatusKey(s) == text)
            return s;
    }
    return std::nullopt;
}

std::optional<CouponStatusCountItem> CouponStatusCountItem::fromJson(const QJsonValue& value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject o = value.toObject();
    CouponStatusCountItem item;
    const QJsonValue cnt = o.value(QStringLiteral("cnt"));
    // A count of 2.5 refuses the record; a missing or null count leaves the field empty.
    if (cnt.isDouble()) {
        const std::optional<qint64> n = exactInt64(cnt.toDouble());
        if (!n)
            return std::nullopt; // a count is whole
        item.cnt = *n;
    } else if (!cnt.isNull() && !cnt.isUndefined()) {
        return std::nullopt;
    }
    // An unknown status text keeps the record with no status, while a number or a flag here
    // refuses it.
    const QJsonValue status = o.value(QStringLiteral("userCouponStatus"));
    if (status.isString())
        item.userCouponStatus = userCouponStatusFromString(status.toString());
    else if (!status.isNull() && !status.isUndefined())
        return std::nullopt;
    return item;
}

QJsonObject CouponStatusCountItem::toJson() const
{
    QJsonObject o;
    // An absent value is written as null, so both keys are present in the output.
    o.insert(QStringLiteral("cnt"), cnt ? QJsonValue(double(*cnt)) : QJsonValue());
    o.insert(QStringLiteral("userCouponStatus"), userCouponStatus ? QJsonValue(userCouponStatusKey(*userCouponStatus)) : QJsonValue());
    return o;
}
