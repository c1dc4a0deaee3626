// The web bridge end to end in Qt WebEngine: a page served by the in-process sandbox calls every
// handler through the prompt protocol, once from a trusted origin and once from one that is not.
// Its own executable: the process is readied for WebEngine before the application object exists,
// and WebEngine itself loads with the first web view, as in the Runner.
#include "common/constant/router_name.h"
#include "common/jsbridge/ravu_js_api.h"
#include "common/service/user_service.h"
#include "platform/get/get.h"
#include "platform/router/router.h"
#include "platform/vendors/url_launcher/url_launcher.h"
#include "platform/webview/fake_web_view_controller.h"
#include "platform/webview/web_engine_module.h"
#include "platform/webview/web_view_controller.h"
#include "sandbox/src/sandbox_server.h"
#include "platform/vendors/recording/recording_vendor.h"

#include <QCoro/QCoroTask>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>

namespace {

// Points at the server that lives in main, set before the tests run and valid until they have
// finished.
SandboxServer* sandbox = nullptr;
// Starts as true so that the first test fails if main never took its reading.
bool webEngineMappedAtStart = true;

// Searches the process's own memory map for the WebEngine library, which works on Linux only. A
// map that cannot be opened counts as not loaded.
bool webEngineMapped()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6WebEngineCore");
}

class BridgeInWebEngine : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Get::reset();
        Router::instance().reset();
        Router::instance().setRoutes(RouterName::routerNames());
        // This route is the base of the stack: the tests below expect it alone or with the pages a
        // bridge call pushed on top.
        Router::instance().toNamed("/");
        auto* user = Get::put(new UserService(), {}, true);
        user->setAuthToken(AuthorizeToken::fromJson(
            {{"accessToken", "e2e-token"}, {"refreshToken", "r"}, {"userVO", QJsonObject{{"userId", 5}}}}));
        launcher.setSchemeLaunchable("https", true);
        // From here launches go to the recording launcher, so a test can count them and no outside
        // program opens.
        useLauncher.emplace(launcher);

        // The window starts with an empty host; runPage gives it a controller later, so loading
        // this QML does not itself create a web view controller.
        engine.loadData("import QtQuick\nimport QtQuick.Window\nimport Ravu.WebView\n"
                        "Window { width: 375; height: 600; visible: true\n"
                        "  WebViewHost { objectName: \"host\"; anchors.fill: parent } }");
        ASSERT_FALSE(engine.rootObjects().isEmpty());
        host = engine.rootObjects().first()->findChild<QQuickItem*>("host");
        ASSERT_TRUE(host);
    }
    // The order matters: api holds a plain pointer to the controller, so it goes first, and both
    // go before the launcher, router and services that were set up for them.
    void TearDown() override
    {
        api.reset();
        controller.reset();
        useLauncher.reset();
        Router::instance().reset();
        Get::reset();
    }
    /// Opens the check page at url and gives what it collected.
    QJsonObject runPage(const QUrl& url)
    {
        controller = WebViewController::create();
        host->setProperty("controller", QVariant::fromValue<QObject*>(controller.get()));
        api = std::make_unique<ravuJsApi>(url.toString(), controller.get(), "task-7", "coupon-8", "type-9");
        // Attached before the load, so the handlers are in place when the page's script makes its
        // first call.
        api->attach();
        controller->load(url);
        QJsonObject results;
        const bool done = QTest::qWaitFor(
            [&] {
                // The page signals its end through its title, so the results are fetched only once
                // they are complete. Until then the wait keeps turning the event loop, which the
                // page needs to get its answers.
                if (controller->title() != "done")
                    return false;
                // The results cross from the page as one JSON string and are parsed here, which
                // keeps null, missing and nested values distinct for the comparisons.
                const QVariant raw = QCoro::waitFor(controller->runJavaScriptReturningResult("JSON.stringify(window.results)"));
                results = QJsonDocument::fromJson(raw.toString().toUtf8()).object();
                return true;
            },
            60000);
        // A timeout does not end the test here: the object returned is empty, so the caller's
        // comparisons fail as well, and the title shows how far the page came.
        EXPECT_TRUE(done) << "the page never finished; title: " << controller->title().toStdString();
        return results;
    }
    // The envelope of a successful answer: ok("en") is {"code":0,"data":"en"}. Whole objects are
    // compared, so an extra or missing key fails too.
    static QJsonObject ok(const QJsonValue& data) { return QJsonObject{{"code", 0}, {"data", data}}; }

    QQmlApplicationEngine engine;
    QQuickItem* host = nullptr;
    std::unique_ptr<WebViewController> controller;
    std::unique_ptr<ravuJsApi> api;
    RecordingUrlLauncher launcher;
    // Declared after launcher, which it refers to, so it is also destroyed before it.
    std::optional<ScopedVendor<UrlLauncher>> useLauncher;
};

TEST_F(BridgeInWebEngine, WebEngineLoadsWithTheFirstWebView)
{
    // Uses main's early reading, because by now another test in this process may have loaded the
    // library.
    EXPECT_FALSE(webEngineMappedAtStart);
    controller = WebViewController::create();
    // A fake controller here would mean that the tests below ran without a real web engine.
    EXPECT_FALSE(qobject_cast<FakeWebViewController*>(controller.get()));
    EXPECT_TRUE(WebEngineModule::isLoaded());
    EXPECT_TRUE(webEngineMapped());
}

TEST_F(BridgeInWebEngine, TrustedPageReachesEveryHandler)
{
    const QUrl page(sandbox->baseUrl().toString() + "/h5/en/bridge_test");
    const QJsonObject r = runPage(page);
    EXPECT_EQ(r["getToken"].toObject(), ok("e2e-token"));
    EXPECT_EQ(r["getLanguage"].toObject(), ok("en"));
    EXPECT_EQ(r["getTheme"].toObject(), ok("light"));
    EXPECT_EQ(r["getPlatform"].toObject(), ok("iOS"));
    EXPECT_EQ(r["getCurrentUrl"].toObject(), ok(page.toString()));
    EXPECT_EQ(r["getTaskId"].toObject(), ok("task-7"));
    EXPECT_EQ(r["getCouponNameCode"].toObject(), ok("coupon-8"));
    EXPECT_EQ(r["getActivityTaskType"].toObject(), ok("type-9"));
    // A failed call answers with the code alone; a data key, even a null one, would make the
    // objects differ.
    EXPECT_EQ(r["unknown"].toObject(), (QJsonObject{{"code", -1}}));
    EXPECT_EQ(r["notAnObject"].toObject(), (QJsonObject{{"code", -1}}));
    EXPECT_EQ(r["jumpToWeb"].toObject(), ok("ok"));
    // Here data must be present and null, unlike the failures, which have no data key.
    EXPECT_EQ(r["jumpTo"].toObject(), ok(QJsonValue::Null));
    EXPECT_EQ(r["shareSync"].toObject(), (QJsonObject{{"code", -1}}));
    EXPECT_EQ(r["shareToSocial"].toString(), "ok");
    // The callback is deleted once it has run.
    EXPECT_EQ(QCoro::waitFor(controller->runJavaScriptReturningResult("typeof window.dscb1")).toString(), "undefined");
    QStringList stack;
    for (const RouteInfo& info : Router::instance().stack())
        stack << info.name;
    EXPECT_EQ(stack, (QStringList{"/", "/webView", "/login"}));
    EXPECT_EQ(launcher.launched().size(), 1);
}

TEST_F(BridgeInWebEngine, PageOffTheTrustedOriginsGetsNoTokenAndNoNavigation)
{
    // The same server under another host name is another origin.
    const QUrl page(QStringLiteral("http://localhost:%1/h5/en/bridge_test").arg(sandbox->port()));
    const QJsonObject r = runPage(page);
    // A withheld value still comes with code 0 and an empty string, so the page sees the usual
    // shape and not an error. Platform and theme are answered as for the other origin.
    EXPECT_EQ(r["getToken"].toObject(), ok(""));
    EXPECT_EQ(r["getCurrentUrl"].toObject(), ok(""));
    EXPECT_EQ(r["getTaskId"].toObject(), ok(""));
    EXPECT_EQ(r["getPlatform"].toObject(), ok("iOS"));
    EXPECT_EQ(r["getTheme"].toObject(), ok("light"));
    EXPECT_EQ(r["shareToSocial"].toString(), "fail");
    // The one entry is the "/" from SetUp: neither jump pushed a page.
    EXPECT_EQ(Router::instance().stack().size(), 1);
    EXPECT_TRUE(launcher.launched().isEmpty());
}

} // namespace

int main(int argc, char** argv)
{
    // Headless Chromium here: no sandbox (root in containers), no GPU, no background traffic.
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox --disable-gpu --disable-background-networking "
                                          "--disable-component-update --no-first-run");
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Declared before the application and the server, so the folder is removed only after both are
    // gone.
    QTemporaryDir home;
    qputenv("RAVU_HOME", home.path().toUtf8());
    // Must stay ahead of the two WebEngineModule calls, since the reading stands for the process
    // before anything of WebEngine was touched.
    webEngineMappedAtStart = webEngineMapped();
    WebEngineModule::prepareProcess();
    WebEngineModule::install(QStringLiteral(RAVU_WEBENGINE_MODULE));
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName("ravu-tests");
    QCoreApplication::setApplicationName("ravu-webengine-tests");

    // The app trusts the sandbox's web host, as in local runs: settings before their first use.
    SandboxServer server;
    // Exit code 2 sets a server that did not start apart from failed tests, for which gtest
    // returns 1.
    if (!server.start())
        return 2;
    sandbox = &server;
    const QString settings = home.filePath("settings.json");
    server.writeAppSettings(settings);
    qputenv("RAVU_SETTINGS", settings.toUtf8());

    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
