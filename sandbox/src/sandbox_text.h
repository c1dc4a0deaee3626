#pragma once
// The texts and numbers the routes write their answers with, and the clock's units and formats.
#include "platform/decimal/decimal.h"

#include <QDateTime>
#include <QString>
#include <cmath>
#include <string>

constexpr qint64 kHourMs = 3'600'000LL;
constexpr qint64 kDayMs = 24 * kHourMs;

namespace sandbox_text {

/// A Qt text as the JSON writer takes it.
inline std::string str(const QString& text)
{
    return text.toStdString();
}

/// Every stored fraction digit: 1.50 stays "1.50".
inline std::string str(const Decimal& value)
{
    return value.toStdString();
}

/// Trailing fraction zeros dropped: 1.50 is "1.5".
inline std::string plainStr(const Decimal& value)
{
    return value.toPlainString(true).toStdString();
}

/// At most scale fraction digits, cut rather than rounded, trailing zeros dropped.
inline QString text(const Decimal& value, int scale = 8)
{
    return value.divide(Decimal(1), scale, Decimal::Rounding::Down).toPlainString(true);
}

/// The same as a JSON number.
inline double number(const Decimal& value)
{
    return text(value).toDouble();
}

/// Fixed-point text with that many fraction digits.
inline QString fixed(double v, int decimals = 2)
{
    return QString::number(v, 'f', decimals);
}

/// Cut down to whole cents; the small nudge keeps 0.29 * 100 from falling to 28.
inline double cents(double v)
{
    return std::floor(v * 100.0 + 1e-6) / 100.0;
}

/// UTC with a zone mark: "2024-05-01T08:00:00Z".
inline QString isoTime(qint64 ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ssZ"));
}

/// UTC without a zone mark: "2024-05-01T08:00:00".
inline QString timeText(qint64 ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
}

} // namespace sandbox_text
