#pragma once
// The network fixture plus the trade sockets and caches rebuilt for each test.
#include "common/network/network_fixture_test.h"
#include "features/trade/common/apis/spot_ticker_cache_manager.h"
#include "features/trade/common/web_socket/futures_web_socket_manager.h"
#include "features/trade/common/web_socket/spot_web_socket_manager.h"

class TradeSocketTest : public NetworkTest
{
protected:
    void TearDown() override
    {
        web_socket::SpotPublicWsManager::resetForTest();
        web_socket::SpotPrivateWsManager::resetForTest();
        web_socket::FuturesWsManager::resetForTest();
        SpotTickerCacheManager::resetForTest();
        QTest::qWait(20);
        NetworkTest::TearDown();
    }

    /// Text frames of a kind without the heartbeat.
    QStringList frames(SandboxSocketKind kind)
    {
        QStringList out = sandbox().frames(kind);
        out.removeAll(QStringLiteral("ping"));
        return out;
    }
    bool waitFrames(SandboxSocketKind kind, int n) { return waitFor([&] { return frames(kind).size() >= n; }); }
    static bool connected(web_socket::WebSocketManager& m)
    {
        return m.wsService()->status() == web_socket::WSConnectStatus::connected;
    }
};
