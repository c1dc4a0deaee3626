/*
 * Turns the values of the team report into display texts and selection state. Figures are computed
 * as Decimal and cut, except the distribution share, which is rounded half up. Summary amounts are
 * cut first and then pass through formatAmount, while the not-finished check rests on firstMember.
 * For the distribution, the total is computed once and handed to each share, and sorting and
 * tapping both rewrite the isSel flags. The functions keep no changing state, and only the short
 * updateTimeText reads the clock.
 */
#include "features/ai/utils/ai_team_figures.h"

#include "common/extensions/number_format_extension.h"
#include "platform/core/clock.h"

#include <QDateTime>
#include <QTimeZone>
#include <algorithm>
#include <cstdlib>

namespace ai_team {

namespace {

// Dereferences the parse result unchecked, so it is for number literals only, never for received
// text.
Decimal dec(const char* text)
{
    return *Decimal::parse(text);
}

Decimal orZero(const AiAny& v)
{
    return v.decimal().value_or(Decimal());
}

} // namespace

QString formatAmount(const QString& text)
{
    if (text.isEmpty())
        return text;
    // Grouping commas are removed before parsing, so "1,234.5" is read as 1234.5; a refused text
    // goes back with its commas.
    QString plain = text;
    plain.remove(QLatin1Char(','));
    const std::optional<Decimal> value = Decimal::parse(plain.trimmed());
    if (!value)
        return text;
    const bool negative = value->isNegative();
    const Decimal magnitude = value->abs();
    const QString sign = negative ? QStringLiteral("-") : QString();
    if (magnitude < dec("1000")) {
        const Decimal cut = magnitude.truncate(2);
        // The sign depends on the cut value, so -0.004 becomes "0.00" and not "-0.00".
        return (cut.isZero() ? QString() : sign) + cut.toPlainString(false);
    }
    struct Unit
    {
        const char* below;
        const char* divisor;
        const char* suffix;
    };
    static const Unit units[] = {{"1000000", "1000", "K"},
                                 {"1000000000", "1000000", "M"},
                                 {"1000000000000", "1000000000", "B"},
                                 {nullptr, "1000000000000", "T"}};
    // The units must stay in ascending order, since the first bound above the magnitude wins. The
    // null bound at the end takes everything larger.
    for (const Unit& u : units) {
        if (u.below && !(magnitude < dec(u.below)))
            continue;
        // Cutting keeps a value inside its unit: 999999 gives 999.99K, where rounding would give
        // 1000K.
        const Decimal q = magnitude.divide(dec(u.divisor), 2, Decimal::Rounding::Down);
        return sign + DecimalNumberFormatExtension::formatDown(q, 2, true, true)
               + QLatin1String(u.suffix);
    }
    return text;
}

QString vipName(qint64 level)
{
    return level > 6 ? QStringLiteral("SVIP%1").arg(level - 6) : QStringLiteral("VIP%1").arg(level);
}

QString levelBadge(qint64 level, bool dark)
{
    const bool light = level < 7 && !dark;
    return QStringLiteral("assets/images/my_team/vip_intro_%1%2.svg").arg(level).arg(light ? QStringLiteral("_light") : QString());
}

std::optional<FirstMember> firstMember(const std::optional<OrderedJson>& finished)
{
    // The emptiness check must come before begin() is dereferenced.
    if (!finished || !finished->is_object() || finished->empty())
        return std::nullopt;
    const auto first = finished->begin();
    return FirstMember{QString::fromStdString(first.key()), first.value()};
}

std::optional<bool> teamSwitch(const std::optional<OrderedJson>& finished)
{
    // A "switch" holding text or a number gives nothing, which callers can tell apart from false.
    if (!finished || !finished->is_object() || !finished->contains("switch") || !(*finished)["switch"].is_boolean())
        return std::nullopt;
    return (*finished)["switch"].get<bool>();
}

bool reportNotFinished(const std::optional<OrderedJson>& data)
{
    const std::optional<FirstMember> first = firstMember(data);
    return first && first->key == QLatin1String("false");
}

QString summaryAmount(const AiAny& value)
{
    const std::optional<Decimal> d = value.decimal();
    if (!d || d->isZero())
        return QStringLiteral("--");
    return formatAmount(StringDecimalExtension::formatDownOrZeroStrAi(value.text(), 2, true));
}

Change summaryChange(const AiAny& value)
{
    const std::optional<Decimal> d = value.decimal();
    if (!d || d->isZero())
        return {QStringLiteral("--"), false};
    return {value.text() + QLatin1Char('%'), d->isNegative()};
}

QList<NewOrdersDistributionItemsDistribution> sortDistribution(QList<NewOrdersDistributionItemsDistribution> items)
{
    // The swapped operands sort in descending order, and the stable sort keeps equal performances
    // in the order received.
    std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return orZero(b.performance) < orZero(a.performance); });
    for (int i = 0; i < items.size(); ++i)
        items[i].isSel = i == 0;
    return items;
}

Decimal distributionTotal(const QList<NewOrdersDistributionItemsDistribution>& items)
{
    Decimal total;
    for (const auto& item : items)
        total = total + orZero(item.performance);
    return total;
}

QString distributionShare(const AiAny& performance, const Decimal& total)
{
    // Also keeps a zero total from reaching the division.
    if (!(Decimal() < total))
        return QStringLiteral("0.00");
    // Multiplying first puts the two decimals on the percentage: 2 of 3 is 200 / 3 = 66.67.
    // Rounded shares need not add up to 100; three equal ones give 99.99.
    return (orZero(performance) * dec("100")).divide(total, 2, Decimal::Rounding::HalfUp).toPlainString(false);
}

void selectDistribution(QList<NewOrdersDistributionItemsDistribution>& items, int index)
{
    // An index outside the list leaves the selection as it was.
    if (index < 0 || index >= items.size())
        return;
    const std::optional<qint64> id = items.at(index).productId.integer();
    for (auto& item : items)
        item.isSel = item.productId.integer() == id;
}

QString productColor(qint64 productId)
{
    static const char* colors[] = {"#855FFF", "#5F77FF", "#1BACF4", "#63FDCC", "#67EDFF"};
    return productId >= 1 && productId <= 5 ? QString::fromLatin1(colors[productId - 1]) : QString();
}

OrderSearch orderSearch(const QString& text)
{
    // 11 characters still search by userId; 12 search by orderId.
    return {text.size() > 11 ? QStringLiteral("orderId") : QStringLiteral("userId"), text};
}

QString zoneText(int offsetSeconds)
{
    // Integer division drops the odd minutes: 19800 seconds are 330 minutes, shown as "UTC+05".
    const int minutes = offsetSeconds / 60;
    return QStringLiteral("UTC%1%2").arg(minutes < 0 ? QStringLiteral("-") : QStringLiteral("+")).arg(std::abs(minutes) / 60, 2, 10, QLatin1Char('0'));
}

QString updateTimeText(qint64 nowMs, int offsetSeconds, bool showDate, int targetHour)
{
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(nowMs, QTimeZone::utc());
    QDateTime at(now.date(), QTime(targetHour, 0), QTimeZone::utc());
    // At exactly targetHour the next day is already taken. Without showDate the day is not shown,
    // so it stays today.
    if (showDate && nowMs >= at.toMSecsSinceEpoch())
        at = at.addDays(1);
    // With the default hour 4 and an offset of 28800 seconds, this gives "12:00 (UTC+08)".
    const QDateTime local = at.toOffsetFromUtc(offsetSeconds);
    QString out = local.toString(QStringLiteral("HH:mm")) + QStringLiteral(" (") + zoneText(offsetSeconds) + QLatin1Char(')');
    if (showDate)
        out.prepend(at.date().toString(QStringLiteral("yyyy/MM/dd")) + QLatin1Char(' '));
    return out;
}

QString updateTimeText(bool showDate, int targetHour)
{
    // One clock reading serves both the day and the zone offset, so the two belong to the same
    // instant.
    const qint64 now = Clock::instance().nowMs();
    return updateTimeText(now, QDateTime::fromMSecsSinceEpoch(now).offsetFromUtc(), showDate, targetHour);
}

} // namespace ai_team
