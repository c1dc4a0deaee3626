#pragma once
// Trade screens in the app's navigator: the OK-dialog presenter, the app's routes and the router's
// stack view over the trade screens' fixture.
#include "common/constant/router_name.h"
#include "common/widgets/dialog/app_dialogs.h"
#include "common/widgets/show_ok_dialog.h"
#include "features/trade/common/trade_screens_fixture_test.h"

class TradeNavigatorTest : public TradeScreensTest
{
protected:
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
    /// Before a screenshot: the frame callbacks run, the page stack at rest and queued events drained.
    void settle()
    {
        clock().runFrame();
        ASSERT_TRUE(page().waitForStackIdle());
        page().settle();
    }
};
