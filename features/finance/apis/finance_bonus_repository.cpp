#include "features/finance/apis/finance_bonus_repository.h"

#include "common/network/api_client.h"
#include "features/finance/apis/finance_answer.h"

QCoro::Task<std::optional<QList<FinanceBonusModel>>> FinanceBonusRepository::fetchBonus(FinanceBonusStatus status)
{
    ApiClient::GetOptions o = ApiClient::GetOptions::withoutLoading();
    if (status != FinanceBonusStatus::all)
        o.queryParameters = {{QStringLiteral("status"), int(status)}};
    const auto data = co_await ApiClient::instance().get(QStringLiteral("/v1/earn/stakCoupon/myCoupon"), std::move(o));
    co_return finance_answer::readOrNothing<QList<FinanceBonusModel>>(
        "bonus list", [&] { return finance_answer::listUnder<FinanceBonusModel>(data, "data"); });
}

QCoro::Task<std::optional<ApiResponse>> FinanceBonusRepository::claimBonus(QString code)
{
    ApiClient::RawPostOptions o;
    o.errorCallback = hideApiError;
    const QJsonValue body(QJsonObject{{"code", code}});
    co_return co_await ApiClient::instance().rawPost(QStringLiteral("/v1/earn/stakCoupon/receiveCoupon"), body, true,
                                                     std::move(o));
}
