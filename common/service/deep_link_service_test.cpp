/*
 * Drives the service through a channel registry of the test's own, a clock moved by hand and
 * frames run one at a time, then checks the route stack, the console log and the signal. Each test
 * registers the service itself, after the fixture has put that registry in place. A sent link then
 * takes the whole path: channel call, event loop, next frame, then router or subscriber.
 * Expectations placed between those steps pin down the moment at which a link may open.
 */
#include "app/start_route.h"
#include "common/service/deep_link_service.h"
#include "common/service/routing_fixture_test.h"
#include "platform/channels/method_channel.h"
#include "tests/support/scoped_instance.h"
#include <optional>

namespace {

class DeepLinkServiceTest : public RoutingTest
{
protected:
    void SetUp() override
    {
        RoutingTest::SetUp();
        useChannels.emplace(channels);
        DeepLinkService::setStartRouteProvider(&initialRoute); // as the routing start-up does
        signIn();
    }
    void TearDown() override
    {
        // The provider is static and would otherwise carry over into the next test.
        DeepLinkService::setStartRouteProvider({});
        Get::reset(); // the service leaves before the registry it answers on
        useChannels.reset();
        RoutingTest::TearDown();
    }
    void send(const QVariant& link)
    {
        // The registry and the link are passed as parameters, which the coroutine copies into its
        // frame, so nothing hangs on the lambda's own lifetime.
        QCoro::waitFor([](MethodChannelRegistry* r, QVariant link) -> QCoro::Task<> {
            co_await r->invokeApp("deeplink_channel", "handleDeepLink", link);
        }(&channels, link));
        // The channel call has returned by now, but the link is handed on only after a frame, so
        // both steps are needed before a test looks at the stack.
        pumpEvents();
        runFrame();
    }

    // Declared before useChannels, so it is destroyed after the scoped instance that refers to it.
    MethodChannelRegistry channels;
    std::optional<ScopedInstance<MethodChannelRegistry>> useChannels;
    ConsoleCapture console;
};

TEST_F(DeepLinkServiceTest, InitialLinkIsAskedForOneSecondAfterStartAndOpened)
{
    channels.setHostHandler("deeplink_channel", [](const MethodCall& call) -> QVariant {
        return call.method == "getInitialLink" ? QVariant("ravuex://app.com/kyc/verifyPage?from=start") : QVariant();
    });
    DeepLinkService::registerService();
    // At 999 ms nothing has been asked; the one further millisecond brings exactly one call.
    advance(999);
    EXPECT_TRUE(channels.callsToHost("deeplink_channel").isEmpty());
    advance(1);
    ASSERT_EQ(channels.callsToHost("deeplink_channel").size(), 1);
    pumpEvents();
    EXPECT_EQ(top(), "/") << "opened after the next frame";
    runFrame();
    EXPECT_EQ(top(), "/kyc/verifyPage");
    EXPECT_EQ(Router::instance().parameters(), (RouteParameters{{"from", "start"}}));
    EXPECT_TRUE(console.all().contains("应用启动时的 Deep Link: ravuex://app.com/kyc/verifyPage?from=start"));
}

// No host handler is set here, so the request for the initial link fails; the failure is logged
// and the stack stays as it was.
TEST_F(DeepLinkServiceTest, HostWithoutAnInitialLinkIsLogged)
{
    DeepLinkService::registerService();
    advance(1000);
    EXPECT_TRUE(console.all().contains("获取初始 Deep Link 失败: "));
    EXPECT_EQ(stackNames(), QStringList{"/"});
}

TEST_F(DeepLinkServiceTest, RestartSchemeResetsTheStackOtherSchemesLeaveIt)
{
    DeepLinkService::registerService();
    // A second page on the stack makes the difference visible: the first link lands on top of it
    // as a third entry, the restart link leaves a single route.
    Router::instance().toNamed("/user/home");
    send("ravuex://app.com/kyc/verifyPage");
    EXPECT_EQ(stackNames(), (QStringList{"/", "/user/home", "/kyc/verifyPage"}));
    EXPECT_TRUE(console.all().contains("收到 Deep Link: ravuex://app.com/kyc/verifyPage"));

    send("morventaapp://app.com/deposit");
    // The stack restarts from the splash; the link's path is not opened afterwards.
    EXPECT_EQ(stackNames(), QStringList{initialRoute(Router::instance())});
    // Stands in for the start sequence handing over to the app's screens, which releases the
    // waiting link.
    Router::instance().offAllNamed("/");
    pumpEvents();
    runFrame();
    EXPECT_EQ(stackNames(), QStringList{"/"});
    EXPECT_TRUE(console.all().contains("处理 Deep Link: morventaapp://app.com/deposit"));

    const QStringList before = stackNames();
    // Nobody is connected to appLinkArrived yet, so a web link has nowhere to go; further down the
    // same kind of link is delivered.
    send("https://evil.test/x"); // not an app link
    send(42);                    // not a text
    EXPECT_EQ(stackNames(), before);

    // With a subscriber (the home page) the links go to it instead, the system's web links too.
    QStringList arrived;
    // A repeated registerService gives back the service already registered, so this connects to
    // the one that receives the links.
    QObject::connect(DeepLinkService::registerService(), &DeepLinkService::appLinkArrived,
                     [&arrived](const QString& link) { arrived << link; });
    send("https://links.example/inviteGroup?code=A1");
    send("ravuex://app.com/kyc/verifyPage");
    EXPECT_EQ(arrived, (QStringList{"https://links.example/inviteGroup?code=A1", "ravuex://app.com/kyc/verifyPage"}));
    EXPECT_EQ(stackNames(), before) << "the subscriber routes them";
}

TEST_F(DeepLinkServiceTest, LinkWaitsWhileTheStartSequenceIsShown)
{
    DeepLinkService* service = DeepLinkService::registerService();
    Router::instance().offAllNamed("/splash");
    send("ravuex://app.com/kyc/verifyPage");
    EXPECT_EQ(stackNames(), QStringList{"/splash"});
    EXPECT_EQ(service->pendingLink(), "ravuex://app.com/kyc/verifyPage");
    // The onboarding page also counts as a start route, so moving there from the splash must not
    // release the link.
    Router::instance().offAllNamed("/onboarding");
    EXPECT_EQ(stackNames(), QStringList{"/onboarding"});
    Router::instance().offAllNamed("/");
    pumpEvents();
    EXPECT_EQ(stackNames(), QStringList{"/"}) << "the shell's first frame comes first";
    runFrame();
    EXPECT_EQ(stackNames(), (QStringList{"/", "/kyc/verifyPage"}));
    EXPECT_TRUE(service->pendingLink().isEmpty());
}

} // namespace
