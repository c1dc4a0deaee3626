#include "host/deep_link_host.h"

#include "platform/channels/method_channel.h"
#include "platform/core/app_paths.h"
#include "tests/support/scoped_instance.h"

#include <QCoro/QCoroTask>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>
#include <unistd.h>
#include <optional>

namespace {

TEST(DeepLinkHostTest, TakesLinksOffTheCommandLine)
{
    QStringList args{"Runner", "--smoke", "ravuex://app.com/home/root?tab=trade", "--screenshot", "/tmp/shot.png",
                     "morventaapp://app.com/deposit"};
    EXPECT_EQ(DeepLinkHost::takeLinks(args), (QStringList{"ravuex://app.com/home/root?tab=trade", "morventaapp://app.com/deposit"}));
    EXPECT_EQ(args, (QStringList{"Runner", "--smoke", "--screenshot", "/tmp/shot.png"}));
}

class DeepLinkHostInstances : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        AppPaths::setRootForTest(home.path());
        useChannels.emplace(channels);
        channels.setAppHandler("deeplink_channel", MethodChannelRegistry::makeHandler([this](const MethodCall& call) {
                                   received << call.method + " " + call.arguments.toString();
                               }));
    }
    void TearDown() override
    {
        useChannels.reset();
        AppPaths::setRootForTest({});
    }
    QVariant initialLink()
    {
        return QCoro::waitFor(channels.invokeHost("deeplink_channel", "getInitialLink"));
    }

    QTemporaryDir home;
    MethodChannelRegistry channels;
    std::optional<ScopedInstance<MethodChannelRegistry>> useChannels;
    QStringList received;
};

TEST_F(DeepLinkHostInstances, FirstLinkIsTheInitialOneAndLaterStartsHandTheirsOver)
{
    DeepLinkHost first({"ravuex://app.com/a", "ravuex://app.com/b"});
    ASSERT_FALSE(first.handedToRunningInstance());
    ASSERT_TRUE(first.isListening());
    EXPECT_EQ(initialLink(), QVariant("ravuex://app.com/a"));
    EXPECT_EQ(initialLink(), QVariant()); // asked once
    EXPECT_TRUE(QTest::qWaitFor([&] { return received.size() == 1; }, 2000));

    {
        DeepLinkHost second({"morventaapp://app.com/c"});
        EXPECT_TRUE(second.handedToRunningInstance());
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return received.size() == 2; }, 3000));
    EXPECT_EQ(received, (QStringList{"handleDeepLink ravuex://app.com/b", "handleDeepLink morventaapp://app.com/c"}));
}

TEST_F(DeepLinkHostInstances, WithoutLinksNothingIsHandedOverAndNothingIsInitial)
{
    DeepLinkHost only({});
    EXPECT_FALSE(only.handedToRunningInstance());
    EXPECT_EQ(initialLink(), QVariant());
}

// Others must not reach the socket: it sits in a folder of the home only this user may enter.
TEST_F(DeepLinkHostInstances, TheSocketSitsInAnOwnerOnlyFolderOfTheHome)
{
    const QString folder = home.path() + "/run";
    ASSERT_TRUE(QDir().mkpath(folder));
    ::chmod(QFile::encodeName(folder).constData(), 0755); // opened up by someone
    DeepLinkHost host({});
    ASSERT_TRUE(host.isListening());
    EXPECT_EQ(DeepLinkHost::serverName(), folder + "/links");
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(folder).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

// While "run" was open to all, another user put a listening socket at its "links": the next start's
// link (a sign-in code in it) must not go there.
TEST_F(DeepLinkHostInstances, ASocketLeftByAnotherUserGetsNoLink)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give the socket to another user";
    const QString folder = home.path() + "/run";
    ASSERT_TRUE(QDir().mkpath(folder));
    ::chmod(QFile::encodeName(folder).constData(), 0777);
    QLocalServer stranger;
    ASSERT_TRUE(stranger.listen(folder + "/links"));
    ASSERT_EQ(::chown(QFile::encodeName(folder + "/links").constData(), 4242, 4242), 0);
    int strangerConnections = 0;
    QObject::connect(&stranger, &QLocalServer::newConnection, [&] { ++strangerConnections; });

    DeepLinkHost next({"ravuex://app.com/login?code=one-time"});
    EXPECT_FALSE(next.handedToRunningInstance());
    EXPECT_TRUE(next.isListening()) << "this start answers the socket itself";
    QCoreApplication::processEvents();
    EXPECT_EQ(strangerConnections, 0);
    EXPECT_FALSE(stranger.hasPendingConnections());
    EXPECT_EQ(initialLink(), QVariant("ravuex://app.com/login?code=one-time"));
}

TEST_F(DeepLinkHostInstances, ALineLongerThanALinkIsDroppedWhole)
{
    DeepLinkHost running({});
    ASSERT_TRUE(running.isListening());
    QLocalSocket client;
    client.connectToServer(DeepLinkHost::serverName());
    ASSERT_TRUE(client.waitForConnected(2000));
    client.write("ravuex://app.com/" + QByteArray(9000, 'a') + "\nravuex://app.com/next\n");
    client.flush();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !received.isEmpty(); }, 3000));
    client.write("ravuex://app.com/last\n");
    client.flush();
    ASSERT_TRUE(QTest::qWaitFor([&] { return received.size() >= 2; }, 3000));
    EXPECT_EQ(received, (QStringList{"handleDeepLink ravuex://app.com/next", "handleDeepLink ravuex://app.com/last"}));
}

// The home's folder cannot be used: the session's runtime folder when it is private, otherwise no
// socket at all (never a guessable name in the shared temporary folder).
TEST_F(DeepLinkHostInstances, AFolderThatIsALinkIsNotUsed)
{
    QTemporaryDir elsewhere, runtime;
    ASSERT_TRUE(QFile::link(elsewhere.path(), home.path() + "/run"));
    const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    const bool hadRuntime = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
    struct Restore
    {
        QByteArray value;
        bool had;
        ~Restore() { had ? qputenv("XDG_RUNTIME_DIR", value) : qunsetenv("XDG_RUNTIME_DIR"); }
    } restore{savedRuntime, hadRuntime};

    ::chmod(QFile::encodeName(runtime.path()).constData(), 0700);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    const QString name = DeepLinkHost::serverName();
    EXPECT_TRUE(name.startsWith(runtime.path() + "/ravu-links-")) << name.toStdString();
    {
        DeepLinkHost host({});
        EXPECT_TRUE(host.isListening());
        DeepLinkHost second({"ravuex://app.com/x"});
        EXPECT_TRUE(second.handedToRunningInstance());
    }
    EXPECT_FALSE(QFileInfo::exists(elsewhere.path() + "/links"));

    struct Case
    {
        const char* what;
        std::function<void()> arrange;
    } cases[] = {
        {"runtime folder open to others",
         [&] {
             ::chmod(QFile::encodeName(runtime.path()).constData(), 0711);
             qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
         }},
        {"runtime folder is a link",
         [&] {
             ::chmod(QFile::encodeName(runtime.path()).constData(), 0700);
             const QString link = elsewhere.path() + "/rt";
             QFile::link(runtime.path(), link);
             qputenv("XDG_RUNTIME_DIR", QFile::encodeName(link));
         }},
        {"no runtime folder", [] { qunsetenv("XDG_RUNTIME_DIR"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange();
        EXPECT_EQ(DeepLinkHost::serverName(), QString());
        DeepLinkHost first({});
        EXPECT_FALSE(first.isListening());
        DeepLinkHost second({"ravuex://app.com/y"});
        EXPECT_FALSE(second.handedToRunningInstance()) << "starts on its own";
        EXPECT_EQ(initialLink(), QVariant("ravuex://app.com/y"));
    }
}

} // namespace
