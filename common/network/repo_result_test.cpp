// What a repository call's failure reads as (refused, unknown, failed), whether the user was told,
// and that it is said once: by the client when the error is kept with it, by the caller otherwise.
#include "common/network/repo_result.h"
#include "common/network/submit_failure.h"

#include "common/network/network_fixture_test.h"
#include "l10n/lt.h"

#include <QJsonObject>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// The int and QString results cover both alternatives of the variant. The table then turns
// RepoResult<> into a SubmitOutcome, which has no failed kind here: outcome() asks only whether
// the error is unknown.
TEST(RepoResultTest, HoldsAValueOrAnErrorAndAVoidCallReadsAsASubmitsOutcome)
{
    RepoResult<int> value = 7;
    ASSERT_TRUE(value);
    EXPECT_EQ(*value, 7);
    EXPECT_EQ(value.valueOr(1), 7);

    RepoResult<QString> refused = RepoError::refusedWith(QStringLiteral("Insufficient funds"));
    ASSERT_FALSE(refused);
    EXPECT_TRUE(refused.error().refused());
    EXPECT_FALSE(refused.error().shown);
    EXPECT_EQ(refused.valueOr(QStringLiteral("none")), QStringLiteral("none"));
    // toOptional is rvalue-qualified, so the result has to be moved; refused is not read again
    // after this.
    EXPECT_EQ(std::move(refused).toOptional(), std::nullopt);

    const struct
    {
        const char* what;
        RepoResult<> result;
        SubmitOutcome::Kind outcome;
        std::optional<QString> serverText;
    } cases[] = {
        {"done", RepoResult<>::done(), SubmitOutcome::Kind::booked, std::nullopt},
        {"refused", RepoError::refusedWith(QStringLiteral("no")), SubmitOutcome::Kind::refused, QStringLiteral("no")},
        {"unknown", RepoError::unknownOne(), SubmitOutcome::Kind::unknown, std::nullopt},
        {"failed otherwise", RepoError::failedOne(), SubmitOutcome::Kind::refused, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.result.outcome().kind, c.outcome) << c.what;
        EXPECT_EQ(c.result.outcome().serverText, c.serverText) << c.what;
    }
}

// The runtime_error is first converted to an ApiException, whose kind might read as unknown. of()
// then asks the raised error itself, and since that is no request whose outcome is open, an
// unknown is turned into failed.
TEST(RepoResultTest, AThrowThatIsNoRequestFailureBookedNothing)
{
    const auto error = RepoError::of(std::make_exception_ptr(std::runtime_error("dialog failed")));
    EXPECT_TRUE(error.failed());
    EXPECT_FALSE(error.shown);
    EXPECT_EQ(error.serverText, std::nullopt);
}

class RepoResultClientTest : public NetworkTest
{
protected:
    const QString withdraw = QStringLiteral("/v1/spot/wallet/withdraw");

    // The base sets up first. The route answers ok by default, so a failure in these tests comes
    // from an injected fault.
    void SetUp() override
    {
        NetworkTest::SetUp();
        F::currentFlavor = Flavor::qa;
        signIn();
        sandbox().addRoute("POST", withdraw, [](const SandboxRequest&) { return SandboxReply::ok(); });
    }

    /// Posts the withdrawal once with callback, waiting out a time-out.
    void post(const ApiErrorCallback& callback, bool timesOut = false)
    {
        bool done = false;
        // The lambda captures nothing and takes what it needs as parameters. A coroutine copies
        // its parameters into its frame, while captures would stay in the temporary closure, which
        // is gone once this statement ends.
        auto run = [](QString path, ApiErrorCallback callback, bool* done) -> QCoro::Task<> {
            ApiClient::PostOptions o;
            o.isShowLoading = false;
            o.data = QJsonValue(QJsonObject{{"amount", "1"}});
            o.errorCallback = std::move(callback);
            co_await ApiClient::instance().post(path, o);
            *done = true;
        }(withdraw, callback, &done);
        // The request has to arrive before the clock is moved. That makes the time-out one after
        // sending, the case that reads as unknown.
        ASSERT_TRUE(waitFor([&] { return !sandbox().requests(withdraw).isEmpty(); }));
        if (timesOut)
            advance(10'000);
        ASSERT_TRUE(waitFor([&] { return done; }));
        await(std::move(run));
    }

    /// The error toasts shown since the last reset.
    QStringList shownErrors()
    {
        // Moves past the debounce time first, so that a toast still held back is in the history
        // when it is read.
        advance(SnackBarState::debounceMs);
        QStringList shown;
        for (const auto& m : SnackBarState::instance().history())
            if (m.kind == SnackBarKind::error)
                shown << m.text;
        return shown;
    }
};

// Runs the six faults twice, once with keptIn and once with quietlyKeptIn, so twelve rounds. Kind,
// text and code must be the same both ways; what differs is who shows the toast, and
// showUnlessShown brings both to exactly one.
TEST_F(RepoResultClientTest, EachFailureReadsAsItsKindAndIsSaidOnceWhoeverSaysIt)
{
    ScopedLocale locale;
    const QString unknown = submit_failure::outcomeUnknownText();
    const QString network = Lt::of().network_exception_tip();
    // The refused row's fault is built with "x" but expects this text, so what the user reads
    // follows from code 800011 and not from that string.
    const QString funds = QStringLiteral("Insufficient Spot Funds");
    const struct
    {
        const char* what;
        SandboxHttpFault fault;
        bool timesOut;
        RepoError::Kind kind;
        std::optional<QString> serverText;
        QString said;
        // Defaulted, so only the refused row has to name a code.
        std::optional<qint64> code = std::nullopt;
    } cases[] = {
        {"500 after booking", SandboxHttpFault::withStatus(500), false, RepoError::Kind::unknown, std::nullopt, unknown},
        {"dropped", SandboxHttpFault::dropped(), false, RepoError::Kind::unknown, std::nullopt, unknown},
        {"booked, answer lost", SandboxHttpFault::lostAfterHandling(), false, RepoError::Kind::unknown, std::nullopt, unknown},
        {"no answer in time", SandboxHttpFault::delayed(600'000), true, RepoError::Kind::unknown, std::nullopt, unknown},
        {"404, not booked", SandboxHttpFault::withStatus(404), false, RepoError::Kind::failed, std::nullopt, network},
        {"refused", SandboxHttpFault::refused(800011, QStringLiteral("x")), false, RepoError::Kind::refused, funds, funds, 800011},
    };
    for (const auto& c : cases) {
        for (const bool clientSaysIt : {true, false}) {
            const std::string what = std::string(c.what) + (clientSaysIt ? ", kept with the client" : ", kept quietly");
            SnackBarState::instance().resetForTest();
            // All rounds post to the same path. Without clearing, requests of earlier rounds would
            // be counted in the check for exactly one request below.
            sandbox().clearReceived();
            sandbox().clearHttpFaults();
            sandbox().injectHttpFault(withdraw, c.fault);
            // Both callback makers overwrite *error with a failed one marked as shown before
            // anything is sent. The shown = false expected of the quiet rounds therefore proves
            // that the callback ran and replaced it.
            auto error = std::make_shared<RepoError>();
            post(clientSaysIt ? RepoError::keptIn(error) : RepoError::quietlyKeptIn(error), c.timesOut);
            EXPECT_EQ(error->kind, c.kind) << what;
            EXPECT_EQ(error->serverText, c.serverText) << what;
            EXPECT_EQ(error->code, c.code) << what << ": only a refusal carries the server's code";
            EXPECT_EQ(error->shown, clientSaysIt) << what;
            EXPECT_EQ(error->text(), c.said) << what;
            EXPECT_EQ(shownErrors(), clientSaysIt ? QStringList{c.said} : QStringList{}) << what;

            // The caller says what nobody said, and nothing twice.
            error->showUnlessShown();
            // The first call left shown as true, so this one must do nothing; a second toast would
            // fail the list comparison below.
            error->showUnlessShown();
            EXPECT_TRUE(error->shown) << what;
            // The history still reaches back to the reset at the top of the round. In a client
            // round the one toast is the client's own, in a quiet round it is the one the caller
            // just asked for.
            EXPECT_EQ(shownErrors(), QStringList{c.said}) << what;
            EXPECT_EQ(sandbox().requests(withdraw).size(), 1) << what << ": never sent again by itself";
        }
    }
}

// No error callback is set, so the failure reaches the test only as an exception. It is read after
// the coroutine has finished, outside any callback, and a 503 must still come out as unknown.
TEST_F(RepoResultClientTest, AFailureRaisedToTheCallerReadsAsTheKeptOne)
{
    ScopedLocale locale;
    sandbox().injectHttpFault(withdraw, SandboxHttpFault::withStatus(503));
    std::exception_ptr raised;
    bool done = false;
    auto run = [](QString path, std::exception_ptr* raised, bool* done) -> QCoro::Task<> {
        ApiClient::PostOptions o;
        o.isShowLoading = false;
        o.isReThrowError = true; // said by the client, then raised
        // The exception is stored as a pointer so that it outlives the catch block and can be read
        // twice below.
        try {
            co_await ApiClient::instance().post(path, o);
        } catch (...) {
            *raised = std::current_exception();
        }
        *done = true;
    }(withdraw, &raised, &done);
    ASSERT_TRUE(waitFor([&] { return done; }));
    await(std::move(run));
    ASSERT_TRUE(raised);
    EXPECT_TRUE(RepoError::of(raised).unknown());
    EXPECT_TRUE(RepoError::of(raised, true).shown);
}

// Calls ofUnreadableAnswer directly, without posting anything. With no callback the error says
// itself and reads as shown; with one that returns true it counts as handled, so shown stays false
// and no toast appears.
TEST_F(RepoResultClientTest, ASuccessThatDoesNotReadIsUnknownAndSaidOnceUnlessItsCallbackTakesIt)
{
    ScopedLocale locale;
    const RepoError said = RepoError::ofUnreadableAnswer(withdraw);
    EXPECT_TRUE(said.unknown());
    EXPECT_TRUE(said.shown);
    EXPECT_EQ(shownErrors(), QStringList{submit_failure::outcomeUnknownText()});

    SnackBarState::instance().resetForTest();
    auto kept = std::make_shared<RepoError>();
    const RepoError quiet = RepoError::ofUnreadableAnswer(withdraw, RepoError::quietlyKeptIn(kept));
    EXPECT_TRUE(quiet.unknown());
    EXPECT_FALSE(quiet.shown) << "its callback took it over";
    // kept and quiet are made separately: kept by the callback from the -99 failure it was handed,
    // quiet by unknownOne() afterwards. Both have to say unknown.
    EXPECT_TRUE(kept->unknown());
    EXPECT_TRUE(shownErrors().isEmpty());
}

} // namespace
