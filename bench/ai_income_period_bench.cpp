// Applying a 180-day period of the income analysis: the thirteen answers read into their records,
// the chart points, the stacked columns of the three tabs and a calendar month of day cells.
// Target: within one 16 ms frame.
#include "features/ai/models/ai_profit_records.h"
#include "features/ai/models/ai_team_records.h"
#include "features/ai/utils/ai_income_figures.h"
#include "features/ai/widgets/income_charts.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <benchmark/benchmark.h>

namespace {

// Builds a set of made-up response bodies once, then times turning them into records and chart
// inputs. The bodies are kept as compact JSON bytes, so parsing them is part of every timed pass.
// Each body holds its payload under "data": balance and teamTotal carry an array there and are
// read with listOf, while the others carry an object and go through dataOf. The parsed records
// then feed the column, allocation and calendar helpers, so a key renamed in the builder must
// still match what the readers look up.
struct Answers
{
    QByteArray total, person, team, cumulative, personCumulative, balance, teamTotal, custody, teamCustody, detail, info, list;
};

// Writes one row per day, oldest first, ending on a fixed last day. With 180 days the rows run
// from 2025-10-03 to 2026-03-31; with 0 days the lists are present but empty.
Answers answers(int days)
{
    // A fixed date keeps the input alike from run to run. It has to stay in step with the calendar
    // month built in BM_ApplyPeriod, or the day cells would find no matching rows.
    const QDate today(2026, 3, 31);
    QJsonArray total, person, team, cumulative, balance, teamTotal;
    double sum = 0;
    for (int i = days - 1; i >= 0; --i) {
        // Local midnight of each day. Stepping by calendar days rather than by a fixed number of
        // milliseconds keeps every stamp at midnight when the clocks change.
        const qint64 ms = QDateTime(today.addDays(-i), QTime(0, 0)).toMSecsSinceEpoch();
        // Repeats every seven days between 3.5 and 5.3: i = 179 gives 179 % 7 = 4, so 4.7, and the
        // last day, i = 0, gives 3.5.
        const double v = 3.5 + (i % 7) * 0.3;
        // Must be added before the rows below use it, so that each cumulative row includes its own
        // day. Over 180 days it reaches 790.5, which puts the last balance at 12790.5.
        sum += v;
        total.append(QJsonObject{{"statDate", ms}, {"investEarnings", v}, {"teamEarnings", 1.2}, {"incomePoolEarnings", 0.3}, {"totalEarnings", v + 1.5}});
        person.append(QJsonObject{{"statDate", ms}, {"ai360Earnings", v}, {"ai180Earnings", 1.1}, {"ai90Earnings", 0.9}, {"ai30Earnings", 0.8},
                                  {"ai15Earnings", 0.4}, {"ai7Earnings", 0.3}, {"ai3Earnings", 0.2}, {"aiDailyEarnings", -0.4},
                                  {"incomePoolEarnings", 0.3}});
        // The four parts add up to dayProfit, 1.1 + 0.6 + 0.3 + 0.2 = 2.2, which is also the daily
        // figure behind ndayTotalProfit.
        team.append(QJsonObject{{"profitDate", ms}, {"directProfit", 1.1}, {"indirectProfit", 0.6}, {"levelDiffProfit", 0.3},
                                {"peerProfit", 0.2}, {"dayProfit", 2.2}, {"isDisPlay", true}});
        cumulative.append(QJsonObject{{"statDate", ms}, {"cumulativeEarnings", sum}});
        balance.append(QJsonObject{{"statDate", ms}, {"balance", 12000 + sum}});
        teamTotal.append(QJsonObject{{"profitDate", ms}, {"profit", QString::number(sum, 'f', 4)}});
    }
    // Taking a QJsonValue lets the same wrapper accept both objects and arrays.
    const auto bytes = [](const QJsonValue& v) {
        return QJsonDocument(QJsonObject{{"data", v}}).toJson(QJsonDocument::Compact);
    };
    Answers a;
    a.total = bytes(QJsonObject{{"dailyIncomes", total}, {"totalDailyIncome", QJsonObject{{"totalEarnings", sum}}}});
    a.person = bytes(QJsonObject{{"personIncomes", person}, {"totalPersonIncome", QJsonObject{{"ai360Earnings", sum}}}});
    a.team = bytes(QJsonObject{{"uid", 7}, {"ndayTotalProfit", 2.2 * days}, {"dayProfitList", team}});
    a.cumulative = bytes(QJsonObject{{"cumulativeIncomeList", cumulative}, {"lastCumulativeIncome", QJsonObject{{"cumulativeEarnings", sum}}}});
    a.personCumulative = bytes(QJsonObject{{"cumulativePersonIncomeList", cumulative}});
    a.balance = bytes(balance);
    a.teamTotal = bytes(teamTotal);
    a.custody = bytes(QJsonObject{{"ai360Amount", 300.0}, {"ai30Amount", 100.0}, {"count", 3}});
    a.teamCustody = bytes(QJsonObject{{"ai360Amount", 30250.5}, {"aiDailyAmount", 21000.0}, {"count", 14}});
    a.detail = bytes(QJsonObject{{"directProfitSum", "11.20"}, {"peerProfitSum", "1.40"}});
    a.info = bytes(QJsonObject{{"vip0Num", 9}, {"vip0Rate", "32.1"}, {"totalNum", 28}});
    a.list = bytes(QJsonObject{{"regNum", 63}, {"fundNum", 19}, {"activeNum", 38}});
    return a;
}

QJsonObject dataOf(const QByteArray& b)
{
    // A body that fails to parse, or has no object under "data", gives an empty object and no
    // error, so a broken builder would show up as a faster run and not as a failure.
    return QJsonDocument::fromJson(b).object().value("data").toObject();
}
QJsonArray listOf(const QByteArray& b)
{
    return QJsonDocument::fromJson(b).object().value("data").toArray();
}

void BM_ApplyPeriod(benchmark::State& state)
{
    // Built outside the loop, so making the bodies is not timed.
    const Answers a = answers(int(state.range(0)));
    for (auto _ : state) {
        const auto total = ProfitTotalDailyIncomeEntity::fromJson(dataOf(a.total));
        const auto person = ProfitPersonDailyIncomeEntity::fromJson(dataOf(a.person));
        const auto team = TeamProfitUserEntity::fromJson(dataOf(a.team));
        const auto cumulative = CumulativeIncomeInfoEntity::fromJson(dataOf(a.cumulative));
        const auto personCumulative = CumulativePersonIncomeInfoEntity::fromJson(dataOf(a.personCumulative));
        QList<QPointF> balance, teamTotal;
        for (const QJsonValue& v : listOf(a.balance)) {
            const auto e = ProfitBalanceHistoryEntity::fromJson(v.toObject());
            // A missing date or balance becomes 0 and the point is kept. Millisecond stamps fit a
            // double exactly.
            balance.append(QPointF(double(e.statDate.value_or(0)), double(e.balance.value_or(0))));
        }
        for (const QJsonValue& v : listOf(a.teamTotal)) {
            const auto e = TeamProfitUserTotalEntity::fromJson(v.toObject());
            teamTotal.append(QPointF(e.profitDate.real().value_or(0), e.profit.real().value_or(0)));
        }
        const auto custody = ProfitPersonCustodyDistributionEntity::fromJson(dataOf(a.custody));
        const auto teamCustody = ProfitTeamCustodyDistributionEntity::fromJson(dataOf(a.teamCustody));
        // The result is not used again, so it is handed to DoNotOptimize to stop the compiler from
        // dropping the work.
        benchmark::DoNotOptimize(TeamProfitUserDetailEntity::fromJson(dataOf(a.detail)));
        const auto info = TeamProfitGetInfoEntity::fromJson(dataOf(a.info));
        benchmark::DoNotOptimize(TeamProfitListEntity::fromJson(dataOf(a.list)));

        // Chart points and stacked columns of the three tabs.
        QVariantList columns;
        // The columns of all three tabs go into one list, so stackedRange below runs once over the
        // values of the whole period.
        for (const SeriesData& s : total.getFlSpotList())
            columns.append(s.amount1 + s.amount2 + s.amount3);
        for (const SeriesDataX& s : person.getFlSpotList())
            columns.append(s.ai30 + s.ai360 + s.aiDaily);
        for (const SeriesData& s : team.getFlSpotList())
            columns.append(s.amount1 + s.amount4);
        const QVariantList series{QVariantMap{{"values", columns}}};
        benchmark::DoNotOptimize(income_chart::stackedRange(series));
        // Both lists are dereferenced unchecked, which relies on the builder always writing their
        // keys, even for zero days.
        benchmark::DoNotOptimize(cumulative.cumulativeIncomeList->size() + personCumulative.cumulativePersonIncomeList->size());
        benchmark::DoNotOptimize(ai_income::personalAllocation(custody, "#777777"));
        benchmark::DoNotOptimize(ai_income::teamAllocation(teamCustody, "#777777"));
        benchmark::DoNotOptimize(ai_income::vipRows(info));

        // One calendar month of day cells.
        QList<ChartEarningsEntity> records;
        // Copies the records of the whole period, not just one month; dayReturns is given the
        // month along with them.
        for (const auto& d : *total.dailyIncomes)
            records.append(ChartEarningsEntity{d.statDate, d.totalEarnings});
        const QDate month(2026, 3, 1);
        const ai_income::MonthLayout layout = ai_income::monthLayout(month, 0);
        benchmark::DoNotOptimize(ai_income::dayReturns(records, month, layout.days));
    }
}
BENCHMARK(BM_ApplyPeriod)->Arg(180)->Unit(benchmark::kMillisecond);

} // namespace
