/*
 * Turns times and durations into label text. A date is built from a list of tokens, each looked up
 * by exact match and appended in turn, with year, month, weekday and clock parts all read from the
 * one time in its own zone. The countdown works on plain milliseconds with integer division and
 * picks its layout by the largest unit that is not zero.
 */
#include "candle_engine/utils/date_format_util.h"

#include <QTimeZone>
#include <array>

namespace {

const std::array<const char*, 12> kMonths{"January", "February", "March",     "April",   "May",      "June",
                                          "July",    "August",   "September", "October", "November", "December"};
const std::array<const char*, 12> kShortMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                               "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const std::array<const char*, 7> kDays{"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
// Thursday is the exception to three letters here: it prints as Thur.
const std::array<const char*, 7> kShortDays{"Mon", "Tue", "Wed", "Thur", "Fri", "Sat", "Sun"};

// Pads with zeros on the left and never cuts: 7 at width 2 gives "07", while 123 at width 2 stays
// "123".
QString pad(qint64 v, int n)
{
    return QString::number(v).rightJustified(n, QLatin1Char('0'));
}

} // namespace

// Each list entry is one whole token, compared with regard to case, so "yyyy-mm" as a single entry
// prints unchanged. Months are m and minutes n. The time must be valid, as month and weekday are
// used as table indexes after subtracting 1.
QString dateFormat(const QDateTime& time, const QStringList& formats)
{
    const QDate d = time.date();
    const QTime t = time.time();
    // Midnight and noon both read 12 on a twelve-hour clock: 0 and 12 give 12, 13 gives 1.
    const int hour12 = t.hour() % 12 == 0 ? 12 : t.hour() % 12;
    // Whole 24-hour days elapsed, not calendar dates: after a clock change the first hour of a day
    // still belongs to the day before.
    const qint64 dayOfYear =
        QDateTime(QDate(d.year(), 1, 1), QTime(0, 0), time.timeZone()).msecsTo(time) / 86400000;
    QString out;
    // Weeks of the year count from 1 January in blocks of seven days, whatever the weekday. On 5
    // March 2024, 64 days have passed, so W is (64 + 7) / 7 = 10.
    for (const QString& f : formats) {
        QString s;
        if (f == QLatin1String("yyyy"))
            s = pad(d.year(), 4);
        else if (f == QLatin1String("yy"))
            s = pad(d.year() % 100, 2);
        else if (f == QLatin1String("mm"))
            s = pad(d.month(), 2);
        else if (f == QLatin1String("m"))
            s = QString::number(d.month());
        else if (f == QLatin1String("MM"))
            s = QLatin1String(kMonths[size_t(d.month() - 1)]);
        else if (f == QLatin1String("M"))
            s = QLatin1String(kShortMonths[size_t(d.month() - 1)]);
        else if (f == QLatin1String("dd"))
            s = pad(d.day(), 2);
        else if (f == QLatin1String("d"))
            s = QString::number(d.day());
        else if (f == QLatin1String("w"))
            s = QString::number((d.day() + 7) / 7);
        else if (f == QLatin1String("W"))
            s = QString::number((dayOfYear + 7) / 7);
        else if (f == QLatin1String("WW"))
            s = pad((dayOfYear + 7) / 7, 2);
        else if (f == QLatin1String("DD"))
            s = QLatin1String(kDays[size_t(d.dayOfWeek() - 1)]);
        else if (f == QLatin1String("D"))
            s = QLatin1String(kShortDays[size_t(d.dayOfWeek() - 1)]);
        else if (f == QLatin1String("HH"))
            s = pad(t.hour(), 2);
        else if (f == QLatin1String("H"))
            s = QString::number(t.hour());
        else if (f == QLatin1String("hh"))
            s = pad(hour12, 2);
        else if (f == QLatin1String("h"))
            s = QString::number(hour12);
        else if (f == QLatin1String("am"))
            s = t.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM");
        else if (f == QLatin1String("nn"))
            s = pad(t.minute(), 2);
        else if (f == QLatin1String("n"))
            s = QString::number(t.minute());
        else if (f == QLatin1String("ss"))
            s = pad(t.second(), 2);
        else if (f == QLatin1String("s") || f == QLatin1String("S"))
            s = QString::number(t.second());
        else if (f == QLatin1String("SSS"))
            s = pad(t.msec(), 3);
        else if (f == QLatin1String("uuu"))
            s = pad(0, 2); // times carry no microseconds here
        else if (f == QLatin1String("u"))
            s = QStringLiteral("0");
        else if (f == QLatin1String("z")) {
            // The offset is in seconds. Sign and size are handled apart so that the division works
            // on a positive number: -19800 gives 5 hours and 330 % 60 = 30 minutes, printed as
            // "-0530". A zone whose offset is currently zero prints Z just like UTC.
            const int offset = time.offsetFromUtc();
            if (time.timeSpec() == Qt::UTC || std::abs(offset) < 60)
                s = QStringLiteral("Z");
            else
                s = (offset < 0 ? QStringLiteral("-") : QStringLiteral("+")) + pad((std::abs(offset) / 3600) % 24, 2)
                    + pad((std::abs(offset) / 60) % 60, 2);
        } else if (f == QLatin1String("Z"))
            s = time.timeSpec() == Qt::UTC ? QStringLiteral("UTC") : time.timeZoneAbbreviation();
        else
            s = f;
        out += s;
    }
    return out;
}

// Parts of a second are cut off, not rounded, so 3599999 ms is still "59:59".
QString countDownFormatDuration(qint64 ms)
{
    const qint64 days = ms / 86400000;
    // Hours and minutes are totals over the whole duration, and the larger unit is subtracted when
    // printing. For 47049000 ms that is 13 hours, 784 - 780 = 4 minutes and 47049 - 47040 = 9
    // seconds.
    const qint64 hours = ms / 3600000;
    // From one day on, minutes and seconds are dropped: 29 hours print as "1d 05h".
    if (days > 0)
        return QString::number(days) + QStringLiteral("d ") + pad(hours - 24 * days, 2) + QStringLiteral("h");
    const qint64 totalMinutes = ms / 60000;
    const qint64 minutes = totalMinutes - 60 * hours;
    const qint64 seconds = ms / 1000 - 60 * totalMinutes;
    if (hours < 1)
        return pad(minutes, 2) + QLatin1Char(':') + pad(seconds, 2);
    return pad(hours, 2) + QLatin1Char(':') + pad(minutes, 2) + QLatin1Char(':') + pad(seconds, 2);
}
