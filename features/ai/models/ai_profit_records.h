/*
 * Declares the income records through field lists: an AI_FIELDS_ macro names the fields and their
 * kinds once, the struct takes it through AI_RECORD, and the .cpp passes the same list to
 * AI_RECORD_DEFINE, which keeps the two in step. The daily records turn into chart points through
 * getFlSpotList(), one point per day. The custody records derive totals and shares from their
 * amounts on demand.
 */
#pragma once
// The AI income statistics: asset trend, cumulative and daily income, custody distribution, and the
// chart points made from them.
#include "features/ai/models/ai_record_kinds.h"
#include "features/trade/market/models/market_indicator_models.h"

#include <QDateTime>
#include <QList>
#include <QMap>

// F is applied to a kind and a name for each field, so whoever passes F decides what the list
// expands to.
#define AI_FIELDS_ProfitBalanceHistoryEntity(F) F(ak::Integer, statDate) F(ak::Integer, balance)
struct ProfitBalanceHistoryEntity
{
    AI_RECORD(ProfitBalanceHistoryEntity, AI_FIELDS_ProfitBalanceHistoryEntity)
};

#define AI_FIELDS_ProfitTotalcumulativeIncomeEntity(F) F(ak::Integer, statDate) F(ak::Integer, cumulativeEarnings)
struct ProfitTotalcumulativeIncomeEntity
{
    AI_RECORD(ProfitTotalcumulativeIncomeEntity, AI_FIELDS_ProfitTotalcumulativeIncomeEntity)
};

#define AI_FIELDS_CumulativeIncomeInfoLastCumulativeIncome(F) F(ak::Integer, statDate) F(ak::Real, cumulativeEarnings)
struct CumulativeIncomeInfoLastCumulativeIncome
{
    AI_RECORD(CumulativeIncomeInfoLastCumulativeIncome, AI_FIELDS_CumulativeIncomeInfoLastCumulativeIncome)
};

// A kind is one macro argument; a comma inside its angle brackets would split it in two, so a kind
// with two template parameters would need an alias first.
#define AI_FIELDS_CumulativeIncomeInfoEntity(F)                                                               \
    F(ak::ListOf<ProfitTotalcumulativeIncomeEntity>, cumulativeIncomeList)                                     \
    F(ak::Nested<CumulativeIncomeInfoLastCumulativeIncome>, lastCumulativeIncome)
struct CumulativeIncomeInfoEntity
{
    AI_RECORD(CumulativeIncomeInfoEntity, AI_FIELDS_CumulativeIncomeInfoEntity)
};

// The personal figures come in the same two shapes as the team's.
using CumulativePersonIncomeInfoCumulativePersonIncome = CumulativeIncomeInfoLastCumulativeIncome;
using ProfitPersonCumulativeIncomeEntity = ProfitTotalcumulativeIncomeEntity;

// Through the aliases above, both kinds name the team's types, so a field added there appears in
// the personal figures as well.
#define AI_FIELDS_CumulativePersonIncomeInfoEntity(F)                                                         \
    F(ak::Nested<CumulativePersonIncomeInfoCumulativePersonIncome>, cumulativePersonIncome)                    \
    F(ak::ListOf<ProfitPersonCumulativeIncomeEntity>, cumulativePersonIncomeList)
struct CumulativePersonIncomeInfoEntity
{
    AI_RECORD(CumulativePersonIncomeInfoEntity, AI_FIELDS_CumulativePersonIncomeInfoEntity)
};

// count takes no part in totals or shares. A new amount needs adding here and also by hand to
// totalAmount() and ratios() in the .cpp, as neither walks this list.
#define AI_FIELDS_ProfitPersonCustodyDistributionEntity(F)                                                    \
    F(ak::Real, ai180Amount) F(ak::Real, ai90Amount) F(ak::Real, ai30Amount) F(ak::Real, ai15Amount)           \
    F(ak::Real, ai7Amount) F(ak::Real, ai3Amount) F(ak::Integer, count) F(ak::Real, ai360Amount)               \
    F(ak::Real, aiDailyAmount)
struct ProfitPersonCustodyDistributionEntity
{
    AI_RECORD(ProfitPersonCustodyDistributionEntity, AI_FIELDS_ProfitPersonCustodyDistributionEntity)
    double totalAmount() const;
    /// Kind key → share of the total (0 to 1), in the kinds' order; empty for a zero total.
    QList<QPair<QString, double>> ratios() const;
    // ratios() times 100: 30 and 90 as the only amounts give 25 and 75, with the other kinds at 0.
    QList<QPair<QString, double>> percentRatios() const;
};

// ai3, ai7 and ai15 are absent, so the team's shares have five entries, against eight for a
// person.
#define AI_FIELDS_ProfitTeamCustodyDistributionEntity(F)                                                      \
    F(ak::Real, ai180Amount) F(ak::Real, ai90Amount) F(ak::Real, ai30Amount) F(ak::Integer, count)             \
    F(ak::Integer, updateTime) F(ak::Real, ai360Amount) F(ak::Real, aiDailyAmount)
struct ProfitTeamCustodyDistributionEntity
{
    AI_RECORD(ProfitTeamCustodyDistributionEntity, AI_FIELDS_ProfitTeamCustodyDistributionEntity)
    double totalAmount() const;
    // Entries run ai30, ai90, ai180, ai360, aiDaily, not in the order of the field list; a zero
    // total gives an empty list.
    QList<QPair<QString, double>> ratios() const;
    QList<QPair<QString, double>> percentRatios() const;
};

// Any lets a value be a number or a text, so the sums can tell whole numbers from fractions and
// still count a numeric text.
#define AI_FIELDS_ProfitPersonDailyIncomeDay(F)                                                               \
    F(ak::Any, statDate) F(ak::Any, ai360Earnings) F(ak::Any, aiDailyEarnings) F(ak::Any, ai30Earnings)        \
    F(ak::Any, incomePoolEarnings) F(ak::Any, ai180Earnings) F(ak::Any, ai90Earnings) F(ak::Any, ai15Earnings) \
    F(ak::Any, ai7Earnings) F(ak::Any, ai3Earnings)
struct ProfitPersonDailyIncomeTotalPersonIncome
{
    AI_RECORD(ProfitPersonDailyIncomeTotalPersonIncome, AI_FIELDS_ProfitPersonDailyIncomeDay)
    /// The period's earnings: the nine members added in their fixed order (whole while all are whole).
    AiAny total() const;
};
struct ProfitPersonDailyIncomePersonIncomes
{
    AI_RECORD(ProfitPersonDailyIncomePersonIncomes, AI_FIELDS_ProfitPersonDailyIncomeDay)
    AiAny totalEarnings() const;
};

/// One point of the personal stacked income chart.
struct SeriesDataX
{
    // Invalid when statDate lies beyond the range dateOf() accepts; the point is still made, so
    // code reading it has to expect that.
    QDateTime date;
    // Plain doubles: an earning that was absent or unreadable is 0 here and can no longer be told
    // from a real zero.
    double ai30 = 0, ai90 = 0, ai180 = 0, ai360 = 0, aiDaily = 0, incomePool = 0, ai15 = 0, ai7 = 0, ai3 = 0;
};

#define AI_FIELDS_ProfitPersonDailyIncomeEntity(F)                                                            \
    F(ak::Nested<ProfitPersonDailyIncomeTotalPersonIncome>, totalPersonIncome)                                 \
    F(ak::ListOf<ProfitPersonDailyIncomePersonIncomes>, personIncomes)
struct ProfitPersonDailyIncomeEntity
{
    AI_RECORD(ProfitPersonDailyIncomeEntity, AI_FIELDS_ProfitPersonDailyIncomeEntity)
    QList<SeriesDataX> getFlSpotList() const;
    /// No value 0; a number as it is; a text read as a floating-point literal, 0 when it is none.
    static double _toDouble(const AiAny& value);
};

// The period's amounts are Real while the daily ones below are Any, so it is the daily ones that
// go through _toDouble().
#define AI_FIELDS_ProfitTotalDailyIncomeTotalDailyIncome(F)                                                   \
    F(ak::Real, teamEarnings) F(ak::Any, statDate) F(ak::Real, totalEarnings) F(ak::Real, incomePoolEarnings)  \
    F(ak::Real, investEarnings)
struct ProfitTotalDailyIncomeTotalDailyIncome
{
    AI_RECORD(ProfitTotalDailyIncomeTotalDailyIncome, AI_FIELDS_ProfitTotalDailyIncomeTotalDailyIncome)
};

// totalEarnings is not used for the chart, which takes the invest, team and income pool parts.
#define AI_FIELDS_ProfitTotalDailyIncomeDailyIncomes(F)                                                       \
    F(ak::Any, teamEarnings) F(ak::Any, statDate) F(ak::Any, totalEarnings) F(ak::Any, incomePoolEarnings)     \
    F(ak::Any, investEarnings)
struct ProfitTotalDailyIncomeDailyIncomes
{
    AI_RECORD(ProfitTotalDailyIncomeDailyIncomes, AI_FIELDS_ProfitTotalDailyIncomeDailyIncomes)
};

#define AI_FIELDS_ProfitTotalDailyIncomeEntity(F)                                                             \
    F(ak::Nested<ProfitTotalDailyIncomeTotalDailyIncome>, totalDailyIncome)                                    \
    F(ak::ListOf<ProfitTotalDailyIncomeDailyIncomes>, dailyIncomes)
// Chart points follow the order of dailyIncomes; without that list there are none.
struct ProfitTotalDailyIncomeEntity
{
    AI_RECORD(ProfitTotalDailyIncomeEntity, AI_FIELDS_ProfitTotalDailyIncomeEntity)
    QList<SeriesData> getFlSpotList() const;
};

namespace ai_profit {
/// statDate (fraction dropped) as a local date-time; invalid beyond the representable range.
QDateTime dateOf(const AiAny& statDate);
} // namespace ai_profit

/// One day of a returns calendar: the day (milliseconds, or none) and its earnings as received.
struct ChartEarningsEntity
{
    // As an AiAny an absent day stays apart from 0; _toDouble() would turn both into the same
    // number.
    AiAny statDate;
    AiAny earnings;
};
