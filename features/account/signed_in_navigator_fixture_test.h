#pragma once
// Pages in the app's navigator against the sandbox, signed in as the demo account through the REST
// API. The sandbox dates its records by the app's clock, so the pages' time windows hold them.
#include "common/constant/router_name.h"
#include "common/network/network_fixture_test.h"
#include "common/service/user_service.h"
#include "common/theme/app_fonts.h"
#include "common/theme/app_theme_data.h"
#include "features/account/apis/authorize_repository.h"
#include "features/account/login/authorize_controller.h"
#include "platform/core/clock.h"
#include "platform/router/overlay_host.h"
#include "platform/router/router.h"
#include "tests/support/demo_session.h"
#include "tests/support/page_harness.h"
#include "tests/support/sandbox_app_fixture.h"

#include <memory>

class SignedInNavigatorTest : public NetworkTest
{
protected:
    /// The theme the pages are shown in.
    virtual Brightness brightness() const { return Brightness::light; }

    void SetUp() override
    {
        NetworkTest::SetUp();
        sandbox().setNow([] { return Clock::instance().nowMs(); });
        locale = std::make_unique<ScopedLocale>();
        page = sandbox_app::openAppNavigator(brightness() == Brightness::dark ? PageTheme::Dark : PageTheme::Light,
                                             /*okDialogs=*/false);
        ASSERT_TRUE(page);
        demo_session::registerSignInServices();
        ASSERT_TRUE(demo_session::signIn());
    }
    void TearDown() override
    {
        sandbox().clearHttpFaults();
        sandbox_app::closeAppNavigator(page);
        updateTheme(Brightness::light);
        locale.reset();
        NetworkTest::TearDown();
    }
    /// The route is on top and the stack has come to rest.
    bool at(const QString& route)
    {
        const bool there = page->waitFor([&] { return Router::instance().currentRoute() == route; }) && page->waitForStackIdle();
        clock().runFrame();
        return there;
    }

    /// Every request of the path so far has had its answer from the sandbox (late ones included) and the
    /// events it brought have run: a check that a slow answer changed nothing comes after this.
    bool allAnswered(const QString& path)
    {
        const bool done = page->waitFor([&] { return sandbox().answered(path) >= sandbox().requests(path).size(); });
        page->settle();
        return done;
    }

    std::unique_ptr<ScopedLocale> locale;
    std::unique_ptr<PageHarness> page;
};
