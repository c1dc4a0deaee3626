/*
 * Defines the income records and works out totals, custody shares and chart points from them.
 * Shares come from one helper that divides the amounts by their total. Daily figures may arrive as
 * numbers or texts; _toDouble() reduces them to a double for the sums, the chart points and the
 * dates, so a change there reaches all three. Results are computed anew on each call from the
 * record's current fields.
 */
#include "features/ai/models/ai_profit_records.h"

// The second argument has to be the field list the struct was declared with in the header;
// ProfitPersonDailyIncomeDay is one list shared by two structs.
AI_RECORD_DEFINE(ProfitBalanceHistoryEntity, AI_FIELDS_ProfitBalanceHistoryEntity)
AI_RECORD_DEFINE(ProfitTotalcumulativeIncomeEntity, AI_FIELDS_ProfitTotalcumulativeIncomeEntity)
AI_RECORD_DEFINE(CumulativeIncomeInfoLastCumulativeIncome, AI_FIELDS_CumulativeIncomeInfoLastCumulativeIncome)
AI_RECORD_DEFINE(CumulativeIncomeInfoEntity, AI_FIELDS_CumulativeIncomeInfoEntity)
AI_RECORD_DEFINE(CumulativePersonIncomeInfoEntity, AI_FIELDS_CumulativePersonIncomeInfoEntity)
AI_RECORD_DEFINE(ProfitPersonCustodyDistributionEntity, AI_FIELDS_ProfitPersonCustodyDistributionEntity)
AI_RECORD_DEFINE(ProfitTeamCustodyDistributionEntity, AI_FIELDS_ProfitTeamCustodyDistributionEntity)
AI_RECORD_DEFINE(ProfitPersonDailyIncomeTotalPersonIncome, AI_FIELDS_ProfitPersonDailyIncomeDay)
AI_RECORD_DEFINE(ProfitPersonDailyIncomePersonIncomes, AI_FIELDS_ProfitPersonDailyIncomeDay)
AI_RECORD_DEFINE(ProfitPersonDailyIncomeEntity, AI_FIELDS_ProfitPersonDailyIncomeEntity)
AI_RECORD_DEFINE(ProfitTotalDailyIncomeTotalDailyIncome, AI_FIELDS_ProfitTotalDailyIncomeTotalDailyIncome)
AI_RECORD_DEFINE(ProfitTotalDailyIncomeDailyIncomes, AI_FIELDS_ProfitTotalDailyIncomeDailyIncomes)
AI_RECORD_DEFINE(ProfitTotalDailyIncomeEntity, AI_FIELDS_ProfitTotalDailyIncomeEntity)

namespace {

using Shares = QList<QPair<QString, double>>;

// An absent amount stays in the result with share 0, so the list keeps its length and order.
// Example: 30 and 90 of a total of 120 with scale 1 give 0.25 and 0.75.
Shares sharesOf(const QList<QPair<QString, std::optional<double>>>& kinds, double total, double scale)
{
    Shares out;
    // Dividing by a zero total would fill the shares with NaN or infinity; the caller gets an
    // empty list instead.
    if (total == 0)
        return out;
    for (const auto& [key, amount] : kinds)
        out.append({key, amount.value_or(0) / total * scale});
    return out;
}

/// The same shares in percent.
Shares profitSharePercents(Shares shares)
{
    for (auto& [key, share] : shares)
        share *= 100;
    return shares;
}

/// Adds JSON numbers as plain arithmetic does: whole while every member is whole, binary floating
/// point from the first fraction on; a member without value counts 0.
AiAny sum(std::initializer_list<const AiAny*> members)
{
    bool whole = true;
    qint64 n = 0;
    double d = 0;
    for (const AiAny* m : members) {
        if (!m->has_value())
            continue;
        const double v = ProfitPersonDailyIncomeEntity::_toDouble(*m);
        // Below 9.0e15 a double still holds every whole number exactly (the limit is 2^53, about
        // 9.007e15), so the cast loses nothing. A text such as "5" is not a JSON number and ends
        // the whole-number sum even though its value is whole.
        if (whole && m->isNumber() && v == std::trunc(v) && std::abs(v) < 9.0e15) {
            n += qint64(v);
            continue;
        }
        // Runs once, at the first member that is not whole: the integer sum moves into d and later
        // members go there too. 1, 2, 0.5, 3 gives n = 3, then d = 3.0, 3.5, 6.5.
        if (whole) {
            whole = false;
            d = double(n);
        }
        d += v;
    }
    return whole ? AiAny(n) : AiAny(d);
}

} // namespace

// The eight amounts here must be the ones ratios() lists, or the shares would no longer add up to
// 1.
double ProfitPersonCustodyDistributionEntity::totalAmount() const
{
    return ai3Amount.value_or(0) + ai7Amount.value_or(0) + ai15Amount.value_or(0) + ai30Amount.value_or(0)
        + ai90Amount.value_or(0) + ai180Amount.value_or(0) + ai360Amount.value_or(0) + aiDailyAmount.value_or(0);
}

Shares ProfitPersonCustodyDistributionEntity::ratios() const
{
    return sharesOf({{"ai3", ai3Amount}, {"ai7", ai7Amount}, {"ai15", ai15Amount}, {"ai30", ai30Amount}, {"ai90", ai90Amount},
                     {"ai180", ai180Amount}, {"ai360", ai360Amount}, {"aiDaily", aiDailyAmount}},
                    totalAmount(), 1);
}

Shares ProfitPersonCustodyDistributionEntity::percentRatios() const
{
    return profitSharePercents(ratios());
}

double ProfitTeamCustodyDistributionEntity::totalAmount() const
{
    return ai30Amount.value_or(0) + ai90Amount.value_or(0) + ai180Amount.value_or(0) + ai360Amount.value_or(0)
        + aiDailyAmount.value_or(0);
}

Shares ProfitTeamCustodyDistributionEntity::ratios() const
{
    return sharesOf({{"ai30", ai30Amount}, {"ai90", ai90Amount}, {"ai180", ai180Amount}, {"ai360", ai360Amount},
                     {"aiDaily", aiDailyAmount}},
                    totalAmount(), 1);
}

Shares ProfitTeamCustodyDistributionEntity::percentRatios() const
{
    return profitSharePercents(ratios());
}

AiAny ProfitPersonDailyIncomeTotalPersonIncome::total() const
{
    // The order is part of the result once fractions are involved: in binary 0.1 + 0.2 + 0.3 gives
    // 0.6000000000000001, but 0.3 + 0.2 + 0.1 gives 0.6.
    return sum({&ai360Earnings, &ai180Earnings, &ai90Earnings, &ai30Earnings, &ai15Earnings, &ai7Earnings, &ai3Earnings,
                &aiDailyEarnings, &incomePoolEarnings});
}

AiAny ProfitPersonDailyIncomePersonIncomes::totalEarnings() const
{
    // Adds the same nine fields as total() but in another order, so the last digits can differ for
    // equal input.
    return sum({&ai360Earnings, &aiDailyEarnings, &ai30Earnings, &incomePoolEarnings, &ai180Earnings, &ai90Earnings,
                &ai15Earnings, &ai7Earnings, &ai3Earnings});
}

double ProfitPersonDailyIncomeEntity::_toDouble(const AiAny& value)
{
    if (!value)
        return 0.0;
    if (value.isNumber())
        return value.json().toDouble();
    bool ok = false;
    const double d = value.text().trimmed().toDouble(&ok);
    return ok ? d : 0.0;
}

QList<SeriesDataX> ProfitPersonDailyIncomeEntity::getFlSpotList() const
{
    QList<SeriesDataX> out;
    // A record without the list gives an empty chart; days keep the order they came in.
    for (const ProfitPersonDailyIncomePersonIncomes& d : personIncomes.value_or(QList<ProfitPersonDailyIncomePersonIncomes>())) {
        SeriesDataX p;
        p.date = ai_profit::dateOf(d.statDate);
        p.ai30 = _toDouble(d.ai30Earnings);
        p.ai90 = _toDouble(d.ai90Earnings);
        p.ai180 = _toDouble(d.ai180Earnings);
        p.ai360 = _toDouble(d.ai360Earnings);
        p.aiDaily = _toDouble(d.aiDailyEarnings);
        p.incomePool = _toDouble(d.incomePoolEarnings);
        p.ai15 = _toDouble(d.ai15Earnings);
        p.ai7 = _toDouble(d.ai7Earnings);
        p.ai3 = _toDouble(d.ai3Earnings);
        out.append(p);
    }
    return out;
}

QList<SeriesData> ProfitTotalDailyIncomeEntity::getFlSpotList() const
{
    QList<SeriesData> out;
    for (const ProfitTotalDailyIncomeDailyIncomes& d : dailyIncomes.value_or(QList<ProfitTotalDailyIncomeDailyIncomes>())) {
        // A missing amount counts as 0, as the personal chart does.
        out.append(SeriesData{ai_profit::dateOf(d.statDate), ProfitPersonDailyIncomeEntity::_toDouble(d.investEarnings),
                              ProfitPersonDailyIncomeEntity::_toDouble(d.teamEarnings),
                              ProfitPersonDailyIncomeEntity::_toDouble(d.incomePoolEarnings), 1.3});
    }
    return out;
}

namespace ai_profit {

QDateTime dateOf(const AiAny& statDate)
{
    // Milliseconds since 1970, with a fraction cut toward zero. A missing or unreadable statDate
    // reads as 0 and so gives the epoch, not an invalid date.
    const double ms = std::trunc(ProfitPersonDailyIncomeEntity::_toDouble(statDate));
    // 8.64e15 ms is 100 million days on either side of the epoch; the check comes before the cast
    // because an over-large double does not fit qint64.
    if (std::abs(ms) > 8.64e15)
        return QDateTime();
    return QDateTime::fromMSecsSinceEpoch(qint64(ms), Qt::LocalTime);
}

} // namespace ai_profit
