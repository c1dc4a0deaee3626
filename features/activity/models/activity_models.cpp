#include "features/activity/models/activity_models.h"

#include "common/utils/safe_convert.h"

#include <cmath>

namespace {

// Whole numbers of any JSON number type (truncated), or numeric text; anything else is absent.
std::optional<qint64> intOf(const QJsonObject& o, const char* key)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isDouble())
        return truncatedInt64(v.toDouble());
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
    if (v.isDouble()) {
        if (auto n = exactInt64(v.toDouble()))
            return QString::number(*n);
    }
    return std::nullopt;
}

} // namespace

qint64 activityExpiryMs(qint64 expireTime)
{
    return expireTime < 10'000'000'000LL ? expireTime * 1000 : expireTime;
}

ActivityAssetData ActivityAssetData::fromJson(const QJsonObject& json)
{
    ActivityAssetData d;
    d.totalUsedValue = intOf(json, "totalUsedValue");
    d.totalValue = intOf(json, "totalValue");
    d.userId = intOf(json, "userId");
    return d;
}

QJsonObject ActivityAssetData::toJson() const
{
    return {{"totalUsedValue", valueOrNull(totalUsedValue)}, {"totalValue", valueOrNull(totalValue)}, {"userId", valueOrNull(userId)}};
}

ActivityCheckData ActivityCheckData::fromJson(const QJsonObject& json)
{
    ActivityCheckData d;
    d.endTime = json.value(QLatin1String("endTime"));
    if (const QJsonValue v = json.value(QLatin1String("isInAct")); v.isBool())
        d.isInAct = v.toBool();
    d.nowTime = json.value(QLatin1String("nowTime"));
    d.userId = intOf(json, "userId");
    return d;
}

QJsonObject ActivityCheckData::toJson() const
{
    return {{"endTime", endTime.isUndefined() ? QJsonValue() : endTime},
            {"isInAct", valueOrNull(isInAct)},
            {"nowTime", nowTime.isUndefined() ? QJsonValue() : nowTime},
            {"userId", valueOrNull(userId)}};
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
    return {{"endTime", valueOrNull(endTime)}, {"startTime", valueOrNull(startTime)}, {"newUserTaskAmount", valueOrNull(newUserTaskAmount)}};
}

ActivityTaskItem ActivityTaskItem::fromJson(const QJsonObject& json)
{
    ActivityTaskItem t;
    t.inviteNum = intOf(json, "inviteNum");
    t.limitInviteNum = intOf(json, "limitInviteNum");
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
    return {{"inviteNum", valueOrNull(inviteNum)},   {"limitInviteNum", valueOrNull(limitInviteNum)},
            {"taskId", valueOrNull(taskId)},         {"taskStatus", valueOrNull(taskStatus)},
            {"taskType", valueOrNull(taskType)},     {"userId", valueOrNull(userId)},
            {"value", valueOrNull(value)},           {"couponStatus", valueOrNull(couponStatus)}};
}

std::optional<qint64> ActivityTaskItem::numericTaskId() const
{
    if (!taskId)
        return std::nullopt;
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

QJsonObject ActivityAwaitCouponItem::toJson() const
{
    return {{"couponNameCode", valueOrNull(couponNameCode)}, {"couponStatus", valueOrNull(couponStatus)},
            {"couponType", valueOrNull(couponType)},         {"expireTime", valueOrNull(expireTime)},
            {"taskId", valueOrNull(taskId)},                 {"userId", valueOrNull(userId)},
            {"value", valueOrNull(value)},                   {"couponId", valueOrNull(couponId)},
            {"applicableProducts", valueOrNull(applicableProducts)}, {"taskStatus", valueOrNull(taskStatus)},
            {"demoDay", valueOrNull(demoDay)},               {"orderId", valueOrNull(orderId)}};
}

ActivityTaskMsgInfo ActivityTaskMsgInfo::fromJson(const QJsonObject& json)
{
    ActivityTaskMsgInfo m;
    m.templ = textOf(json, "template");
    m.code = textOf(json, "code");
    if (const QJsonValue a = json.value(QLatin1String("args")); a.isObject())
        m.args = a.toObject();
    return m;
}

QJsonObject ActivityTaskMsgInfo::toJson() const
{
    return {{"template", valueOrNull(templ)}, {"args", args ? QJsonValue(*args) : QJsonValue()}, {"code", valueOrNull(code)}};
}

template <class Item, class MsgInfo>
ActivityListEntity<Item, MsgInfo> ActivityListEntity<Item, MsgInfo>::fromJson(const QJsonObject& json)
{
    ActivityListEntity e;
    e.code = intOf(json, "code");
    e.msg = textOf(json, "msg");
    e.ts = intOf(json, "ts");
    if (const QJsonValue m = json.value(QLatin1String("msgInfo")); m.isObject())
        e.msgInfo = MsgInfo::fromJson(m.toObject());
    if (const QJsonValue d = json.value(QLatin1String("data")); d.isArray()) {
        QList<Item> items;
        for (const QJsonValue& v : d.toArray())
            if (v.isObject())
                items.append(Item::fromJson(v.toObject()));
        e.data = items;
    }
    return e;
}

template <class Item, class MsgInfo> QJsonObject ActivityListEntity<Item, MsgInfo>::toJson() const
{
    QJsonValue list;
    if (data) {
        QJsonArray a;
        for (const Item& i : *data)
            a.append(i.toJson());
        list = a;
    }
    return {{"code", valueOrNull(code)}, {"msg", valueOrNull(msg)}, {"msgInfo", msgInfo ? QJsonValue(msgInfo->toJson()) : QJsonValue()},
            {"data", list}, {"ts", valueOrNull(ts)}};
}

template struct ActivityListEntity<ActivityTaskItem, ActivityTaskMsgInfo>;
template struct ActivityListEntity<ActivityAwaitCouponItem, ActivityTaskMsgInfo>;
