#include "common/service/balance_service.h"

#include "common/network/http/http_types.h"
#include "platform/core/injection_points.h"

void BalanceService::setServices(BalanceServices services)
{
    BalanceServices& installed = installedServices<BalanceServices>();
    installed = std::move(services);
    InjectionPoints::report(QStringLiteral("BalanceService::setServices"), {{"spotAssets", bool(installed.spotAssets)}});
}

const BalanceServices& BalanceService::services()
{
    return installedServices<BalanceServices>();
}

QCoro::Task<std::optional<QList<SpotAsset>>> BalanceService::spotAssets(std::shared_ptr<CancelToken> cancelToken)
{
    // A copy: the slot may be replaced while the request runs.
    const auto fetch = services().spotAssets;
    if (!fetch)
        co_return std::nullopt;
    co_return co_await fetch(std::move(cancelToken));
}
