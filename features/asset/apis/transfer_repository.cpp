#include "features/asset/apis/transfer_repository.h"

#include "common/network/api_client.h"

QCoro::Task<bool> TransferRepository::transfer(TransferRequest request)
{
    ApiClient::PostOptions options = ApiClient::PostOptions::withoutLoading(request.toJsonBytes());
    const auto data = co_await ApiClient::instance().post(transferPath, std::move(options));
    co_return data.has_value();
}
