#pragma once
// The network fixture plus the trade sockets and caches rebuilt for each test.
#include "common/network/network_fixture_test.h"
#include "features/trade/common/apis/spot_ticker_cache_manager.h"
#include "features/trade/common/web_socket/futures_web_socket_manager.h"
#include "features/trade/common/web_socket/spot_web_socket_manager.h"

#include <QJsonObject>

class TradeSocketTest : public NetworkTest
{
public:
    /// The trade sockets and caches go with the test: a socket left to the next test reconnects on
    /// its clock and delivers into it. Call before NetworkTest::TearDown.
    static void resetTradeSockets()
    {
        web_socket::SpotPublicWsManager::resetForTest();
        web_socket::SpotPrivateWsManager::resetForTest();
        web_socket::FuturesWsManager::resetForTest();
        SpotTickerCacheManager::resetForTest();
        // The dropped managers' sockets are deleted before the network layer goes.
        ScopedVirtualClock::pumpEvents();
    }

protected:
    void TearDown() override
    {
        resetTradeSockets();
        NetworkTest::TearDown();
    }

    /// The network fixture's user, who is no sandbox account: the account routes the futures body
    /// asks beside the futures ones (trial bonus, pledge overview and notice) answer it as an
    /// account without bonus or pledge where they would refuse it, instead of signing it out.
    UserService* signIn()
    {
        UserService* user = NetworkTest::signIn();
        const QList<std::pair<QString, QJsonValue>> defaults = {
            {QStringLiteral("/v1/future-u/user/grant/display"), QJsonObject{{"currentAvailableGrant", 0}}},
            {QStringLiteral("/v1/invest-pledge/account/overview"), QJsonObject()},
            {QStringLiteral("/v1/invest-pledge/registration/status"), false},
        };
        for (const auto& [path, answer] : defaults) {
            const SandboxHandler own = sandbox().route("GET", path);
            sandbox().addRoute("GET", path, [own, answer](const SandboxRequest& r) {
                if (own) {
                    SandboxReply reply = own(r);
                    if (reply.status != 401)
                        return reply;
                }
                return SandboxReply::ok(answer);
            });
        }
        return user;
    }

    /// Text frames of a kind without the heartbeat and the markers.
    QStringList frames(SandboxSocketKind kind)
    {
        QStringList out = sandbox().frames(kind);
        out.removeAll(QStringLiteral("ping"));
        out.removeAll(markerFrame());
        return out;
    }
    /// Sends a frame no screen sends through m and waits for the sandbox to receive it: one socket
    /// keeps its order, so whatever m sent before has arrived by then. Checks that something was not
    /// sent wait on this instead of a pause.
    bool waitPastMarker(web_socket::WebSocketManager& m, SandboxSocketKind kind)
    {
        const qsizetype before = sandbox().frames(kind).count(markerFrame());
        m.sendFrame(QJsonObject{{QStringLiteral("method"), QStringLiteral("marker")}});
        return waitFor([&] { return sandbox().frames(kind).count(markerFrame()) > before; });
    }
    static QString markerFrame() { return QStringLiteral(R"({"method":"marker"})"); }
    bool waitFrames(SandboxSocketKind kind, int n) { return waitFor([&] { return frames(kind).size() >= n; }); }
    static bool connected(web_socket::WebSocketManager& m)
    {
        return m.wsService()->status() == web_socket::WSConnectStatus::connected;
    }
};
