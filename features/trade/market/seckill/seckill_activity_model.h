#pragma once
// A flash-sale activity as the guide endpoint sends it.
#include "platform/core/ordered_json.h"

#include <QJsonObject>
#include <QString>
#include <QVariantMap>

enum class SeckillActivityStatus { notStarted, ongoing, soldOut, ended };
enum class SeckillBannerType { vevoz, watchlist };

struct SeckillActivityModel
{
    QString sessionId;
    QString activityId;
    QString activityName;
    qint64 sessionNo = 0;
    qint64 sessionDate = 0;
    int status = 0;
    qint64 startTime = 0;
    qint64 nextStartTime = 0;
    qint64 lastSession = 0;
    qint64 nowTime = 0;

    /// 0 not started, 1 ongoing, 2 sold out, 3 ended; anything else not started.
    SeckillActivityStatus activityStatus() const;
    /// A missing or null key takes its default; a value of another type throws RecordParseError
    /// (the guide then counts as unreadable).
    static SeckillActivityModel fromJson(const QJsonObject& json);
    /// All ten keys, in the order the guide sends them.
    OrderedJson toJson() const;
    /// The toJson keys, and "saleStatus": activityStatus() as its number, which the banner shows.
    QVariantMap toMap() const;
};
