/*
 * Parses loosely typed values into numbers and formats time spans and days. Parsing goes through
 * tryParseToNum, which tryParseToInt narrows to an integer. The countdown functions build on each
 * other, from the milliseconds left to whole seconds to text, and take the present from the shared
 * Clock, so they follow whatever time it reports.
 */
#include "features/trade/common/extension/int_extension.h"

#include "platform/core/clock.h"

#include <cmath>

std::optional<LooseNum> tryParseToNum(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    switch (value.typeId()) {
    case QMetaType::Bool:
        return LooseNum(qint64(value.toBool() ? 1 : 0));
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
        return LooseNum(value.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return LooseNum(value.toDouble());
    case QMetaType::QString: {
        const QString text = value.toString();
        bool ok = false;
        // The integer parse comes first so that whole numbers keep all their digits. "42" gives
        // the integer 42; "1.5", "1e3" and digits beyond the 64-bit range fail here and are tried
        // as a double.
        const qint64 i = text.toLongLong(&ok);
        if (ok)
            return LooseNum(i);
        const double d = text.toDouble(&ok);
        if (ok)
            return LooseNum(d);
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

std::optional<qint64> tryParseToInt(const QVariant& value)
{
    const auto n = tryParseToNum(value);
    if (!n)
        return std::nullopt;
    if (const auto* i = std::get_if<qint64>(&*n))
        return *i;
    const double d = std::get<double>(*n);
    // Converting a double outside the qint64 range is undefined in C++, so the limit sits just
    // below 2^63, about 9.22e18. NaN and infinity are dropped here too.
    if (!std::isfinite(d) || std::fabs(d) >= 9.2e18)
        return std::nullopt;
    return qint64(std::trunc(d));
}

namespace IntExtension {
qint64 timeIntervalSinceNow(qint64 timestampMs)
{
    return timestampMs - Clock::instance().nowMs();
}

qint64 duration(qint64 timestampMs)
{
    return timeIntervalSinceNow(timestampMs) / 1000; // C++ division truncates toward zero
}

QString millisecondsToHHmmss(qint64 timestampMs)
{
    const qint64 total = duration(timestampMs);
    const qint64 h = total / 3600;
    // The remainders of a negative total are negative, so abs leaves the minus sign to the hours:
    // -3661 seconds gives "-1:01:01".
    const qint64 m = std::abs(total / 60 % 60);
    const qint64 s = std::abs(total % 60);
    auto two = [](qint64 v) { return QString::number(v).rightJustified(2, u'0'); };
    return two(h) + u':' + two(m) + u':' + two(s);
}
} // namespace IntExtension

QString getHHmmss(qint64 seconds)
{
    // A remainder from 0 to b - 1 for negative input too: mod(-1, 60) is 59, where plain % gives
    // -1.
    auto mod = [](qint64 a, qint64 b) { return ((a % b) + b) % b; };
    const qint64 h = seconds / 3600;
    const qint64 m = mod(seconds / 60, 60);
    const qint64 s = mod(seconds, 60);
    auto field = [](qint64 v) { return v < 10 ? QStringLiteral("0") + QString::number(v) : QString::number(v); };
    return field(h) + u':' + field(m) + u':' + field(s);
}

namespace DateTimeExt {
QDateTime daysLastSeconds(const QDateTime& dateTime)
{
    const QDateTime midnight(dateTime.date(), QTime(0, 0), Qt::LocalTime);
    // 86399 seconds after midnight, which is 23:59:59 on a day of 24 hours.
    return midnight.addSecs(86400 - 1);
}

QDateTime after(const QDateTime& dateTime, int days)
{
    // The time of day is dropped, and negative days go back.
    return QDateTime(dateTime.date().addDays(days), QTime(0, 0), Qt::LocalTime);
}
} // namespace DateTimeExt
