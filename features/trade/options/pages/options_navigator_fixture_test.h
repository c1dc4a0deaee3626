#pragma once
// The options screens in the app's navigator: the OK-dialog presenter, the app's routes and the
// router's stack view over the trade screens' fixture, with virtual time moved in steps.
#include "common/constant/router_name.h"
#include "common/network/api_client.h"
#include "common/service/user_service.h"
#include "features/account/apis/authorize_repository.h"
#include "features/account/login/authorize_controller.h"
#include "common/widgets/dialog/app_dialogs.h"
#include "common/widgets/show_ok_dialog.h"
#include "features/trade/common/trade_screens_fixture_test.h"
#include "tests/support/demo_session.h"

#include <functional>

class OptionsNavigatorTest : public TradeScreensTest
{
protected:
    /// Signs the sandbox's demo account in through the sign-in services, registering what is missing.
    void signInDemo()
    {
        demo_session::registerSignInServices();
        ASSERT_TRUE(demo_session::signIn());
    }
    /// The end of a SetUp, once the test has signed in.
    void openNavigator()
    {
        RouterOkDialogPresenter::install();
        Router::instance().setRoutes(RouterName::routerNames());
        openHarness();
        ASSERT_TRUE(page().load(QUrl("qrc:/App/app/router/RouterStackView.qml")));
    }
    void TearDown() override
    {
        // The presenter is process-wide: later tests expect none.
        setOkDialogPresenter(nullptr);
        TradeScreensTest::TearDown();
    }
    bool shows(const QString& name) { return page().shown(name) != nullptr; }
    /// Moves virtual time in steps so timers and network replies interleave.
    bool runUntil(const std::function<bool()>& done, int seconds)
    {
        for (int i = 0; i < seconds * 4 && !done(); ++i) {
            advance(250);
            clock().runFrame();
            page().waitFor(done, 30);
        }
        return done();
    }
};
