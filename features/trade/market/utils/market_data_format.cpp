/*
 * Turns amounts and timestamps into short chart texts. Amounts go through Decimal, so cutting
 * digits is exact, and the unit is chosen by size without regard to sign. Time labels are computed
 * from the first and last point alone and worded by a fixed English locale.
 */
#include "features/trade/market/utils/market_data_format.h"

#include "common/extensions/number_format_extension.h"
#include "platform/decimal/decimal.h"

#include <QDateTime>
#include <QLocale>
#include <cmath>

namespace market_data_format {

QString formatAmount(const QString& text)
{
    if (text.isEmpty())
        return text;
    QString plain = text;
    plain.remove(QLatin1Char(','));
    const auto parsed = Decimal::parse(plain.trimmed());
    if (!parsed)
        return text;
    const Decimal& value = *parsed;
    const Decimal magnitude = value.abs();
    if (magnitude.compare(oneThousand()) < 0)
        return DecimalNumberFormatExtension::formatDown(value, 2);

    struct Unit
    {
        int shift;
        const char* suffix;
    };
    static const Unit units[] = {{3, "K"}, {6, "M"}, {9, "B"}, {12, "T"}};
    // T is the starting choice, so amounts of 10^15 and more, which pass no limit below, stay in
    // T: 1,500,000,000,000,000 gives 1,500T.
    Unit unit = units[3];
    for (const Unit& u : units) {
        // A unit covers amounts below 1,000 of itself. 1,500,000 is not below K's limit of 10^6
        // but is below M's 10^9, so it becomes 1.5M; 999,999 stays in K as 999.99K.
        if (magnitude.compare(Decimal::fromUnscaled(1, -(u.shift + 3))) < 0) {
            unit = u;
            break;
        }
    }
    const Decimal quotient = magnitude.movePointLeft(unit.shift);
    const QString body = DecimalNumberFormatExtension::formatDown(quotient, 2, true, true);
    // The body was made from the magnitude, so the sign is put back here: -2,345,000 gives -2.34M.
    return (value.isNegative() ? QStringLiteral("-") : QString()) + body + QLatin1String(unit.suffix);
}

QString timeText(qint64 ms)
{
    static const QLocale english(QLocale::English, QLocale::UnitedStates);
    return english.toString(QDateTime::fromMSecsSinceEpoch(ms).time(), QStringLiteral("h:mm AP"));
}

QStringList timeLabels(const QList<QPointF>& points)
{
    if (points.isEmpty())
        return {};
    const double first = points.first().x();
    // The points are taken to be in time order. With x from 0 to 3,600,000 the step is 900,000 ms,
    // or 15 minutes; a single point gives a step of 0 and five equal labels.
    const double quarter = (points.last().x() - first) / 4.0;
    QStringList out;
    for (int i = 0; i <= 4; ++i)
        out.append(timeText(qint64(first) + qint64(std::llround(quarter * i))));
    return out;
}

} // namespace market_data_format
