#include "features/trade/market/seckill/seckill_activity_model.h"

#include "common/utils/safe_convert.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// Fractions are cut; NaN, infinities and numbers beyond 64 bits (undefined to convert) give nothing.
std::optional<qint64> wholeOf(double d)
{
    return exactInt64(std::trunc(d));
}
qint64 intOf(const QJsonObject& json, const char* key)
{
    const QJsonValue v = json.value(QLatin1String(key));
    if (v.isDouble())
        return wholeOf(v.toDouble()).value_or(0);
    if (v.isString())
        return v.toString().toLongLong();
    return 0;
}
QString textOf(const QJsonObject& json, const char* key)
{
    const QJsonValue v = json.value(QLatin1String(key));
    if (v.isString())
        return v.toString();
    if (v.isDouble()) {
        const std::optional<qint64> n = wholeOf(v.toDouble());
        return n ? QString::number(*n) : QString();
    }
    return {};
}
} // namespace

SeckillActivityStatus SeckillActivityModel::activityStatus() const
{
    switch (status) {
    case 1: return SeckillActivityStatus::ongoing;
    case 2: return SeckillActivityStatus::soldOut;
    case 3: return SeckillActivityStatus::ended;
    default: return SeckillActivityStatus::notStarted;
    }
}

SeckillActivityModel SeckillActivityModel::fromJson(const QJsonObject& json)
{
    SeckillActivityModel m;
    m.sessionId = textOf(json, "sessionId");
    m.activityId = textOf(json, "activityId");
    m.activityName = textOf(json, "activityName");
    m.sessionNo = intOf(json, "sessionNo");
    m.sessionDate = intOf(json, "sessionDate");
    m.status = int(std::clamp<qint64>(intOf(json, "status"), std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    m.startTime = intOf(json, "startTime");
    m.nextStartTime = intOf(json, "nextStartTime");
    m.lastSession = intOf(json, "lastSession");
    m.nowTime = intOf(json, "nowTime");
    return m;
}

QVariantMap SeckillActivityModel::toMap() const
{
    return {{QStringLiteral("sessionId"), sessionId},         {QStringLiteral("activityId"), activityId},
            {QStringLiteral("activityName"), activityName},   {QStringLiteral("sessionNo"), sessionNo},
            {QStringLiteral("sessionDate"), sessionDate},     {QStringLiteral("status"), status},
            {QStringLiteral("startTime"), startTime},         {QStringLiteral("nextStartTime"), nextStartTime},
            {QStringLiteral("lastSession"), lastSession},     {QStringLiteral("nowTime"), nowTime}};
}
