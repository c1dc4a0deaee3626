// The web page and what lies outside it: the screenshot share learns which web view is open, and an
// address handed to another application that nobody takes is said, not swallowed.
#include "common/service/routing_fixture_test.h"
#include "common/widgets/common_snack_bar.h"
#include "features/common/pages/web_view_page_state.h"
#include "l10n/lt_runtime.h"
#include "platform/core/build_settings.h"
#include "platform/vendors/url_launcher/url_launcher.h"

namespace {

class WebPageOutsideTest : public RoutingTest
{
protected:
    void SetUp() override
    {
        RoutingTest::SetUp();
        BuildSettings::overrideForTest({{"testWebSite", "https://x.test"}});
        Router::instance().toNamed("/webView", QVariantMap{{"url", "https://placeholder"}});
        routeKey = qint64(Router::instance().top()->key);
        SnackBarState::instance().resetForTest();
        WebViewPageState::setScreenshotHooks({[this](WebViewController* c) { registered << c; }, [this] { ++unregistered; }});
    }
    void TearDown() override
    {
        WebViewPageState::setScreenshotHooks({});
        RoutingTest::TearDown();
        BuildSettings::resetForTest();
    }
    std::unique_ptr<WebViewPageState> open(const QString& url)
    {
        auto state = std::make_unique<WebViewPageState>();
        state->setRouteKey(routeKey);
        state->start(QVariantMap{{"url", url}});
        pumpEvents();
        return state;
    }
    QStringList toasts() const
    {
        QStringList out;
        for (const SnackBarMessage& m : SnackBarState::instance().history())
            out << m.text;
        return out;
    }

    qint64 routeKey = 0;
    QList<WebViewController*> registered;
    int unregistered = 0;
};

TEST_F(WebPageOutsideTest, AnOpenPageRegistersItsWebViewUntilItCloses)
{
    auto page = open("https://x.test/en/activity");
    ASSERT_NE(page->controller(), nullptr);
    EXPECT_EQ(registered, QList<WebViewController*>{page->controller()});
    EXPECT_EQ(unregistered, 0);
    page.reset();
    EXPECT_EQ(unregistered, 1);

    auto elsewhere = open("https://other.example/a");
    elsewhere.reset();
    EXPECT_EQ(registered.size(), 1) << "a page that never loads registers nothing";
    EXPECT_EQ(unregistered, 1);
}

TEST_F(WebPageOutsideTest, AnAddressNoApplicationTakesIsSaid)
{
    const struct
    {
        bool browser;
        QStringList toasts;
    } cases[] = {{true, {}}, {false, {LtRuntime::textByKey("no_browser_available")}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.browser);
        SnackBarState::instance().resetForTest();
        RecordingUrlLauncher launcher;
        launcher.setSchemeLaunchable("https", c.browser);
        ScopedVendor<UrlLauncher> useLauncher(launcher);
        auto page = open("https://other.example/a");
        advance(SnackBarState::debounceMs);
        EXPECT_EQ(toasts(), c.toasts);
    }
}

} // namespace
