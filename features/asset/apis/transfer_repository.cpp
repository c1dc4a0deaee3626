/*
 * Posts one transfer and, when the client yields no data, returns the error its callback stored.
 */
#include "features/asset/apis/transfer_repository.h"

#include "common/network/api_client.h"

QCoro::Task<RepoResult<>> TransferRepository::transfer(TransferRequest request)
{
    // Shared, because the callback and this coroutine write and read one error.
    auto failure = std::make_shared<RepoError>();
    ApiClient::PostOptions options = ApiClient::PostOptions::withoutLoading(request.toJsonBytes());
    options.errorCallback = RepoError::keptIn(failure);
    const auto data = co_await ApiClient::instance().post(transferPath, std::move(options));
    if (!data)
        co_return *failure;
    co_return RepoResult<>::done();
}
