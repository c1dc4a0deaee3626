/*
 * Fetches deposit data through signed-in GET requests and parses each answer into its model. A
 * request without data ends as nothing before any parsing.
 */
#include "features/asset/apis/deposit_repository.h"

#include "common/network/api_client.h"
#include "common/network/signed_in_request.h"
#include "common/service/user_service.h"
#include "platform/get/get.h"

QCoro::Task<std::optional<DepositAddress>> DepositRepository::getDepositAddress(qint64 id, bool showLoading)
{
    ApiClient::GetOptions options;
    options.isShowLoading = showLoading;
    options.queryParameters = {{QStringLiteral("id"), id}};
    // Replaces the error handling for this request only; getDepositConfig() sets no callback.
    options.errorCallback = hideApiError;
    const auto data = co_await signedInGet(addressPath, std::move(options));
    if (!data)
        co_return std::nullopt;
    co_return DepositAddress::fromJson(*data);
}

QCoro::Task<std::optional<DepositConfig>> DepositRepository::getDepositConfig()
{
    // Runs without the loading indicator, which the address request leaves to its caller.
    const auto data = co_await signedInGet(configPath, ApiClient::GetOptions::withoutLoading());
    if (!data)
        co_return std::nullopt;
    co_return DepositConfig::fromJson(*data);
}
