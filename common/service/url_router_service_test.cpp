/*
 * Sends links through handle() and checks the answer, the router's stack and the navigation
 * callbacks that ran. The fixture installs callbacks that append words such as "tab:trade" to one
 * list, so a single comparison covers both which ran and in what order. handleNow() starts a link,
 * pumps events and reads what has arrived; an empty answer means handle() is still waiting, as it
 * does while a page it opened stays open.
 */
#include "common/service/routing_fixture_test.h"
#include "tests/support/await_task.h"

namespace {

class URLRouterServiceTest : public RoutingTest
{
protected:
    void SetUp() override
    {
        RoutingTest::SetUp();
        // The base setup has just emptied the registry, so this creates a new service without
        // handlers. That is why the two standard ones are added again for each test.
        service = URLRouterService::find();
        URLRouterNavigation nav;
        nav.switchBottomTab = [this](const QString& w) { calls << "tab:" + w; };
        nav.selectAssetTab = [this](const QString& w) { calls << "asset:" + w; };
        nav.openFuturesHistory = [this](int tab, const QString&) { calls << "history:" + QString::number(tab); };
        nav.goSpotTradePage = [this](const QString& s) { calls << "spot:" + s; };
        nav.goFutureUTradePage = [this](const QString& s) { calls << "futures:" + s; };
        nav.goEventContractEmbeddedInContractTab = [this]() { calls << "event-contract"; };
        // Reads the member when called, so a test can still set agentId after SetUp().
        nav.customerServiceAgentId = [this]() { return agentId; };
        URLRouterService::setNavigation(nav);
        CustomURLRouterHandler::addHandler();
    }
    /// The router's answer when it is known now (navigation results arrive only when a route closes).
    std::optional<QVariant> handleNow(const QString& url)
    {
        // Navigation answers arrive later, when the route closes: each call keeps its own slot.
        auto out = std::make_shared<std::optional<QVariant>>();
        // The lambda captures nothing: its parameters are copied into the coroutine frame, while
        // captures would be gone with the temporary lambda at the end of the statement. The slot
        // is shared because the coroutine may write its answer long after handleNow() has
        // returned.
        [](URLRouterService* s, QString url, std::shared_ptr<std::optional<QVariant>> out) -> QCoro::Task<> {
            *out = co_await s->handle(url);
        }(service, url, out);
        pumpEvents();
        return *out;
    }
    // Needs a route on the stack; SetUp() leaves "/" there.
    const RouteInfo topInfo() const { return *Router::instance().top(); }

    URLRouterService* service = nullptr;
    QStringList calls;
    QString agentId;
    ConsoleCapture console;
};

TEST_F(URLRouterServiceTest, WebLinksOpenTheWebPageWithTheAppBarFlag)
{
    struct Case
    {
        const char* url;
        // The argument expected on the page. An invalid QVariant expects none, which is what
        // value() returns for an absent key.
        QVariant showAppBar;
    } cases[] = {
        {"https://x.test/a?showAppBar=NO", false},
        {"https://x.test/a?showAppBar=1", true},
        {"https://x.test/a?showAppBar=False&x=1", false},
        {"https://x.test/a?showAppBar=0", false},
        {"https://x.test/a?showAppBar=abc", true},
        {"http://x.test/a?showAppBar=", QVariant()},
        {"https://x.test/vi-VN/a", QVariant()},
    };
    for (const Case& c : cases) {
        // Closes the page of the previous round, so each case starts from the shell.
        Router::instance().popUntil("/");
        EXPECT_FALSE(handleNow(c.url).has_value()); // completes when the page closes
        const RouteInfo info = topInfo();
        EXPECT_EQ(info.name, "/webView");
        const QVariantMap args = info.arguments.toMap();
        EXPECT_EQ(args.value("showAppBar"), c.showAppBar) << c.url;
        EXPECT_FALSE(args.contains("UserAgentKey"));
    }
    // The last case is still on top. Its language segment "vi-VN" was rewritten to "vi" before the
    // page opened.
    EXPECT_EQ(topInfo().arguments.toMap().value("url").toString(), "https://x.test/vi/a");
}

TEST_F(URLRouterServiceTest, SpecialPathsOfAppLinks)
{
    // Puts a page over the shell, so that the stack check after the next link shows that it was
    // popped.
    Router::instance().toNamed("/webView", QVariantMap{{"url", "https://x"}});
    EXPECT_EQ(handleNow("ravuex://app.com/home/root?tab=trade"), QVariant(true));
    EXPECT_EQ(stackNames(), QStringList{"/"});
    EXPECT_EQ(handleNow("morventa://app.com/asset/home?tab=ai"), QVariant(true));
    EXPECT_EQ(handleNow("ravuex://app.com/futureTrade/futureHistory?tab=2"), QVariant(true));
    // Out of range: answered true, yet it leaves no entry in the list compared below.
    EXPECT_EQ(handleNow("ravuex://app.com/futureTrade/futureHistory?tab=7"), QVariant(true));
    EXPECT_EQ(handleNow("ravuex://app.com/trade/couponTabPage?type=contract&symbol=eth_usdt"), QVariant(true));
    // Neither "contract" nor "spotTrade", so its symbol is dropped and the list shows
    // "spot:btc_usdt".
    EXPECT_EQ(handleNow("ravuex://app.com/trade/couponTabPage?type=other&symbol=eth_usdt"), QVariant(true));
    EXPECT_EQ(handleNow("/trade/event-contract"), QVariant(true));
    EXPECT_EQ(calls, (QStringList{"tab:trade", "tab:asset", "asset:ai", "history:2", "futures:eth_usdt", "spot:btc_usdt",
                                  "event-contract"}));
    EXPECT_EQ(stackNames(), QStringList{"/"});
}

TEST_F(URLRouterServiceTest, ACouponLinkWithoutATradeTypeIsRefused)
{
    signIn();
    // The parameter here is "coupon.bizType", so "type" is missing and the link fails before any
    // trade callback is chosen.
    EXPECT_EQ(handleNow("ravuex://app.com/trade/couponTabPage?coupon.bizType=spot"), QVariant(false));
    EXPECT_TRUE(console.all().contains("URLRouterService: handle error "));
    EXPECT_EQ(stackNames(), QStringList{"/"}) << "the coupon page is never pushed by a link";
    EXPECT_TRUE(calls.isEmpty()) << "no trade page";
}

TEST_F(URLRouterServiceTest, RefusedAndFailedLinks)
{
    // A bare path that is no route is refused with its log line; the same path as an app link is not.
    EXPECT_EQ(handleNow("/home/rootx?tab=trade"), QVariant(false));
    EXPECT_TRUE(console.all().contains("URLRouterService: handler not found for /home/rootx?tab=trade"));
    EXPECT_EQ(handleNow("/home/root?tab=trade"), QVariant(false)); // "/home/root" is no route path
    // Gets past the route table check as an app link, then matches nothing, so it is false without
    // the "not found" line.
    EXPECT_EQ(handleNow("ravuex://app.com/nowhere"), QVariant(false));
    EXPECT_FALSE(console.all().contains("handler not found for ravuex://app.com/nowhere"));
    // A required parameter missing is a handle error.
    EXPECT_EQ(handleNow("ravuex://app.com/home/root"), QVariant(false));
    EXPECT_TRUE(console.all().contains("URLRouterService: handle error "));
    // The type is there but the symbol is not, which is enough to refuse the link.
    EXPECT_EQ(handleNow("ravuex://app.com/trade/couponTabPage?type=spotTrade"), QVariant(false));
    // An empty link is answered before any parsing.
    EXPECT_EQ(handleNow(""), QVariant(false));
    EXPECT_EQ(handleNow("http://[bad"), QVariant(false));
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_EQ(stackNames(), QStringList{"/"});
}

TEST_F(URLRouterServiceTest, RoutePathsOpenWithTheirQuery)
{
    signIn();
    // No answer yet, because the page has been opened and handle() waits for it to close.
    EXPECT_FALSE(handleNow("/kyc/verifyPage").has_value());
    EXPECT_EQ(topInfo().name, "/kyc/verifyPage");
    EXPECT_EQ(topInfo().arguments.toMap(), (QVariantMap{{"source", "function_view"}}));
    Router::instance().popUntil("/");
    EXPECT_FALSE(handleNow("/kyc/verifyPage?from=x").has_value());
    EXPECT_EQ(topInfo().arguments.toMap(), (QVariantMap{{"from", "x"}}));
    EXPECT_EQ(topInfo().parameters, (RouteParameters{{"from", "x"}}));
    Router::instance().popUntil("/");
    // Signed in, links to sign-in pages do nothing.
    EXPECT_EQ(handleNow("/login"), QVariant(true));
    EXPECT_EQ(stackNames(), QStringList{"/"});
    // With a query the event-contract link opens its route.
    EXPECT_FALSE(handleNow("/trade/event-contract?x=1").has_value());
    EXPECT_EQ(top(), "/trade/event-contract");
}

TEST_F(URLRouterServiceTest, GuestsAreSentToSignIn)
{
    // For a guest "/login" is opened as a plain route, so the answer stays pending.
    EXPECT_FALSE(handleNow("/login").has_value());
    EXPECT_EQ(top(), "/login");
    Router::instance().popUntil("/");
    // Here the login page takes the place of the one asked for and is not waited for, so the
    // answer is true at once.
    EXPECT_EQ(handleNow("/ravu/activity/center/page"), QVariant(true));
    EXPECT_EQ(top(), "/login");
    Router::instance().popUntil("/");
    // This one goes through the router as a route and ends on the login page, so its answer is
    // still pending, unlike the activity centre's.
    EXPECT_FALSE(handleNow("morventaapp://app.com/deposit").has_value()); // guarded
    EXPECT_EQ(top(), "/login");
    Router::instance().popUntil("/");
    EXPECT_EQ(handleNow("ravuex://app.com/home/customerService/chat"), QVariant(true));
    EXPECT_EQ(top(), "/login");
}

TEST_F(URLRouterServiceTest, TradeHandlersServeEveryFormAndRefuseADuplicate)
{
    EXPECT_EQ(handleNow("ravuex://app.com/trade/spot?symbol=eth_usdt"), QVariant(true));
    // A bare path without a symbol: the handler is found and falls back to btc_usdt.
    EXPECT_EQ(handleNow("/trade/spot"), QVariant(true));
    // The handler was registered with the "ravuex" scheme; this link reaches it by its path.
    EXPECT_EQ(handleNow("morventa://app.com/trade/future-u?symbol=sol_usdt"), QVariant(true));
    EXPECT_EQ(calls, (QStringList{"spot:eth_usdt", "spot:btc_usdt", "futures:sol_usdt"}));
    CustomURLRouterHandler::addHandler();
    // Still the two from SetUp(), since both repeats were refused.
    EXPECT_EQ(service->handlers().size(), 2u);
    EXPECT_TRUE(console.all().contains("URLRouterService: handler already exists for ravuex://app.com/trade/spot"));
}

TEST_F(URLRouterServiceTest, CustomerServiceChat)
{
    signIn();
    // The blanks around the id have to be gone by the time it becomes the "userID" parameter.
    agentId = "  agent-9 ";
    // Answered true although the chat page is now open, because that page is opened without
    // waiting for its result.
    EXPECT_EQ(handleNow("ravuex://app.com/home/customerService/chat"), QVariant(true));
    EXPECT_EQ(top(), "/home/message/messageChatPage");
    EXPECT_EQ(topInfo().parameters, (RouteParameters{{"userID", "agent-9"}, {"groupID", ""}}));
}

} // namespace
