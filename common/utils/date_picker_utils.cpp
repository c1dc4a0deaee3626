#include "common/utils/date_picker_utils.h"

#include "common/utils/date_util.h"
#include "platform/core/time_units.h"

#include <cstdlib>

namespace {

const char* const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                               "July",    "August",   "September", "October", "November", "December"};
const char* const kShortMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                    "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const char* const kDays[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
const char* const kShortDays[] = {"Mon", "Tue", "Wed", "Thur", "Fri", "Sat", "Sun"};

int hour12(int hour)
{
    return hour % 12 == 0 ? 12 : hour % 12;
}

// Whole days (truncated) from local midnight of 1 January of the time's year, then +7, /7.
int weekOfYear(const QDateTime& t)
{
    const QDateTime newYear = QDate(t.date().year(), 1, 1).startOfDay(Qt::LocalTime);
    const qint64 days = (t.toMSecsSinceEpoch() - newYear.toMSecsSinceEpoch()) / kDayMs;
    return static_cast<int>((days + 7) / 7);
}

QString zoneOffset(const QDateTime& t)
{
    const int minutes = t.offsetFromUtc() / 60;
    if (minutes == 0)
        return QStringLiteral("Z");
    const int magnitude = std::abs(minutes);
    return (minutes < 0 ? QStringLiteral("-") : QStringLiteral("+")) + zeroPadded(magnitude / 60, 2) + zeroPadded(magnitude % 60, 2);
}

QString token(const QDateTime& t, const QString& format)
{
    const QDate date = t.date();
    const QTime time = t.time();
    if (format == u"yyyy")
        return zeroPadded(date.year(), 4);
    if (format == u"yy")
        return zeroPadded(date.year() % 100, 2);
    if (format == u"mm")
        return zeroPadded(date.month(), 2);
    if (format == u"m")
        return QString::number(date.month());
    if (format == u"MM")
        return QString::fromLatin1(kMonths[date.month() - 1]);
    if (format == u"M")
        return QString::fromLatin1(kShortMonths[date.month() - 1]);
    if (format == u"dd")
        return zeroPadded(date.day(), 2);
    if (format == u"d")
        return QString::number(date.day());
    if (format == u"w")
        return QString::number((date.day() + 7) / 7);
    if (format == u"W")
        return QString::number(weekOfYear(t));
    if (format == u"WW")
        return zeroPadded(weekOfYear(t), 2);
    if (format == u"DD")
        return QString::fromLatin1(kDays[date.dayOfWeek() - 1]);
    if (format == u"D")
        return QString::fromLatin1(kShortDays[date.dayOfWeek() - 1]);
    if (format == u"HH")
        return zeroPadded(time.hour(), 2);
    if (format == u"H")
        return QString::number(time.hour());
    if (format == u"hh")
        return zeroPadded(hour12(time.hour()), 2);
    if (format == u"h")
        return QString::number(hour12(time.hour()));
    if (format == u"am")
        return time.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM");
    if (format == u"nn")
        return zeroPadded(time.minute(), 2);
    if (format == u"n")
        return QString::number(time.minute());
    if (format == u"ss")
        return zeroPadded(time.second(), 2);
    if (format == u"s" || format == u"S")
        return QString::number(time.second());
    if (format == u"SSS")
        return zeroPadded(time.msec(), 3);
    // Times carry no microseconds here.
    if (format == u"uuu")
        return zeroPadded(0, 2);
    if (format == u"u")
        return QStringLiteral("0");
    if (format == u"z")
        return zoneOffset(t);
    if (format == u"Z")
        return t.timeSpec() == Qt::UTC ? QStringLiteral("UTC") : t.timeZoneAbbreviation();
    return format;
}

} // namespace

namespace DatePickerUtils {

QString dateFormat(const QDateTime& time, const QStringList& formats)
{
    if (!time.isValid())
        return QString();
    QString out;
    for (const QString& format : formats)
        out += token(time, format);
    return out;
}

} // namespace DatePickerUtils
