#pragma once
// The market side's app-wide state, for fixtures whose screens load market lists: the spot and
// futures public sockets, data sources and notifier, and the network client they used.
#include "common/network/api_client.h"
#include "common/network/smart_domain/speed_test_domain_manager.h"
#include "common/network/websocket/market_web_sockets.h"
#include "common/service/market_data/market_data_source.h"
#include "features/trade/market/controller/market_notifier.h"

#include <QTest>

namespace market_test {

/// Lets both data sources' refreshes end (3 s at most), so none answers into the next test.
inline void awaitRefreshes()
{
    (void)QTest::qWaitFor(
        [] { return !SpotMarketDataSource::instance().isRefreshing() && !FutureMarketDataSource::instance().isRefreshing(); }, 3000);
}

/// The sockets, sources and notifier back to their first state, with a fresh network client.
inline void resetMarketSide()
{
    SpotPublicWs::resetForTest();
    FuturePublicWs::resetForTest();
    SpotMarketDataSource::resetForTest();
    FutureMarketDataSource::resetForTest();
    MarketNotifier::resetForTest();
    ApiClient::resetForTest();
    SpeedTestDomainManager::resetForTest();
}

} // namespace market_test
