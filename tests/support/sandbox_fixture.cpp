/*
 * Runs a sandbox server for a test and points the app's build settings at it. ScopedSandbox owns
 * the server and remembers whether it overrode the settings; SandboxTest creates one in SetUp and
 * drops it in TearDown. The free functions hold requests or wait for them, and the waits spin the
 * event loop.
 */
#include "tests/support/sandbox_fixture.h"

#include "app/app_wiring.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include "platform/core/build_settings.h"

#include <QJsonDocument>

QJsonObject sandboxBuildSettings(const SandboxServer& sandbox)
{
    const auto text = QByteArray::fromStdString(sandbox.appSettings().dump());
    return QJsonDocument::fromJson(text).object();
}

SandboxServer::Options ScopedSandbox::defaultOptions()
{
    SandboxServer::Options options;
    options.tickMs = 0;
    return options;
}

ScopedSandbox::ScopedSandbox(SandboxServer::Options options)
    : _server(std::make_unique<SandboxServer>(std::move(options)))
{
    // A failed listen is not reported here; SandboxTest::SetUp asserts isListening() for that.
    _server->start(0);
}

ScopedSandbox::~ScopedSandbox()
{
    // Only an object that laid the overrides drops them, and it does so while the server they
    // point at still exists.
    if (_settingsOverridden)
        BuildSettings::resetForTest();
    _server.reset();
}

void ScopedSandbox::useAsBuildSettings()
{
    BuildSettings::overrideForTest(sandboxBuildSettings(*_server));
    _settingsOverridden = true;
}

void SandboxTest::SetUp()
{
    installCommonServices(); // as the app entry does first: common/ reaches the sign-in feature through them
    _sandbox = std::make_unique<ScopedSandbox>(sandboxOptions());
    ASSERT_TRUE(_sandbox->isListening()) << "the sandbox could not listen on 127.0.0.1";
}

void drainSandboxRequests()
{
    // Answers still on their way finish their coroutines instead of leaving them suspended.
    QElapsedTimer spent;
    spent.start();
    while (spent.elapsed() < 100)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

bool sandboxSettled(const SandboxServer& sandbox, const QStringList& held)
{
    // Each round drains for at least 100 ms, so giving up takes 5 s or more.
    for (int i = 0; i < 50; ++i) {
        const qsizetype before = sandbox.requests().size();
        drainSandboxRequests();
        bool idle = sandbox.requests().size() == before;
        QHash<QString, int> asked;
        for (const SandboxRecord& r : sandbox.requests())
            ++asked[r.path];
        // One request per held path may stay unanswered: with 2 asked and 1 answered, 1 + 1 >= 2
        // counts as idle, but with 3 asked the wait goes on.
        for (auto it = asked.cbegin(); idle && it != asked.cend(); ++it)
            idle = sandbox.answered(it.key()) + int(held.contains(it.key())) >= it.value();
        if (idle)
            return true;
    }
    return false;
}

void holdNext(SandboxServer& sandbox, const QStringList& paths, bool failure)
{
    for (const QString& path : paths) {
        SandboxHttpFault fault = SandboxHttpFault::held(1);
        if (failure)
            fault.status = 500;
        sandbox.injectHttpFault(path, fault);
    }
}

void SandboxTest::TearDown()
{
    drainRequests();
    _sandbox.reset();
}
