/*
 * Takes IMInitService from start to close against recording chat and push kits and a sandbox
 * backend. The fixture's start() signs in a demo user and awaits init, and TearDown closes and
 * deletes the service that start() kept. Tests bring about failures with setResult or an injected
 * HTTP fault, move through delays with advance, and use waitFor for work that finishes in the
 * background. Most checks count calls or listeners, because a duplicate sign-in or registration
 * shows up only there.
 */
#include "features/message/message_test_support.h"
#include "tests/support/blank_routes.h"
#include "features/message/controller/message_chat_controller.h"
#include "features/message/apis/message_repository.h"
#include "features/message/service/im_init_service.h"
#include "features/message/message_setup.h"
#include "common/service/push_notification_tap.h"
#include "common/service/startup_state.h"
#include "common/service/message_event.h"
#include "common/base/error_zone.h"
#include "platform/core/app_lifecycle.h"
#include "platform/core/build_settings.h"
#include "platform/router/router.h"

#include <QJsonDocument>

namespace {

class IMInitServiceTest : public MessageSandboxTest
{
protected:
    void SetUp() override
    {
        MessageSandboxTest::SetUp();
        _chat = std::make_unique<ScopedVendor<ChatSdk>>(chat);
        _push = std::make_unique<ScopedVendor<ChatPush>>(push);
        // Both keys are filled so that push registration goes ahead; the test for a missing key
        // overrides them again before it starts the service.
        BuildSettings::overrideForTest({{"imAppKeyProd", QString(64, QLatin1Char('k'))}, {"imAppKeyTest", QString(64, QLatin1Char('k'))}});
    }
    void TearDown() override
    {
        // Null when a test never called start(), when init threw, or when the test deleted the
        // service itself and cleared the pointer.
        if (service) {
            await(service->close());
            delete service;
        }
        Router::instance().reset();
        // The kits are given back in the reverse order of SetUp, once the service that uses them
        // is gone and before the base fixture is torn down.
        _push.reset();
        _chat.reset();
        MessageSandboxTest::TearDown();
    }

    IMInitService* start()
    {
        const qint64 id = signInDemo();
        // If init throws, the assignment does not happen and the pointer stays null.
        service = await(IMInitService::init(id));
        return service;
    }

    // Counts the requests on this path whoever sent them, so tests compare with an earlier count.
    int sigRequests() { return int(sandbox().requests(QStringLiteral("/v1/public/im/message/user/sig")).size()); }
    /// A signature request of the test's own: it reaches the sandbox after any the service sent before it.
    void askForSig()
    {
        // This makes an absence provable: if the count then rises by exactly one, the service
        // itself had sent nothing before.
        try {
            await(MessageRepository::getUserSig());
        } catch (const std::exception&) {
            // Only that it reached the sandbox counts, not its answer.
        }
    }

    RecordingChatSdk chat;
    RecordingChatPush push;
    IMInitService* service = nullptr;

private:
    std::unique_ptr<ScopedVendor<ChatSdk>> _chat;
    std::unique_ptr<ScopedVendor<ChatPush>> _push;
};

TEST_F(IMInitServiceTest, SignsInWithTheFetchedSignatureAndRegistersPushOnce)
{
    start();
    ASSERT_TRUE(service->isSignedIn());
    ASSERT_EQ(chat.count(QStringLiteral("login")), 1);
    const VendorCall login = chat.lastCall(QStringLiteral("login"));
    EXPECT_EQ(login.args.value(QStringLiteral("userID")).toString(), QString::number(service->userId()));
    EXPECT_EQ(login.args.value(QStringLiteral("userSig")).toString(), chatService()->userSig(QString::number(service->userId())));
    // Push is set up in the background after init has returned, so its listener has to be waited
    // for.
    ASSERT_TRUE(waitFor([&] { return push.pushListenerCount() == 1; }));
    EXPECT_EQ(push.registrationID(), QString::number(service->userId()));
    EXPECT_EQ(push.count(QStringLiteral("disablePostNotificationInForeground")), 1);
    // One listener of ours and one of the group permissions, however often the service signs in.
    EXPECT_EQ(chat.messageListenerCount(), 2);
    // An expired signature leads to a new sign-in after the first retry delay of 2000 ms.
    chat.deliverUserSigExpired();
    advance(2000);
    ASSERT_TRUE(waitFor([&] { return chat.count(QStringLiteral("login")) == 2 && service->isSignedIn(); }));
    ASSERT_TRUE(waitFor([&] { return push.count(QStringLiteral("registerPush")) == 2; }));
    EXPECT_EQ(chat.messageListenerCount(), 2);
    // Registering twice must still leave a single push listener.
    EXPECT_EQ(push.pushListenerCount(), 1);
}

// A send the chat kit reports as failed (a session that dropped without a notice) resets the kit
// and signs in again after the retry delay, so later sends go through.
TEST_F(IMInitServiceTest, AFailedSendResetsTheKitAndSignsInAgain)
{
    start();
    ASSERT_TRUE(service->isSignedIn());
    // Registered as the app's start-up registers it; the fixture keeps it.
    Get::put(service, {}, true, Get::Ownership::Borrowed);
    MessageChatController page(QStringLiteral("42"), QString());
    page.onInit();
    // This result holds for later sends too, until it is replaced below.
    chat.setResult(QStringLiteral("sendMessage"), ChatResult(6014, QStringLiteral("not signed in")));
    EXPECT_FALSE(await(page.sendText(QStringLiteral("hello"))));
    ASSERT_TRUE(waitFor([&] { return chat.count(QStringLiteral("logout")) == 1; })) << "the kit is reset";
    EXPECT_FALSE(service->isSignedIn());
    // The same 2000 ms delay as after an expired signature.
    advance(2000);
    ASSERT_TRUE(waitFor([&] { return chat.count(QStringLiteral("login")) == 2 && service->isSignedIn(); }));
    chat.setResult(QStringLiteral("sendMessage"), ChatResult());
    EXPECT_TRUE(await(page.sendText(QStringLiteral("again"))));
    EXPECT_EQ(chat.count(QStringLiteral("logout")), 1) << "a send that goes through resets nothing";
    page.onClose();
    // Taken out of the registry before TearDown deletes the service, so that no entry is left
    // pointing to a deleted object.
    Get::remove<IMInitService>({}, true);
}

// A tap on a chat notification while the start screen shows waits for it to close, then for the
// chat sign-in, and only then opens the message centre and the chat.
TEST_F(IMInitServiceTest, ATapDuringTheStartScreenWaitsForItAndForASlowSignIn)
{
    blank_routes::add({"/", "/splash", "/home/message/messageList", "/home/message/messageChatPage"});
    start();
    Router& router = Router::instance();
    router.offAllNamed(QStringLiteral("/splash"));
    ASSERT_EQ(router.currentRoute(), QStringLiteral("/splash"));
    // The service is already signed in, but this answer makes the status check look as if the
    // sign-in were still under way.
    chat.setResult(QStringLiteral("getLoginStatus"), ChatResult(6014, QStringLiteral("signing in")));
    // Not awaited: the task waits for a route change that the test itself makes further down.
    AppErrorZone::run(service->_onNotificationClicked(QString(), QStringLiteral("42"), QString()));
    advance(3000);
    EXPECT_EQ(router.currentRoute(), QStringLiteral("/splash")) << "nothing opens over the start screen";
    // The status is not even read while the start screen shows, so time spent there does not use
    // up the wait for the sign-in.
    EXPECT_EQ(chat.count(QStringLiteral("getLoginStatus")), 0);

    router.offAllNamed(QStringLiteral("/"));
    advance(300);  // the route change is seen
    advance(800);  // and acted on a moment later: the sign-in is not there yet
    ASSERT_TRUE(waitFor([&] { return chat.count(QStringLiteral("getLoginStatus")) >= 1; }));
    advance(1000);
    EXPECT_EQ(router.currentRoute(), QStringLiteral("/")) << "the chat waits for the sign-in";
    // The next status read succeeds and ends the wait.
    chat.setResult(QStringLiteral("getLoginStatus"), ChatResult());
    advance(1000);
    ASSERT_TRUE(waitFor([&] { return router.currentRoute() == QStringLiteral("/home/message/messageList"); }));
    // The chat page follows the message list after a short pause, so the two routes are checked
    // one after the other.
    advance(400);
    ASSERT_TRUE(waitFor([&] { return router.currentRoute() == QStringLiteral("/home/message/messageChatPage"); }));
    EXPECT_EQ(router.parameters().value(QStringLiteral("userID")), QStringLiteral("42"));
}

// A chat push the host hands over takes the same wait: without the chat sign-in within about 5 s
// nothing opens; signed in, the chat of its conversation does.
TEST_F(IMInitServiceTest, AHostTapOfAChatPushWaitsForTheChatSignIn)
{
    blank_routes::add({"/", "/home/message/messageList", "/home/message/messageChatPage"});
    start();
    Router& router = Router::instance();
    router.offAllNamed(QStringLiteral("/"));
    // The "c2c_" prefix marks a one-to-one chat; the rest, 42, becomes the userID parameter of the
    // page.
    const QString ext = QStringLiteral(R"({"conversationID":"c2c_42"})");
    chat.setResult(QStringLiteral("getLoginStatus"), ChatResult(6014, QStringLiteral("signing in")));
    AppErrorZone::run(PushNotificationTap::onNotificationClicked(ext, QString(), QString()));
    // With no start screen in the way, the first read happens without advancing the clock.
    ASSERT_TRUE(waitFor([&] { return chat.count(QStringLiteral("getLoginStatus")) == 1; }));
    // Reads 2 to 6 come one second apart, which gives the 5 s. Each read is awaited before the
    // clock moves on, because the next delay starts only after it.
    for (int read = 2; read <= 6; ++read) {
        advance(1000);
        ASSERT_TRUE(waitFor([&] { return chat.count(QStringLiteral("getLoginStatus")) == read; })) << "read " << read;
    }
    // Two more seconds would allow two further reads, so a count still at 6 shows that the wait
    // was given up.
    advance(2000);
    EXPECT_EQ(chat.count(QStringLiteral("getLoginStatus")), 6) << "one read and five more";
    EXPECT_EQ(router.currentRoute(), QStringLiteral("/")) << "nothing opens without the chat sign-in";

    chat.setResult(QStringLiteral("getLoginStatus"), ChatResult());
    // The first tap has ended without opening anything, so a new one is needed after the sign-in
    // succeeds.
    AppErrorZone::run(PushNotificationTap::onNotificationClicked(ext, QString(), QString()));
    ASSERT_TRUE(waitFor([&] { return router.currentRoute() == QStringLiteral("/home/message/messageList"); }));
    advance(400);
    ASSERT_TRUE(waitFor([&] { return router.currentRoute() == QStringLiteral("/home/message/messageChatPage"); }));
    EXPECT_EQ(router.parameters().value(QStringLiteral("userID")), QStringLiteral("42"));
}

TEST_F(IMInitServiceTest, ARefusedSignInIsRetriedOnceAfterTwoSeconds)
{
    // Set before the start and never replaced, so the retry is refused as well.
    chat.setResult(QStringLiteral("login"), ChatResult(70001, QStringLiteral("userSig is invalid")));
    start();
    EXPECT_FALSE(service->isSignedIn());
    EXPECT_TRUE(service->isRetrying());
    EXPECT_EQ(chat.messageListenerCount(), 0); // nothing registered for a refused sign-in
    // One millisecond short of the delay, then the last one: this pins it to exactly 2000 ms.
    advance(1999);
    EXPECT_EQ(chat.count(QStringLiteral("login")), 1);
    advance(1);
    ASSERT_TRUE(waitFor([&] { return chat.count(QStringLiteral("login")) == 2 && !service->isRetrying(); }));
    // The retry's own failure schedules nothing more; the counter is back at zero.
    EXPECT_EQ(service->retryCount(), 0);
    const int sigs = sigRequests();
    // Ten minutes is far beyond the first delay, so a retry that had been scheduled would have run
    // by now.
    advance(600000);
    askForSig();
    EXPECT_EQ(sigRequests(), sigs + 1) << "no retry asked for a signature";
    EXPECT_EQ(chat.count(QStringLiteral("login")), 2);
}

TEST_F(IMInitServiceTest, RetriesWaitTwiceAsLongWhileTheSignatureIsMissingAndStopAfterEight)
{
    start();
    ASSERT_TRUE(service->isSignedIn());
    // Injected after a successful start, so only the retries meet the refusal.
    sandbox().injectHttpFault(QStringLiteral("/v1/public/im/message/user/sig"), SandboxHttpFault::refused(5001, QStringLiteral("busy")));
    // The delay doubles with each attempt: 2000 ms for n = 0, 4000 for n = 1, up to 256000 for n =
    // 7.
    for (int n = 0; n < 8; ++n) {
        const int before = sigRequests();
        // Not awaited, because the call waits out the delay that the test is about to step
        // through.
        AppErrorZone::run(service->reinitializeIM());
        const qint64 wait = 2000LL << n;
        // Just before the delay ends, the test's own request brings the count to before + 1. The
        // last millisecond lets the service send its request, which makes before + 2.
        advance(wait - 1);
        askForSig();
        EXPECT_EQ(sigRequests(), before + 1) << "attempt " << n << ": only the test's own";
        advance(1);
        ASSERT_TRUE(waitFor([&] { return sigRequests() == before + 2 && !service->isRetrying(); })) << "attempt " << n;
    }
    // Unlike after a refused login, the counter is not put back while the signature is missing, so
    // it reaches the limit.
    EXPECT_EQ(service->retryCount(), 8);
    // The ninth call finds the limit reached and schedules nothing.
    AppErrorZone::run(service->reinitializeIM());
    EXPECT_FALSE(service->isRetrying());
}

TEST_F(IMInitServiceTest, SigningOutDuringTheDelayEndsTheAttempt)
{
    start();
    AppErrorZone::run(service->reinitializeIM());
    const int before = sigRequests();
    // An empty token signs the user out while the retry is still waiting.
    Get::find<UserService>()->setAuthToken(AuthorizeToken());
    advance(2000);
    // The delay has run out, and the attempt has to end by itself without asking for a signature.
    ASSERT_TRUE(waitFor([&] { return !service->isRetrying(); }));
    EXPECT_EQ(sigRequests(), before);
}

TEST_F(IMInitServiceTest, TheMutedSetFollowsLoadsAndTheBus)
{
    ChatConversation a;
    a.conversationID = QStringLiteral("c2c_1");
    a.recvOpt = ChatReceiveOpt::receiveNotNotify;
    ChatConversation b;
    b.conversationID = QStringLiteral("group_g");
    b.recvOpt = ChatReceiveOpt::notReceive;
    ChatConversation c;
    c.conversationID = QStringLiteral("c2c_2");
    // a and b carry receive options that count as muted on loading; c has none set and stays out.
    chat.conversations = {a, b, c};
    start();
    EXPECT_EQ(service->mutedConversations(), (QStringList{"c2c_1", "group_g"}));
    eventBus().fire(MessageEvent{223, QVariantMap{{"conversationID", "c2c_2"}, {"receiveOpt", ChatReceiveOpt::receiveNotNotify}}});
    // On the bus, notReceive takes group_g out of the set, although the same option counted as
    // muted when the conversations were loaded.
    eventBus().fire(MessageEvent{223, QVariantMap{{"conversationID", "group_g"}, {"receiveOpt", ChatReceiveOpt::notReceive}}});
    // An event with no data, or with data that is not a map, must leave the set unchanged.
    eventBus().fire(MessageEvent{223, QVariant()});
    eventBus().fire(MessageEvent{223, QStringLiteral("not a map")});
    ASSERT_TRUE(waitFor([&] { return service->mutedConversations() == QStringList{"c2c_1", "c2c_2"}; }));
}

QString ext(const QJsonObject& o)
{
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

// Title and message ID are the same for each push, so the tests tell pushes apart by extension and
// text.
ChatPushMessage chatPush(const QJsonObject& extension, QString desc = QStringLiteral("hello"))
{
    ChatPushMessage m;
    m.title = QStringLiteral("Alice");
    m.desc = desc;
    m.ext = ext(extension);
    m.msgID = QStringLiteral("m-1");
    return m;
}

TEST_F(IMInitServiceTest, ForegroundPushesBecomeLocalNotificationsByTheRules)
{
    start();
    ASSERT_TRUE(waitFor([&] { return push.pushListenerCount() == 1; }));
    service->updateConversationReceiveOption(QStringLiteral("c2c_muted"), ChatReceiveOpt::receiveNotNotify);
    // The same kind of push is sent in the background and in the foreground; only the foreground
    // ones may become local notifications.
    AppLifecycle::instance().simulate(AppLifecycle::State::paused);
    push.deliverPush(chatPush({{"conversationID", "c2c_5"}}));
    EXPECT_TRUE(notifications.shown().isEmpty()); // the system shows it
    AppLifecycle::instance().simulate(AppLifecycle::State::resumed);

    push.deliverPush(chatPush({{"conversationID", "c2c_muted"}}));
    EXPECT_TRUE(notifications.shown().isEmpty());
    // The conversation is still the muted one, so the link alone makes the difference.
    push.deliverPush(chatPush({{"clickUrl", "/home/message/messageList"}, {"conversationID", "c2c_muted"}}));
    ASSERT_EQ(notifications.shown().size(), 1); // a link push is always shown
    EXPECT_EQ(QJsonDocument::fromJson(notifications.shown().last().payload.toUtf8()).object().value("clickUrl").toString(),
              QStringLiteral("/home/message/messageList"));

    // No conversation: the sender's one-to-one chat; an empty text takes the sender's nickname.
    push.deliverPush(chatPush({{"entity", QJsonObject{{"sender", " 42 "}, {"nickname", "Bo"}}}}, QString()));
    ASSERT_EQ(notifications.shown().size(), 2);
    EXPECT_EQ(notifications.shown().last().body, QStringLiteral("Bo"));
    const QJsonObject payload = QJsonDocument::fromJson(notifications.shown().last().payload.toUtf8()).object();
    // The sender " 42 " is trimmed before it is used, giving c2c_42 here and 42 as the user below.
    EXPECT_EQ(payload.value("conversationID").toString(), QStringLiteral("c2c_42"));
    EXPECT_EQ(payload.value("userID").toString(), QStringLiteral("42"));
    EXPECT_TRUE(payload.value("groupID").isNull());
    EXPECT_TRUE(payload.value("isLocal").toBool());
    // "userID" of the extension wins over the conversation's.
    push.deliverPush(chatPush({{"conversationID", "c2c_5"}, {"userID", "6"}}));
    EXPECT_EQ(QJsonDocument::fromJson(notifications.shown().last().payload.toUtf8()).object().value("userID").toString(), QStringLiteral("6"));
    EXPECT_EQ(analytics.count(QStringLiteral("logEvent")) > 0, true);
    // IDs must lie between 0 and 1073741823, which fits a signed 32-bit integer.
    for (const LocalNotification& n : notifications.shown())
        EXPECT_TRUE(n.id >= 0 && n.id < (1 << 30));
}

TEST_F(IMInitServiceTest, TheChatBeingReadGetsNoNotification)
{
    start();
    ASSERT_TRUE(waitFor([&] { return push.pushListenerCount() == 1; }));
    // The app has to be in the foreground, otherwise no local notification would appear for either
    // push and the first check would prove nothing.
    AppLifecycle::instance().simulate(AppLifecycle::State::resumed);
    Router::instance().addRoute(GetPage(QStringLiteral("/home/message/messageChatPage"), QUrl()));
    Router::instance().toNamed(QStringLiteral("/home/message/messageChatPage"), QVariant(),
                               RouteParameters{{QStringLiteral("userID"), QStringLiteral("5")}, {QStringLiteral("groupID"), QString()}});
    ASSERT_TRUE(waitFor([] { return Router::instance().currentRoute() == QStringLiteral("/home/message/messageChatPage"); }));
    // c2c_5 matches the userID 5 of the open page and is suppressed; c2c_7 belongs to another chat
    // and is shown.
    push.deliverPush(chatPush({{"conversationID", "c2c_5"}}));
    EXPECT_TRUE(notifications.shown().isEmpty());
    push.deliverPush(chatPush({{"conversationID", "c2c_7"}}));
    EXPECT_EQ(notifications.shown().size(), 1);
}

TEST_F(IMInitServiceTest, WithoutThePushKeyThereIsNoRegistration)
{
    BuildSettings::overrideForTest({{"imAppKeyProd", ""}, {"imAppKeyTest", ""}});
    start();
    // The push set-up names the device first and decides on the key right after.
    ASSERT_TRUE(waitFor([&] { return push.registrationID() == QString::number(service->userId()); }));
    // Lets the decision on the key run; without this turn of the loop, a count of 0 could merely
    // mean that it was too early.
    ScopedVirtualClock::pumpEvents();
    EXPECT_EQ(push.count(QStringLiteral("registerPush")), 0);
    EXPECT_EQ(push.registrationID(), QString::number(service->userId()));
}

TEST_F(IMInitServiceTest, ClosingReleasesListenersPushAndTheSignIn)
{
    start();
    ASSERT_TRUE(waitFor([&] { return push.pushListenerCount() == 1; }));
    await(service->close());
    EXPECT_EQ(chat.messageListenerCount(), 0);
    EXPECT_EQ(chat.groupListenerCount(), 0);
    EXPECT_EQ(push.pushListenerCount(), 0);
    EXPECT_FALSE(push.isRegistered());
    EXPECT_EQ(chat.loggedInUser(), QString());
    // The test deletes the service itself and clears the pointer, so TearDown does not close it a
    // second time.
    delete service;
    service = nullptr;
    // Ten minutes with the login count still at 1 show that closing left no delayed sign-in
    // behind.
    advance(600000);
    EXPECT_EQ(chat.count(QStringLiteral("login")), 1);
}

TEST_F(IMInitServiceTest, AFailedNotificationSetUpStopsTheStart)
{
    notifications.setReachable(false);
    const qint64 id = signInDemo();
    // init is called directly because the exception is the expected result; the fixture's pointer
    // stays null.
    EXPECT_THROW(await(IMInitService::init(id)), std::runtime_error);
    // The notification set-up comes before the chat login, so its failure must leave the kit
    // untouched.
    EXPECT_EQ(chat.count(QStringLiteral("login")), 0);
}

TEST_F(IMInitServiceTest, ASignOutDuringTheStartLeavesNothingAndTheNextSignInConnects)
{
    // Here the start-up hooks create and remove the service through the registry, so the fixture's
    // own pointer stays unused.
    StartupHooks hooks;
    installChatStartupHooks(hooks);
    const qint64 id = signInDemo();
    // The signature is held, so the sign-out comes while the start is still running.
    const QString sig = QStringLiteral("/v1/public/im/message/user/sig");
    sandbox().injectHttpFault(sig, SandboxHttpFault::held(1));
    bool firstEnded = false;
    // The lambda captures nothing and takes its data as parameters, because those are copied into
    // the coroutine. The lambda object is gone after this statement while the coroutine is still
    // suspended, so captures would dangle.
    AppErrorZone::run([](StartupHooks* hooks, qint64 id, bool* ended) -> QCoro::Task<> {
        co_await hooks->registerChat(id);
        *ended = true;
    }(&hooks, id, &firstEnded));
    // The sign-out may come only once the request has reached the sandbox; earlier, the start
    // would not yet be waiting for its signature.
    ASSERT_TRUE(waitFor([&] { return sigRequests() == 1; }));
    await(Get::find<UserService>()->resetUser());
    await(hooks.removeChat());
    EXPECT_FALSE(Get::isRegistered<IMInitService>());
    EXPECT_FALSE(firstEnded) << "the first start still waits for its signature";
    // Exactly one request was held, and its answer now reaches a start whose user has already
    // signed out.
    EXPECT_EQ(sandbox().releaseHeld(sig), 1);

    const qint64 again = signInDemo();
    // Once this registration completes, the first start must have ended too, and the registry must
    // hold the service of the second sign-in.
    await(hooks.registerChat(again));
    EXPECT_TRUE(firstEnded);
    IMInitService* running = Get::tryFind<IMInitService>();
    ASSERT_NE(running, nullptr);
    EXPECT_TRUE(running->isSignedIn());
    EXPECT_EQ(running->userId(), again);
    EXPECT_EQ(chat.loggedInUser(), QString::number(again));
    // The dropped start released what it had set up: one listener of ours, one of the group roles.
    EXPECT_EQ(chat.messageListenerCount(), 2);

    // A sign-out with no start in progress must leave neither a service nor a listener.
    await(Get::find<UserService>()->resetUser());
    await(hooks.removeChat());
    EXPECT_FALSE(Get::isRegistered<IMInitService>());
    EXPECT_EQ(chat.loggedInUser(), QString());
    EXPECT_EQ(chat.messageListenerCount(), 0);
}

} // namespace
