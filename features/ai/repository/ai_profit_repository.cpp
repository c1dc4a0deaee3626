#include "features/ai/repository/ai_repository.h"

using namespace ai_frame;

namespace {
// The period as the statistics service reads it: start first.
const QStringList kPeriodOrder{QStringLiteral("startTime"), QStringLiteral("endTime")};
} // namespace

QCoro::Task<std::optional<QList<ProfitBalanceHistoryEntity>>> AiRepository::profitBalanceHistory(QVariantMap query)
{
    co_return listOf<ProfitBalanceHistoryEntity>(co_await getData(profitBalanceHistoryPath, false, query, kPeriodOrder));
}

QCoro::Task<std::optional<CumulativePersonIncomeInfoEntity>> AiRepository::profitPersonCumulativeIncome(QVariantMap query)
{
    co_return recordOf<CumulativePersonIncomeInfoEntity>(co_await getData(profitPersonCumulativePath, false, query, kPeriodOrder));
}

QCoro::Task<std::optional<ProfitPersonCustodyDistributionEntity>> AiRepository::profitPersonCustodyDistribution(QVariantMap query)
{
    co_return recordOf<ProfitPersonCustodyDistributionEntity>(co_await getData(profitPersonCustodyPath, false, query, kPeriodOrder));
}

QCoro::Task<std::optional<ProfitPersonDailyIncomeEntity>> AiRepository::profitPersonDailyIncome(QVariantMap query)
{
    co_return recordOf<ProfitPersonDailyIncomeEntity>(co_await getData(profitPersonDailyPath, false, query, kPeriodOrder));
}

QCoro::Task<std::optional<CumulativeIncomeInfoEntity>> AiRepository::profitTotalcumulativeincome(QVariantMap query)
{
    co_return recordOf<CumulativeIncomeInfoEntity>(co_await getData(profitTotalCumulativePath, false, query, kPeriodOrder));
}

QCoro::Task<std::optional<ProfitTeamCustodyDistributionEntity>> AiRepository::profitTeamCustodyDistribution(QVariantMap query)
{
    co_return recordOf<ProfitTeamCustodyDistributionEntity>(co_await getData(profitTeamCustodyPath, false, query, kPeriodOrder));
}

QCoro::Task<std::optional<ProfitTotalDailyIncomeEntity>> AiRepository::profitTotalDailyIncome(QVariantMap query)
{
    co_return recordOf<ProfitTotalDailyIncomeEntity>(co_await getData(profitTotalDailyPath, false, query, kPeriodOrder));
}
