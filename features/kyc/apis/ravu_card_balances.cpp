/*
 * Fetches the signed-in user's virtual card balances, and gives nothing without a user service, a
 * login or a non-empty answer.
 */
#include "features/kyc/apis/ravu_card_repository.h"

#include "common/network/api_client.h"
#include "common/service/user_service.h"
#include "features/visa/models/visa_account_models.h"
#include "platform/get/get.h"

QCoro::Task<std::optional<VisaAccountBalanceData>> RavuCardRepository::getVisaBalances()
{
    UserService* user = Get::tryFind<UserService>();
    if (!user || !user->isLogin())
        co_return std::nullopt;
    ApiClient::GetOptions options;
    options.isShowLoading = false;
    // The id is read before the await, so the request stays with this user and the service pointer
    // is not used afterwards.
    options.queryParameters = {{QStringLiteral("user-id"), QString::number(user->getUserId())}};
    const auto data = co_await ApiClient::instance().get(virtualBalancesPath, std::move(options));
    if (!data || data->isEmpty())
        co_return std::nullopt;
    co_return VisaAccountBalanceData::fromJson(*data);
}
