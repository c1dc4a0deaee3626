#pragma once
// Fixture of the invite tests: the sandbox as the back end, with the demo account or a fresh one
// signed in, and fixed base links so invite links read the same in every test.
#include "common/network/network_fixture_test.h"
#include "features/account/apis/authorize_repository.h"
#include "features/account/login/authorize_controller.h"
#include "features/invite/controller/base_invite_controller.h"
#include "tests/support/demo_session.h"

#include <gtest/gtest.h>

class InviteSandboxTest : public NetworkTest
{
protected:
    static inline const QString kBase = QStringLiteral("https://www.ravu.test/en/account/register");
    static inline const QString kNewBase = QStringLiteral("https://www.ravu.test/en/battle/champion");

    void SetUp() override
    {
        NetworkTest::SetUp();
        ShareComponentFlag::resetForTest();
        BaseInviteController::setBaseLinksForTest(kBase, kNewBase);
    }
    void TearDown() override
    {
        BaseInviteController::setBaseLinksForTest({}, {});
        ShareComponentFlag::resetForTest();
        NetworkTest::TearDown();
    }

    /// Signs the demo account in through the REST API.
    void signInDemo()
    {
        demo_session::registerSignInServices();
        ASSERT_TRUE(demo_session::signIn());
    }

    /// Signs a fresh account in (as a completed sign-up leaves it).
    void signInFresh()
    {
        demo_session::registerSignInServices();
        ASSERT_TRUE(demo_session::signIn(demo_session::kFresh));
    }

    /// Requests of a path received so far.
    QList<SandboxRecord> sent(const QString& path) { return sandbox().requests(path); }
};
