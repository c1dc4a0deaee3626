#pragma once
// Day bounds and pattern formatting of a moment. Times keep their own zone: a UTC QDateTime is read
// in UTC, any other in local time.
#include <QDateTime>
#include <QString>

namespace DateTimeExt {

/// Epoch milliseconds of local midnight starting the calendar day of time (its date read in its
/// own zone). When midnight is skipped by a clock change, the first moment of that day.
qint64 dayStartTimestamp(const QDateTime& time);
/// The last millisecond of that day: the next day's start minus 1 ms (23:59:59.999 on ordinary days).
qint64 dayEndTimestamp(const QDateTime& time);
/// The time in an LDML pattern (app language); each "TT" of the result becomes the zone offset's
/// sign and whole hours ("+05", "-03").
QString format(const QDateTime& time, const QString& pattern);

} // namespace DateTimeExt

namespace IntExtension {

/// Epoch milliseconds as local "yyyy/MM/dd HH:mm:ss".
QString formatDate(qint64 milliseconds);

} // namespace IntExtension
