#pragma once
// Date patterns shown across the app, and the date ranges history filters send to the server
// (both ends as epoch milliseconds, local calendar days).
#include <QDateTime>
#include <QHashFunctions>
#include <QString>
#include <optional>

/// The digits of value, zero-padded on the left to width; a minus sign goes before the zeros.
QString zeroPadded(qint64 value, int width);

/// A date formatter for one LDML pattern (yyyy, MM, MMM, dd, HH, mm, ss, SSS, EEE, a, ...; text in
/// single quotes and any other character is copied). Month and weekday names follow the locale
/// given, or the app's current language when none is; digits are always ASCII.
class DateFormat
{
public:
    explicit DateFormat(QString pattern, QString localeName = {});

    QString format(const QDateTime& time) const;
    const QString& pattern() const { return _pattern; }

private:
    QString _pattern;
    QString _localeName;
};

inline const DateFormat dateTimeFormat{QStringLiteral("yyyy/MM/dd HH:mm:ss")};
inline const DateFormat dateFormat{QStringLiteral("yyyy/MM/dd")};
inline const DateFormat mdhmFormat{QStringLiteral("MM/dd HH:mm")};
inline const DateFormat dateFormatWithoutXYear{QStringLiteral("MM-dd")};
inline const DateFormat dateFormatWithoutYear{QStringLiteral("MM/dd")};
inline const DateFormat timeFormat{QStringLiteral("HH:mm")};
inline const DateFormat dateFormatEnMonthDay{QStringLiteral("MMM d"), QStringLiteral("en_US")};

struct DateRange
{
    qint64 startTime = 0;
    qint64 endTime = 0;

    DateRange copyWith(std::optional<qint64> start = std::nullopt, std::optional<qint64> end = std::nullopt) const
    {
        return {start.value_or(startTime), end.value_or(endTime)};
    }

    friend bool operator==(const DateRange&, const DateRange&) = default;
};

inline size_t qHash(const DateRange& range, size_t seed = 0)
{
    return qHash(range.startTime, seed) ^ qHash(range.endTime, seed);
}

// Presets in whole calendar days back from the date of t (the app clock's local now when not given):
// lastSevenDays runs from the start of the day seven days before to the end of t's day, eight days in
// all; yesterday is just the day before.
DateRange yesterday(const QDateTime& t);
DateRange lastSevenDays(const QDateTime& t);
DateRange lastThirtyDays(const QDateTime& t);
DateRange last60Days(const QDateTime& t);
DateRange lastNinetyDays(const QDateTime& t);
DateRange last180Days(const QDateTime& t);
DateRange last360Days(const QDateTime& t);
DateRange yesterday();
DateRange lastSevenDays();
DateRange lastThirtyDays();
DateRange last60Days();
DateRange lastNinetyDays();
DateRange last180Days();
DateRange last360Days();

/// "yyyy-MM-dd".
QString formateDateTimeToString(const QDateTime& time);
/// Local "MM-dd" of epoch milliseconds.
QString long2dateMd(qint64 milliseconds);
/// Local "yyyy-MM-dd" of epoch milliseconds; empty when there are none.
QString long2dateYmd(std::optional<qint64> milliseconds);
