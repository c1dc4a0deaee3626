/*
 * Runs UserService on temporary storage, with a scripted two-factor repository and a virtual
 * clock. Tests of the restore store a sign-in through AuthorizeController and load it with
 * start(); the others build a UserService directly and drive its setters. The fake's fields decide
 * what the passkey check receives and when, which lets a test end a sign-in while its check is
 * still waiting.
 */
#include "common/service/user_service.h"

#include "common/utils/storage/temp_storage_test.h"
#include "features/account/login/authorize_controller.h"
#include "features/account/security/user_fa_repository.h"
#include "platform/get/get.h"
#include "tests/support/virtual_time.h"

#include <QJsonDocument>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Tests that depend on the ids pass their own userVO; the others get user 7 with account 70.
AuthorizeToken token(const QString& access, const QString& refresh, QJsonObject userVO = {{"userId", 7}, {"accountId", 70}})
{
    return AuthorizeToken::fromJson({{"accessToken", access}, {"refreshToken", refresh}, {"userVO", userVO}});
}

class FakeFaRepository : public UserFaRepository
{
public:
    QJsonValue params; // the answer's "params"; undefined: no answer
    bool fail = false;
    qint64 holdMs = 0; // the answer comes this much later on the app's clock
    QStringList calls;

    QCoro::Task<std::optional<QJsonObject>> getFaCheckItem(const QString& userName, FaBizType faBizType,
                                                           const QString& puzzle, FaCheckItemOptions options) override
    {
        // Recorded before any delay or failure, so failed calls are listed too. A missing amount
        // shows as "-", and the loading flag as 0 or 1.
        calls.push_back(QStringLiteral("%1|%2|%3|%4|%5")
                            .arg(userName)
                            .arg(faBizTypeCode(faBizType))
                            .arg(puzzle)
                            .arg(options.amount.value_or("-"))
                            .arg(options.isShowLoading));
        // What this call answers is fixed when it is asked.
        const bool failing = fail;
        // The late-outcome test changes the fields while an earlier call is still held; reading
        // them after the delay would give that call the newer values.
        const QJsonValue answer = params;
        // With 0 the clock is not involved, so a test can wait for the result without calling
        // advance().
        if (holdMs > 0)
            co_await Clock::instance().delay(holdMs);
        // Thrown after the delay, so a failure can arrive as late as an answer.
        if (failing)
            throw std::runtime_error("offline");
        if (answer.isUndefined())
            co_return std::nullopt;
        co_return QJsonObject{{"params", answer}};
    }
};

class UserServiceTest : public VirtualTimeTest
{
protected:
    void SetUp() override
    {
        VirtualTimeTest::SetUp();
        AuthorizeController::resetForTest();
        storage.open();
        // The fixture owns fa as a member, so the registry only borrows it.
        Get::put<UserFaRepository>(&fa, {}, false, Get::Ownership::Borrowed);
    }
    void TearDown() override
    {
        // Runs while fa still exists, since the fixture's members are destroyed after TearDown().
        Get::reset();
        AuthorizeController::resetForTest();
        VirtualTimeTest::TearDown();
    }

    // init() does not wait for the passkey check it starts; pumping events lets that check finish
    // before the test looks at the flag.
    std::unique_ptr<UserService> start()
    {
        std::unique_ptr<UserService> s(QCoro::waitFor(UserService::init()));
        pumpEvents();
        return s;
    }

    TempStorage storage;
    FakeFaRepository fa;
};

TEST_F(UserServiceTest, RestoresTheStoredSignIn)
{
    fa.params = QJsonObject{{"passkeyEnable", true}};
    AuthorizeController::instance()._storeAuthorizeToken(token("a", "r"));
    AuthorizeController::instance()._storeLoginUserInfo(UserInfo::fromJson({{"userId", 7}, {"userName", "bob"}}));
    storage.reopen(); // as at the next start

    auto user = start();
    EXPECT_TRUE(user->isLogin());
    EXPECT_TRUE(user->isLoggedIn());
    EXPECT_EQ(user->userInfo().userName(), QStringLiteral("bob"));
    EXPECT_TRUE(user->isPasskeyEnable());
    // One call, with an empty user name, code 101, an empty puzzle, amount 0 and loading off.
    EXPECT_EQ(fa.calls, QStringList({"|101||0|0"}));

    QList<bool> seen;
    Subscription sub = user->isLoginStream().listen([&](bool v) { seen.push_back(v); });
    pumpEvents();
    EXPECT_EQ(seen, QList<bool>({true})); // a late listener gets the state at once
}

TEST_F(UserServiceTest, NothingStoredOrAnIncompleteTokenMeansSignedOut)
{
    auto nobody = start();
    EXPECT_FALSE(nobody->isLogin());
    EXPECT_TRUE(nobody->authToken().isEmpty());
    // Without a stored token the restore returns early, so the passkey check is never asked.
    EXPECT_TRUE(fa.calls.isEmpty());

    // The access token is kept as stored, but the empty refresh token makes isLogin() false.
    AuthorizeController::instance()._storeAuthorizeToken(token("a", ""));
    auto half = start();
    EXPECT_EQ(half->authToken().accessToken(), QStringLiteral("a"));
    EXPECT_FALSE(half->isLogin());
    EXPECT_FALSE(half->isLoggedIn());
    QList<bool> seen;
    Subscription sub = half->isLoginStream().listen([&](bool v) { seen.push_back(v); });
    pumpEvents();
    EXPECT_EQ(seen, QList<bool>({false}));
}

TEST_F(UserServiceTest, TheStreamCarriesChangesOnly)
{
    UserService user;
    QList<bool> seen;
    Subscription sub = user.isLoginStream().listen([&](bool v) { seen.push_back(v); });
    QCoro::waitFor(user.refreshAuthToken(token("a1", "r1")));
    // Both tokens make isLogin() true, so setAuthToken() adds true twice and distinct() lets one
    // through.
    QCoro::waitFor(user.refreshAuthToken(token("a2", "r2")));
    pumpEvents();
    EXPECT_EQ(seen, QList<bool>({false, true}));

    user.setIsPasskeyEnable(true);
    QCoro::waitFor(user.resetUser());
    pumpEvents();
    EXPECT_EQ(seen, QList<bool>({false, true, false}));
    EXPECT_FALSE(user.isPasskeyEnable());
    EXPECT_TRUE(user.userInfo().isEmpty());
}

// Each row gives the token's userVO, the profile and the two expected ids. In the second the token
// has only a name, so both ids come from the profile; in the third no account id exists anywhere,
// so the account id is the user id, 3.
TEST_F(UserServiceTest, IdsFallBackFromTokenToProfile)
{
    struct Row
    {
        QJsonObject userVO;
        QJsonObject profile;
        qint64 userId;
        qint64 accountId;
    };
    const Row rows[] = {
        {{{"userId", 1}, {"accountId", 10}}, {{"userId", 2}, {"accountId", 20}}, 1, 10},
        {{{"userName", "x"}}, {{"userId", 2}, {"accountId", 20}}, 2, 20},
        {{{"userId", 3}}, {}, 3, 3},
        {{}, {}, 0, 0},
    };
    for (const Row& row : rows) {
        UserService user;
        user.setAuthToken(token("a", "r", row.userVO));
        user.setUserInfo(UserInfo::fromJson(row.profile));
        // Called before lastUserId() is checked, because this call is what stores the value.
        EXPECT_EQ(user.getUserId(), row.userId);
        EXPECT_EQ(UserService::lastUserId(), row.userId);
        EXPECT_EQ(user.getAccountId(), row.accountId);
    }
}

TEST_F(UserServiceTest, PasskeyFlagNeedsATrueValue)
{
    const std::pair<QJsonValue, bool> rows[] = {
        {QJsonValue(true), true}, {QJsonValue("true"), true},  {QJsonValue("TRUE"), false},
        {QJsonValue(1), false},   {QJsonValue(false), false}, {QJsonValue(QJsonValue::Null), false},
    };
    for (const auto& [value, expected] : rows) {
        // A new service starts with the flag off, so a true result can only come from this row's
        // answer.
        UserService user;
        fa.params = QJsonObject{{"passkeyEnable", value}};
        QCoro::waitFor(user.prefetchGrayscaleConfig());
        EXPECT_EQ(user.isPasskeyEnable(), expected) << QJsonDocument(QJsonArray{value}).toJson().toStdString();
    }

    UserService user;
    // Switched on first, so the false below shows that the failed check itself turned it off. No
    // sign-in is needed: the session number stays the same during the call.
    user.setIsPasskeyEnable(true);
    fa.fail = true;
    QCoro::waitFor(user.prefetchGrayscaleConfig());
    EXPECT_FALSE(user.isPasskeyEnable());

    user.setIsPasskeyEnable(true);
    Get::reset(); // no repository at all
    QCoro::waitFor(user.prefetchGrayscaleConfig());
    EXPECT_FALSE(user.isPasskeyEnable());
}

} // namespace

// The passkey flag is one account's: the last sign-in's check, answered or failed after a switch or
// a sign-out, leaves the flag of whoever is signed in now.
TEST_F(UserServiceTest, ALateGrayscaleOutcomeLeavesTheNextSignInsPasskeyFlag)
{
    for (const bool failure : {false, true}) {
        SCOPED_TRACE(failure ? "a failure" : "an answer");
        UserService user;
        user.setAuthToken(token("a1", "r1"));
        // Either outcome would write false if it were accepted: the answer through this value, the
        // failure through the catch block.
        fa.params = QJsonObject{{"passkeyEnable", false}};
        fa.fail = failure;
        fa.holdMs = 1000;
        // The task starts at once and stops at the delay, so it has already noted its session
        // number and its answer when the reset below runs.
        QCoro::Task<> late = user.prefetchGrayscaleConfig();

        // Another account, whose own check is in at once.
        QCoro::waitFor(user.resetUser());
        user.setAuthToken(token("a2", "r2", {{"userId", 8}}));
        // These changes reach only the second check; the held one copied its values earlier.
        fa.params = QJsonObject{{"passkeyEnable", true}};
        fa.fail = false;
        fa.holdMs = 0;
        QCoro::waitFor(user.prefetchGrayscaleConfig());
        // The flag has to be on here, or the last expectation could not tell a dropped outcome
        // from an applied one.
        ASSERT_TRUE(user.isPasskeyEnable());

        // Releases the held check, which now finds a different session number and leaves the flag
        // alone.
        advance(1000);
        QCoro::waitFor(std::move(late));
        EXPECT_TRUE(user.isPasskeyEnable()) << "the next account keeps its passkey";
    }

    // Signed out while asked: a late "on" belongs to nobody.
    UserService user;
    user.setAuthToken(token("a3", "r3"));
    // The reverse of the loop above: the late answer is true, and accepting it would switch the
    // flag on after the sign-out.
    fa.params = QJsonObject{{"passkeyEnable", true}};
    fa.holdMs = 1000;
    QCoro::Task<> gone = user.prefetchGrayscaleConfig();
    QCoro::waitFor(user.resetUser());
    advance(1000);
    QCoro::waitFor(std::move(gone));
    EXPECT_FALSE(user.isPasskeyEnable()) << "nobody signed in has a passkey";
}
