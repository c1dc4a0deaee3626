#include "features/ai/repository/ai_repository.h"

#include "common/network/api_client.h"

namespace {

QCoro::Task<ApiClient::Data> statsGet(QString path, QVariantMap query)
{
    ApiClient::GetOptions o;
    o.isShowLoading = false;
    o.queryParameters = std::move(query);
    co_return co_await ApiClient::instance().get(std::move(path), std::move(o));
}

} // namespace

using namespace ai_frame;

QCoro::Task<std::optional<QList<ProfitBalanceHistoryEntity>>> AiRepository::profitBalanceHistory(QVariantMap query)
{
    co_return listOf<ProfitBalanceHistoryEntity>(co_await statsGet(profitBalanceHistoryPath, query));
}

QCoro::Task<std::optional<CumulativePersonIncomeInfoEntity>> AiRepository::profitPersonCumulativeIncome(QVariantMap query)
{
    co_return recordOf<CumulativePersonIncomeInfoEntity>(co_await statsGet(profitPersonCumulativePath, query));
}

QCoro::Task<std::optional<ProfitPersonCustodyDistributionEntity>> AiRepository::profitPersonCustodyDistribution(QVariantMap query)
{
    co_return recordOf<ProfitPersonCustodyDistributionEntity>(co_await statsGet(profitPersonCustodyPath, query));
}

QCoro::Task<std::optional<ProfitPersonDailyIncomeEntity>> AiRepository::profitPersonDailyIncome(QVariantMap query)
{
    co_return recordOf<ProfitPersonDailyIncomeEntity>(co_await statsGet(profitPersonDailyPath, query));
}

QCoro::Task<std::optional<CumulativeIncomeInfoEntity>> AiRepository::profitTotalcumulativeincome(QVariantMap query)
{
    co_return recordOf<CumulativeIncomeInfoEntity>(co_await statsGet(profitTotalCumulativePath, query));
}

QCoro::Task<std::optional<ProfitTeamCustodyDistributionEntity>> AiRepository::profitTeamCustodyDistribution(QVariantMap query)
{
    co_return recordOf<ProfitTeamCustodyDistributionEntity>(co_await statsGet(profitTeamCustodyPath, query));
}

QCoro::Task<std::optional<ProfitTotalDailyIncomeEntity>> AiRepository::profitTotalDailyIncome(QVariantMap query)
{
    co_return recordOf<ProfitTotalDailyIncomeEntity>(co_await statsGet(profitTotalDailyPath, query));
}
