// The host's version on the wire: set from the project's version, read back by the package
// information, carried by every request's version headers and user agent.
#include "host/host_version.h"

#include "common/network/api_client.h"
#include "common/network/network_fixture_test.h"
#include "host/ravu_version.h"

#include <QCoreApplication>

namespace {

// Follows one version string from the application object through the package information to a
// request recorded by the sandbox. SetUp saves the process-wide version and installs the fixture's
// own SystemPackageInfo; TearDown puts both back before the base class tears down, so the global
// pointer does not outlive the member it points to.
class HostVersionTest : public NetworkTest
{
protected:
    void SetUp() override
    {
        NetworkTest::SetUp();
        _previousVersion = QCoreApplication::applicationVersion();
        _previousInfo = PackageInfo::setInstance(&_system);
    }
    void TearDown() override
    {
        PackageInfo::setInstance(_previousInfo);
        QCoreApplication::setApplicationVersion(_previousVersion);
        NetworkTest::TearDown();
    }

private:
    SystemPackageInfo _system;
    PackageInfo* _previousInfo = nullptr;
    QString _previousVersion;
};

TEST_F(HostVersionTest, RequestsCarryTheProjectVersionAndBuildNumber)
{
    setHostVersion();
    const QString version = QStringLiteral(RAVU_VERSION_NAME);
    const QString build = QStringLiteral(RAVU_BUILD_NUMBER);
    // Empty expected values would let the comparisons below prove little, so the test stops here.
    ASSERT_FALSE(version.isEmpty());
    ASSERT_FALSE(build.isEmpty());
    EXPECT_EQ(QCoreApplication::applicationVersion(), version + u'+' + build);
    const PackageInfoData info = SystemPackageInfo::read();
    EXPECT_EQ(info.version, version);
    EXPECT_EQ(info.buildNumber, build);

    sandbox().addRoute("GET", "/v1/test/echo", [](const SandboxRequest&) { return SandboxReply::ok(QJsonObject{}); });
    ASSERT_TRUE(await(ApiClient::instance().get(QStringLiteral("/v1/test/echo"))));
    const SandboxRecord r = sandbox().requests(QStringLiteral("/v1/test/echo")).first();
    EXPECT_EQ(r.header("app-version-name"), version.toUtf8());
    EXPECT_EQ(r.header("app-version-code"), build.toUtf8());
    const QByteArray agent = r.header("user-agent");
    // For an application named App at version 1.0.0 and build 10000, the agent must begin with
    // "App 1.0.0(10000);". The rest is left open.
    EXPECT_TRUE(agent.startsWith(QCoreApplication::applicationName().toUtf8() + ' ' + version.toUtf8() + '(' +
                                 build.toUtf8() + ");"))
        << agent.toStdString();
}

} // namespace
