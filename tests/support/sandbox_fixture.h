#pragma once
// The sandbox back end in-process, on a free loopback port, fresh for every test.
//
// The sandbox keeps real time (QTimer) even when a test installs a VirtualClock, so sockets and injected
// delays need the event loop to run: wait with QTest::qWaitFor, QSignalSpy::wait or QCoro::waitFor.
// The market simulator does not tick by itself here; call sandbox().tick().
#include "sandbox/src/sandbox_server.h"

#include <QJsonObject>
#include <memory>

#include <gtest/gtest.h>

/// The build settings that point the app at a sandbox: the network lines, the line-list locations, the QA
/// hosts and the public-IP service (the keys `sandbox --write-settings` writes).
QJsonObject sandboxBuildSettings(const SandboxServer& sandbox);

/// Lets requests still in flight reach their answers (fixtures call it before tearing clients down).
void drainSandboxRequests();

/// Waits until every request the sandbox received is answered, but one kept on each path of held
/// (a held fault), and no new one comes in; false when it never settles.
bool sandboxSettled(const SandboxServer& sandbox, const QStringList& held = {});

/// Holds the next request on each of paths until sandbox.releaseHeld(path); with failure it is then
/// answered with a 500 instead of the route's answer.
void holdNext(SandboxServer& sandbox, const QStringList& paths, bool failure = false);

/// Starts a sandbox for its lifetime. For fixtures that already derive from something else; SandboxTest
/// wraps it.
class ScopedSandbox
{
public:
    explicit ScopedSandbox(SandboxServer::Options options = defaultOptions());
    ~ScopedSandbox();
    ScopedSandbox(const ScopedSandbox&) = delete;
    ScopedSandbox& operator=(const ScopedSandbox&) = delete;

    /// No automatic ticks; everything else as the executable.
    static SandboxServer::Options defaultOptions();

    bool isListening() const { return _server->isListening(); }
    SandboxServer& server() { return *_server; }

    /// Lays sandboxBuildSettings() over BuildSettings until this object goes (then the overrides are dropped
    /// and RAVU_SETTINGS is read again at next use).
    void useAsBuildSettings();

private:
    std::unique_ptr<SandboxServer> _server;
    bool _settingsOverridden = false;
};

class SandboxTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    /// Options for the sandbox of each test; override to tick automatically or change the seed.
    virtual SandboxServer::Options sandboxOptions() const { return ScopedSandbox::defaultOptions(); }

    SandboxServer& sandbox() { return _sandbox->server(); }
    /// Points the app's build settings at this test's sandbox; undone after the test.
    void useSandboxSettings() { _sandbox->useAsBuildSettings(); }
    static void drainRequests() { drainSandboxRequests(); }

private:
    std::unique_ptr<ScopedSandbox> _sandbox;
};
