#pragma once
// Fixture of the event-contract tests that talk to the sandbox: its engine as the back end, the
// demo account signed in through the REST API when a test asks.
#include "common/network/network_fixture_test.h"
#include "features/account/apis/authorize_repository.h"
#include "features/account/login/authorize_controller.h"
#include "sandbox/src/event_contract/sandbox_event_contract.h"

#include <gtest/gtest.h>

class EventContractSandboxTest : public NetworkTest
{
protected:
    void signInDemo() { signInAt(QStringLiteral("/sandbox/demo/session")); }
    /// A newly registered account: no orders, no history.
    void signInFresh() { signInAt(QStringLiteral("/sandbox/signup/session")); }
    void signInAt(const QString& sessionPath)
    {
        if (!Get::isRegistered<AuthorizeApi>())
            Get::put<AuthorizeApi>(new ApiAuthorizeApi(), {}, true);
        if (!Get::isRegistered<UserService>())
            Get::put(new UserService(), {}, true);
        ApiClient::GetOptions o;
        o.isShowLoading = false;
        const auto data = await(ApiClient::instance().get(sessionPath, std::move(o)));
        ASSERT_TRUE(data.has_value());
        ASSERT_TRUE(await(AuthorizeController::instance().login(AuthorizeToken::fromJson(*data))).has_value());
    }
    SandboxEventContract& engine() { return SandboxEventContract::of(sandbox()); }
    QList<SandboxRecord> sent(const QString& path) { return sandbox().requests(path); }
};
