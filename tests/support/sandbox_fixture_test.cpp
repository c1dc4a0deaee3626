/*
 * Checks the sandbox fixtures against a running server: one test sends an HTTP request to the
 * sandbox its fixture started, the other follows the build settings through the life of a
 * ScopedSandbox. The second reads the settings before, during and after that life, so it relies on
 * the destructor to drop the overrides.
 */
#include "tests/support/sandbox_fixture.h"

#include "platform/core/build_settings.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>

namespace {

class SandboxFixture : public SandboxTest
{
};

} // namespace

TEST_F(SandboxFixture, StartsAFreshSandboxReachableOnLoopback)
{
    EXPECT_TRUE(sandbox().received().isEmpty());
    EXPECT_EQ(sandbox().tickInterval(), 0);
    EXPECT_NE(sandbox().port(), 0);

    QNetworkAccessManager nam;
    std::unique_ptr<QNetworkReply> reply(nam.get(QNetworkRequest(sandbox().baseUrl().resolved(QUrl("/serverStatus")))));
    // The reply cannot finish before the event loop runs, so the spy misses nothing; wait() then
    // runs the loop the sandbox needs to answer.
    QSignalSpy finished(reply.get(), &QNetworkReply::finished);
    ASSERT_TRUE(finished.wait(5000));
    EXPECT_EQ(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
    EXPECT_EQ(sandbox().requests("/serverStatus").size(), 1);
}

TEST(ScopedSandbox, PointsBuildSettingsAtItselfWhileItLives)
{
    const QStringList defaults = BuildSettings::lineListUrls();
    {
        ScopedSandbox sandbox;
        ASSERT_TRUE(sandbox.isListening());
        sandbox.useAsBuildSettings();
        const QString base = sandbox.server().baseUrl().toString();
        EXPECT_EQ(BuildSettings::lineListUrls().value(0), base + "/lines/content.json");
        EXPECT_EQ(BuildSettings::builtinLines().first().toObject()["mainHost"].toString(), base);
        EXPECT_EQ(BuildSettings::qaApiHost(), base);
        EXPECT_TRUE(BuildSettings::qaEventContractWs().endsWith("/event-contract/ws"));
        EXPECT_TRUE(BuildSettings::qaLines().first().toObject()["spotWs"].toString().startsWith("ws://127.0.0.1:"));
        EXPECT_EQ(BuildSettings::string("sandboxBaseUrl"), base);
    }
    // The sandbox went with the inner scope, so this reads the settings without its overrides.
    EXPECT_EQ(BuildSettings::lineListUrls(), defaults);
}
