/*
 * Runs the futures account requests as coroutines and reduces their outcomes to plain values. The
 * reads share errorlessGet and end in nullopt when no data comes back, so a caller can tell a
 * failed request from an empty answer; opening the account gives a bare bool.
 */
#include "features/trade/futures/apis/futures_account_repository.h"

#include "common/network/api_client.h"
#include "common/network/signed_in_request.h"
#include "common/service/user_service.h"
#include "common/service/user_session.h"
#include "platform/get/get.h"

namespace {
// Failures read as "nothing"; the caller chooses the overlay.
ApiClient::GetOptions errorlessGet(bool showLoading)
{
    ApiClient::GetOptions o;
    o.isShowLoading = showLoading;
    o.errorCallback = hideApiError;
    return o;
}
} // namespace

QCoro::Task<std::optional<FuturesContractGiftInfo>> FuturesAccountRepository::getFutureGiftInfo(bool showLoading)
{
    const auto options = errorlessGet(showLoading);
    const auto data = co_await signedInGet(QStringLiteral("/v1/future-u/user/grant/display"), options);
    if (!data)
        co_return std::nullopt;
    co_return FuturesContractGiftInfo::fromJson(*data);
}

QCoro::Task<std::optional<FuturesContractGiftBillPage>> FuturesAccountRepository::getFutureGiftBills(
    FuturesContractGiftBillsQuery query, bool showLoading)
{
    auto options = errorlessGet(showLoading);
    options.queryParameters = query.toJson();
    // Direction and limit lead, then the cursor, the dates and the kind.
    options.queryOrder = {QStringLiteral("direction"), QStringLiteral("limit"), QStringLiteral("id"),
                          QStringLiteral("startTime"), QStringLiteral("endTime"), QStringLiteral("type")};
    const auto data = co_await signedInGet(QStringLiteral("/v1/future-u/user/grant/bills"), options);
    if (!data)
        co_return std::nullopt;
    co_return FuturesContractGiftBillPage::fromJson(*data);
}

QCoro::Task<std::optional<bool>> FuturesAccountRepository::isOpenFutureAccount()
{
    // Checked before the request, so a signed-out user gets a definite false without network
    // traffic, and nullopt is left to mean that the request gave no data.
    if (!UserSession::signedIn())
        co_return false;
    const auto options = errorlessGet(false);
    const auto data = co_await ApiClient::instance().get(QStringLiteral("/v1/future-u/user/compat/account/open"), options);
    if (!data)
        co_return std::nullopt;
    const QJsonValue v = data->value(QStringLiteral("data"));
    // Only a JSON true counts. A missing field, a null, the number 1 or the text "true" reads as a
    // definite false, not as nullopt.
    co_return v.isBool() && v.toBool();
}

QCoro::Task<bool> FuturesAccountRepository::openFutureAccount()
{
    const auto data =
        co_await signedInPost(QStringLiteral("/v1/future-u/user/account/open"), ApiClient::PostOptions::withoutLoading());
    // A failed request and a reply other than true both end as false, so the caller can't tell
    // them apart.
    if (!data)
        co_return false;
    const QJsonValue v = data->value(QStringLiteral("data"));
    co_return v.isBool() && v.toBool();
}
