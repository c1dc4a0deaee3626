/*
 * Turns order and signal records into the texts and rows the screens show. Missing or unreadable
 * figures travel as empty optionals and mostly end as "--", while flash-sale orders branch off to
 * sums that count a missing part as 0. Results that look alike differ in where they use decimals,
 * where they use doubles and whether they cut or round, so moving a step can change the last digit
 * shown.
 */
#include "features/ai/utils/ai_figures.h"

#include "common/extensions/number_format_extension.h"
#include "l10n/lt_text.h"

#include <QVariantMap>
#include <cmath>

namespace ai_figures {

namespace {

std::optional<double> readReal(const QString& text)
{
    return AiAny(text).real();
}

QString twoPlaces(double d)
{
    return QString::number(d, 'f', 2);
}

} // namespace

QString amountCut(const AiAny& amount, int precision)
{
    return StringDecimalExtension::formatDownOrZeroStr(amount.has_value() ? amount.text() : QStringLiteral("0"), precision);
}

QString aiFormatCut2(const AiAny& amount)
{
    return StringDecimalExtension::formatDownOrZeroStrAi(amount.has_value() ? amount.text() : QStringLiteral("0"), 2);
}

QString convertToPercentage(const QString& text)
{
    const std::optional<double> d = readReal(text);
    if (!d)
        return kNone;
    return twoPlaces(*d) + u'%';
}

QString formatSignedPercentFromRate(const QString& text)
{
    // An unreadable text becomes zero here and shows as "+0%". The minus of a negative rate comes
    // with its digits, so a sign is added just for the rest: "0.0123" gives 1.23 and then
    // "+1.23%".
    const Decimal d = ai_num::parseLoose(text).value_or(Decimal()) * Decimal(100);
    const QString digits = d.toPlainString(true);
    return (d.isNegative() ? QString() : QStringLiteral("+")) + digits + u'%';
}

QString exactPercentage(const QString& text)
{
    const std::optional<Decimal> d = ai_num::parseLoose(text);
    if (!d)
        return kNone;
    return (*d * Decimal(100)).toPlainString(true) + u'%';
}

bool isSeckill(const AiOrderInfoEntity& order)
{
    return order.sourceType.value_or(QString()) == QLatin1String("SECKILL");
}

QString dailyReturnRateDisplay(const AiOrderInfoEntity& order)
{
    // A flash sale without a subsidy takes the plain path below, where a missing daily rate shows
    // "--". In the sum a missing daily rate counts as 0.
    if (isSeckill(order) && order.subsidyDailyReturnRate) {
        const double sum = order.dailyReturnRate.real().value_or(0) + order.subsidyDailyReturnRate.real().value_or(0);
        return twoPlaces(sum) + u'%';
    }
    return convertToPercentage(order.dailyReturnRate.text());
}

QString seckillExpectedYearReturnRate(const AiOrderInfoEntity& order)
{
    // Rounded to nearest by twoPlaces, unlike the cut in expectedYearReturnRate: 0.25 + 0.1 gives
    // 127.74999999999999 and shows "127.75%". With both rates missing the result is "0.00%", not
    // "--".
    const double sum = order.dailyReturnRate.real().value_or(0) + order.subsidyDailyReturnRate.real().value_or(0);
    return twoPlaces(sum * 365) + u'%';
}

QString expectedYearReturnRate(const AiOrderInfoEntity& order)
{
    if (isSeckill(order))
        return seckillExpectedYearReturnRate(order);
    const std::optional<double> rate = order.dailyReturnRate.real();
    if (!rate)
        return kNone;
    // Cut, not rounded: 0.35 × 365 shows 127.74%. The cut may add grouping commas, which the
    // percentage reads past.
    return convertToPercentage(StringDecimalExtension::formatDownOrZeroStrAi(ai_num::shortestText(*rate * 365), 2));
}

QString yearReturnRateDisplay(const AiOrderInfoEntity& order)
{
    if (isSeckill(order))
        return seckillExpectedYearReturnRate(order);
    // The annual rate is printed as it came, without padding: 109.5 shows as "109.5%".
    return order.yearReturnRate ? order.yearReturnRate.text() + u'%' : kNone;
}

QString totalProfit(const AiOrderInfoEntity& order)
{
    std::optional<Decimal> rate;
    // Dividing by 100 moves the point two places, so two extra digits of scale keep the quotient
    // exact: 0.35 has scale 2 and becomes 0.0035 at scale 4.
    if (!isSeckill(order) || !order.subsidyDailyReturnRate) {
        const std::optional<Decimal> d = order.dailyReturnRate.decimal();
        // Divided as a decimal first, then through binary floating point, as the rate is kept.
        if (d)
            rate = ai_num::shortest(d->divide(Decimal(100), d->scale() + 2, Decimal::Rounding::HalfUp).toDouble());
    } else {
        // With a subsidy the two rates are added as doubles before the division, so 0.4 and 0.1
        // give 0.005, or 5.00 on a quantity of 1000.
        const double sum = order.dailyReturnRate.real().value_or(0) + order.subsidyDailyReturnRate.real().value_or(0);
        rate = ai_num::shortest(sum / 100);
    }
    const std::optional<Decimal> quantity = order.quantity.decimal();
    if (!rate || !quantity)
        return kNone;
    Decimal principal = *quantity;
    // Only a numeric 1 multiplies by the term; the text "1" does not match and yields the profit
    // of one day. For 1000 over 30 days at 0.5 the principal is 30000 and the profit 150.00.
    if (order.productType.isNumber(1)) {
        const std::optional<Decimal> days = order.hostingPeriod.decimal();
        if (!days)
            return kNone;
        principal = *quantity * *days;
    }
    return StringDecimalExtension::formatDownOrZeroStrAi((principal * *rate).toPlainString(), 2);
}

QString apy(const AiAny& dailyReturnRate)
{
    const std::optional<Decimal> rate = dailyReturnRate.decimal();
    if (!rate)
        return kNone;
    // The product stays decimal, so 0.35 × 365 is exactly 127.75 here, where
    // expectedYearReturnRate shows 127.74. Rounding comes before the conversion to double, which
    // then has just two decimals to carry.
    return convertToPercentage((*rate * Decimal(365)).setScale(2, Decimal::Rounding::HalfUp).toString());
}

std::optional<Decimal> cycleEarnings(const AiAny& dailyReturnRate, const AiAny& hostingPeriod, const AiAny& quantity)
{
    const std::optional<double> rate = dailyReturnRate.real();
    const std::optional<Decimal> days = hostingPeriod.decimal();
    const std::optional<Decimal> amount = quantity.decimal();
    if (!rate || !days || !amount)
        return std::nullopt;
    // The division happens in binary before the decimal product: 0.35 / 100 is
    // 0.0034999999999999996, so 360 days on 1000 earn slightly less than 1260.
    return ai_num::shortest(*rate / 100) * *days * *amount;
}

QString increaseUsdq(const AiAny& orderRate, const AiAny& orderDays, const AiAny& targetRate, const AiAny& targetDays,
                     const AiAny& quantity)
{
    // At 0.3 for 30 days the current order earns 90 on 1000, and a target of 0.5 for 360 days
    // earns 1800, which shows a gain of "1,710".
    const std::optional<Decimal> target = cycleEarnings(targetRate, targetDays, quantity);
    const std::optional<Decimal> current = cycleEarnings(orderRate, orderDays, quantity);
    if (!target || !current)
        return kNone;
    return StringDecimalExtension::formatDownOrZeroStrAi((*target - *current).toPlainString(), 2, true);
}

QString increaseApy(const AiAny& orderRate, const AiAny& targetRate)
{
    const std::optional<double> o = orderRate.real();
    const std::optional<double> t = targetRate.real();
    if (!o || !t)
        return kNone;
    // Each product is fixed as a decimal before subtracting. From 0.2 to 0.35 that is
    // 127.74999999999999 − 73 = 54.74999999999999, cut to 54.74; a purely decimal calculation
    // would give 54.75.
    const Decimal diff = ai_num::shortest(*t * 365) - ai_num::shortest(*o * 365);
    return convertToPercentage(DecimalNumberFormatExtension::formatDownOrZeroStr(diff.floor(2), 2));
}

QString targetAnnualRate(const AiAny& targetRate)
{
    return apy(targetRate);
}

bool shouldShowStrategyUpgrade(const AiOrderInfoEntity& order)
{
    // Comparing texts lets a status of "1" pass as well as a numeric 1, whereas showsCurrentRow
    // accepts just the number.
    if (order.productId.text() == QLatin1String("5") || order.orderStatus.text() != QLatin1String("1"))
        return false;
    const std::optional<Decimal> quantity = order.quantity.decimal();
    // The minimum is inclusive: 100 qualifies, 99.99 does not, and a missing quantity hides the
    // section.
    if (!quantity || *quantity < Decimal(100))
        return false;
    const QString source = order.sourceType.value_or(QString());
    return source != QLatin1String("COUPON") && source != QLatin1String("SECKILL") && source != QLatin1String("FUNDING_COUPON");
}

bool showsCurrentRow(const AiOrderInfoEntity& order, bool isFixedTerm)
{
    return !isFixedTerm && order.orderStatus.isNumber(1) && !isSeckill(order);
}

bool showsRegularRow(const AiOrderInfoEntity& order)
{
    // The field must be present and false; an absent one hides the row.
    return order.unfrozenBalance == false && !isSeckill(order);
}

QList<double> cumulativeYields(const QList<double>& dailyValues)
{
    QList<double> out;
    out.reserve(dailyValues.size());
    double sum = 0;
    // The first day's own value is left out because the series starts from zero: 0.01, 0.02, 0.03
    // becomes 0, 0.02, 0.05.
    for (qsizetype i = 0; i < dailyValues.size(); ++i) {
        if (i > 0)
            sum += dailyValues[i];
        out.append(sum);
    }
    return out;
}

QDateTime signalCloseTime(const AiTradingsignalsEntity& signal)
{
    const QStringList parts = signal.closeDate.value_or(QString()).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (!parts.isEmpty()) {
        const QStringList date = parts.first().split(QLatin1Char('-'));
        bool y = false, m = false, d = false;
        // Without exactly three dash-separated parts the flags stay false, which leads to the
        // millisecond fallback at the end.
        const int year = date.size() == 3 ? date[0].toInt(&y) : 0;
        const int month = date.size() == 3 ? date[1].toInt(&m) : 0;
        const int day = date.size() == 3 ? date[2].toInt(&d) : 0;
        if (y && m && d) {
            QTime time(0, 0);
            const QStringList clock = parts.size() > 1 ? parts[1].split(QLatin1Char(':')) : QStringList();
            // Clock parts that are not numbers read as 0, and an impossible time such as 25:00
            // becomes midnight, so a bad clock does not discard a good date.
            if (clock.size() >= 2)
                time = QTime(clock[0].toInt(), clock[1].toInt(), clock.size() > 2 ? clock[2].toInt() : 0);
            return QDateTime(QDate(year, month, day), time.isValid() ? time : QTime(0, 0));
        }
    }
    return QDateTime::fromMSecsSinceEpoch(signal.closeTime.value_or(0));
}

QString signedPercent(const QString& fraction)
{
    const std::optional<Decimal> v = Decimal::parse(fraction.trimmed());
    if (!v)
        return kNone;
    // Rates are cut to two decimals, never rounded up.
    const Decimal percent = (v->abs() * Decimal(100)).setScale(2, Decimal::Rounding::Down);
    // The sign comes from the uncut value, so a tiny loss such as -0.00001 still shows as
    // "-0.00%".
    return (*v < Decimal(0) ? QStringLiteral("-") : QStringLiteral("+")) + percent.toPlainString() + QLatin1Char('%');
}

QVariantList signalListRows(const QList<AiTradingsignalsEntity>& trades)
{
    QVariantList out;
    QString lastDay;
    const auto price = [](const std::optional<QString>& text) {
        return StringDecimalExtension::formatDownOrZeroStrAi(text.value_or(QStringLiteral("0")), 2);
    };
    for (const AiTradingsignalsEntity& s : trades) {
        const QDateTime at = signalCloseTime(s);
        const QString day = at.toString(QStringLiteral("MM/dd"));
        // Compared with the previous signal only, so trades must arrive grouped by day or a day's
        // header appears again.
        if (day != lastDay) {
            out.append(QVariantMap{{QStringLiteral("header"), day}});
            lastDay = day;
        }
        // Whatever is not exactly "LONG", a missing side included, gets the other label.
        const bool longSide = s.positionSide == QStringLiteral("LONG");
        const QString rate = signedPercent(s.closeYieldRate.value_or(QString()));
        out.append(QVariantMap{{QStringLiteral("time"), at.toString(QStringLiteral("HH:mm:ss"))},
                               {QStringLiteral("long"), longSide},
                               {QStringLiteral("side"), longSide ? lt("ai_text_text_7b1568") : lt("ai_text_text_b7612b")},
                               {QStringLiteral("price"), price(s.avgPrice)},
                               {QStringLiteral("closePrice"), price(s.sellAvgPrice)},
                               {QStringLiteral("rate"), rate},
                               // Only a loss is drawn in the fall colour; "--" is not one.
                               {QStringLiteral("rise"), rate == kNone || !rate.startsWith(QLatin1Char('-'))}});
    }
    return out;
}

} // namespace ai_figures
