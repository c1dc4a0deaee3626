#include "features/trade/futures/apis/futures_account_repository.h"

#include "common/network/api_client.h"
#include "common/service/user_service.h"
#include "platform/get/get.h"

namespace {
bool signedIn()
{
    UserService* u = Get::tryFind<UserService>();
    return u && u->isLogin();
}
} // namespace

QCoro::Task<std::optional<bool>> FuturesAccountRepository::isOpenFutureAccount()
{
    if (!signedIn())
        co_return false;
    ApiClient::GetOptions options;
    options.isShowLoading = false;
    options.errorCallback = [](const ApiException&) { return true; };
    const auto data = co_await ApiClient::instance().get(QStringLiteral("/v1/future-u/user/compat/account/open"), options);
    if (!data)
        co_return std::nullopt;
    const QJsonValue v = data->value(QLatin1String("data"));
    co_return v.isBool() && v.toBool();
}

QCoro::Task<std::optional<FuturesContractGiftInfo>> FuturesAccountRepository::getFutureGiftInfo(bool showLoading)
{
    if (!signedIn())
        co_return std::nullopt;
    ApiClient::GetOptions options;
    options.isShowLoading = showLoading;
    options.errorCallback = [](const ApiException&) { return true; };
    const auto data = co_await ApiClient::instance().get(QStringLiteral("/v1/future-u/user/grant/display"), options);
    if (!data)
        co_return std::nullopt;
    FuturesContractGiftInfo info;
    const QJsonValue v = data->value(QLatin1String("currentAvailableGrant"));
    if (v.isDouble())
        info.currentAvailableGrant = v.toDouble();
    else if (v.isString())
        info.currentAvailableGrant = v.toString().toDouble();
    co_return info;
}
