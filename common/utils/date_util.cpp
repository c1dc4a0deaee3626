#include "common/utils/date_util.h"

#include "common/extensions/date_time_ext.h"
#include "common/utils/date_picker_utils.h"
#include "l10n/intl/intl.h"
#include "platform/core/clock.h"

#include <QLocale>
#include <cstdlib>

QString zeroPadded(qint64 value, int width)
{
    QString digits = QString::number(std::llabs(value));
    if (digits.size() < width)
        digits.prepend(QString(width - digits.size(), QLatin1Char('0')));
    return value < 0 ? QLatin1Char('-') + digits : digits;
}

namespace {

// Letters that are fields of a pattern; every other character is literal.
bool isFieldLetter(QChar c)
{
    static const QString letters = QStringLiteral("GyMkSEahKHcLQdDmsvzZ");
    return letters.contains(c);
}

QString offsetText(int offsetSeconds)
{
    const int magnitude = std::abs(offsetSeconds) / 60;
    return (offsetSeconds < 0 ? QStringLiteral("-") : QStringLiteral("+")) + zeroPadded(magnitude / 60, 2)
           + zeroPadded(magnitude % 60, 2);
}

QString field(QChar letter, int count, const QDateTime& t, const QLocale& locale)
{
    const QDate date = t.date();
    const QTime time = t.time();
    const auto nameFormat = [count]() {
        return count >= 5 ? QLocale::NarrowFormat : count == 4 ? QLocale::LongFormat : QLocale::ShortFormat;
    };
    switch (letter.unicode()) {
    case 'G':
        return date.year() > 0 ? QStringLiteral("AD") : QStringLiteral("BC");
    case 'y':
        return count == 2 ? zeroPadded(std::abs(date.year()) % 100, 2) : zeroPadded(date.year(), count);
    case 'M':
    case 'L':
        if (count <= 2)
            return zeroPadded(date.month(), count);
        return letter == QLatin1Char('L') ? locale.standaloneMonthName(date.month(), nameFormat())
                                          : locale.monthName(date.month(), nameFormat());
    case 'd':
        return zeroPadded(date.day(), count);
    case 'D':
        return zeroPadded(date.dayOfYear(), count);
    case 'E':
    case 'c':
        return letter == QLatin1Char('c') ? locale.standaloneDayName(date.dayOfWeek(), nameFormat())
                                          : locale.dayName(date.dayOfWeek(), nameFormat());
    case 'a':
        return time.hour() < 12 ? locale.amText() : locale.pmText();
    case 'h':
        return zeroPadded(time.hour() % 12 == 0 ? 12 : time.hour() % 12, count);
    case 'H':
        return zeroPadded(time.hour(), count);
    case 'K':
        return zeroPadded(time.hour() % 12, count);
    case 'k':
        return zeroPadded(time.hour() == 0 ? 24 : time.hour(), count);
    case 'm':
        return zeroPadded(time.minute(), count);
    case 's':
        return zeroPadded(time.second(), count);
    case 'S': {
        QString fraction = zeroPadded(time.msec(), 3);
        if (count <= 3)
            return fraction.left(count);
        return fraction + QString(count - 3, QLatin1Char('0'));
    }
    case 'Q': {
        const int quarter = (date.month() - 1) / 3 + 1;
        return count >= 3 ? QStringLiteral("Q%1").arg(quarter) : zeroPadded(quarter, count);
    }
    case 'z':
    case 'v':
        return t.timeZoneAbbreviation();
    case 'Z':
        return offsetText(t.offsetFromUtc());
    default:
        return QString(count, letter);
    }
}

QLocale localeNamed(const QString& name)
{
    const QString resolved = name.isEmpty() ? Intl::defaultLocale() : name;
    return QLocale(resolved.isEmpty() ? QStringLiteral("en_US") : resolved);
}

QDateTime localNow()
{
    return Clock::instance().now().toLocalTime();
}

qint64 startOfLocalDay(const QDate& date)
{
    return date.startOfDay(Qt::LocalTime).toMSecsSinceEpoch();
}

// Whole calendar days back from t's date: counting 24-hour steps would land a day off when a clock
// change lies between.
DateRange backTo(const QDateTime& t, int days)
{
    return {startOfLocalDay(t.date().addDays(-days)), DateTimeExt::dayEndTimestamp(t)};
}

} // namespace

DateFormat::DateFormat(QString pattern, QString localeName)
    : _pattern(std::move(pattern)), _localeName(std::move(localeName))
{
}

QString DateFormat::format(const QDateTime& time) const
{
    if (!time.isValid())
        return QString();
    const QLocale locale = localeNamed(_localeName);
    QString out;
    const qsizetype n = _pattern.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = _pattern.at(i);
        if (c == QLatin1Char('\'')) {
            // Quoted text; two quotes stand for one, inside or outside a quotation.
            if (i + 1 < n && _pattern.at(i + 1) == QLatin1Char('\'')) {
                out.append(c);
                i += 2;
                continue;
            }
            ++i;
            while (i < n) {
                if (_pattern.at(i) == QLatin1Char('\'')) {
                    if (i + 1 < n && _pattern.at(i + 1) == QLatin1Char('\'')) {
                        out.append(QLatin1Char('\''));
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                out.append(_pattern.at(i++));
            }
            continue;
        }
        if (!isFieldLetter(c)) {
            out.append(c);
            ++i;
            continue;
        }
        qsizetype end = i + 1;
        while (end < n && _pattern.at(end) == c)
            ++end;
        out.append(field(c, static_cast<int>(end - i), time, locale));
        i = end;
    }
    return out;
}

DateRange yesterday(const QDateTime& t)
{
    const QDate dayBefore = t.date().addDays(-1);
    return {startOfLocalDay(dayBefore), startOfLocalDay(t.date()) - 1};
}

DateRange lastSevenDays(const QDateTime& t) { return backTo(t, 7); }
DateRange lastThirtyDays(const QDateTime& t) { return backTo(t, 30); }
DateRange last60Days(const QDateTime& t) { return backTo(t, 60); }
DateRange lastNinetyDays(const QDateTime& t) { return backTo(t, 90); }
DateRange last180Days(const QDateTime& t) { return backTo(t, 180); }
DateRange last360Days(const QDateTime& t) { return backTo(t, 360); }

DateRange yesterday() { return yesterday(localNow()); }
DateRange lastSevenDays() { return lastSevenDays(localNow()); }
DateRange lastThirtyDays() { return lastThirtyDays(localNow()); }
DateRange last60Days() { return last60Days(localNow()); }
DateRange lastNinetyDays() { return lastNinetyDays(localNow()); }
DateRange last180Days() { return last180Days(localNow()); }
DateRange last360Days() { return last360Days(localNow()); }

QString formateDateTimeToString(const QDateTime& time)
{
    return DateFormat(QStringLiteral("yyyy-MM-dd")).format(time);
}

QString long2dateMd(qint64 milliseconds)
{
    return DatePickerUtils::dateFormat(QDateTime::fromMSecsSinceEpoch(milliseconds, Qt::LocalTime),
                                       {QStringLiteral("mm"), QStringLiteral("-"), QStringLiteral("dd")});
}

QString long2dateYmd(std::optional<qint64> milliseconds)
{
    if (!milliseconds)
        return QString();
    return DatePickerUtils::dateFormat(QDateTime::fromMSecsSinceEpoch(*milliseconds, Qt::LocalTime),
                                       {QStringLiteral("yyyy"), QStringLiteral("-"), QStringLiteral("mm"),
                                        QStringLiteral("-"), QStringLiteral("dd")});
}
