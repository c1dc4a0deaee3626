/*
 * Drives the in-memory web view controller and the QML host through the calls a page would make,
 * with no browser engine. Simulated navigations, prompts, channel messages and scripts go in
 * through the fake, and the tests read back what it recorded, signalled or answered. Script
 * results are coroutine tasks, so they are waited for with QCoro::waitFor, and expected failures
 * are first turned into text. The last two tests cover state that outlives a single controller:
 * the process-wide factory, and which host currently holds the view.
 */
#include "platform/webview/fake_web_view_controller.h"
#include "platform/webview/web_view_host.h"

#include <QCoroTask>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// QCoro 0.8's waitFor never returns when the task throws, so failures are caught inside a coroutine.
template <typename T>
QCoro::Task<QString> scriptErrorOf(QCoro::Task<T> task)
{
    try {
        // Only WebViewScriptError is turned into text; another exception type would leave through
        // the returned task.
        co_await std::move(task);
    } catch (const WebViewScriptError& e) {
        co_return QString::fromUtf8(e.what());
    }
    // Empty text means the task ended without an error, so a comparison with an expected message
    // fails when nothing was thrown.
    co_return QString();
}

struct HeaderCase
{
    // Becomes the suffix of the generated test name, so it may hold only letters, digits and
    // underscores.
    const char* name;
    WebViewController::Headers given;
    WebViewController::Headers expected;
};

class LoadHeaders : public ::testing::TestWithParam<HeaderCase>
{
};

// Loads one address with the case's headers and compares the recorded load. The whole header map
// is compared, so a leftover or missing entry fails as well as a wrong value.
TEST_P(LoadHeaders, CheckAgentIsAlwaysSentAndWins)
{
    FakeWebViewController web;
    web.load(QUrl("https://h5.example.test/a?x=1"), GetParam().given);

    ASSERT_EQ(web.loads().size(), 1);
    EXPECT_EQ(web.loads().front().url, QUrl("https://h5.example.test/a?x=1"));
    EXPECT_EQ(web.loads().front().headers, GetParam().expected);
    EXPECT_EQ(web.currentUrl(), QUrl("https://h5.example.test/a?x=1"));
}

// In "otherCase" the caller's Check_Agent differs from check_agent only in letter case. It has to
// be dropped and not sent beside the app's own header, while the unrelated X header stays.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoadHeaders,
    ::testing::Values(
        HeaderCase{"none", {}, {{"check_agent", "app_traffic"}}},
        HeaderCase{"kept", {{"Accept-Language", "en"}}, {{"Accept-Language", "en"}, {"check_agent", "app_traffic"}}},
        HeaderCase{"overridden", {{"check_agent", "web"}}, {{"check_agent", "app_traffic"}}},
        HeaderCase{"otherCase", {{"Check_Agent", "web"}, {"X", "1"}}, {{"X", "1"}, {"check_agent", "app_traffic"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FakeWebView, NavigationDelegatePreventsAndTheViewStaysPut)
{
    FakeWebViewController web;
    QSignalSpy started(&web, &WebViewController::pageStarted);
    QSignalSpy finished(&web, &WebViewController::pageFinished);

    // Without a delegate everything navigates.
    EXPECT_EQ(web.simulateNavigationRequest(QUrl("https://a.test/")), NavigationDecision::Navigate);

    QList<std::pair<QUrl, bool>> asked;
    web.setNavigationDelegate([&](const QUrl& url, bool isMainFrame) {
        asked.append({url, isMainFrame});
        return url.toString().contains("balance/buy/openc/success") ? NavigationDecision::Prevent
                                                                   : NavigationDecision::Navigate;
    });

    // Passing false makes this a subframe request; the delegate is still asked and sees the flag
    // in asked[0].
    EXPECT_EQ(web.simulateNavigationRequest(QUrl("https://ads.test/frame"), false), NavigationDecision::Navigate);
    // A refused navigation emits no pageStarted and leaves the address empty, since nothing was
    // loaded before it.
    EXPECT_FALSE(web.simulateNavigation(QUrl("https://h5.test/balance/buy/openc/success")));
    EXPECT_EQ(started.count(), 0);
    EXPECT_TRUE(web.currentUrl().isEmpty());

    EXPECT_TRUE(web.simulateNavigation(QUrl("https://h5.test/home")));
    ASSERT_EQ(started.count(), 1);
    EXPECT_EQ(started.front().front().toUrl(), QUrl("https://h5.test/home"));
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(web.currentUrl(), QUrl("https://h5.test/home"));

    // The three entries are the ads frame, the refused address and the home page. The request made
    // before the delegate was set is not among them.
    ASSERT_EQ(asked.size(), 3);
    EXPECT_FALSE(asked[0].second);
    EXPECT_TRUE(asked[1].second);
}

TEST(FakeWebView, PromptHookAnswersSynchronously)
{
    FakeWebViewController web;
    // With no handler set there is no answer, which is different from answering with an empty
    // text.
    EXPECT_EQ(web.simulatePrompt("_dsbridge=getToken", "{}"), std::nullopt);

    web.setPromptHandler([](const QString& message, const QString& defaultValue) -> std::optional<QString> {
        if (!message.startsWith("_dsbridge="))
            return std::nullopt;
        // The prefix is ten characters long, so mid(10) turns "_dsbridge=getToken" into
        // "getToken". Both values go in with one arg() call, so a percent sign in the first is not
        // taken as a placeholder for the second.
        return QString("{\"code\":0,\"data\":\"%1|%2\"}").arg(message.mid(10), defaultValue);
    });

    EXPECT_EQ(web.simulatePrompt("_dsbridge=getToken", "{\"data\":null}"),
              QString("{\"code\":0,\"data\":\"getToken|{\"data\":null}\"}"));
    EXPECT_EQ(web.simulatePrompt("Your name?", "anna"), std::nullopt);

    // Only frames on the shown page's origin reach the handler (scheme, host and port count).
    web.load(QUrl("https://h5.example.test/rules"));
    const QString call = "_dsbridge=getToken";
    EXPECT_TRUE(web.simulatePrompt(call, "{}", QUrl("https://h5.example.test/")).has_value());
    // Same origin as the loaded page: host names ignore letter case, and 443 is the default port
    // of https.
    EXPECT_TRUE(web.simulatePrompt(call, "{}", QUrl("https://H5.example.test:443")).has_value());
    // The first three differ from the page in host, scheme and port respectively. "null" is how
    // browsers write an origin that has no scheme or host.
    for (const char* other : {"https://ads.example.net/", "http://h5.example.test/", "https://h5.example.test:8443/", "null"})
        EXPECT_EQ(web.simulatePrompt(call, "{}", QUrl(other)), std::nullopt) << other;
}

TEST(FakeWebView, ChannelsDeliverToTheirOwnHandler)
{
    FakeWebViewController web;
    QStringList picker, other;
    ASSERT_TRUE(web.addJavaScriptChannel("RavuWebViewFilePicker", [&](const QString& m) { picker << m; }));
    ASSERT_TRUE(web.addJavaScriptChannel("Other", [&](const QString& m) { other << m; }));

    // Names end up in page script: only identifiers, and each once.
    EXPECT_FALSE(web.addJavaScriptChannel("RavuWebViewFilePicker", [](const QString&) {}));
    // None of these is an identifier: empty, a leading digit, a hyphen, a dot, and text with
    // quotes and brackets that would break up generated script.
    for (const char* bad : {"", "1abc", "a-b", "a.b", "x\"];alert(1);//"})
        EXPECT_FALSE(web.addJavaScriptChannel(bad, [](const QString&) {})) << bad;

    EXPECT_TRUE(web.postChannelMessage("RavuWebViewFilePicker", "{\"multiple\":true}"));
    EXPECT_FALSE(web.postChannelMessage("Missing", "x"));
    EXPECT_EQ(picker, QStringList{"{\"multiple\":true}"});
    EXPECT_TRUE(other.isEmpty());
    // "Other" was added second but is listed first, so the list does not follow the order of
    // registration.
    EXPECT_EQ(web.javaScriptChannels(), (QStringList{"Other", "RavuWebViewFilePicker"}));
}

TEST(FakeWebView, ScriptsGiveTheirResultOrFail)
{
    FakeWebViewController web;
    // The handler stands in for the page: a returned value becomes the result, an empty QVariant
    // means no value, and a thrown WebViewScriptError fails the task.
    web.setScriptHandler([](const QString& js) -> QVariant {
        if (js == "document.title")
            return "Rules";
        if (js.contains("boom"))
            throw WebViewScriptError("ReferenceError: boom is not defined");
        return {};
    });

    EXPECT_EQ(QCoro::waitFor(web.runJavaScriptReturningResult("document.title")), QVariant("Rules"));
    EXPECT_FALSE(QCoro::waitFor(web.runJavaScriptReturningResult("void 0")).isValid());
    QCoro::waitFor(web.runJavaScript("window.__ravuPendingFileInput = null;"));
    EXPECT_EQ(QCoro::waitFor(scriptErrorOf(web.runJavaScript("boom()"))), "ReferenceError: boom is not defined");
    // Scripts are recorded in call order, the failing one included.
    EXPECT_EQ(web.scripts(),
              (QStringList{"document.title", "void 0", "window.__ravuPendingFileInput = null;", "boom()"}));
}

TEST(FakeWebView, HeldScriptsAnswerLaterAndFailWhenTheViewCloses)
{
    auto web = std::make_unique<FakeWebViewController>();
    web->setHoldScripts(true);
    web->setScriptResult(42.0);

    auto first = web->runJavaScriptReturningResult("1");
    // The script is already held although nobody has awaited the task yet: a QCoro task starts
    // running when it is called.
    EXPECT_EQ(web->heldScriptCount(), 1);
    web->releaseHeldScripts();
    EXPECT_EQ(QCoro::waitFor(std::move(first)), QVariant(42.0));

    auto orphan = web->runJavaScriptReturningResult("2");
    // Destroys the controller while a script still waits. The task outlives it and has to end with
    // an error, or its caller would wait forever.
    web.reset();
    EXPECT_EQ(QCoro::waitFor(scriptErrorOf(std::move(orphan))), "web view closed");
}

TEST(WebViewFactory, FakeByDefaultInstalledFactoryOtherwise)
{
    // Needs a process in which no factory is installed at this point, because the factory is
    // static and shared between tests.
    auto fallback = WebViewController::create();
    EXPECT_NE(qobject_cast<FakeWebViewController*>(fallback.get()), nullptr);
    EXPECT_EQ(FakeWebViewController::lastCreated(), fallback.get());

    int made = 0;
    WebViewController::setFactory([&]() -> std::unique_ptr<WebViewController> {
        ++made;
        auto fake = std::make_unique<FakeWebViewController>();
        fake->setTitle("from factory");
        return fake;
    });
    auto custom = WebViewController::create();
    // An empty factory brings the default back. It also has to go before this test returns,
    // because the lambda refers to the local counter.
    WebViewController::setFactory({});
    EXPECT_EQ(made, 1);
    EXPECT_EQ(custom->title(), "from factory");
    EXPECT_TRUE(custom->javaScriptEnabled());
}

TEST(WebViewHost, AttachesItsControllerAndLetsGoWhenDestroyed)
{
    QQmlEngine engine;
    FakeWebViewController web;
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport Ravu.WebView\n"
                      "Item { property alias host: host\n"
                      "  property QtObject ctl\n"
                      "  WebViewHost { id: host; objectName: \"webViewHost\"; controller: ctl; anchors.fill: parent } }",
                      QUrl("qrc:/test/Host.qml"));
    ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
    // Sets ctl before creation is completed, so the host has its controller and is attached by the
    // time root is returned.
    std::unique_ptr<QObject> root(component.createWithInitialProperties({{"ctl", QVariant::fromValue<QObject*>(&web)}}));
    ASSERT_TRUE(root);

    auto* host = root->findChild<QQuickItem*>("webViewHost");
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(web.container(), host);

    // A second host takes the view over; the first one closing must not take it away.
    WebViewHost second;
    // This host was made in C++ and not by a QML component, so it counts as complete and
    // setController attaches at once.
    second.setController(&web);
    EXPECT_EQ(web.container(), &second);
    // The first host's destructor finds another container on the controller and leaves it
    // attached.
    root.reset();
    EXPECT_EQ(web.container(), &second);
    second.setController(nullptr);
    EXPECT_EQ(web.container(), nullptr);
}

} // namespace
