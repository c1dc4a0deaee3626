#include "features/finance/apis/finance_swap_repository.h"

#include "common/network/api_client.h"
#include "features/finance/apis/finance_answer.h"

QCoro::Task<std::optional<FinanceSwapHistoryListModel>> FinanceSwapRepository::fetchSwapHistoryList(
    std::optional<QString> coin, std::optional<QString> startTime, std::optional<QString> endTime, int page,
    bool showLoading)
{
    QJsonObject body{{"page", page}, {"pageSize", 10}};
    if (coin && !coin->trimmed().isEmpty())
        body.insert(QLatin1String("coin"), *coin);
    if (startTime && endTime && !startTime->trimmed().isEmpty() && !endTime->trimmed().isEmpty()) {
        body.insert(QLatin1String("startTime"), *startTime);
        body.insert(QLatin1String("endTime"), *endTime);
    }
    ApiClient::PostOptions o;
    o.data = QJsonValue(body);
    o.isShowLoading = showLoading;
    const auto data = co_await ApiClient::instance().post(QStringLiteral("/v1/earn/account/swap/history"), std::move(o));
    if (!data)
        co_return std::nullopt;
    co_return finance_answer::readOrNothing<FinanceSwapHistoryListModel>(
        "conversion page", [&] { return FinanceSwapHistoryListModel::fromJson(*data); });
}
