/*
 * Runs the sign-in controller through sign-out, profile refresh, account switch and sign-in
 * against a fake back end, temporary storage and a virtual clock. A test sets what the fake will
 * answer, runs the controller's coroutine with QCoro::waitFor, then compares the events, the
 * stored values and the user service. Requests that the fake holds back finish only once the test
 * advances the clock, so the account can change while one is pending. The controller is a single
 * shared instance, so its hooks and state are reset before and after each test.
 */
#include "features/account/login/authorize_controller.h"

#include "features/account/login/saved_accounts.h"
#include "common/models/token_model.h"
#include "common/service/user_service.h"
#include "common/widgets/common_snack_bar.h"
#include "common/utils/storage/temp_storage_test.h"
#include "features/account/login/authorize_api.h"
#include "platform/get/get.h"
#include "tests/support/virtual_time.h"

#include <gtest/gtest.h>

namespace {

// Stands in for the back end. QCoro tasks start running when they are called, so a call counts
// itself, records its token and fixes its answer before the caller gets the task back; later
// changes to fresh do not reach a request already made.
class FakeAuthorizeApi : public AuthorizeApi
{
public:
    bool revokeAnswer = true;
    int revokeCalls = 0;
    std::optional<UserInfo> fresh;
    bool unreadable = false; // the answer's record fails to parse
    qint64 holdMs = 0; // the next profile answer comes this much later on the app's clock
    QStringList profileTokens;

    QCoro::Task<bool> revokeToken() override
    {
        ++revokeCalls;
        co_return revokeAnswer;
    }
    QCoro::Task<std::optional<UserInfo>> getUserInfo(const QString& accessToken) override
    {
        profileTokens.push_back(accessToken);
        // What this call answers is fixed when it is asked.
        const std::optional<UserInfo> answer = fresh;
        // Taking the delay resets it to 0, so one request is held and the next answers at once.
        // The late-refresh test needs this: the old refresh hangs while the profile fetch of the
        // new sign-in goes through.
        const qint64 hold = std::exchange(holdMs, 0);
        if (hold > 0)
            co_await Clock::instance().delay(hold);
        // Read after the wait, unlike fresh, so the value at the end of the hold decides. The
        // exception is stored in the task and thrown again where the task is awaited.
        if (unreadable)
            throw JsonTypeError(QStringLiteral("UserInfo.userId: not a whole number"));
        co_return answer;
    }
};

const QJsonObject kToken{{"accessToken", "acc-1"}, {"refreshToken", "ref-1"}, {"userVO", QJsonObject{{"userId", 5}}}};

class AuthorizeControllerTest : public VirtualTimeTest
{
protected:
    void SetUp() override
    {
        VirtualTimeTest::SetUp();
        // Must come before the two hook setters below, since it puts the default hooks back.
        AuthorizeController::resetForTest();
        storage.open();
        // The fake is a member of the fixture, so the registry gets it as borrowed and must not
        // delete it.
        Get::put<AuthorizeApi>(&api, {}, false, Get::Ownership::Borrowed);
        // Both hooks capture the fixture, which is why TearDown resets the controller before the
        // fixture is destroyed.
        AuthorizeController::setBadgeSetter([this](int n) { badges.push_back(n); });
        AuthorizeController::setLogoutNavigation([this] { ++navigations; });
    }
    void TearDown() override
    {
        Get::reset();
        AuthorizeController::resetForTest();
        VirtualTimeTest::TearDown();
    }

    /// A signed-in user, registered as the app's user service.
    UserService* signIn()
    {
        // Token and profile are stored before UserService::init, which is how the new service
        // comes up signed in as user 5 without a login call.
        AuthorizeController& c = AuthorizeController::instance();
        c._storeAuthorizeToken(AuthorizeToken::fromJson(kToken));
        c._storeLoginUserInfo(UserInfo::fromJson({{"userId", 5}, {"userName", "eve"}}));
        auto* user = Get::put<UserService>(QCoro::waitFor(UserService::init()), {}, true);
        SavedAccounts::save(5, "eve", "", kToken, 1);
        // A second account, so that a sign-out can be seen to drop the entry of user 5 and leave
        // that of user 6.
        SavedAccounts::save(6, "other", "", {}, 2);
        return user;
    }

    TempStorage storage;
    FakeAuthorizeApi api;
    QList<int> badges;
    int navigations = 0;
};

TEST_F(AuthorizeControllerTest, SignOutClearsEverythingOfTheAccount)
{
    UserService* user = signIn();
    ASSERT_TRUE(user->isLogin());
    QList<bool> events;
    // The listener writes to a local list by reference, so the subscription lives in the same
    // scope as the list.
    Subscription sub = AuthorizeController::instance().loginObserver().listen([&](const LoginEvent& e) { events.push_back(e.loggedIn); });

    EXPECT_TRUE(QCoro::waitFor(AuthorizeController::instance().logout(true)));
    // Events are compared after the loop has been pumped, so the check also holds for a broadcast
    // delivered from the event loop.
    pumpEvents();
    EXPECT_EQ(api.revokeCalls, 0); // an invalid token is not revoked
    EXPECT_FALSE(user->isLogin());
    EXPECT_TRUE(user->userInfo().isEmpty());
    EXPECT_EQ(AuthorizeController::instance().getAuthorizeToken(), std::nullopt);
    EXPECT_FALSE(KeyValueStorage::instance().containsKey(AuthorizeController::userInfoKey));
    EXPECT_EQ(SavedAccounts::read().size(), 1);
    EXPECT_EQ(SavedAccounts::read().first().toObject().value("userId").toInteger(), 6);
    EXPECT_EQ(events, QList<bool>({false}));
    EXPECT_EQ(badges, QList<int>({0}));
    EXPECT_EQ(navigations, 1);
}

TEST_F(AuthorizeControllerTest, AnOrdinarySignOutRevokesTheToken)
{
    signIn();
    // The server's refusal becomes the answer of logout, yet the stored token goes all the same: a
    // failed revoke does not keep the user signed in on the device.
    api.revokeAnswer = false;
    EXPECT_FALSE(QCoro::waitFor(AuthorizeController::instance().logout()));
    EXPECT_EQ(api.revokeCalls, 1);
    EXPECT_EQ(AuthorizeController::instance().getAuthorizeToken(), std::nullopt);
}

TEST_F(AuthorizeControllerTest, CurrentUserInfoNeedsAStoredTokenAndCanRefresh)
{
    AuthorizeController& c = AuthorizeController::instance();
    // A stored profile alone is not a sign-in; without a token the controller answers nothing even
    // though a profile is there.
    c._storeLoginUserInfo(UserInfo::fromJson({{"userId", 5}}));
    EXPECT_EQ(QCoro::waitFor(c.getCurrentUserInfo()), std::nullopt);

    UserService* user = signIn();
    api.fresh = UserInfo::fromJson({{"userId", 5}, {"userName", "eve2"}});
    const auto info = QCoro::waitFor(c.getCurrentUserInfo(true));
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->userName(), QStringLiteral("eve2"));
    // One entry shows that the refresh made a single request, and that it used the access token
    // from the store.
    EXPECT_EQ(api.profileTokens, QStringList{"acc-1"});
    EXPECT_EQ(user->userInfo().userName(), QStringLiteral("eve2")); // handed to the user service
    EXPECT_EQ(QCoro::waitFor(c.getCurrentUserInfo())->userName(), QStringLiteral("eve2")); // and stored
}

// A profile answer that does not read is a failed refresh said as one: the stored profile stays and
// the caller goes on, no error escapes.
TEST_F(AuthorizeControllerTest, AnUnreadableProfileIsAFailedRefresh)
{
    AuthorizeController& c = AuthorizeController::instance();
    UserService* user = signIn();
    api.fresh = UserInfo::fromJson({{"userId", 5}, {"userName", "eve"}});
    ASSERT_TRUE(QCoro::waitFor(c.getCurrentUserInfo(true)).has_value());
    // The snack bar state is shared, and the good refresh may have added to it, so the test counts
    // from here and expects exactly one more message.
    const qsizetype shown = SnackBarState::instance().calls().size();

    api.unreadable = true;
    std::optional<UserInfo> info;
    EXPECT_NO_THROW(info = QCoro::waitFor(c.getCurrentUserInfo(true)));
    EXPECT_EQ(info, std::nullopt);
    ASSERT_EQ(SnackBarState::instance().calls().size(), shown + 1);
    EXPECT_EQ(SnackBarState::instance().calls().last().kind, SnackBarKind::error);
    EXPECT_EQ(user->userInfo().userName(), QStringLiteral("eve")) << "the user service keeps its profile";
    EXPECT_EQ(QCoro::waitFor(c.getCurrentUserInfo())->userName(), QStringLiteral("eve")) << "the stored one stays";
}

// A profile refresh still on its way when its sign-in ends, answered or not afterwards, leaves the
// profile of whoever is signed in now, and the stored one, as they are.
TEST_F(AuthorizeControllerTest, ALateProfileRefreshLeavesTheNextSignInsProfile)
{
    AuthorizeController& c = AuthorizeController::instance();
    const QJsonObject other{{"accessToken", "acc-6"}, {"refreshToken", "ref-6"}, {"userVO", QJsonObject{{"userId", 6}}}};
    for (const bool answered : {true, false}) {
        SCOPED_TRACE(answered ? "an answer" : "no answer");
        UserService* user = signIn();
        api.fresh = answered ? std::optional<UserInfo>(UserInfo::fromJson({{"userId", 5}, {"userName", "eve2"}})) : std::nullopt;
        api.holdMs = 1000;
        // The call runs up to the fake's delay before it returns, so this request has already
        // fixed its answer and used up holdMs when the next lines change fresh.
        QCoro::Task<std::optional<UserInfo>> late = c.getCurrentUserInfo(true);

        api.fresh = UserInfo::fromJson({{"userId", 6}, {"userName", "other"}});
        // Finishes without moving the clock, because the hold was spent on the earlier request.
        // From here user 6 is signed in while the refresh for user 5 is still pending.
        ASSERT_TRUE(QCoro::waitFor(c.switchAccount(AuthorizeToken::fromJson(other))).has_value());
        ASSERT_EQ(user->userInfo().userName(), QStringLiteral("other"));

        // Matches the 1000 ms hold. The old request ends now, with "eve2" in the first round and
        // with nothing in the second, and neither may touch the profile "other".
        advance(1000);
        EXPECT_EQ(QCoro::waitFor(std::move(late)), std::nullopt);
        EXPECT_EQ(user->userInfo().userName(), QStringLiteral("other")) << "the next account keeps its profile";
        EXPECT_EQ(QCoro::waitFor(c.getCurrentUserInfo())->userName(), QStringLiteral("other")) << "and its stored one";
        // The next signIn registers a new service, so this one is removed first; user must not be
        // used after this line.
        Get::remove<UserService>({}, true);
    }

    // Signed out while asked: nobody's profile comes back.
    UserService* user = signIn();
    api.fresh = std::nullopt;
    api.holdMs = 1000;
    QCoro::Task<std::optional<UserInfo>> late = c.getCurrentUserInfo(true);
    // The sign-out happens while the request is pending. The result of the late task is not
    // checked below; it is awaited so that it has run to its end before the user service is
    // inspected.
    QCoro::waitFor(c.logout(true));
    advance(1000);
    QCoro::waitFor(std::move(late));
    EXPECT_TRUE(user->userInfo().isEmpty()) << "a signed-out user service holds no profile";
    EXPECT_EQ(user->getUserId(), 0);
}

// Without a profile the sign-in stands (token stored and held) and every event says false: one, or
// two when it replaced another user. A failed refresh answers nothing and leaves the stored profile.
TEST_F(AuthorizeControllerTest, ASignInWhoseProfileFailsKeepsTheToken)
{
    AuthorizeController& c = AuthorizeController::instance();
    const QJsonObject next{{"accessToken", "acc-6"}, {"refreshToken", "ref-6"}, {"userVO", QJsonObject{{"userId", 6}}}};
    for (const bool replacing : {false, true}) {
        SCOPED_TRACE(replacing ? "replacing a signed-in user" : "nobody signed in");
        // With nobody signed in, the service is built over an empty store. In the second round the
        // token of user 6 from the first is still stored, and signIn overwrites it with that of
        // user 5.
        UserService* user = replacing ? signIn() : Get::put<UserService>(QCoro::waitFor(UserService::init()), {}, true);
        QList<bool> events;
        Subscription sub = c.loginObserver().listen([&](const LoginEvent& e) { events.push_back(e.loggedIn); });
        api.fresh = std::nullopt;

        EXPECT_EQ(QCoro::waitFor(c.login(AuthorizeToken::fromJson(next))), std::nullopt);
        pumpEvents();
        ASSERT_TRUE(c.getAuthorizeToken().has_value());
        EXPECT_EQ(c.getAuthorizeToken()->accessToken(), QStringLiteral("acc-6"));
        EXPECT_TRUE(user->isLogin());
        EXPECT_EQ(user->getUserId(), 6);
        // When replacing, the first false is the sign-out of user 5 and the second is the sign-in
        // of user 6 that got no profile. Otherwise there is just the second.
        EXPECT_EQ(events, replacing ? QList<bool>({false, false}) : QList<bool>({false}));
        Get::remove<UserService>({}, true);
    }

    UserService* user = signIn();
    api.fresh = std::nullopt;
    EXPECT_EQ(QCoro::waitFor(c.getCurrentUserInfo(true)), std::nullopt) << "a failed refresh is the answer";
    EXPECT_EQ(user->userInfo().userName(), QStringLiteral("eve")) << "the user service keeps what it had";
    EXPECT_EQ(QCoro::waitFor(c.getCurrentUserInfo())->userName(), QStringLiteral("eve")) << "and so does the store";
}

TEST_F(AuthorizeControllerTest, HoldsOnePendingDestination)
{
    AuthorizeController& c = AuthorizeController::instance();
    c.setLoginJumpPage(LoginJumpPage{"/webView", QVariantMap{{"url", "https://x"}}, "/"});
    c.setLoginJumpPage(LoginJumpPage{"/homeSearch", std::nullopt, "/"});
    // The first destination was replaced and not queued, so one take returns "/homeSearch" and the
    // next finds nothing.
    EXPECT_EQ(c.takeLoginJumpPage()->routeName, "/homeSearch");
    EXPECT_EQ(c.takeLoginJumpPage(), std::nullopt);
}

} // namespace
