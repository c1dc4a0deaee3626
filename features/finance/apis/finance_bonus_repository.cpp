/*
 * Lists the staking bonuses and claims one, each as a coroutine over the shared ApiClient. Listing
 * passes the client's data to listUnder and lets a format error through to the caller. Claiming
 * works on the raw envelope instead, so that the text of a refusal can reach the caller.
 */
#include "features/finance/apis/finance_bonus_repository.h"
#include "features/finance/models/finance_response_error.h"

#include "common/network/api_client.h"
#include "common/utils/localized_string.h"
#include "features/finance/apis/finance_answer.h"

QCoro::Task<std::optional<QList<FinanceBonusModel>>> FinanceBonusRepository::fetchBonus(FinanceBonusStatus status)
{
    ApiClient::GetOptions o = ApiClient::GetOptions::withoutLoading();
    if (status != FinanceBonusStatus::all)
        o.queryParameters = {{QStringLiteral("status"), int(status)}};
    const auto data = co_await ApiClient::instance().get(QStringLiteral("/v1/earn/stakCoupon/myCoupon"), std::move(o));
    // A record that does not read fails the whole call (FinanceFormatError), unlike a failed request.
    co_return finance_answer::listUnder<FinanceBonusModel>(data, "data");
}

QCoro::Task<RepoResult<>> FinanceBonusRepository::claimBonus(QString code)
{
    // Shared between this coroutine and the callback that moves away with the options, so what the
    // callback stores can be read here when the await ends without an envelope.
    auto failure = std::make_shared<RepoError>();
    ApiClient::RawPostOptions o;
    o.errorCallback = RepoError::quietlyKeptIn(failure);
    const QJsonValue body(QJsonObject{{"code", code}});
    const std::optional<ApiResponse> envelope = co_await ApiClient::instance().rawPost(
        QStringLiteral("/v1/earn/stakCoupon/receiveCoupon"), body, true, std::move(o));
    if (!envelope)
        co_return *failure;
    if (envelope->code == 0)
        co_return RepoResult<>::done();
    co_return RepoError::refusedWith(FinanceApiResponse::financeErrorMsg(*envelope));
}
