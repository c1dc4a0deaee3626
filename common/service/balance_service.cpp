#include "common/service/balance_service.h"

#include "common/network/http/http_types.h"
#include "platform/core/injection_points.h"

namespace {

BalanceServices& slot()
{
    static BalanceServices services;
    return services;
}

} // namespace

void BalanceService::setServices(BalanceServices services)
{
    slot() = std::move(services);
    InjectionPoints::report(QStringLiteral("BalanceService::setServices"), {{"spotAssets", bool(slot().spotAssets)}});
}

const BalanceServices& BalanceService::services()
{
    return slot();
}

QCoro::Task<std::optional<QList<SpotAsset>>> BalanceService::spotAssets(std::shared_ptr<CancelToken> cancelToken)
{
    // A copy: the slot may be replaced while the request runs.
    const auto fetch = slot().spotAssets;
    if (!fetch)
        co_return std::nullopt;
    co_return co_await fetch(std::move(cancelToken));
}
