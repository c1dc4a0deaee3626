/*
 * Turns invite earnings and invitee counts into ready-to-draw ring data. commission and rebate
 * each take their amounts, decide whether the ring is empty, then build one map per slice with a
 * translated name, a value, a colour and finished legend and tooltip texts. Both send their
 * percentages through fixed, so rounding is the same on the two rings. Nothing is kept between
 * calls; the texts are translated while the slices are built.
 */
#include "features/invite/widgets/invite_commission_pie_chart.h"

#include "l10n/lt_text.h"

#include <QColor>
#include <QVariantList>
#include <cmath>

namespace invite_charts {

// Scales, rounds and scales back before printing, so the printing step has no halves left to
// decide: 2.5 with 0 decimals gives "3".
QString fixed(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::round(value * scale) / scale; // std::round takes halves away from zero
    const QString s = QString::number(rounded, 'f', decimals);
    // A small negative rounds to minus zero, which would print with its sign: -0.004 with 2
    // decimals becomes "0.00" instead of "-0.00".
    return s.startsWith(QLatin1Char('-')) && rounded == 0 ? s.mid(1) : s;
}

// Amounts 1.5, 0.5 and 1 give the centre "3.00". The first slice then has the value 1, the legend
// share 50.0% and the tooltip share 33%, because the tooltip divides the whole part 1 by the full
// sum 3. Tooltip shares therefore need not add up to 100.
InviteRingChart commission(double direct, double indirect, double tier)
{
    const double sum = direct + indirect + tier;
    InviteRingChart out{sum == 0, fixed(sum, 2), {}};
    struct Slice
    {
        const char* key;
        double value;
        quint32 color;
    };
    // Colours are alpha, red, green, blue from the top byte down; the leading FF makes them
    // opaque.
    const Slice slices[] = {{"invite_direct_profit", direct, 0xFF00FFC8},
                            {"invite_indirect_profit", indirect, 0xFF5F77FF},
                            {"my_team_level_profit", tier, 0xFF67EDFF}};
    QVariantList list;
    for (const Slice& s : slices) {
        // The ring and the tooltip use the whole-number part; the legend the real amount.
        const double whole = std::trunc(s.value);
        // A zero sum would divide by zero and a negative one would turn the shares round, so both
        // give 0.
        const double share = sum > 0 ? s.value / sum * 100 : 0;
        const double wholeShare = sum > 0 ? whole / sum * 100 : 0;
        list.append(QVariantMap{{QStringLiteral("name"), lt(s.key)},
                                {QStringLiteral("value"), whole},
                                {QStringLiteral("color"), QColor::fromRgba(s.color)},
                                {QStringLiteral("legend"), lt("finance_rate") + (sum > 0 ? fixed(share, 1) : QStringLiteral("0.0")) + QLatin1Char('%')},
                                {QStringLiteral("tooltip"), (sum > 0 ? fixed(wholeShare, 0) : QStringLiteral("0")) + QLatin1Char('%')}});
    }
    out.slices = list;
    return out;
}

// total comes from the caller and is not checked against first + second; shares are taken of
// total, so 3 out of 5 gives "60".
InviteRingChart rebate(qint64 first, qint64 second, qint64 total, RebateTip tip)
{
    InviteRingChart out{total == 0 || (first == 0 && second == 0), QString::number(total), {}};
    QVariantList list;
    const std::tuple<const char*, qint64, quint32> slices[] = {{"contract_rebate_first_level", first, 0xFF00D9FF},
                                                               {"contract_rebate_second_level", second, 0xFF5F77FF}};
    for (const auto& [key, count, color] : slices) {
        // The casts keep the fraction that integer division would drop; a total below 1 skips the
        // division.
        const QString pct = total < 1 ? QStringLiteral("0") : fixed(double(count) / double(total) * 100, 0);
        const QString people = lt("contract_rebate_people_count") + QLatin1Char(' ') + QString::number(count);
        list.append(QVariantMap{{QStringLiteral("name"), lt(key)},
                                {QStringLiteral("value"), double(count)},
                                {QStringLiteral("color"), QColor::fromRgba(color)},
                                {QStringLiteral("count"), people},
                                {QStringLiteral("legend"), lt("contract_rebate_percentage") + QLatin1Char(' ') + pct + QLatin1Char('%')},
                                {QStringLiteral("tooltip"), tip == RebateTip::comma ? people + QLatin1Char(',') + pct + QLatin1Char('%')
                                                                                    : people + QStringLiteral(" (") + pct + QStringLiteral("%)")}});
    }
    out.slices = list;
    return out;
}
} // namespace invite_charts
