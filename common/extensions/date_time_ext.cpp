#include "common/extensions/date_time_ext.h"

#include "common/utils/date_util.h"

#include <cstdlib>

namespace DateTimeExt {

qint64 dayStartTimestamp(const QDateTime& time)
{
    // startOfDay() also copes with a midnight that a clock change skips.
    return time.date().startOfDay(Qt::LocalTime).toMSecsSinceEpoch();
}

qint64 dayEndTimestamp(const QDateTime& time)
{
    // The next calendar day rather than 24 hours on: across a clock change, "24 hours later" can be
    // the same day (the end would come before the start) or the day after next.
    return time.date().addDays(1).startOfDay(Qt::LocalTime).toMSecsSinceEpoch() - 1;
}

QString format(const QDateTime& time, const QString& pattern)
{
    QString text = DateFormat(pattern).format(time);
    if (text.contains(QLatin1String("TT"))) {
        const int offset = time.offsetFromUtc();
        const int hours = std::abs(offset) / 3600;
        const QString zone = (offset < 0 ? QStringLiteral("-") : QStringLiteral("+"))
                             + QStringLiteral("%1").arg(hours, 2, 10, QLatin1Char('0'));
        text.replace(QLatin1String("TT"), zone);
    }
    return text;
}

} // namespace DateTimeExt

namespace IntExtension {

QString formatDate(qint64 milliseconds)
{
    return DateTimeExt::format(QDateTime::fromMSecsSinceEpoch(milliseconds, Qt::LocalTime),
                               QStringLiteral("yyyy/MM/dd HH:mm:ss"));
}

} // namespace IntExtension
