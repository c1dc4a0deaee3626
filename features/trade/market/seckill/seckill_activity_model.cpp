/*
 * Converts one flash-sale session between the guide's JSON, a typed struct and the map that QML
 * reads. A single field table drives both reading and ordered writing, while the QML map is listed
 * by hand and has to be extended separately when a field is added. The status stays a plain number
 * in the struct and becomes an enum on request.
 */
#include "features/trade/market/seckill/seckill_activity_model.h"

#include "common/market/record_readers.h"
#include "common/utils/json_record.h"

#include <algorithm>
#include <limits>

namespace {
using SeckillSession = SeckillActivityModel;

// The struct keeps an int but the reader yields 64 bits, so the value is clamped, not cut:
// 4294967297 becomes 2147483647 and counts as not started, where a plain cast would give 1,
// ongoing.
int sessionStatus(const QJsonObject& json, const char* key)
{
    return int(std::clamp<qint64>(record::integer(json, key).value_or(0), std::numeric_limits<int>::min(),
                                  std::numeric_limits<int>::max()));
}

const json_record::Fields<SeckillSession> sessionFields{
    json_record::string("sessionId", &SeckillSession::sessionId),
    json_record::string("activityId", &SeckillSession::activityId),
    json_record::string("activityName", &SeckillSession::activityName),
    json_record::integer("sessionNo", &SeckillSession::sessionNo),
    json_record::integer("sessionDate", &SeckillSession::sessionDate),
    json_record::custom("status", &SeckillSession::status, &sessionStatus),
    json_record::integer("startTime", &SeckillSession::startTime),
    json_record::integer("nextStartTime", &SeckillSession::nextStartTime),
    json_record::integer("lastSession", &SeckillSession::lastSession),
    json_record::integer("nowTime", &SeckillSession::nowTime)};

// A session is read strictly: a present value of another kind refuses the whole guide.
void refuseSessionField(QLatin1String key, const char* kind)
{
    // A QLatin1String need not end in a zero byte, so its size is passed along.
    throw RecordParseError(std::string(key.data(), key.size()) + " is not " + kind);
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
    return sessionFields.read(json, &refuseSessionField);
}

OrderedJson SeckillActivityModel::toJson() const
{
    return sessionFields.writeOrdered(*this);
}

QVariantMap SeckillActivityModel::toMap() const
{
    // saleStatus follows the declaration order of SeckillActivityStatus, so reordering that enum
    // changes what QML receives. The raw number is kept beside it: a status of 7 gives status 7
    // and saleStatus 0.
    return {{QStringLiteral("sessionId"), sessionId},         {QStringLiteral("activityId"), activityId},
            {QStringLiteral("activityName"), activityName},   {QStringLiteral("sessionNo"), sessionNo},
            {QStringLiteral("sessionDate"), sessionDate},     {QStringLiteral("status"), status},
            {QStringLiteral("startTime"), startTime},         {QStringLiteral("nextStartTime"), nextStartTime},
            {QStringLiteral("lastSession"), lastSession},     {QStringLiteral("nowTime"), nowTime},
            {QStringLiteral("saleStatus"), int(activityStatus())}};
}
