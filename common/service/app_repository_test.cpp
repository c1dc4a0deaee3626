/*
 * Runs the app-level requests and file uploads against the sandbox server, then checks both what
 * was sent and what the caller gets back. Locale, flavour and package data are set per case, and
 * the requests the sandbox recorded show the effect. One test also reads the log files to see that
 * no token was written to them.
 */
#include "common/service/app_repository.h"

#include "common/network/network_fixture_test.h"
#include "common/service/popup_service.h"
#include "common/service/upload_repository.h"
#include "l10n/locale_controller.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

class AppRepositoryTest : public NetworkTest
{
protected:
    // Puts a new controller in place for each case; currentLanguageTag() looks it up again on
    // every call.
    void setLocale(const QString& name) { Get::put(new LocaleController(AppLocale::fromName(name))); }

    QByteArray loggedText()
    {
        // Flushes first, so that lines still waiting to be written are in the files when they are
        // read.
        EXPECT_TRUE(await(LogService::instance().flush()));
        QByteArray all;
        for (const QString& file : await(LogService::instance().getAllLogFiles())) {
            QFile f(file);
            if (f.open(QIODevice::ReadOnly))
                all += f.readAll();
        }
        return all;
    }
};

} // namespace

TEST_F(AppRepositoryTest, ShareLinksFollowTheAppLanguage)
{
    struct Case
    {
        QString locale, link, defaultLink, champion;
    };
    const QString host = QStringLiteral("https://www.example-ravu.com");
    // Each row gives a locale and the ending of its three links. zh_TW keeps its tag in the share
    // links but gets "en" for the champion page; vi_VN is one of the kept tags and is shortened to
    // "vi" in all three.
    const Case cases[] = {
        {"en", "/en/register", "/en", "/en/battle/champion"},
        {"en_US", "/en-US/register", "/en-US", "/en-US/battle/champion"},
        {"zh_CN", "/zh-CN/register", "/zh-CN", "/zh-CN/battle/champion"},
        {"zh_TW", "/zh-TW/register", "/zh-TW", "/en/battle/champion"},
        {"vi_VN", "/vi/register", "/vi", "/vi/battle/champion"},
        {"pt_BR", "/pt-br/register", "/pt-br", "/en/battle/champion"},
        {"ko_KR", "/ko/register", "/ko", "/ko/battle/champion"},
    };
    for (const Case& c : cases) {
        setLocale(c.locale);
        EXPECT_EQ(await(AppRepository::getShareLink()), host + c.link) << c.locale.toStdString();
        EXPECT_EQ(await(AppRepository::getShareDefaultLink()), host + c.defaultLink) << c.locale.toStdString();
        EXPECT_EQ(await(AppRepository::getShareNewLink()), host + c.champion) << c.locale.toStdString();
    }
    // An empty path, a missing path and a host that is a number each give no link. The default
    // link fails as well, although it does not contain the path.
    for (const QJsonObject& info : {QJsonObject{{"host", host}, {"path", ""}}, QJsonObject{{"host", host}},
                                    QJsonObject{{"host", 3}, {"path", "/register"}}}) {
        sandbox().addRoute("GET", AppRepository::shareInfoPath, [info](const SandboxRequest&) { return SandboxReply::ok(info); });
        EXPECT_FALSE(await(AppRepository::getShareLink()));
        EXPECT_FALSE(await(AppRepository::getShareDefaultLink()));
    }
    // Nobody is signed in here, so the request carries no authorization header.
    EXPECT_EQ(sandbox().requests(AppRepository::shareInfoPath).first().header("authorization"), QByteArray());
}

TEST_F(AppRepositoryTest, VersionRequestNamesTheClientAndTheRunningBuild)
{
    struct Case
    {
        std::optional<Flavor> flavor;
        QString build;
        QString client;
        QString sentBuild;
    };
    // "1.2" and "abc" are not whole numbers, so 0 is sent and also kept as the current build;
    // "271" goes through as it is.
    const Case cases[] = {
        {Flavor::qa, "271", "ios-enterprise", "271"},
        {Flavor::prodOfficialLine2, "1.2", "ios-test-flight-line2", "0"},
        {Flavor::prod, "abc", "ios", "0"},
    };
    sandbox().addRoute("GET", AppRepository::versionPath, [](const SandboxRequest&) {
        return SandboxReply::ok(QJsonObject{{"version", "2.8.0"}, {"build", 280}, {"alertType", 1}});
    });
    for (const Case& c : cases) {
        F::currentFlavor = c.flavor;
        PackageInfoData data;
        data.version = QStringLiteral("2.7.1");
        data.buildNumber = c.build;
        packageInfo.setData(data);
        // Forgets the previous case's request, so that first() below is this case's own.
        sandbox().clearReceived();
        const auto info = await(AppRepository::getAppVersionInfo());
        ASSERT_TRUE(info);
        const SandboxRecord sent = sandbox().requests(AppRepository::versionPath).first();
        EXPECT_EQ(sent.query.queryItemValue("client"), c.client);
        EXPECT_EQ(sent.query.queryItemValue("build"), c.sentBuild);
        // The order matters here too: client must come before build.
        EXPECT_EQ(sent.query.queryItems().constFirst().first, QStringLiteral("client"));
        EXPECT_EQ(info->version, QStringLiteral("2.8.0"));
        EXPECT_EQ(info->currentVersion, QStringLiteral("2.7.1"));
        EXPECT_EQ(info->currentBuild, c.sentBuild.toLongLong());
    }
}

TEST_F(AppRepositoryTest, DeviceSyncAndPushRegistrationNeverFailTheCaller)
{
    // The log has to be running before the first request, as its files are searched further down.
    await(LogService::instance().init());
    F::currentFlavor = Flavor::qa;
    signIn();
    await(AppRepository::syncLoginDeviceInfo());
    const QJsonObject sync = sandbox().requests(AppRepository::deviceSyncPath).first().json().toObject();
    // Comparing JSON objects ignores the order of keys, which is why the raw body is compared as
    // well.
    EXPECT_EQ(sync, (QJsonObject{{"userId", 7}, {"appType", "ios"}, {"flavor", "qa"}}));
    // Both bodies keep their documented key order on the wire.
    EXPECT_EQ(sandbox().requests(AppRepository::deviceSyncPath).first().body, R"({"userId":7,"appType":"ios","flavor":"qa"})");

    EXPECT_TRUE(await(PushRepository::registerPushToken()));
    const QJsonObject push = sandbox().requests(PushRepository::registerPath).first().json().toObject();
    EXPECT_EQ(push.value("platformId").toInt(), 4);
    EXPECT_EQ(push.value("engageClientCode").toString(), QString());
    EXPECT_EQ(push.value("userId").toInt(), 7);
    EXPECT_FALSE(push.value("clientCode").toString().isEmpty());
    const QByteArray pushBody = sandbox().requests(PushRepository::registerPath).first().body;
    // The device id in the middle is not a fixed value, so the body is checked from both ends
    // around it.
    EXPECT_TRUE(pushBody.startsWith(R"({"clientCode":")")) << pushBody.toStdString();
    EXPECT_TRUE(pushBody.endsWith(R"(","platformId":4,"engageClientCode":"","userId":7})")) << pushBody.toStdString();
    // Neither the bearer token of these requests nor a push registration id reaches the log in the clear.
    PopupService popups;
    await(popups.fetchPopupData());
    MvtLog::i(QStringLiteral(R"(push ready {"fcmToken":"fcm-secret-1","registrationId":"reg-secret-2"})"));
    const QByteArray logged = loggedText();
    // These two paths show that the requests did reach the log. Without them the search for
    // secrets would also pass on an empty log.
    EXPECT_TRUE(logged.contains(PushRepository::registerPath.toUtf8()));
    EXPECT_TRUE(logged.contains(PopupService::getPath.toUtf8()));
    for (const char* secret : {"tok-access-123", "tok-refresh-456", "fcm-secret-1", "reg-secret-2"})
        EXPECT_FALSE(logged.contains(secret)) << secret;

    // Signed out: no user id, and no flavour when none is set. Failures answer quietly.
    Get::reset();
    F::currentFlavor.reset();
    sandbox().clearReceived();
    EXPECT_TRUE(await(PushRepository::registerPushToken()));
    EXPECT_FALSE(sandbox().requests(PushRepository::registerPath).first().json().toObject().contains("userId"));
    await(AppRepository::syncLoginDeviceInfo());
    EXPECT_FALSE(sandbox().requests(AppRepository::deviceSyncPath).first().json().toObject().contains("flavor"));

    // With both paths answering 404, registration returns false and the sync just ends. An
    // exception from either would fail the test, and no error may be shown.
    sandbox().injectHttpFault(PushRepository::registerPath, SandboxHttpFault::withStatus(404));
    sandbox().injectHttpFault(AppRepository::deviceSyncPath, SandboxHttpFault::withStatus(404));
    EXPECT_FALSE(await(PushRepository::registerPushToken()));
    await(AppRepository::syncLoginDeviceInfo());
    EXPECT_TRUE(shownErrors().isEmpty());
}

TEST_F(AppRepositoryTest, OpenScreenDataComesWithEveryLanguageSlot)
{
    const auto data = await(AppRepository::homeGetOpenScreen());
    ASSERT_TRUE(data);
    ASSERT_TRUE(data->en_0 && data->en_1 && data->tw_0);
    EXPECT_EQ(data->en_0->templateCode, QStringLiteral("app_open_screen"));
    EXPECT_TRUE(data->en_1->url->endsWith(QStringLiteral("invite_bonus_en.png")));
    // A language slot the answer does not have stays empty and is no error.
    EXPECT_FALSE(data->es_0.has_value());

    sandbox().addRoute("GET", AppRepository::openScreenPath,
                       [](const SandboxRequest&) { return SandboxReply::ok(QJsonObject{{"en_0", QJsonArray{}}}); });
    // An array where a slot's object belongs is a type error, and it reaches the caller, unlike
    // the quiet failures of the sync.
    EXPECT_THROW(await(AppRepository::homeGetOpenScreen()), JsonTypeError);
}

TEST_F(AppRepositoryTest, UploadsSendTheFileWithItsAccessType)
{
    signIn();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("avatar.png"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(2048, 'x'));
    // Closing writes the 2048 bytes out, so the upload reads the full file from disk.
    f.close();

    const auto answer = await(UploadRepository::uploadFile(file, 1));
    ASSERT_TRUE(answer);
    // Access type 1 stores the file under a private path; the call without a type, at the end,
    // gets a public one.
    EXPECT_TRUE(answer->value("data").toArray().first().toString().contains(QStringLiteral("/static/upload/private/")));
    const SandboxRecord sent = sandbox().requests(UploadRepository::uploadPath).first();
    EXPECT_EQ(sent.query.queryItemValue("accessType"), QStringLiteral("1"));
    EXPECT_TRUE(sent.header("content-type").startsWith("multipart/form-data"));
    // The form part names the file without its folder.
    EXPECT_TRUE(sent.body.contains(R"(name="file"; filename="avatar.png")"));

    EXPECT_TRUE(await(UploadRepository::uploadFile(file))->value("data").toArray().first().toString().contains("/public/"));
}
