#include "common/config/flavors.h"
#include "common/network/smart_domain/speed_test_domain_manager.h"
#include "common/service/routing_fixture_test.h"
#include "features/common/pages/web_view_page_state.h"
#include "common/service/event_bus.h"
#include "platform/core/build_settings.h"
#include "platform/vendors/url_launcher/url_launcher.h"
#include "platform/webview/fake_web_view_controller.h"
#include "tests/support/page_harness.h"
#include "tests/support/virtual_time.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {

class WebViewPageStateTest : public RoutingTest
{
protected:
    void SetUp() override
    {
        RoutingTest::SetUp();
        // The app's own sites in these tests: x.test, and the QA sandbox's pages on loopback.
        BuildSettings::overrideForTest({{"testWebSite", "https://x.test"}, {"qaH5BaseUrl", "http://127.0.0.1:9000"}});
        Router::instance().toNamed("/webView", QVariantMap{{"url", "https://placeholder"}});
        routeKey = qint64(Router::instance().top()->key);
    }
    void TearDown() override
    {
        RoutingTest::TearDown();
        BuildSettings::resetForTest();
    }
    std::unique_ptr<WebViewPageState> open(const QVariantMap& args, bool inApp = false)
    {
        auto state = std::make_unique<WebViewPageState>();
        state->setInApp(inApp);
        state->setRouteKey(routeKey);
        state->start(args);
        pumpEvents();
        return state;
    }
    FakeWebViewController* web(WebViewPageState& s) { return static_cast<FakeWebViewController*>(s.controller()); }

    qint64 routeKey = 0;
};

TEST_F(WebViewPageStateTest, MainSiteAddressesMoveToTheLineWebHost)
{
    const QString site = BuildSettings::mainWebSite();
    const QString moved = WebViewPageState::replaceDomain(QUrl(site).scheme() + "://user@" + QUrl(site).host()
                                                              + ":8443/en/a?x=1#frag",
                                                          "http://127.0.0.1:9000/h5");
    EXPECT_EQ(moved, "http://127.0.0.1:9000/en/a?x=1");
    EXPECT_EQ(WebViewPageState::replaceDomain(QUrl(site).scheme() + "://" + QUrl(site).host() + ":8443/a", "https://h5.test"),
              "https://h5.test:8443/a");
    EXPECT_EQ(WebViewPageState::replaceDomain("https://other.test/a", "https://h5.test"), "https://other.test/a");
}

TEST_F(WebViewPageStateTest, AppBarTitleAndLoad)
{
    struct Case
    {
        QVariantMap args;
        bool showAppBar;
    } cases[] = {
        {{{"url", "https://x.test/a?showAppBar=1"}, {"showAppBar", false}}, false},
        {{{"url", "https://x.test/a?showAppBar=No"}}, false},
        {{{"url", "https://x.test/a?showAppBar=yes"}}, true},
        {{{"url", "https://x.test/a"}}, true},
    };
    for (const Case& c : cases) {
        auto s = open(c.args);
        EXPECT_EQ(s->showAppBar(), c.showAppBar) << c.args.value("url").toString().toStdString();
    }
    // appTitleKey names the title and is not loaded; the lucky wheel always has its own title.
    auto keyed = open({{"url", "https://x.test/a?appTitleKey=tips"}});
    EXPECT_EQ(keyed->title(), "Reminder");
    // The key comes from outside: one the app lacks, or whose message wants values the link cannot
    // give, shows itself rather than a template with its gaps; a given title wins.
    const struct
    {
        QVariantMap args;
        const char* title;
    } titles[] = {
        {{{"url", "https://x.test/a?appTitleKey=some_new_key"}}, "some_new_key"},
        {{{"url", "https://x.test/a?appTitleKey=finance_reorder_days"}}, "finance_reorder_days"},
        {{{"url", "https://x.test/a?appTitleKey=tips"}, {"title", "Given"}}, "Given"},
    };
    for (const auto& t : titles) {
        auto s = open(t.args);
        EXPECT_EQ(s->title(), QString::fromLatin1(t.title)) << t.args.value("url").toString().toStdString();
    }
    ASSERT_EQ(web(*keyed)->loads().size(), 1);
    EXPECT_EQ(web(*keyed)->loads()[0].url, QUrl("https://x.test/a"));
    EXPECT_EQ(web(*keyed)->loads()[0].headers.value("check_agent"), "app_traffic");
    EXPECT_EQ(web(*keyed)->userAgent(), BuildSettings::defaultUserAgent());
    auto wheel = open({{"url", "https://x.test/battle/spinner"}, {"title", "Given"}, {"UserAgentKey", "UA/1"}});
    EXPECT_EQ(wheel->title(), "Morventa Lucky Wheel");
    EXPECT_EQ(web(*wheel)->userAgent(), "UA/1");
    EXPECT_TRUE(wheel->showShare());
    EXPECT_TRUE(wheel->showHelp());
    auto inApp = open({{"url", "https://x.test/battle/spinner"}, {"showAppBar", false}}, true);
    EXPECT_EQ(inApp->title(), "Morventa 幸运大转盘");
    EXPECT_TRUE(inApp->showAppBar());
}

TEST_F(WebViewPageStateTest, BadArgumentsCloseThePage)
{
    ConsoleCapture console;
    open({});
    EXPECT_EQ(stackNames(), QStringList{"/"});
    EXPECT_TRUE(console.all().contains("WebView页面URL为空"));
    Router::instance().toNamed("/webView");
    routeKey = qint64(Router::instance().top()->key);
    auto s = std::make_unique<WebViewPageState>();
    s->setRouteKey(routeKey);
    s->start(QVariant("not a map"));
    EXPECT_EQ(stackNames(), QStringList{"/"});
    EXPECT_TRUE(console.all().contains("WebView页面参数错误: arguments为null或类型不正确"));
}

TEST_F(WebViewPageStateTest, OnlyWebAddressesOpenAndPlainHttpOnlyInTheQaBuild)
{
    struct Case
    {
        const char* url;
        bool inProd;
        bool inQa;
    } cases[] = {
        {"https://x.test/a", true, true},
        {"http://127.0.0.1:9000/h5/en/a", false, true},
        {"http://x.test/a", false, false},
        {"https://evil.example/login", false, false},
        {"file:///etc/passwd", false, false},
        {"data:text/html,<script>alert(1)</script>", false, false},
        {"javascript:alert(document.cookie)", false, false},
        {"ftp://x.test/a", false, false},
        {"https:///nohost", false, false},
        {"/relative/page", false, false},
    };
    ConsoleCapture console;
    for (std::optional<Flavor> flavor : {std::optional<Flavor>(), std::optional(Flavor::prod), std::optional(Flavor::qa)}) {
        F::currentFlavor = flavor;
        const bool qa = flavor == Flavor::qa;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.url) + (qa ? " (qa)" : " (other)"));
            const bool allowed = qa ? c.inQa : c.inProd;
            EXPECT_EQ(WebViewPageState::mayShow(QUrl(c.url)), allowed);
            Router::instance().toNamed("/webView", QVariantMap{{"url", c.url}});
            routeKey = qint64(Router::instance().top()->key);
            auto s = open({{"url", c.url}});
            if (allowed) {
                ASSERT_NE(s->controller(), nullptr);
                EXPECT_EQ(web(*s)->loads().size(), 1);
            } else {
                EXPECT_EQ(s->controller(), nullptr) << "nothing is loaded";
                EXPECT_NE(stackNames().last(), "/webView") << "the page closes";
            }
            Router::instance().popUntil("/");
        }
    }
    F::resetForTest();
    EXPECT_TRUE(console.all().contains("web page refused: file address"));
}

// A deep link, push or pop-up may name any address: another site's page opens in the system
// browser, where its address shows, never inside the app's frame.
TEST_F(WebViewPageStateTest, AnotherSitesPageOpensInTheBrowserNotHere)
{
    RecordingUrlLauncher launcher;
    ScopedVendor<UrlLauncher> useLauncher(launcher);
    auto s = open({{"url", "https://evil.example/login"}});
    EXPECT_EQ(s->controller(), nullptr);
    EXPECT_NE(stackNames().last(), "/webView");
    EXPECT_EQ(launcher.launched(), QList<QUrl>{QUrl("https://evil.example/login")});
    EXPECT_EQ(WebViewPageState::targetOf(QUrl("https://x.test@evil.example/")), WebViewPageState::Target::systemBrowser);
}

// A trusted page that moves on, by a link or a redirect, meets the rule of the first address.
TEST_F(WebViewPageStateTest, EveryNavigationAndRedirectIsChecked)
{
    RecordingUrlLauncher launcher;
    ScopedVendor<UrlLauncher> useLauncher(launcher);
    auto s = open({{"url", "https://x.test/1"}});
    FakeWebViewController* w = web(*s);
    ASSERT_NE(w, nullptr);
    struct Case
    {
        const char* url;
        NavigationDecision decision;
        bool toBrowser;
    };
    for (const Case& c : {Case{"https://x.test/2", NavigationDecision::Navigate, false},
                          Case{"https://evil.example/login", NavigationDecision::Prevent, true},
                          Case{"http://x.test/2", NavigationDecision::Prevent, false},
                          Case{"http://evil.example/", NavigationDecision::Prevent, false},
                          Case{"file:///etc/passwd", NavigationDecision::Prevent, false},
                          Case{"data:text/html,<b>x</b>", NavigationDecision::Prevent, false},
                          // A payment result counts on a trusted page only: elsewhere the origin rule holds.
                          Case{"https://evil.example/balance/buy/openc/success", NavigationDecision::Prevent, true},
                          Case{"http://evil.example/balance/buy/openc/fail", NavigationDecision::Prevent, false},
                          Case{"file:///balance/buy/openc/success", NavigationDecision::Prevent, false}}) {
        SCOPED_TRACE(c.url);
        launcher.clearCalls();
        EXPECT_EQ(w->simulateNavigationRequest(QUrl(c.url)), c.decision);
        EXPECT_EQ(launcher.launched().contains(QUrl(c.url)), c.toBrowser);
    }
    EXPECT_EQ(stackNames().last(), "/webView") << "the trusted page stays";
}

// The exchange's social pages leave for their apps; an address of another scheme that only carries
// one of them (in its query or fragment) is no web page and is handed to nothing.
TEST_F(WebViewPageStateTest, OnlyWebAddressesOfTheSocialPagesLeaveTheApp)
{
    RecordingUrlLauncher launcher;
    ScopedVendor<UrlLauncher> useLauncher(launcher);
    auto s = open({{"url", "https://x.test/1"}});
    FakeWebViewController* w = web(*s);
    ASSERT_NE(w, nullptr);
    const QString social = BuildSettings::socialLinks().first();
    struct Case
    {
        QString url;
        bool launched;
    };
    for (const Case& c : {Case{social, true}, Case{social + "/status/1", true},
                          Case{"smb://evil.example/share?" + social, false},
                          Case{"steam://run/1#" + social, false},
                          Case{"file:///tmp/run.desktop?" + social, false},
                          Case{"javascript:location='" + social + "'", false}}) {
        SCOPED_TRACE(c.url.toStdString());
        launcher.clearCalls();
        EXPECT_EQ(w->simulateNavigationRequest(QUrl(c.url)), NavigationDecision::Prevent);
        EXPECT_EQ(launcher.callsOf("launch").size(), c.launched ? 1 : 0);
    }
    EXPECT_EQ(stackNames().last(), "/webView");
}

TEST_F(WebViewPageStateTest, LoggedAddressesKeepHostAndPathOnly)
{
    ConsoleCapture console;
    auto s = open({{"url", "https://x.test/1"}});
    web(*s)->simulateNavigationRequest(QUrl("https://x.test/oauth/back?code=one-time-123&state=st-456#t=frag-789"));
    const QString record = WebViewPageState::failureRecord("boom", "https://u:pw-secret@x.test/cb?code=one-time-123&state=st-456", 1);
    EXPECT_TRUE(record.contains(R"("url":"https://x.test/cb")")) << record.toStdString();
    for (const char* secret : {"one-time-123", "st-456", "frag-789", "pw-secret"}) {
        EXPECT_FALSE(console.all().contains(secret)) << secret;
        EXPECT_FALSE(record.contains(secret)) << secret;
    }
}

TEST_F(WebViewPageStateTest, VisitedPagesBackProgressAndTitle)
{
    auto s = open({{"url", "https://x.test/1"}});
    FakeWebViewController* w = web(*s);
    w->setTitle("Doc title");
    for (const char* u : {"https://x.test/1", "https://x.test/2", "https://x.test/3"})
        w->simulateNavigation(QUrl(u));
    EXPECT_EQ(s->visited().size(), 3);
    EXPECT_EQ(s->title(), "Doc title");
    EXPECT_EQ(s->progress(), 100);
    s->tapBack();
    EXPECT_EQ(w->loads().last().url, QUrl("https://x.test/2"));
    EXPECT_EQ(s->visited(), QStringList{"https://x.test/1"});
    w->simulatePageStarted(QUrl("https://x.test/2"));
    EXPECT_EQ(s->progress(), 0);
    s->tapBack(); // two entries: goes back to 1
    s->tapBack(); // one entry: closes the page
    EXPECT_EQ(stackNames(), QStringList{"/"});
}

TEST_F(WebViewPageStateTest, NavigationDecisionsAndHistoryButton)
{
    auto s = open({{"url", "https://x.test/1"}});
    FakeWebViewController* w = web(*s);
    EXPECT_EQ(w->simulateNavigationRequest(QUrl("https://x.test/balance/buy/openc/success?return_url=a")), NavigationDecision::Navigate);
    EXPECT_EQ(w->simulateNavigationRequest(QUrl(BuildSettings::socialLinks().first())), NavigationDecision::Prevent);
    signIn();
    w->simulatePageFinished(QUrl("https://x.test/aiVest/home"));
    EXPECT_TRUE(s->showHistory());
    EXPECT_TRUE(s->historyIsFundPool());
    w->simulatePageFinished(QUrl("https://x.test/nodePlanHistory"));
    EXPECT_FALSE(s->showHistory());
    EXPECT_EQ(w->simulateNavigationRequest(QUrl("https://x.test/balance/buy/openc/fail")), NavigationDecision::Prevent);
    EXPECT_EQ(stackNames(), (QStringList{"/", "/ravu/otc/payment/result/page"}));
    EXPECT_EQ(Router::instance().arguments().toMap().value("isSuccess"), QVariant(false));
}

// The history button opens the page's records in this same view, on the line's web host: the fund
// pool's notes for an AI page, the node plan's history for any other.
TEST_F(WebViewPageStateTest, TheHistoryButtonLoadsThePagesRecordsHere)
{
    const QString base = SpeedTestDomainManager::instance().h5BaseUrl();
    const std::pair<const char*, const char*> cases[] = {
        {"https://x.test/en/aiVest/home", "/en/aiVest/fundPoolDoc"},
        {"https://x.test/en/nodePlan/index", "/en/nodePlanHistory"},
    };
    for (const auto& [address, records] : cases) {
        SCOPED_TRACE(address);
        auto s = open({{"url", address}});
        FakeWebViewController* w = web(*s);
        ASSERT_NE(w, nullptr);
        const qsizetype before = w->loads().size();
        s->tapHistory();
        ASSERT_EQ(w->loads().size(), before + 1);
        EXPECT_EQ(w->loads().last().url, QUrl(base + QString::fromLatin1(records)));
    }
}

TEST_F(WebViewPageStateTest, SignOutReloadsAndClosingAsksAssetsToReload)
{
    signIn();
    auto s = open({{"url", "https://x.test/1"}});
    FakeWebViewController* w = web(*s);
    user->setAuthToken(AuthorizeToken());
    EXPECT_EQ(w->reloadCount(), 1);
    signIn();
    EXPECT_EQ(w->reloadCount(), 1);
    int refreshes = 0;
    const Subscription sub = eventBus().on<RefreshAssetsEvent>([&](const RefreshAssetsEvent&) { ++refreshes; });
    s.reset();
    ScopedVirtualClock::pumpEvents();
    EXPECT_EQ(refreshes, 1);
}

TEST_F(WebViewPageStateTest, FailureRecordKeepsItsKeyOrder)
{
    const QString record = WebViewPageState::failureRecord("boom", "https://x.test/1", 1700000000000);
    EXPECT_TRUE(record.startsWith(R"({"eventName":"webview","time":1700000000000,"networkType":)")) << record.toStdString();
    EXPECT_TRUE(record.endsWith(R"("url":"https://x.test/1","connectionStatus":"false","errorReason":"boom"})"));
}

TEST_F(WebViewPageStateTest, ShareWhileSignedOutRemembersThePageForAfterSignIn)
{
    std::optional<LoginJumpPage> jump;
    JsBridgeServices services;
    services.setLoginJumpPage = [&](const LoginJumpPage& p) { jump = p; };
    ravuJsApi::setServices(services);
    auto s = open({{"url", "https://x.test/battle/spinner"}});
    s->tapShare();
    pumpEvents();
    EXPECT_EQ(top(), "/login");
    EXPECT_EQ(Router::instance().arguments().toMap().value("fromShare"), QVariant(true));
    ASSERT_TRUE(jump.has_value());
    EXPECT_EQ(jump->routeName, "/webView");
    EXPECT_TRUE(s->shareLink().endsWith("/en/battle/spinnerPhase2?inviteCode="));
    ravuJsApi::setServices({});
}

// ---- the page on screen ----------------------------------------------------------------------
// The page harness applies the app's themes.

class WebViewPageScreenTest : public ThemedPageTest
{
protected:
    void SetUp() override
    {
        ThemedPageTest::SetUp();
        BuildSettings::overrideForTest({{"testWebSite", "https://x.test"}}); // one of the app's sites here
    }
    void TearDown() override
    {
        ThemedPageTest::TearDown();
        Router::instance().reset();
        Get::reset();
        BuildSettings::resetForTest();
    }
};

TEST_P(WebViewPageScreenTest, TopBarButtonsFollowThePage)
{
    Get::put(new UserService(), {}, true);
    ASSERT_TRUE(page().load(QUrl("qrc:/App/features/common/pages/WebViewPage.qml"),
                            {{"routeArguments", QVariantMap{{"url", "https://x.test/battle/spinner"}}}}));
    EXPECT_EQ(page().text("commonAppBarTitle"), "Morventa Lucky Wheel");
    EXPECT_TRUE(page().item("webViewShare")->isVisible());
    EXPECT_TRUE(page().item("webViewHelp")->isVisible());
    EXPECT_FALSE(page().item("webViewHistory")->isVisible());
    EXPECT_TRUE(page().item("webViewProgress")->isVisible());
    page().screenshot(shotName("web_view_page"));
}

TEST_P(WebViewPageScreenTest, InAppPageAndForcedDarkBar)
{
    Get::put(new UserService(), {}, true);
    ASSERT_TRUE(page().load(QUrl("qrc:/App/features/common/pages/InAppWebViewPage.qml"),
                            {{"routeArguments", QVariantMap{{"url", "https://x.test/page"}, {"title", "Rules"}}}}));
    EXPECT_EQ(page().text("commonAppBarTitle"), "Rules");
    EXPECT_FALSE(page().item("webViewShare")->isVisible());
    page().screenshot(shotName("in_app_web_view_page"));
}

TEST_P(WebViewPageScreenTest, ActionGapsFollowThePage)
{
    Get::put(new UserService(), {}, true);
    struct Case { const char* page; const char* url; double shareToHelp; double helpToRowEnd; };
    const std::vector<Case> cases = {
        {"WebViewPage.qml", "https://x.test/battle/spinner", 10, 0},     // no gap after the last button
        {"InAppWebViewPage.qml", "https://x.test/battle/spinner", 16, 16}, // each followed by 16
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(page().load(QUrl(QString("qrc:/App/features/common/pages/") + c.page),
                                {{"routeArguments", QVariantMap{{"url", c.url}}}}));
        QQuickItem* share = page().item("webViewShare");
        QQuickItem* help = page().item("webViewHelp");
        EXPECT_DOUBLE_EQ(help->x() - (share->x() + share->width()), c.shareToHelp) << c.page;
        EXPECT_DOUBLE_EQ(help->parentItem()->width() - (help->x() + help->width()), c.helpToRowEnd) << c.page;
    }
}

TEST_P(WebViewPageScreenTest, AForcedDarkBarIsDarkWithWhiteTitleAndIconsInBothThemes)
{
    Get::put(new UserService(), {}, true);
    ASSERT_TRUE(page().load(QUrl("qrc:/App/features/common/pages/WebViewPage.qml"),
                            {{"routeArguments", QVariantMap{{"url", "https://x.test/page"}, {"title", "Rules"}, {"forceDarkMode", true}}}}));
    EXPECT_EQ(page().item("webViewAppBar")->property("backgroundColor").value<QColor>(), QColor("#131516"));
    EXPECT_EQ(page().item("commonAppBarTitle")->property("color").value<QColor>(), QColor("#FFFFFF"));
    for (const char* button : {"webViewBack", "webViewClose"}) {
        const auto icons = page().item(button)->findChildren<QQuickItem*>();
        const auto icon = std::find_if(icons.begin(), icons.end(), [](QQuickItem* i) { return i->property("tint").isValid(); });
        ASSERT_NE(icon, icons.end()) << button;
        EXPECT_EQ((*icon)->property("tint").value<QColor>(), QColor("#FFFFFF")) << button;
    }
    page().screenshot(shotName("web_view_page_forced_dark"));
}

INSTANTIATE_PAGE_THEMES(WebViewPageScreenTest);

} // namespace
