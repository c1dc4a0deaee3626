#include "tests/support/sandbox_app_fixture.h"

#include "common/constant/router_name.h"
#include "common/network/api_client.h"
#include "common/network/smart_domain/speed_test_domain_manager.h"
#include "common/service/user_service.h"
#include "common/theme/app_theme_data.h"
#include "common/widgets/dialog/app_dialogs.h"
#include "common/widgets/common_snack_bar.h"
#include "platform/get/get.h"
#include "platform/router/overlay_host.h"
#include "platform/router/router.h"
#include "tests/support/page_theme.h"

namespace {

// A fresh network client and line choice, the store open, a signed-out user. The build settings already
// point at the sandbox.
void start(TempStorage& storage)
{
    ApiClient::resetForTest();
    SpeedTestDomainManager::resetForTest();
    storage.open();
    Get::put(new UserService(), {}, true);
}

// Once the page and the routes have gone: answers in flight land, every service goes, and the next test
// finds a fresh network client and no snack bars.
void stop()
{
    drainSandboxRequests();
    Get::reset();
    ApiClient::resetForTest();
    SpeedTestDomainManager::resetForTest();
    SnackBarState::instance().resetForTest();
}

} // namespace

namespace sandbox_app {

void useAppRoutes()
{
    Router::instance().reset();
    Router::instance().setRoutes(RouterName::routerNames());
}

std::unique_ptr<PageHarness> openAppNavigator(PageTheme theme, bool okDialogs)
{
    usePageTheme(theme);
    if (okDialogs)
        RouterOkDialogPresenter::install();
    Router::instance().setRoutes(RouterName::routerNames());
    auto page = std::make_unique<PageHarness>();
    if (!page->load(QUrl(QStringLiteral("qrc:/App/app/router/RouterStackView.qml"))))
        return nullptr;
    return page;
}

void closeAppNavigator(std::unique_ptr<PageHarness>& page)
{
    page.reset();
    Router::instance().reset();
    Router::instance().setRoutes({});
    OverlayHost::instance().clear();
}

} // namespace sandbox_app

void SandboxPageTest::SetUp()
{
    ThemedPageTest::SetUp();
    sandbox.useAsBuildSettings();
    start(storage);
}

void SandboxPageTest::TearDown()
{
    ThemedPageTest::TearDown();
    Router::instance().reset();
    beforeServicesGo();
    stop();
}

void SandboxAppTest::SetUp()
{
    SandboxTest::SetUp();
    if (HasFatalFailure())
        return;
    useSandboxSettings();
    start(storage);
}

void SandboxAppTest::TearDown()
{
    Router::instance().reset();
    beforeServicesGo();
    stop();
    SandboxTest::TearDown();
}
