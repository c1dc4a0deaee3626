#pragma once
// The AI screens' controllers against the sandbox: a private store, the sandbox's settings, the user
// service, and (unless told otherwise) the demo account signed in.
#include "common/models/authorize_token.h"
#include "common/network/api_client.h"
#include "common/network/smart_domain/speed_test_domain_manager.h"
#include "common/service/user_service.h"
#include "common/utils/storage/temp_storage_test.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/loading.h"
#include "platform/core/app_lifecycle.h"
#include "platform/get/get.h"
#include "platform/router/router.h"
#include "tests/support/await_task.h"
#include "tests/support/demo_session.h"
#include "tests/support/sandbox_app_fixture.h"

#include <gtest/gtest.h>

class AiSandboxTest : public SandboxAppTest
{
protected:
    explicit AiSandboxTest(bool signedIn = true) : _signedIn(signedIn) {}

    void SetUp() override
    {
        SandboxAppTest::SetUp();
        LoadingState::instance().resetForTest();
        AppLifecycle::instance().simulate(AppLifecycleState::resumed);
        if (_signedIn)
            signInDemo();
    }
    void TearDown() override
    {
        SandboxAppTest::TearDown();
        LoadingState::instance().resetForTest();
    }
    void signInDemo()
    {
        ASSERT_TRUE(demo_session::useToken());
    }

private:
    bool _signedIn;
};
