// The HTTP client against the sandbox over loopback: headers, envelope results, failures, 401,
// retries, uploads, what reaches the request log, and every submit under a fault after booking.
#include "tests/support/refusing_port.h"
#include "tests/support/submit_failure_cases.h"
#include "common/config/flavors.h"
#include "common/network/api_client.h"

#include "common/network/interceptors/curl_logger_interceptor.h"
#include "common/network/interceptors/mvt_log_interceptor.h"
#include "common/network/network_fixture_test.h"
#include "l10n/lt.h"
#include "common/network/submit_paths.h"
#include "common/network/submit_failure.h"
#include "common/service/upload_repository.h"
#include "common/utils/storage/key_value_storage.h"
#include "l10n/locale_controller.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QScopeGuard>
#include <QTcpServer>
#include <QTemporaryFile>
#include <memory>
#include "tests/support/test_text.h"

namespace {
using test_text::obj;


// The text is copied up to its first NUL, so a caller may pass the constData() of a longer buffer.
// The status is the HTTP one and is independent of the code inside the envelope: a 200 can carry
// code 800011.
SandboxReply envelope(const char* json, int status = 200)
{
    return SandboxReply::raw(status, QByteArray(json), "application/json");
}

// Each test adds a route or a fault to the sandbox, sends through the real client, and then checks
// three sides: what the caller got back, what the sandbox recorded, and what the user was shown.
class ApiClientTest : public NetworkTest
{
protected:
    // Asked for on every use instead of being kept, because resetForTest makes the next instance()
    // build another client.
    ApiClient& api() { return ApiClient::instance(); }

    /// Sends the following requests to another address (a closed or stalled port).
    void pointAt(quint16 port)
    {
        NetworkLine line;
        line.name = QStringLiteral("Elsewhere");
        line.mainHost = QStringLiteral("http://127.0.0.1:%1").arg(port);
        // The client joins paths to the current line's base URL, so switching the line is enough
        // to redirect it. The switch lasts beyond the next request; the retry test therefore
        // resets the manager before each case.
        SpeedTestDomainManager::instance().switchLine(line);
    }

    /// The code a failure reaches the caller with (through an error callback that handles it).
    struct Outcome
    {
        ApiClient::Data data;
        // Stays empty when the callback never ran, so a failure that did not arrive cannot be
        // mistaken for one with code 0.
        std::optional<qint64> code;
        QString message;
    };
    // The callback keeps a reference to out, so the Outcome must outlive the request it is given
    // to.
    static ApiClient::ErrorCallback capture(Outcome& out)
    {
        return [&out](const ApiException& e) {
            out.code = e.code;
            out.message = e.message;
            // True marks the failure as handled, so no snack bar is shown for it.
            return true;
        };
    }

    /// Runs a request to its end, moving virtual time past the request time-outs whenever the
    /// request is waiting on one.
    template<class T>
    T drive(QCoro::Task<T> task, bool advanceTimeouts)
    {
        bool done = false;
        // An optional, since there is no T until the request has ended and T need not have a
        // default value.
        std::optional<T> result;
        std::exception_ptr error;
        // Named, so the captures outlive the coroutine's suspensions (a temporary closure dies at once).
        const auto run = [&]() -> QCoro::Task<> {
            // A failure is caught here so that done is set on both ways out; otherwise a rethrown
            // error would leave the loop below waiting for an end that never comes.
            try {
                result = co_await std::move(task);
            } catch (...) {
                error = std::current_exception();
            }
            done = true;
        };
        auto runner = run();
        int written = 0;
        // Twenty rounds of 10 virtual seconds give a request 200 s at most, enough for several
        // attempts that each run into a time-out, and keep a request that never ends from looping
        // for ever.
        for (int round = 0; round < 20 && !done; ++round) {
            // Wait for the attempt to go out (or, for a stalled connection, for its timer).
            waitFor([&] { return done || api().engine().requestsWritten() > written || stalled; }, 3000);
            // The count seen now is the mark for the next round. After the first write it is 1, so
            // the next wait ends when a retry raises the engine's count to 2, or when the request
            // is done.
            written = api().engine().requestsWritten();
            // The clock moves only after the wait above, so the attempt has gone out before its
            // time-out is made to expire. Cases that fail by themselves leave the clock alone.
            if (!done && advanceTimeouts)
                advance(10'000);
        }
        waitFor([&] { return done; });
        // Rethrown outside the coroutine, so the test sees the failure as it would from a plain
        // await.
        if (error)
            std::rethrow_exception(error);
        return std::move(*result);
    }
    // Set by a test whose requests go to a port that never completes the connection. Nothing is
    // written then, so the written count would not move and each round would wait its full 3 s
    // before the clock is advanced.
    bool stalled = false;

    /// A log archive of those bytes in dir, as the uploads send it.
    static QString archive(const QTemporaryDir& dir, const QByteArray& bytes)
    {
        // The name matters: the client sends the path's last segment as the form's file name, and
        // the upload tests look for it in the body. The file lasts only as long as the caller's
        // QTemporaryDir.
        const QString file = dir.filePath(QStringLiteral("logs.zip"));
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        // The file is closed, and its buffer written out, when f goes out of scope at the return,
        // so the caller can upload it at once.
        f.write(bytes);
        return file;
    }
};

// Checks the built headers as the sandbox received them, with a signed-in user, a known device and
// two headers from the caller, one new and one that replaces a built one.
TEST_F(ApiClientTest, SendsTheRequestHeadersOnTheCurrentLine)
{
    ScopedLocale locale(QStringLiteral("pt_BR"));
    signIn();
    DeviceInfoData device = deviceInfo.data();
    // A name that cannot go into a header as it stands. The characters outside ASCII are dropped
    // and the trailing blanks trimmed, which leaves the "Zos phone" expected below, both alone and
    // at the end of the user agent.
    device.name = QStringLiteral("Zoë’s phone ✓ ");
    device.identifierForVendor = QStringLiteral("VENDOR-ID-1");
    deviceInfo.setData(device);
    sandbox().addRoute("GET", "/v1/test/echo", [](const SandboxRequest&) { return SandboxReply::ok(QJsonObject{}); });

    ApiClient::GetOptions options;
    options.headers.set("X-Caller", "1");
    options.headers.set("Accept-Language", "fr"); // a caller's header replaces a built one
    options.queryParameters = {{"symbol", "btc_usdt"}};
    // An empty data object still counts as an answer: the optional is set, and only a failure
    // leaves it empty.
    ASSERT_TRUE(await(api().get(QStringLiteral("/v1/test/echo"), options)));

    const auto requests = sandbox().requests(QStringLiteral("/v1/test/echo"));
    ASSERT_EQ(requests.size(), 1);
    const SandboxRecord& r = requests.first();
    EXPECT_EQ(r.query.queryItemValue(QStringLiteral("symbol")), QStringLiteral("btc_usdt"));
    // The locale pt_BR shows up in lower case in lang and client-lang, while Accept-Language has
    // the caller's value. The user agent is put together from the same version name, version code
    // and cleaned device name that are also sent as single headers.
    const struct
    {
        const char* name;
        const char* value;
    } expected[] = {
        {"Accept-Language", "fr"},
        {"Content-Type", "application/json"},
        {"app-os", "ios"},
        {"client-code", "VENDOR-ID-1"},
        {"device-id", "VENDOR-ID-1"},
        {"app-version-name", "1.0.0"},
        {"app-version-code", "1"},
        {"client-device-name", "Zos phone"},
        {"user-agent", "Morventa 1.0.0(1);Zos phone"},
        {"isEnterprise", "false"},
        {"check_agent", "app_traffic"},
        {"uid", "7"},
        {"tenant-id", "1"},
        {"client-lang", "pt_br"},
        {"lang", "pt_br"},
        {"Accept", "application/json, text/plain, */*"},
        {"platform", "USER"},
        {"api-version", "1"},
        {"app-channel", "ios-test-flight"},
        {"device", "app"},
        {"platform-account-id", "8"},
        {"Authorization", "Bearer tok-access-123"},
        {"X-Caller", "1"},
    };
    for (const auto& h : expected)
        EXPECT_EQ(r.header(h.name), QByteArray(h.value)) << h.name;
    // The id the log files are named by is the one the headers carry.
    EXPECT_EQ(DeviceUtils::cachedDeviceId(), QStringLiteral("VENDOR-ID-1"));
}

// Nobody signs in here, so the bearer header must be absent or empty, while the uid header is
// still sent, with no value.
TEST_F(ApiClientTest, SignedOutRequestsCarryNoCredentials)
{
    ScopedLocale locale(QStringLiteral("zh_TW"));
    F::currentFlavor = Flavor::prodOfficial;
    sandbox().addRoute("GET", "/v1/test/echo", [](const SandboxRequest&) { return SandboxReply::ok(QJsonObject{}); });
    ASSERT_TRUE(await(api().get(QStringLiteral("/v1/test/echo"))));
    const SandboxRecord r = sandbox().requests(QStringLiteral("/v1/test/echo")).first();
    EXPECT_FALSE(sandboxHeader(r.headers, "Authorization").size());
    // The raw name and value pairs are searched because the header has to be present and empty;
    // looking up the value alone might not tell that from a header that was never sent.
    bool hasUid = false;
    for (const auto& [name, value] : r.headers)
        hasUid = hasUid || (name.compare("uid", Qt::CaseInsensitive) == 0 && value.isEmpty());
    EXPECT_TRUE(hasUid) << "the client's empty uid stays";
    // For zh_TW both language headers carry the short form "tw", not the locale's name.
    EXPECT_EQ(r.header("Accept-Language"), "tw");
    EXPECT_EQ(r.header("lang"), "tw");
    // Follows the flavor set above: prodOfficial gives true, where the signed-in test expects
    // false.
    EXPECT_EQ(r.header("isEnterprise"), "true");
    EXPECT_EQ(r.header("app-channel"), "ios-test-flight");
    // The same value as in the signed-in test, so it does not depend on the account.
    EXPECT_EQ(r.header("platform-account-id"), "8");
}

// An answer that comes back after the sign-in it was asked under has ended is that account's: it
// never reaches the caller, nothing is shown, and its 401 does not sign out the account signed in now.
// Asked signed out, answered within the same sign-in, or a submit's answer (whose outcome must be
// told) arrives as before.
TEST_F(ApiClientTest, AnAnswerOfASignInThatHasEndedNeverReachesTheCaller)
{
    ScopedLocale locale;
    enum class Meanwhile { nothing, signOut, otherAccount, signIn };
    struct Case
    {
        const char* name;
        bool signedInWhenAsked;
        Meanwhile meanwhile;
        // Picks the path: a submit goes to an order path and a read to a plain one. The client
        // treats their late answers differently.
        bool submit;
        int status;
        // Whether data comes back. The submit row with the 401 is false because a 401 carries no
        // data, not because the answer was dropped for being a submit's.
        bool arrives;
    };
    const Case cases[] = {
        {"same sign-in", true, Meanwhile::nothing, false, 200, true},
        {"signed out meanwhile", true, Meanwhile::signOut, false, 200, false},
        {"another account meanwhile", true, Meanwhile::otherAccount, false, 200, false},
        {"another account meanwhile, the last one's 401", true, Meanwhile::otherAccount, false, 401, false},
        {"asked signed out, signed in meanwhile", false, Meanwhile::signIn, false, 200, true},
        {"a submit, signed out meanwhile", true, Meanwhile::signOut, true, 200, true},
        {"a submit, another account meanwhile, the last one's 401", true, Meanwhile::otherAccount, true, 401, false},
    };
    const QString read = QStringLiteral("/v1/test/balances");
    const QString submit = QStringLiteral("/v1/spot/order/order");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The signed-out case still registers a UserService, because the switch below signs in
        // through it.
        UserService* user = c.signedInWhenAsked ? signIn() : Get::put(new UserService(), {}, true);
        const QString path = c.submit ? submit : read;
        const int status = c.status;
        // Added again in every case because the status differs, so the route added last has to be
        // the one that answers. The handler holds its own copy of the status.
        sandbox().addRoute("POST", path, [status](const SandboxRequest&) {
            return status == 200 ? SandboxReply::ok(QJsonObject{{"total", "12.5"}})
                                 : SandboxReply::raw(status, R"({"code":401,"msg":"unauthorized"})", "application/json");
        });
        sandbox().clearReceived();
        // The sandbox takes the request but keeps one answer back until releaseHeld, which opens
        // the gap in which the account changes.
        sandbox().injectHttpFault(path, SandboxHttpFault::held(1));
        SnackBarState::instance().resetForTest();
        // The counter runs on through the cases, so each compares with its own start.
        const int signOutsBefore = signOuts;
        // The call starts the request at once; it is awaited only after the account has changed
        // and the answer has been released.
        QCoro::Task<ApiClient::Data> answer = api().post(path);
        // The request must have arrived before the account changes; otherwise it could be built
        // with the new sign-in, and the case would test nothing.
        ASSERT_TRUE(waitFor([&] { return !sandbox().requests(path).isEmpty(); }));
        switch (c.meanwhile) {
        case Meanwhile::nothing: break;
        case Meanwhile::signOut: await(user->resetUser()); break;
        case Meanwhile::otherAccount:
        case Meanwhile::signIn:
            // Both cases install the same second account, user 8. In one it replaces the signed-in
            // user 7, in the other it is the first sign-in.
            user->setAuthToken(AuthorizeToken::fromJson(
                {{"accessToken", "tok-other"}, {"refreshToken", "tok-other-r"}, {"userVO", QJsonObject{{"userId", 8}}}}));
            break;
        }
        // Taken after the change and before the answer is released, since this is the state a late
        // 401 must leave as it is.
        const bool signedInNow = user->isLogin();
        // The returned count of 1 proves that the answer was really being held, so the account did
        // change while the request was open.
        EXPECT_EQ(sandbox().releaseHeld(path), 1);
        const ApiClient::Data data = await(std::move(answer));
        EXPECT_EQ(data.has_value(), c.arrives);
        if (data) {
            EXPECT_EQ(data->value("total").toString(), QStringLiteral("12.5"));
        }
        // Holds for the rows that arrive as well: neither a dropped answer nor a late 401 may show
        // the user anything.
        EXPECT_TRUE(shownErrors().isEmpty());
        EXPECT_EQ(sandbox().requests(path).size(), 1) << "a dropped answer is not asked again";
        EXPECT_EQ(signOuts, signOutsBefore);
        EXPECT_EQ(user->isLogin(), signedInNow) << "whoever is signed in now stays so";
    }
}

TEST_F(ApiClientTest, LanguageHeadersFollowTheLocaleControllerWithItsCountry)
{
    // The texts load for "en" and "zh_Hant"; the headers carry the locale as the user chose it.
    ScopedLocale locale(QStringLiteral("en"));
    // Registered so that the client finds the chosen locale, country included. Each case below
    // changes the locale on this one controller and sends again with the same client, which proves
    // that the headers are built anew for each request.
    auto* controller = Get::put(new LocaleController(AppLocale::fromName(QStringLiteral("en_US"))));
    sandbox().addRoute("GET", "/v1/test/echo", [](const SandboxRequest&) { return SandboxReply::ok(QJsonObject{}); });
    struct Case
    {
        const char* locale;
        QByteArray acceptLanguage;
        QByteArray lang;
    };
    // The two headers differ: pt_BR keeps its case in Accept-Language but becomes pt_br in lang,
    // and en_US loses its country only in lang. zh_TW becomes "tw" in both.
    const Case cases[] = {{"en_US", "en_US", "en"}, {"zh_TW", "tw", "tw"}, {"pt_BR", "pt_BR", "pt_br"}, {"ko", "ko", "ko"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        controller->updateLocale(AppLocale::fromName(QString::fromLatin1(c.locale)));
        ASSERT_TRUE(await(api().get(QStringLiteral("/v1/test/echo"))));
        // The cases share one path and the record is not cleared between them, so the newest
        // request is the one to look at.
        const SandboxRecord r = sandbox().requests(QStringLiteral("/v1/test/echo")).last();
        EXPECT_EQ(r.header("Accept-Language"), c.acceptLanguage);
        EXPECT_EQ(r.header("lang"), c.lang);
    }
}

TEST_F(ApiClientTest, EnvelopesBecomeDataOrAnErrorSnackBar)
{
    ScopedLocale locale;
    // The rows cover both ends of a request. Null data becomes an empty object and an array is
    // wrapped under the key "data", so a success always gives a map. On failure the text depends
    // on the code and msgInfo: 800011 has its own text and ignores msg, the arguments 5 and BTC
    // fill {0} and {1}, and a msgInfo object with a code hides the message for code 9.
    const struct
    {
        const char* what;
        SandboxReply reply;
        // No value means a failure, while an empty object is a success without data; the
        // comparison below tells the two apart.
        ApiClient::Data data;
        // An empty list is a claim too: the failure was reported to the caller by the missing data
        // alone.
        QStringList snackBars;
    } cases[] = {
        {"object", envelope(R"({"code":0,"msg":"ok","data":{"a":1}})"), obj(R"({"a":1})"), {}},
        {"null data", envelope(R"({"code":0,"data":null})"), QJsonObject{}, {}},
        {"array data", envelope(R"({"code":0,"data":[1,2]})"), obj(R"({"data":[1,2]})"), {}},
        {"text code", envelope(R"({"code":"0","data":{"b":2}})"), obj(R"({"b":2})"), {}},
        {"business code", envelope(R"({"code":800011,"msg":"x"})"), std::nullopt, {"Insufficient Spot Funds"}},
        {"arguments", envelope(R"({"code":9,"msg":"Need {0} of {1}","msgInfo":["5","BTC"]})"), std::nullopt,
         {"Need 5 of BTC"}},
        {"plain message", envelope(R"({"code":9,"msg":"Try later"})"), std::nullopt, {"Try later"}},
        {"hidden message", envelope(R"({"code":9,"msg":"x","msgInfo":{"code":"SYMBOL_001"}})"), std::nullopt, {}},
        {"status 204", SandboxReply::raw(204, {}), std::nullopt, {}},
        {"not JSON", SandboxReply::raw(200, "<html>", "text/html"), std::nullopt, {}},
    };
    int i = 0;
    for (const auto& c : cases) {
        // Both states are cleared for each case, because the snack bar texts and the overlay count
        // are compared as totals.
        SnackBarState::instance().resetForTest();
        LoadingState::instance().resetForTest();
        // A path for each case, so the route of an earlier row cannot answer a later one.
        const QString path = QStringLiteral("/v1/case/%1").arg(i++);
        const SandboxReply reply = c.reply;
        sandbox().addRoute("GET", path, [reply](const SandboxRequest&) { return reply; });
        const ApiClient::Data data = await(api().get(path));
        EXPECT_EQ(data, c.data) << c.what;
        EXPECT_EQ(shownErrors(), c.snackBars) << c.what;
        // The overlay was shown with the clear mask and is gone again.
        EXPECT_EQ(LoadingState::instance().showCount(), 1) << c.what;
        EXPECT_EQ(LoadingState::instance().maskType(), LoadingMaskType::clear) << c.what;
        EXPECT_FALSE(Loading::isShowing()) << c.what;
    }
}

TEST_F(ApiClientTest, CallersChooseHowFailuresEnd)
{
    ScopedLocale locale;
    // Registered for any method, because the test reaches it with get, post and rawPost.
    sandbox().addRoute("*", "/v1/test/poor", [](const SandboxRequest&) {
        return envelope(R"({"code":800011,"msg":"x"})");
    });

    // A callback that handles the failure hides it; one that declines lets the snack bar show.
    std::optional<qint64> seen;
    ApiClient::GetOptions handled;
    // The code is noted to prove that the callback saw the business failure, since the caller's
    // result is only an empty optional.
    handled.errorCallback = [&](const ApiException& e) { seen = e.code; return true; };
    EXPECT_FALSE(await(api().get(QStringLiteral("/v1/test/poor"), handled)));
    EXPECT_EQ(seen, 800011);
    EXPECT_TRUE(shownErrors().isEmpty());

    ApiClient::GetOptions declined;
    // Returning false means the callback only looked: the client goes on and shows the text
    // itself.
    declined.errorCallback = [](const ApiException&) { return false; };
    EXPECT_FALSE(await(api().get(QStringLiteral("/v1/test/poor"), declined)));
    EXPECT_EQ(shownErrors(), QStringList{QStringLiteral("Insufficient Spot Funds")});

    // Rethrown after the snack bar, as the exception that was caught.
    SnackBarState::instance().resetForTest();
    LoadingState::instance().resetForTest();
    ApiClient::PostOptions rethrow;
    // The same options serve both posts below, as the client takes them by value. The overlay is
    // off, so its count must stay 0.
    rethrow.isReThrowError = true;
    rethrow.isShowLoading = false;
    try {
        await(api().post(QStringLiteral("/v1/test/poor"), rethrow));
        ADD_FAILURE() << "not rethrown";
    } catch (const ApiException& e) {
        // A business failure is rethrown as ApiException, whereas the 502 below arrives as
        // HttpError; a caller that asks for rethrown errors has to expect both types.
        EXPECT_EQ(e.code, 800011);
    }
    EXPECT_EQ(shownErrors(), QStringList{QStringLiteral("Insufficient Spot Funds")});
    EXPECT_EQ(LoadingState::instance().showCount(), 0);

    // A transport failure is rethrown as the engine's own error.
    sandbox().injectHttpFault(QStringLiteral("/v1/test/poor"), SandboxHttpFault::withStatus(502));
    try {
        await(api().post(QStringLiteral("/v1/test/poor"), rethrow));
        ADD_FAILURE() << "not rethrown";
    } catch (const HttpError& e) {
        EXPECT_EQ(e.type, HttpErrorType::badResponse);
        // The conversion turns the rethrown engine error into the same -105 that an error callback
        // would have been given for a bad status.
        EXPECT_EQ(ApiException::from(e).code, -105);
    }
    sandbox().clearHttpFaults();

    // The raw calls hand back the envelope whatever its code.
    const auto raw = await(api().rawPost(QStringLiteral("/v1/test/poor"), QJsonValue(QJsonObject{{"a", 1}}), false));
    ASSERT_TRUE(raw);
    // Code 800011 is no failure here: the raw call returns it as a value and the caller has to
    // check it.
    EXPECT_EQ(raw->code, 800011);
    EXPECT_EQ(sandbox().requests(QStringLiteral("/v1/test/poor")).last().json().toObject(), obj(R"({"a":1})"));
}

// Four ways for a request to end without a usable answer, and the code each is reported with: -106
// for a lost or refused connection, -105 for a bad status, -100 for a cancelled request.
TEST_F(ApiClientTest, TransportFailuresArriveAsNegativeCodes)
{
    F::currentFlavor = Flavor::qa;
    sandbox().addRoute("*", "/v1/test/t", [](const SandboxRequest&) { return SandboxReply::ok(); });

    // A connection closed without an answer: the transport itself may try a GET once more, but
    // never a POST.
    Outcome dropped;
    sandbox().injectHttpFault(QStringLiteral("/v1/test/t"), SandboxHttpFault::dropped());
    ApiClient::PostOptions post;
    post.errorCallback = capture(dropped);
    await(api().post(QStringLiteral("/v1/test/t"), post));
    EXPECT_EQ(dropped.code, -106);
    EXPECT_EQ(sandbox().requests(QStringLiteral("/v1/test/t")).size(), 1);
    sandbox().clearHttpFaults();
    // The record starts again at zero here, which the count awaited before the cancellation relies
    // on.
    sandbox().clearReceived();

    ApiClient::GetOptions o;

    Outcome bad;
    // The count of 1 uses the fault up on the next request; a 404 is not retried, so that is the
    // only one.
    sandbox().injectHttpFault(QStringLiteral("/v1/test/t"), SandboxHttpFault::withStatus(404, 1));
    o.errorCallback = capture(bad);
    await(api().get(QStringLiteral("/v1/test/t"), o));
    EXPECT_EQ(bad.code, -105);

    Outcome cancelled;
    sandbox().injectHttpFault(QStringLiteral("/v1/test/t"), SandboxHttpFault::delayed(60'000, 1));
    o.cancelToken = CancelToken::create();
    o.errorCallback = capture(cancelled);
    auto task = api().get(QStringLiteral("/v1/test/t"), o);
    // The 404 request was the first since the record was cleared and the delayed one is the
    // second. Waiting for it makes sure the cancellation hits a request that is already out, not
    // one still being built.
    ASSERT_TRUE(waitFor([&] { return sandbox().requests(QStringLiteral("/v1/test/t")).size() == 2; }));
    o.cancelToken->cancel();
    // Cancelling ends the task with no data at once, long before the 60 s delay is over, and the
    // failure still goes through the error callback.
    EXPECT_FALSE(await(std::move(task)));
    EXPECT_EQ(cancelled.code, -100);

    Outcome refused;
    const RefusingPort refusing;
    pointAt(refusing.port());
    // The token has been cancelled, and the options are used again. Left in place it would end the
    // next request as cancelled instead of refused.
    o.cancelToken.reset();
    o.errorCallback = capture(refused);
    await(api().get(QStringLiteral("/v1/test/t"), o));
    EXPECT_EQ(refused.code, -106);
    EXPECT_EQ(refused.message, QStringLiteral("network not connected"));
}

// Covers the two forms of a 401, the HTTP status and the code in a 200 envelope. Both end in a
// sign-out; they differ in whether a text is shown.
TEST_F(ApiClientTest, Http401AndEnvelope401SignTheUserOut)
{
    ScopedLocale locale;
    UserService* user = signIn();
    sandbox().addRoute("GET", "/v1/test/me", [](const SandboxRequest&) { return SandboxReply::ok(); });
    sandbox().injectHttpFault(QStringLiteral("/v1/test/me"), SandboxHttpFault::withStatus(401, 1));

    bool callbackCalled = false;
    ApiClient::GetOptions o;
    // Rethrow and callback are both set to show that an HTTP 401 passes them by: the client deals
    // with it alone and the caller just gets no data.
    o.isReThrowError = true;
    o.errorCallback = [&](const ApiException&) { return callbackCalled = true; };
    EXPECT_FALSE(await(api().get(QStringLiteral("/v1/test/me"), o))); // absent, not rethrown
    // Waited for instead of checked at once, since the sign-out may finish after the request has
    // returned.
    ASSERT_TRUE(waitFor([&] { return signOuts == 1; }));
    EXPECT_FALSE(user->isLogin());
    EXPECT_FALSE(callbackCalled);
    EXPECT_TRUE(shownErrors().isEmpty());
    EXPECT_EQ(sandbox().requests(QStringLiteral("/v1/test/me")).size(), 1) << "a 401 is never retried";

    // An envelope 401 signs out too; its text is shown only when the envelope names one.
    user = signIn();
    sandbox().addRoute("GET", "/v1/test/me", [](const SandboxRequest&) {
        return envelope(R"({"code":401,"msg":"token invalid","msgInfo":{"code":"SESSION_GONE"}})");
    });
    EXPECT_FALSE(await(api().get(QStringLiteral("/v1/test/me"))));
    ASSERT_TRUE(waitFor([&] { return signOuts == 2; }));
    // The code in msgInfo is what gets shown here. With business code 9 the same form of envelope
    // shows nothing, so a 401 is a case of its own.
    EXPECT_EQ(shownErrors(), QStringList{QStringLiteral("SESSION_GONE")});

    signIn();
    // The text of the envelope before would still be listed and would fail the check for no snack
    // bar.
    SnackBarState::instance().resetForTest();
    sandbox().addRoute("GET", "/v1/test/me", [](const SandboxRequest&) {
        return envelope(R"({"code":401,"msg":"token invalid"})");
    });
    EXPECT_FALSE(await(api().get(QStringLiteral("/v1/test/me"))));
    ASSERT_TRUE(waitFor([&] { return signOuts == 3; }));
    // A bare msg is not shown for a 401; the sign-out is all the user notices.
    EXPECT_TRUE(shownErrors().isEmpty());
}

// Pins down which failed attempts may be sent again. A GET is repeated after a time-out, a 500 or
// a 503, but not after a 502. POST and DELETE are repeated only when the connection was never
// made, so the server cannot have acted on them. The listed order and transfer paths are not
// repeated at all, whatever the method.
TEST_F(ApiClientTest, RetriesNeverSendAMoneyMovingRequestTwice)
{
    enum class Fault { timeout, status500, status502, status503, refused, stalled };
    const struct
    {
        const char* what;
        QByteArray method;
        const char* path;
        Fault fault;
        // The total number of sends, so 4 is the first attempt and three retries, and 1 means no
        // retry.
        int attempts;
        // What the caller sees after the last attempt: -103 when no answer came in time, -102 when
        // the connection was never completed, -105 for a bad status and -106 for a refused
        // connection.
        qint64 code;
    } cases[] = {
        {"GET time-out", "GET", "/v1/test/slow", Fault::timeout, 4, -103},
        {"GET 503", "GET", "/v1/test/busy", Fault::status503, 4, -105},
        {"GET 500", "GET", "/v1/test/busy", Fault::status500, 4, -105},
        {"GET 502", "GET", "/v1/test/busy", Fault::status502, 1, -105},
        {"GET on an excluded path", "GET", "/v1/spot/order/order", Fault::timeout, 1, -103},
        {"POST that reached the server", "POST", "/v1/test/slow", Fault::timeout, 1, -103},
        {"POST answered 503", "POST", "/v1/test/busy", Fault::status503, 1, -105},
        {"PUT time-out", "PUT", "/v1/test/slow", Fault::timeout, 1, -103},
        {"POST refused", "POST", "/v1/test/x", Fault::refused, 4, -106},
        {"DELETE refused", "DELETE", "/v1/test/x", Fault::refused, 4, -106},
        {"POST never connected", "POST", "/v1/test/x", Fault::stalled, 4, -102},
        {"POST on an excluded path, refused", "POST", "/v1/spot/fund/balance/transfer", Fault::refused, 1, -106},
        {"POST on an excluded path, never connected", "POST", "/v1/future-u/trade/order/create", Fault::stalled, 1, -102},
    };
    F::currentFlavor = Flavor::qa;
    // Both ports are set up once and stay in use until the last case has run.
    const RefusingPort refusing;
    const quint16 refusedPort = refusing.port();
    StalledPort stalledPort;
    for (const auto& c : cases) {
        // Undoes pointAt from the case before, so that requests reach the sandbox again.
        SpeedTestDomainManager::resetForTest();
        // A new client also brings a new engine, whose count of written requests drive() compares
        // with 0 in its first round.
        ApiClient::resetForTest();
        analytics.clearCalls();
        sandbox().clearReceived();
        sandbox().clearHttpFaults();
        // Has to be set before drive() runs, as it tells the wait there not to look for a write.
        stalled = c.fault == Fault::stalled;
        sandbox().addRoute("*", QString::fromLatin1(c.path), [](const SandboxRequest&) { return SandboxReply::ok(); });
        switch (c.fault) {
        // The delay of 600 s is longer than the 200 s drive() can move the clock, so the answer
        // cannot arrive before the request gives up.
        case Fault::timeout: sandbox().injectHttpFault(c.path, SandboxHttpFault::delayed(600'000)); break;
        case Fault::status500: sandbox().injectHttpFault(c.path, SandboxHttpFault::withStatus(500)); break;
        case Fault::status502: sandbox().injectHttpFault(c.path, SandboxHttpFault::withStatus(502)); break;
        case Fault::status503: sandbox().injectHttpFault(c.path, SandboxHttpFault::withStatus(503)); break;
        case Fault::refused: pointAt(refusedPort); break;
        case Fault::stalled: pointAt(stalledPort.port()); break;
        }
        Outcome out;
        const QString path = QString::fromLatin1(c.path);
        // A coroutine lambda that uses path, out and the case by reference. It is named, and so
        // lives until drive() has finished the task in the same turn of the loop.
        const auto send = [&]() -> QCoro::Task<ApiClient::Data> {
            if (c.method == "GET") {
                ApiClient::GetOptions o;
                o.isShowLoading = false;
                o.errorCallback = capture(out);
                co_return co_await api().get(path, o);
            }
            if (c.method == "PUT") {
                ApiClient::PutOptions o;
                o.isShowLoading = false;
                o.data = QJsonValue(QJsonObject{{"amount", "1"}});
                o.errorCallback = capture(out);
                co_return co_await api().put(path, o);
            }
            if (c.method == "DELETE") {
                ApiClient::DeleteOptions o;
                o.isShowLoading = false;
                o.errorCallback = capture(out);
                co_return co_await api().delete_(path, o);
            }
            ApiClient::PostOptions o;
            o.isShowLoading = false;
            o.data = QJsonValue(QJsonObject{{"amount", "1"}});
            o.errorCallback = capture(out);
            co_return co_await api().post(path, o);
        };
        QCoro::Task<ApiClient::Data> task = send();
        // Only these two kinds wait on a timer; a refused connection or a bad status comes back
        // without one.
        const bool needsTime = c.fault == Fault::timeout || c.fault == Fault::stalled;
        EXPECT_FALSE(drive(std::move(task), needsTime)) << c.what;
        EXPECT_EQ(out.code, c.code) << c.what;
        // One "network_error" per failed attempt.
        EXPECT_EQ(analytics.events(QStringLiteral("network_error")).size(), c.attempts) << c.what;
        // A refused or stalled request never gets to the sandbox, so there the analytics count
        // above is the proof of the attempts, and the sandbox must have seen nothing.
        if (c.fault != Fault::refused && c.fault != Fault::stalled)
            EXPECT_EQ(sandbox().requests(path).size(), c.attempts) << c.what;
        else
            EXPECT_TRUE(sandbox().requests(path).isEmpty()) << c.what;
    }
}

// Sends one login that succeeds and one request that fails, with secrets in the query, the body,
// the headers and the answers, and then searches the log files, the analytics events and the curl
// print for them.
TEST_F(ApiClientTest, TheRequestLogAndConsoleHoldNoSecrets)
{
    // The log must be ready before the first request, or the files read below could miss it.
    QCoro::waitFor(LogService::instance().init());
    signIn();
    sandbox().addRoute("POST", "/v1/test/login", [](const SandboxRequest&) {
        return SandboxReply::ok(QJsonObject{{"accessToken", "resp-token-1"}, {"refreshToken", "resp-refresh-2"}, {"uid", 7}});
    });
    // A failing answer with a secret in its data, because the log entry of a failure has to be
    // masked just like that of a success.
    sandbox().addRoute("POST", "/v1/test/fail", [](const SandboxRequest&) {
        return envelope(R"({"code":500,"msg":"boom","data":{"privateKey":"pk-secret-3"}})", 500);
    });
    ApiClient::PostOptions o;
    o.isShowLoading = false;
    // One parameter to hide and one to keep: the log has to mask by name and not drop the whole
    // query, which the check for the symbol shows.
    o.queryParameters = {{"listenKey", "lk-secret-9"}, {"symbol", "btc_usdt"}};
    o.data = QJsonValue(obj(R"({"password":"hunter2","sign":"sig-secret","emailCode":"123456","amount":"1"})"));
    ASSERT_TRUE(await(api().post(QStringLiteral("/v1/test/login"), o)));
    o.errorCallback = [](const ApiException&) { return true; };
    EXPECT_FALSE(await(api().post(QStringLiteral("/v1/test/fail"), o)));

    // The entries have to be on disk before the files are read; without the flush the checks for
    // absent secrets could pass on an empty log.
    ASSERT_TRUE(QCoro::waitFor(LogService::instance().flush()));
    QByteArray logged;
    for (const QString& file : QCoro::waitFor(LogService::instance().getAllLogFiles())) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        logged += f.readAll();
    }
    EXPECT_TRUE(logged.contains(R"("eventName":"api")"));
    // Finding both a success and a failure entry proves that both requests were logged, which
    // gives the search for secrets its meaning.
    EXPECT_TRUE(logged.contains(R"("responseStatus":"success")"));
    EXPECT_TRUE(logged.contains(R"("responseStatus":"fail")"));
    EXPECT_TRUE(logged.contains("symbol=btc_usdt"));
    for (const char* secret : {"hunter2", "sig-secret", "123456", "lk-secret-9", "tok-access-123", "resp-token-1",
                               "resp-refresh-2", "pk-secret-3"})
        EXPECT_FALSE(logged.contains(secret)) << secret;

    // The analytics report drops the bearer header altogether.
    for (const auto& e : analytics.events(QStringLiteral("network_error")))
        EXPECT_FALSE(QJsonDocument(e.parameters).toJson().contains("tok-access-123"));

    // The curl print of the same request.
    const SandboxRecord sent = sandbox().requests(QStringLiteral("/v1/test/login")).first();
    RequestOptions options;
    options.method = "POST";
    options.url = SpeedTestDomainManager::instance().baseUrl() + QStringLiteral("/v1/test/login");
    options.queryParameters = o.queryParameters;
    options.data = o.data;
    for (const auto& [name, value] : sent.headers)
        options.headers.set(name, value);
    const QString curl = CurlLoggerDioInterceptor::render(options);
    EXPECT_TRUE(curl.startsWith(QStringLiteral("curl -i \\\n\t-X POST \\\n\t-H ")));
    EXPECT_TRUE(curl.contains(QStringLiteral("-H \"Authorization: ***\"")));
    // The harmless amount stays readable. Its quotes are escaped because the print puts the JSON
    // body inside a quoted shell argument.
    EXPECT_TRUE(curl.contains(QStringLiteral("\\\"amount\\\":\\\"1\\\"")));
    for (const char* secret : {"hunter2", "sig-secret", "123456", "lk-secret-9", "tok-access-123"})
        EXPECT_FALSE(curl.contains(QLatin1String(secret))) << secret;
}

// Covers an answer of about 1 MB: the caller must get all of it, a malformed one must fail like a
// small one, and the log must note its full size while keeping only a part.
TEST_F(ApiClientTest, ALargeAnswerArrivesWholeAndTheLogKeepsAnExcerptWithoutSecrets)
{
    QCoro::waitFor(LogService::instance().init());
    // About 1 MB of rows (decoded on a worker), with a secret whose value straddles the log's cut.
    QByteArray rows;
    while (rows.size() < MvtLogInterceptor::kLoggedBodyBytes - 60)
        rows += R"({"id":"r","v":"1.5"},)";
    rows += R"({"password":"straddle-secret-7","v":"2"},)";
    // The same row is repeated, so the rest of the body is plain filler.
    while (rows.size() < 1024 * 1024)
        rows += R"({"id":"r","v":"1.5"},)";
    // Each row ends in a comma, and JSON allows none before the closing bracket.
    rows.chop(1);
    const QByteArray body = R"({"code":0,"data":{"accessToken":"tok-big-1","rows":[)" + rows + "]}}";
    sandbox().addRoute("GET", "/v1/test/large", [body](const SandboxRequest&) { return envelope(body.constData()); });
    // Cutting off the last two bytes, the closing braces of data and of the envelope, leaves text
    // that is complete up to there but does not parse.
    const QByteArray broken = body.left(body.size() - 2);
    sandbox().addRoute("GET", "/v1/test/large-broken",
                       [broken](const SandboxRequest&) { return envelope(broken.constData()); });

    const ApiClient::Data data = await(api().get(QStringLiteral("/v1/test/large")));
    ASSERT_TRUE(data);
    EXPECT_EQ(data->value("accessToken").toString(), "tok-big-1");
    // The comparison with the sent bytes works because the keys of each row are already in
    // alphabetical order and the rows hold no spaces. QJsonObject sorts its keys, so a row written
    // as v before id would come back different.
    EXPECT_EQ(QJsonDocument(data->value("rows").toArray()).toJson(QJsonDocument::Compact), "[" + rows + "]");

    // A malformed large answer fails as a small one does.
    sandbox().addRoute("GET", "/v1/test/small-broken", [](const SandboxRequest&) { return envelope(R"({"code":0,)"); });
    Outcome large;
    Outcome small;
    ApiClient::GetOptions o;
    o.errorCallback = capture(large);
    EXPECT_FALSE(await(api().get(QStringLiteral("/v1/test/large-broken"), o)));
    o.errorCallback = capture(small);
    EXPECT_FALSE(await(api().get(QStringLiteral("/v1/test/small-broken"), o)));
    // Makes sure that a failure did arrive; two empty codes would also be equal in the comparison
    // below.
    ASSERT_TRUE(small.code);
    EXPECT_EQ(large.code, small.code);
    EXPECT_EQ(large.message, small.message);

    ASSERT_TRUE(QCoro::waitFor(LogService::instance().flush()));
    QByteArray logged;
    for (const QString& file : QCoro::waitFor(LogService::instance().getAllLogFiles())) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        logged += f.readAll();
    }
    // The size logged is that of the whole body, so a reader of the log can tell that the text
    // next to it is an excerpt.
    EXPECT_TRUE(logged.contains(R"("size":)" + QByteArray::number(body.size())));
    EXPECT_TRUE(logged.contains(R"("size":)" + QByteArray::number(broken.size())));
    // Three requests were logged here, two of them with answers of about 1 MB. The limit is tied
    // to the excerpt's size and fails if whole bodies are written.
    EXPECT_LT(logged.size(), 4 * MvtLogInterceptor::kLoggedBodyBytes + 8192);
    for (const char* secret : {"tok-big-1", "straddle-secret-7"})
        EXPECT_FALSE(logged.contains(secret)) << secret;
}

TEST_F(ApiClientTest, UploadsAFormThatWinsOverTheJsonContentType)
{
    QTemporaryDir dir;
    const QString file = archive(dir, "PK-archive-bytes");
    sandbox().addRoute("POST", "/v1/app/public/user/rpt/upload",
                       [](const SandboxRequest&) { return SandboxReply::ok(QJsonObject{{"stored", true}}); });
    HttpHeaders headers;
    // A caller's header normally replaces a built one. For a form it must not, since the server
    // needs the boundary that only the form's own content type names.
    headers.set("Content-Type", "application/json");
    const auto data = await(api().upload(QStringLiteral("/v1/app/public/user/rpt/upload"), file, headers, false));
    ASSERT_TRUE(data);
    EXPECT_EQ(data->value("stored"), true);
    const SandboxRecord r = sandbox().requests(QStringLiteral("/v1/app/public/user/rpt/upload")).first();
    EXPECT_TRUE(r.header("Content-Type").startsWith("multipart/form-data; boundary=")) << r.header("Content-Type").constData();
    EXPECT_TRUE(r.body.contains(R"(name="file"; filename="logs.zip")"));
    EXPECT_TRUE(r.body.contains("PK-archive-bytes"));

    // Uploads wait 60 s for an answer, and a sent upload is not sent again.
    sandbox().injectHttpFault(QStringLiteral("/v1/app/public/user/rpt/upload"), SandboxHttpFault::delayed(600'000));
    bool done = false;
    const auto upload = [&]() -> QCoro::Task<> {
        co_await api().upload(QStringLiteral("/v1/app/public/user/rpt/upload"), file, {}, false);
        done = true;
    };
    auto runner = upload();
    const int before = api().engine().requestsWritten();
    // The clock may move only once the upload has been written, so that the wait for the answer is
    // what the next steps measure.
    ASSERT_TRUE(waitFor([&] { return api().engine().requestsWritten() > before; }));
    // At 59 s the upload must still be waiting, and one more second brings it to the limit of 60
    // s.
    advance(59'000);
    EXPECT_FALSE(done);
    advance(1'000);
    ASSERT_TRUE(waitFor([&] { return done; }));
    // One request from the first part of the test and one from this part; a repeated upload would
    // make it three.
    EXPECT_EQ(sandbox().requests(QStringLiteral("/v1/app/public/user/rpt/upload")).size(), 2);
}

TEST_F(ApiClientTest, TheLogArchiveGoesUpWithoutTheOverlay)
{
    QTemporaryDir dir;
    const QString file = archive(dir, "zip");
    sandbox().addRoute("POST", UploadRepository::logUploadPath, [](const SandboxRequest&) { return SandboxReply::ok(); });
    UploadRepository repository;
    // The sandbox's answer has no data, which the repository passes on as an empty object,
    // distinct from the empty optional of a failure.
    EXPECT_EQ(await(repository.uploadLog(file)), QJsonObject{});
    EXPECT_EQ(LoadingState::instance().showCount(), 0);
    const SandboxRecord r = sandbox().requests(UploadRepository::logUploadPath).first();
    EXPECT_TRUE(r.body.contains(R"(name="file"; filename="logs.zip")"));

    sandbox().injectHttpFault(UploadRepository::logUploadPath, SandboxHttpFault::withStatus(500));
    // A failed upload comes back as an empty result and throws nothing.
    EXPECT_FALSE(await(repository.uploadLog(file)));
}

TEST_F(ApiClientTest, ReadsTheDebugProxyOnce)
{
    // Only the test build reads the proxy.
    const auto flavor = F::currentFlavor;
    F::currentFlavor = Flavor::qa;
    // The guard puts the flavor back even when an assertion ends the test early, so later tests do
    // not run as the test build.
    auto restore = qScopeGuard([flavor] { F::currentFlavor = flavor; });
    KeyValueStorage::instance().putString(QStringLiteral("proxyIp"), QStringLiteral("10.0.0.2"));
    // The proxy is read when the client is built, so the setting has to be stored before the next
    // instance() call.
    ApiClient::resetForTest();
    // No port is stored yet, so the rule ends with the colon and an empty port.
    EXPECT_EQ(api().proxyRule(), QStringLiteral("PROXY 10.0.0.2:"));
    EXPECT_EQ(api().engine().proxy().hostName(), QStringLiteral("10.0.0.2"));
    KeyValueStorage::instance().putString(QStringLiteral("proxyPort"), QStringLiteral("8888"));
    EXPECT_EQ(api().proxyRule(), QStringLiteral("PROXY 10.0.0.2:")) << "a change waits for the next start";
}

TEST_F(ApiClientTest, AProductionBuildIgnoresAStoredProxy)
{
    const auto flavor = F::currentFlavor;
    auto restore = qScopeGuard([flavor] { F::currentFlavor = flavor; });
    KeyValueStorage::instance().putString(QStringLiteral("proxyIp"), QStringLiteral("10.0.0.2"));
    KeyValueStorage::instance().putString(QStringLiteral("proxyPort"), QStringLiteral("8888"));
    // The empty optional stands for a build with no flavor set, which has to behave like the two
    // production flavors and ignore the proxy.
    for (const std::optional<Flavor> f : {std::optional<Flavor>(), std::optional<Flavor>(Flavor::prod),
                                          std::optional<Flavor>(Flavor::prodOfficial)}) {
        F::currentFlavor = f;
        // Needed in each turn, because a client built under the flavor before would keep the proxy
        // decision made then.
        ApiClient::resetForTest();
        EXPECT_TRUE(api().proxyRule().isEmpty());
        EXPECT_NE(api().engine().proxy().hostName(), QStringLiteral("10.0.0.2"));
    }
}

// Every submit through the client against a back end that books it and then fails to answer: no
// answer in time, a 500, a closed or a reset connection. Each goes on the wire once and is booked
// once, with a body or none; a money-moving one reads "outcome unknown", any other the network text.
class SubmitFaultWireTest : public NetworkTest
{
protected:
    ApiClient& api() { return ApiClient::instance(); }

    /// Sends one request as a tap does, moving virtual time past the client's time-outs while it waits.
    bool send(const QByteArray& method, const QString& path, bool withBody, bool* unknown)
    {
        ApiClient::Data data;
        bool done = false;
        // Writes through the caller's pointer while the request is still running, so the flag is
        // final by the time send() returns.
        const auto callback = [unknown](const ApiException& e) {
            *unknown = submit_failure::isOutcomeUnknown(e);
            return false; // the client says it, as for a tap
        };
        // An empty RequestBody sends no body at all, which is not the same as an empty JSON
        // object.
        const RequestBody body = withBody ? RequestBody(QJsonValue(QJsonObject{{"amount", "1"}})) : RequestBody();
        const auto run = [&]() -> QCoro::Task<> {
            if (method == "GET") {
                ApiClient::GetOptions o;
                o.isShowLoading = false;
                o.errorCallback = callback;
                data = co_await api().get(path, o);
            } else if (method == "PUT") {
                ApiClient::PutOptions o;
                o.isShowLoading = false;
                o.data = body;
                o.errorCallback = callback;
                data = co_await api().put(path, o);
            } else if (method == "DELETE") {
                ApiClient::DeleteOptions o;
                o.isShowLoading = false;
                o.data = body;
                o.errorCallback = callback;
                data = co_await api().delete_(path, o);
            } else {
                ApiClient::PostOptions o;
                o.isShowLoading = false;
                o.data = body;
                o.errorCallback = callback;
                data = co_await api().post(path, o);
            }
            done = true;
        };
        // The request starts with this call; done tells when it has ended, whether an answer or a
        // failure came back.
        auto task = run();
        // The request reaches the back end, which books it; a held answer then runs out the clock.
        EXPECT_TRUE(waitFor([&] { return done || !sandbox().requests(path).isEmpty(); }));
        // Past the longest wait: connecting and answering, for a request whose write goes unseen.
        for (int round = 0; round < 3 && !done; ++round) {
            // Up to three steps of 25 s, 75 s in all. The short wait after each step lets the
            // expired timer be handled, and the loop stops as soon as the request is done.
            advance(25'000);
            waitFor([&] { return done; }, 2000);
        }
        EXPECT_TRUE(waitFor([&] { return done; }));
        return data.has_value();
    }
    /// The same through the raw call of the method (GET or POST): whether an envelope came back.
    bool sendRaw(const QByteArray& method, const QString& path, bool* unknown)
    {
        std::optional<ApiResponse> envelope;
        bool done = false;
        const auto callback = [unknown](const ApiException& e) {
            *unknown = submit_failure::isOutcomeUnknown(e);
            // Declining leaves the snack bar to the client, and the tests compare its text.
            return false;
        };
        const RequestBody body(QJsonValue(QJsonObject{{"amount", "1"}}));
        const auto run = [&]() -> QCoro::Task<> {
            if (method == "GET") {
                envelope = co_await api().rawGet(path, nullptr, callback);
            } else {
                ApiClient::RawPostOptions o;
                o.errorCallback = callback;
                envelope = co_await api().rawPost(path, body, false, o);
            }
            done = true;
        };
        auto task = run();
        // The clock is not moved here, so this helper suits faults that are answered at once; a
        // held answer would leave it waiting until the wait gives up.
        EXPECT_TRUE(waitFor([&] { return done; }));
        return envelope.has_value();
    }
};

/// The path as a request asks for it: one id for each "*".
QString concreteSubmitPath(const SubmitPath& p)
{
    QString path = p.path;
    return path.replace(QStringLiteral("*"), QStringLiteral("7"));
}

// Runs the whole list of submit paths, with and without a body, through five faults that strike
// after the sandbox has handled the request.
TEST_F(SubmitFaultWireTest, EverySubmitBookedThenUnansweredGoesOnceAndReadsAsItsOutcome)
{
    const struct
    {
        const char* what;
        // The argument 1 uses the fault up on the first request. A second send would reach the
        // plain route, succeed and be booked again, so it would show up in the result, the request
        // count and the booking count.
        SandboxHttpFault fault;
    } faults[] = {
        {"no answer in time", SandboxHttpFault::heldAnswer(1)},
        {"500", SandboxHttpFault::failedAfterHandling(500, 1)},
        {"connection closed", SandboxHttpFault::lostAfterHandling(1)},
        {"connection reset", SandboxHttpFault::resetAfterHandling(1)},
        {"an empty 200", [] {
             // Made from the status fault, so the route still books the request; only the body is
             // emptied afterwards. A 200 with nothing in it must not be read as a success.
             SandboxHttpFault f = SandboxHttpFault::failedAfterHandling(200, 1);
             f.body = QByteArray();
             return f;
         }()},
    };
    F::currentFlavor = Flavor::qa;
    // The rows the app sends without a body, which once went twice, must be among the list.
    for (const char* bodyless : {"/v1/spot/account/visa/cardApplies", "/v1/spot/account/visa/physical/cardApplies",
                                 "/v1/redpacket/digital-bonus/receive/7", "/v1/activity/act/info/receive",
                                 "/v1/invest/productorder/cancel", "/v1/invest/productorder/cancelrenewal"})
        EXPECT_TRUE(submit_paths::match({}, QString::fromLatin1(bodyless))) << bodyless;

    int rows = 0;
    for (const SubmitPath& entry : submit_paths::all()) {
        const QString path = concreteSubmitPath(entry);
        // Shared with the route's handler, which stays registered after this turn of the loop has
        // ended.
        const auto booked = std::make_shared<int>(0);
        sandbox().addRoute(entry.method, path, [booked](const SandboxRequest&) {
            ++*booked;
            return SandboxReply::ok(QJsonValue(true));
        });
        // A GET carries no body; the others go with one and without.
        const QList<bool> bodies = entry.method == "GET" ? QList<bool>{false} : QList<bool>{false, true};
        for (const bool withBody : bodies) {
            for (const auto& f : faults) {
                SCOPED_TRACE(QStringLiteral("%1 %2 %3, %4")
                                 .arg(QString::fromLatin1(entry.method), path,
                                      withBody ? QStringLiteral("with a body") : QStringLiteral("without a body"),
                                      QString::fromLatin1(f.what))
                                 .toStdString());
                SnackBarState::instance().resetForTest();
                sandbox().clearReceived();
                // Cleared before the new fault is added, so that a fault left over from the row
                // before cannot answer this one.
                sandbox().clearHttpFaults();
                sandbox().injectHttpFault(path, f.fault);
                *booked = 0;
                bool unknown = false;
                EXPECT_FALSE(send(entry.method, path, withBody, &unknown));
                EXPECT_EQ(sandbox().requests(path).size(), 1) << "on the wire once";
                EXPECT_EQ(*booked, 1);
                EXPECT_TRUE(unknown) << "booked, then no answer: the outcome is not known";
                // The text depends on the entry and not on the fault: a submit that moves money
                // warns that the outcome is unknown, and any other shows the general network
                // message, though the flag above is set for both.
                const QString said = entry.movesMoney ? submit_failure::outcomeUnknownText()
                                                      : Lt::of().network_exception_tip();
                EXPECT_EQ(shownErrors(), QStringList{said});
                // Lets go of the answer that the first fault keeps back, so it does not stay open
                // into the next row.
                sandbox().releaseHeld(path);
                ++rows;
            }
        }
    }
    // More than 400 combinations must have run; with an empty or much shortened list the loops
    // would pass without checking anything.
    EXPECT_GT(rows, 4 * 100);
    drainRequests();
}

// A submit answered 200 without a code (no body, "{}", an object with only a message) was neither booked
// nor refused as far as the app can tell: whichever call sent it, the caller gets no answer to read as a
// refusal, the outcome reads unknown, and it went once.
TEST_F(SubmitFaultWireTest, EverySubmitAnsweredWithoutACodeReadsAsUnknownThroughEveryCall)
{
    F::currentFlavor = Flavor::qa;
    int rows = 0;
    for (const SubmitPath& entry : submit_paths::all()) {
        const QString path = concreteSubmitPath(entry);
        sandbox().addRoute(entry.method, path, [](const SandboxRequest&) { return SandboxReply::ok(QJsonValue(true)); });
        // The verb's own call, and the raw call where the client has one for the method.
        const QList<bool> raws = entry.method == "GET" || entry.method == "POST" ? QList<bool>{false, true} : QList<bool>{false};
        for (const bool raw : raws) {
            for (const auto& [what, fault] : codelessAnswerCases()) {
                SCOPED_TRACE(QStringLiteral("%1 %2 %3, %4")
                                 .arg(QString::fromLatin1(entry.method), path, raw ? QStringLiteral("raw") : QStringLiteral("plain"),
                                      QString::fromLatin1(what))
                                 .toStdString());
                SnackBarState::instance().resetForTest();
                sandbox().clearReceived();
                sandbox().clearHttpFaults();
                sandbox().injectHttpFault(path, fault);
                bool unknown = false;
                // The body is asked for in each row, but send() ignores that for a GET, which has
                // no body option. The raw call is held to the same result, although it otherwise
                // returns an envelope whatever its code.
                EXPECT_FALSE(raw ? sendRaw(entry.method, path, &unknown) : send(entry.method, path, true, &unknown))
                    << "nothing reaches the caller to be read as booked or refused";
                EXPECT_EQ(sandbox().requests(path).size(), 1) << "on the wire once";
                // The flag is set inside the error callback, so this also proves that the answer
                // was turned into a failure and not just dropped.
                EXPECT_TRUE(unknown);
                const QString said = entry.movesMoney ? submit_failure::outcomeUnknownText()
                                                      : Lt::of().network_exception_tip();
                EXPECT_EQ(shownErrors(), QStringList{said});
                ++rows;
            }
        }
    }
    // At least 301 rows, for the same reason as the count in the test above.
    EXPECT_GT(rows, 3 * 100);
    drainRequests();
}

} // namespace
