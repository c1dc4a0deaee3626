#pragma once
// Test fixture for the sockets: the in-process sandbox as back end (its sockets on loopback), virtual
// time for every app timer, storage under a temporary root, the console captured, and the socket
// and network singletons rebuilt for each test.
//
// The sandbox and the sockets themselves run in real time: wait for them with waitFor(); move the
// app's timers (ping, retry, throttle, re-subscribe, 499 pause) with advance().
#include "tests/support/refusing_port.h"
#include "common/config/flavors.h"
#include "common/log/console_capture_test.h"
#include "common/log/log_service.h"
#include "common/network/smart_domain/speed_test_domain_manager.h"
#include "common/network/websocket/app_web_socket_channel.h"
#include "common/network/websocket/market_web_sockets.h"
#include "common/utils/device_utils.h"
#include "common/utils/network_monitor.h"
#include "platform/get/get.h"
#include "tests/support/sandbox_clock_fixture.h"

#include <QTcpServer>
#include <QTest>
#include <functional>
#include <memory>

class SocketTest : public SandboxClockTest
{
protected:
    void SetUp() override
    {
        SandboxClockTest::SetUp();
        storage().open();
        resetSingletons();
        _console = std::make_unique<ConsoleCapture>();
    }

    void TearDown() override
    {
        SpotPublicWs::resetForTest();
        FuturePublicWs::resetForTest();
        SpotPrivateWs::resetForTest();
        resetSingletons();
        ScopedVirtualClock::pumpEvents();
        _console.reset();
        SandboxClockTest::TearDown();
    }

    static void resetSingletons()
    {
        SpeedTestDomainManager::resetForTest();
        LogService::resetForTest();
        NetworkMonitor::resetForTest();
        DeviceUtils::resetForTest();
        F::resetForTest();
        Get::reset();
    }

    /// Lets real events run until predicate holds (the sandbox and the sockets are real).
    static bool waitFor(const std::function<bool()>& predicate, int ms = 5000)
    {
        return QTest::qWaitFor(predicate, ms);
    }
    /// A frame that changes nothing, sent to learn what arrived before it; frames() leaves it out.
    static inline const QString kFlushFrame = QStringLiteral(R"({"method":"unsubscribe","params":[],"id":"flush"})");
    /// Sends kFlushFrame on the channel's open socket and waits for it: every frame the channel sent
    /// before it has reached the sandbox by then (a socket keeps its order).
    bool flushed(AppWebSocketChannel& channel, SandboxSocketKind kind)
    {
        const auto count = [&] { return sandbox().frames(kind).count(kFlushFrame); };
        const qsizetype before = count();
        channel.webSocket()->request(kFlushFrame);
        return waitFor([&] { return count() > before; });
    }

    QString wsUrl(SandboxSocketKind kind) { return sandbox().wsUrl(kind).toString(); }

    /// A loopback URL nobody listens on.
    static QString deadUrl()
    {
        return QStringLiteral("ws://127.0.0.1:%1/spot/public").arg(refusingPort());
    }

    /// Frames the sandbox received on sockets of a kind, without the heartbeat and the flushes.
    QStringList frames(SandboxSocketKind kind)
    {
        QStringList out = sandbox().frames(kind);
        out.removeAll(QStringLiteral("ping"));
        out.removeAll(kFlushFrame);
        return out;
    }
    int pings(SandboxSocketKind kind) { return int(sandbox().frames(kind).count(QStringLiteral("ping"))); }

    static bool isConnected(AppWebSocketChannel& channel)
    {
        return channel.webSocket()->status() == WSConnectStatus::connected;
    }
    bool waitConnected(AppWebSocketChannel& channel, SandboxSocketKind kind, int connections = 1)
    {
        return waitFor([&] { return isConnected(channel) && sandbox().connections(kind).size() == connections; });
    }

    ConsoleCapture& console() { return *_console; }
    /// Console lines containing needle.
    int consoleCount(const QString& needle) const { return int(_console->lines().filter(needle).size()); }
    int attempts() const { return consoleCount(QStringLiteral("): start connect _WSConnectStatus.connecting")); }

private:
    std::unique_ptr<ConsoleCapture> _console;
};
