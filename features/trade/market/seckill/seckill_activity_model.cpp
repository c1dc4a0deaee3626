#include "features/trade/market/seckill/seckill_activity_model.h"

#include <cmath>
#include <stdexcept>

namespace {
qint64 intOf(const QJsonObject& json, const char* key)
{
    const QJsonValue v = json.value(QLatin1String(key));
    if (v.isUndefined() || v.isNull())
        return 0;
    const double d = v.toDouble();
    if (!v.isDouble() || d != std::trunc(d) || std::abs(d) > 9.0e15)
        throw std::invalid_argument(std::string(key) + " is not an integer");
    return qint64(d);
}
QString textOf(const QJsonObject& json, const char* key)
{
    const QJsonValue v = json.value(QLatin1String(key));
    if (v.isUndefined() || v.isNull())
        return {};
    if (!v.isString())
        throw std::invalid_argument(std::string(key) + " is not a text");
    return v.toString();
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

QJsonObject SeckillActivityModel::toJson() const
{
    return {{QStringLiteral("sessionId"), sessionId},         {QStringLiteral("activityId"), activityId},
            {QStringLiteral("activityName"), activityName},   {QStringLiteral("sessionNo"), sessionNo},
            {QStringLiteral("sessionDate"), sessionDate},     {QStringLiteral("status"), status},
            {QStringLiteral("startTime"), startTime},         {QStringLiteral("nextStartTime"), nextStartTime},
            {QStringLiteral("lastSession"), lastSession},     {QStringLiteral("nowTime"), nowTime}};
}

QVariantMap SeckillActivityModel::toMap() const
{
    return {{QStringLiteral("sessionId"), sessionId},         {QStringLiteral("activityId"), activityId},
            {QStringLiteral("activityName"), activityName},   {QStringLiteral("sessionNo"), sessionNo},
            {QStringLiteral("sessionDate"), sessionDate},     {QStringLiteral("status"), status},
            {QStringLiteral("startTime"), startTime},         {QStringLiteral("nextStartTime"), nextStartTime},
            {QStringLiteral("lastSession"), lastSession},     {QStringLiteral("nowTime"), nowTime},
            {QStringLiteral("saleStatus"), int(activityStatus())}};
}
