#pragma once
// The public market-wide indicators (BTC dominance, fear and greed, gainers and losers, market cap
// and volume, ETF flows). Every operation answers nothing (never throws) when the request failed,
// which the HTTP client has reported, or when the answer's data is not of the expected kind.
//
// Virtual so a test can install a fake (setInstance); the app uses the one real instance.
#include "features/trade/market/models/market_indicator_models.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <optional>

class MarketIndicatorRepository
{
public:
    virtual ~MarketIndicatorRepository() = default;

    virtual QCoro::Task<std::optional<QList<MarketBtcDominanceItem>>> getMarketBtcDominance();
    virtual QCoro::Task<std::optional<MarketFearGreedIndex>> getMarketFearGreedIndex();
    virtual QCoro::Task<std::optional<MarketGainersLosersRange>> getMarketGainersLosersRange();
    virtual QCoro::Task<std::optional<MarketCapVolumeEntity>> getMarketCapVolume();
    virtual QCoro::Task<std::optional<MarketEthFlowModel>> getEthMarketData(QString period, QString type);

    static MarketIndicatorRepository& instance();
    /// Installs a repository (tests); nullptr restores the real one. Returns the one it replaces.
    static MarketIndicatorRepository* setInstance(MarketIndicatorRepository* repository);
};
