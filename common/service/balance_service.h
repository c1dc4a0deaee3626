#pragma once
// What trade asks of the asset module, which sits above it: the signed-in user's spot balances.
// asset fills it (installBalanceService, from installCommonServices before the start-up); while it
// is empty the balances read as not answered.
#include "common/market/market_rows.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <functional>
#include <memory>
#include <optional>

class CancelToken;

struct BalanceServices
{
    /// The spot account's coins; nothing when the request failed or nobody is signed in.
    std::function<QCoro::Task<std::optional<QList<SpotAsset>>>(std::shared_ptr<CancelToken> cancelToken)> spotAssets;
};

class BalanceService
{
public:
    static void setServices(BalanceServices services);
    static const BalanceServices& services();
    /// The spot coins through the installed service; nothing while none is installed.
    static QCoro::Task<std::optional<QList<SpotAsset>>> spotAssets(std::shared_ptr<CancelToken> cancelToken = nullptr);
};
