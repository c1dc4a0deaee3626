/*
 * Turns activity JSON into records of optional fields and, for three of the four types, back into
 * JSON. The fromJson readers go through intOf and textOf, which answer with nothing instead of
 * failing, so one bad field does not cost the record. The toJson writers use valueOf, which keeps
 * the key of an absent field with a null value.
 */
#include "features/home/models/activity_models.h"

#include "common/utils/safe_convert.h"

#include <cmath>

namespace {

// Whole numbers of any JSON number type (truncated), or numeric text; anything else is absent.
std::optional<qint64> intOf(const QJsonObject& o, const char* key)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isDouble())
        return truncatedInt64(v.toDouble());
    // Text has to be a whole number once trimmed: " 42 " gives 42, while "4.5", "" and a value
    // beyond 64 bits give nothing. The number 4.5, by contrast, is truncated to 4 above.
    if (v.isString()) {
        bool ok = false;
        const qint64 n = v.toString().trimmed().toLongLong(&ok);
        return ok ? std::optional<qint64>(n) : std::nullopt;
    }
    return std::nullopt;
}

std::optional<QString> textOf(const QJsonObject& o, const char* key)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isString())
        return v.toString();
    // Ids may arrive as numbers: 42 becomes "42". A number exactInt64 does not accept is left
    // absent instead of being rounded into a different id.
    if (v.isDouble()) {
        if (auto n = exactInt64(v.toDouble()))
            return QString::number(*n);
    }
    return std::nullopt;
}

template <typename T> QJsonValue valueOf(const std::optional<T>& v)
{
    return v ? QJsonValue(*v) : QJsonValue();
}

} // namespace

ActivityCheckData ActivityCheckData::fromJson(const QJsonObject& json)
{
    ActivityCheckData d;
    d.endTime = json.value(QLatin1String("endTime"));
    // Only a JSON boolean is taken. The number 1 or the text "true" leaves the field empty, and
    // inActivity() then answers false.
    if (const QJsonValue v = json.value(QLatin1String("isInAct")); v.isBool())
        d.isInAct = v.toBool();
    d.nowTime = json.value(QLatin1String("nowTime"));
    d.userId = intOf(json, "userId");
    return d;
}

QJsonObject ActivityCheckData::toJson() const
{
    // A key missing on reading left an undefined value here. QJsonObject drops keys with undefined
    // values, so it is turned into null to keep the key in the output.
    return {{"endTime", endTime.isUndefined() ? QJsonValue() : endTime},
            {"isInAct", valueOf(isInAct)},
            {"nowTime", nowTime.isUndefined() ? QJsonValue() : nowTime},
            {"userId", valueOf(userId)}};
}

ActivityInviteTimeData ActivityInviteTimeData::fromJson(const QJsonObject& json)
{
    ActivityInviteTimeData d;
    d.endTime = intOf(json, "endTime");
    d.startTime = intOf(json, "startTime");
    d.newUserTaskAmount = intOf(json, "newUserTaskAmount");
    return d;
}

QJsonObject ActivityInviteTimeData::toJson() const
{
    return {{"endTime", valueOf(endTime)}, {"startTime", valueOf(startTime)}, {"newUserTaskAmount", valueOf(newUserTaskAmount)}};
}

ActivityTaskItem ActivityTaskItem::fromJson(const QJsonObject& json)
{
    ActivityTaskItem t;
    t.inviteNum = intOf(json, "inviteNum");
    t.limitInviteNum = intOf(json, "limitInviteNum");
    // Kept as text, unlike the coupon's taskId, which is read as an integer. Go through
    // numericTaskId() to compare the two.
    t.taskId = textOf(json, "taskId");
    t.taskStatus = intOf(json, "taskStatus");
    t.taskType = intOf(json, "taskType");
    t.userId = intOf(json, "userId");
    t.value = intOf(json, "value");
    t.couponStatus = intOf(json, "couponStatus");
    return t;
}

QJsonObject ActivityTaskItem::toJson() const
{
    return {{"inviteNum", valueOf(inviteNum)},   {"limitInviteNum", valueOf(limitInviteNum)},
            {"taskId", valueOf(taskId)},         {"taskStatus", valueOf(taskStatus)},
            {"taskType", valueOf(taskType)},     {"userId", valueOf(userId)},
            {"value", valueOf(value)},           {"couponStatus", valueOf(couponStatus)}};
}

std::optional<qint64> ActivityTaskItem::numericTaskId() const
{
    if (!taskId)
        return std::nullopt;
    // The text may be anything the server sent, so the parse is checked: "42" gives 42, while
    // "abc", "" or an overflowing number gives nothing and not 0.
    bool ok = false;
    const qint64 n = taskId->trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

ActivityAwaitCouponItem ActivityAwaitCouponItem::fromJson(const QJsonObject& json)
{
    ActivityAwaitCouponItem c;
    c.couponNameCode = textOf(json, "couponNameCode");
    c.applicableProducts = textOf(json, "applicableProducts");
    c.orderId = textOf(json, "orderId");
    c.couponStatus = intOf(json, "couponStatus");
    c.couponType = intOf(json, "couponType");
    c.expireTime = intOf(json, "expireTime");
    c.taskId = intOf(json, "taskId");
    c.userId = intOf(json, "userId");
    c.value = intOf(json, "value");
    c.couponId = intOf(json, "couponId");
    c.taskStatus = intOf(json, "taskStatus");
    c.demoDay = intOf(json, "demoDay");
    return c;
}
