// A request of the signed-in user's own data: signed out nothing reaches the wire, signed in it goes
// with the caller's options as they were given.
#include "common/network/signed_in_request.h"

#include "common/network/network_fixture_test.h"

#include <functional>

namespace {

// Adds nothing to NetworkTest; it gives the test its own suite name.
class SignedInRequestTest : public NetworkTest
{
};

using Send = std::function<QCoro::Task<ApiClient::Data>(QString, ApiClient::ErrorCallback)>;

// Pairs a method name with its sender. The senders share one signature although each builds a
// different options type, so a single loop can drive them all.
struct Verb
{
    QByteArray method;
    Send send;
};

// The order matters: the test reads the GET's query from the first recorded request and the POST's
// body from the second. The DELETE carries no data of its own.
QList<Verb> verbs()
{
    return {
        {"GET",
         [](QString path, ApiClient::ErrorCallback onError) {
             ApiClient::GetOptions o = ApiClient::GetOptions::withoutLoading({{QStringLiteral("mine"), 1}});
             o.errorCallback = std::move(onError);
             return signedInGet(std::move(path), std::move(o));
         }},
        {"POST",
         [](QString path, ApiClient::ErrorCallback onError) {
             ApiClient::PostOptions o = ApiClient::PostOptions::withoutLoading(QJsonValue(QJsonObject{{"mine", 1}}));
             o.errorCallback = std::move(onError);
             return signedInPost(std::move(path), std::move(o));
         }},
        {"DELETE",
         [](QString path, ApiClient::ErrorCallback onError) {
             ApiClient::DeleteOptions o = ApiClient::DeleteOptions::withoutLoading();
             o.errorCallback = std::move(onError);
             return signedInDelete(std::move(path), std::move(o));
         }},
    };
}

TEST_F(SignedInRequestTest, SignedOutNothingGoesOutAndSignedInTheCallersOptionsDo)
{
    ScopedLocale locale;
    const QString own = QStringLiteral("/v1/test/own");
    const QString refused = QStringLiteral("/v1/test/own-refused");
    // Registered for "*", so one path serves all three methods.
    sandbox().addRoute("*", own, [](const SandboxRequest&) { return SandboxReply::ok(QJsonObject{{"mine", true}}); });
    sandbox().addRoute("*", refused, [](const SandboxRequest&) { return SandboxReply::fail(800011, "x"); });
    // Stays empty until the callback runs, which tells a request that was never made from one that
    // failed; both give the caller no data.
    std::optional<qint64> handled;
    const ApiClient::ErrorCallback onError = [&handled](const ApiException& e) {
        handled = e.code;
        return true;
    };

    for (const Verb& v : verbs()) {
        EXPECT_FALSE(await(v.send(own, onError))) << v.method.constData();
        EXPECT_FALSE(await(v.send(refused, onError))) << v.method.constData();
    }
    // The empty results above do not prove this, since a refused request gives no data either.
    EXPECT_TRUE(sandbox().requests().isEmpty()) << "signed out, nothing is asked";
    EXPECT_FALSE(handled) << "nor is there a failure to handle";

    signIn();
    for (const Verb& v : verbs()) {
        const char* what = v.method.constData();
        // Without the reset, the 800011 left by the previous verb would satisfy the check below
        // even if this verb's callback never ran.
        handled.reset();
        EXPECT_TRUE(await(v.send(own, onError))) << what;
        const QList<SandboxRecord> sent = sandbox().requests(own);
        ASSERT_FALSE(sent.isEmpty()) << what;
        // The record list grows with each verb, so the last entry is the one just sent.
        EXPECT_EQ(sent.last().method, v.method);
        EXPECT_FALSE(sent.last().header("Authorization").isEmpty()) << what;

        EXPECT_FALSE(await(v.send(refused, onError))) << what;
        EXPECT_EQ(handled, 800011) << what << ": the caller's error callback has the failure";
    }
    // One accepted request for each of the three verbs; the signed-out round added none.
    EXPECT_EQ(sandbox().requests(own).size(), 3);
    EXPECT_EQ(sandbox().requests(own).first().query.queryItemValue(QStringLiteral("mine")), QStringLiteral("1"));
    EXPECT_EQ(sandbox().requests(own).at(1).json().toObject(), (QJsonObject{{"mine", 1}}));
    // The callback returned true for the three refusals, so the client had nothing left to say.
    EXPECT_TRUE(shownErrors().isEmpty());
    EXPECT_EQ(LoadingState::instance().showCount(), 0) << "the overlay stays as the caller asked";
}

} // namespace
