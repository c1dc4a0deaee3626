#pragma once
// The AI pages against the sandbox in both themes: a private store, the sandbox's settings, the user
// service, the app's routes, and the sign-in of a sandbox session when a test asks.
#include "common/constant/router_name.h"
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
#include "sandbox/src/ai_market/sandbox_ai_ledger.h"
#include "tests/support/await_task.h"
#include "tests/support/demo_session.h"
#include "tests/support/page_harness.h"
#include "tests/support/sandbox_app_fixture.h"

class AiPageTest : public SandboxPageTest
{
protected:
    // Where the AI screens' documents live.
    static inline const QString pages = QStringLiteral("qrc:/App/features/ai/pages/");
    static inline const QString widgets = QStringLiteral("qrc:/App/features/ai/widgets/");
    static inline const QString views = QStringLiteral("qrc:/App/features/ai/signature/views/");

    void SetUp() override
    {
        SandboxPageTest::SetUp();
        AppLifecycle::instance().simulate(AppLifecycleState::resumed);
        sandbox_app::useAppRoutes();
    }
    void TearDown() override
    {
        SandboxPageTest::TearDown();
        LoadingState::instance().resetForTest();
    }
    SandboxAiLedger& ledger() { return SandboxAiLedger::of(sandbox.server()); }
    /// Waits until the route on top is of this kind and, when given, shows a document ending so.
    bool topIs(RouteKind kind, const QString& component = QString())
    {
        Router& router = Router::instance();
        return page().waitFor([&] {
            return !router.stack().isEmpty() && router.stack().last().kind == kind
                && router.stack().last().page.component.toString().endsWith(component);
        }, 8000);
    }
};
