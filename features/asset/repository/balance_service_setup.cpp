#include "features/asset/repository/balance_service_setup.h"

#include "common/service/balance_service.h"
#include "features/asset/repository/asset_repository.h"

void installBalanceService()
{
    BalanceServices services;
    // The repository is asked at each call: a test may install a fake one.
    services.spotAssets = [](std::shared_ptr<CancelToken> cancelToken) -> QCoro::Task<std::optional<QList<SpotAsset>>> {
        const std::optional<SpotAssets> assets = co_await AssetRepository::instance().getSpotAssets(std::move(cancelToken), false);
        if (!assets)
            co_return std::nullopt;
        co_return assets->assets.value_or(QList<SpotAsset>());
    };
    BalanceService::setServices(std::move(services));
}
