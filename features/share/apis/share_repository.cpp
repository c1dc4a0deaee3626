/*
 * Fetches the two invite records by GET through one shared template, which turns on the client's
 * loading option, awaits the reply and parses it with the record type's own fromJson.
 */
#include "features/share/apis/share_repository.h"

#include "common/network/api_client.h"

namespace {
template<class T>
QCoro::Task<std::optional<T>> readWithOverlay(QString path)
{
    ApiClient::GetOptions options;
    options.isShowLoading = true;
    const ApiClient::Data data = co_await ApiClient::instance().get(std::move(path), std::move(options));
    // Without data nothing is parsed, so an empty result means a failed call.
    if (!data)
        co_return std::nullopt;
    co_return T::fromJson(*data);
}
} // namespace

QCoro::Task<std::optional<InviteProfileInfo>> ShareRepository::getInviteProfileInfo()
{
    co_return co_await readWithOverlay<InviteProfileInfo>(QStringLiteral("/v1/invite/profile/info"));
}

QCoro::Task<std::optional<ShareContentEntity>> ShareRepository::getInviteProfileCodeShare()
{
    co_return co_await readWithOverlay<ShareContentEntity>(QStringLiteral("/v1/invite/invite-code/share"));
}
