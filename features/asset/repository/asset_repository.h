#pragma once
// The market-indicator requests behind the market data tab. Each answers nothing when the answer
// holds no data or the request failed; failures are logged by the HTTP client and not shown, since
// the tab loads on its own and has nothing useful to tell the user.
#include "features/asset/models/market_indicator_models.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <optional>

class AssetRepository
{
public:
    virtual ~AssetRepository() = default;

    virtual QCoro::Task<std::optional<QList<MarketBtcDominanceItem>>> getMarketBtcDominance();
    virtual QCoro::Task<std::optional<MarketFearGreedIndex>> getMarketFearGreedIndex();
    virtual QCoro::Task<std::optional<MarketGainersLosersRange>> getMarketGainersLosersRange();
    virtual QCoro::Task<std::optional<MarketCapVolumeEntity>> getMarketCapVolume();
    virtual QCoro::Task<std::optional<MarketEthFlowModel>> getEthMarketData(QString period, QString type);

    static AssetRepository& instance();
    /// Installs a repository (tests); nullptr restores the real one.
    static void setInstance(AssetRepository* repository);
};
