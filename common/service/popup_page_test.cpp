// The pop-up as a signed-in user sees it: fetched from the sandbox and drawn by the app's dialog over
// the navigator, in both themes.
#include "common/service/popup_service.h"

#include "common/network/api_client.h"
#include "common/network/smart_domain/speed_test_domain_manager.h"
#include "common/service/route_history_fixture_test.h"
#include "common/utils/common_util.h"
#include "common/utils/device_utils.h"
#include "common/utils/storage/temp_storage_test.h"
#include "common/widgets/dialog/app_dialogs.h"
#include "common/widgets/widgets_fixture_test.h"
#include "platform/get/get.h"
#include "platform/router/router.h"
#include "tests/support/await_task.h"
#include "tests/support/blank_routes.h"
#include "tests/support/page_harness.h"
#include "tests/support/sandbox_fixture.h"

#include <gtest/gtest.h>

namespace {

// Runs the service with the real router, dialog presenter and HTTP client against a local sandbox
// server, where popup_service_test.cpp records dialogs instead of drawing them.
class PopupPageTest : public ThemedPageTest
{
protected:
    void SetUp() override
    {
        ThemedPageTest::SetUp();
        _storage.open();
        _sandbox.useAsBuildSettings();
        // Comes after useAsBuildSettings, so that the network singletons start afresh with the
        // sandbox's settings and not with state left by an earlier test.
        resetNetwork();
        route_history_fixture::start({GetPage("/", files.write("Home.qml", blank_routes::kThemedPage), RouteTransition::None)});
        RouterOkDialogPresenter::install();
        opened.clear();
        PopupService::setLinkHandler([this](const QString& url) { opened << url; });
    }
    void TearDown() override
    {
        // The handler captures this fixture, so it has to go before the fixture does.
        PopupService::setLinkHandler({});
        // The registered service listens to the route history, so it is released before that
        // history stops.
        Get::reset();
        route_history_fixture::stop();
        setOkDialogPresenter(nullptr);
        resetNetwork();
        ThemedPageTest::TearDown();
    }
    static void resetNetwork()
    {
        ApiClient::resetForTest();
        SpeedTestDomainManager::resetForTest();
        DeviceUtils::resetForTest();
        CommonUtil::resetForTest();
    }

    TempStorage _storage;
    ScopedSandbox _sandbox;
    QmlFiles files;
    QStringList opened;
};

} // namespace

TEST_P(PopupPageTest, TheHomeAnnouncementOpensOnceAndLeadsToItsLink)
{
    ASSERT_TRUE(page().load(QUrl("qrc:/App/app/router/RouterStackView.qml")));
    // "/" has to be the current route before init runs: showHomePopup checks it once and shows
    // nothing on another route.
    Router::instance().toNamed("/");
    auto* service = new PopupService();
    test_tasks::await(service->init());
    Get::put(service, {}, true);

    ASSERT_TRUE(page().waitFor([&] { return page().exists("okDialog"); }));
    EXPECT_EQ(page().text("okDialogTitle"), QStringLiteral("Platform maintenance notice"));
    page().screenshot(shotName("home_popup"));
    page().tap("okDialogOk");
    EXPECT_EQ(opened, QStringList{"https://www.example-ravu.com/support/announcement/301"});
    ASSERT_TRUE(page().waitFor([&] { return !Router::instance().isDialogOpen(); }));
    // The read report is a detached request that nothing here can await, so the test polls the
    // sandbox for it.
    ASSERT_TRUE(page().waitFor([&] { return !_sandbox.server().requests(PopupService::readPath).isEmpty(); }));
    EXPECT_TRUE(service->homePopupShown());
}

INSTANTIATE_PAGE_THEMES(PopupPageTest);
