#pragma once
// Fixture of the event-contract tests that talk to the sandbox: its engine as the back end, the
// demo account signed in through the REST API when a test asks.
#include "common/network/network_fixture_test.h"
#include "features/trade/common/web_socket/trade_socket_fixture_test.h"
#include "features/account/apis/authorize_repository.h"
#include "features/account/login/authorize_controller.h"
#include "sandbox/src/event_contract/sandbox_event_contract.h"
#include "tests/support/demo_session.h"

#include <functional>
#include <gtest/gtest.h>

class EventContractSandboxTest : public NetworkTest
{
protected:
    void TearDown() override
    {
        TradeSocketTest::resetTradeSockets();
        NetworkTest::TearDown();
    }
    void signInDemo() { signInAt(demo_session::kDemo); }
    /// A newly registered account: no orders, no history.
    void signInFresh() { signInAt(demo_session::kFresh); }
    void signInAt(const QString& sessionPath)
    {
        demo_session::registerSignInServices();
        ASSERT_TRUE(demo_session::signIn(sessionPath));
    }
    SandboxEventContract& engine() { return SandboxEventContract::of(sandbox()); }
    QList<SandboxRecord> sent(const QString& path) { return sandbox().requests(path); }
    /// Waits for pred while the app clock moves on (the throttled subscribe frames are on it).
    bool pump(const std::function<bool()>& pred)
    {
        for (int i = 0; i < 40; ++i) {
            if (waitFor(pred, 250))
                return true;
            advance(500);
        }
        return pred();
    }
};
