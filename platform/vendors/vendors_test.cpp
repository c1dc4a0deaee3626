/*
 * Checks the recording vendor implementations, which keep each call in memory and can also write
 * it to a log file, and then the system-backed ones for clipboard, package, device and address
 * checks. The fixture points the app's paths at a temporary folder and installs a virtual clock,
 * so files and times are predictable. Tests drive an implementation, wait for its coroutines with
 * await, and read the outcome back from the recorded calls or the file. File logging, the app root
 * and the installed instances are static state, so whatever a test changes has to be put back.
 */
#include "platform/core/app_paths.h"
#include "platform/core/clock.h"
#include "platform/vendors/analytics/analytics_sdk.h"
#include "platform/vendors/attribution/adjust_sdk.h"
#include "platform/vendors/attribution/appsflyer_sdk.h"
#include "platform/vendors/chat/chat_sdk.h"
#include "platform/vendors/clipboard/clipboard.h"
#include "platform/vendors/connectivity/connectivity.h"
#include "platform/vendors/device_info/device_info.h"
#include "platform/vendors/image_picker/image_picker.h"
#include "platform/vendors/package_info/package_info.h"
#include "platform/vendors/performance/performance_monitor.h"
#include "platform/vendors/permissions/device_permissions.h"
#include "platform/vendors/share/social_share.h"
#include "platform/vendors/url_launcher/url_launcher.h"

#include <QCoro/QCoroTask>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include "tests/support/await_task.h"
#include "tests/support/scoped_instance.h"
#include <optional>

namespace {

using namespace test_tasks;

class VendorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here makes GoogleTest skip the test body, so no test runs with the app
        // root pointing at an unusable folder. TearDown still runs.
        ASSERT_TRUE(home.isValid());
        AppPaths::setRootForTest(home.path());
        useClock.emplace(clock);
    }
    void TearDown() override
    {
        // The setting is static and outlives the test's objects; left on, it would break the next
        // test that expects no file.
        RecordingVendor::setFileLogging(std::nullopt);
        useClock.reset();
        AppPaths::setRootForTest({});
    }

    // Reads the log back as one JSON object per line. A file that cannot be opened gives an empty
    // list, so callers check the size before indexing. A line that is not valid JSON comes back as
    // an empty object, not as an error.
    QList<QJsonObject> fileLines(const QString& kind) const
    {
        QFile f(RecordingVendor::logFile(kind));
        QList<QJsonObject> out;
        if (!f.open(QIODevice::ReadOnly))
            return out;
        // The newline after the last record leaves an empty piece at the end of the split, which
        // must not count as a record.
        for (const QByteArray& line : f.readAll().split('\n'))
            if (!line.isEmpty())
                out.append(QJsonDocument::fromJson(line).object());
        return out;
    }

    QTemporaryDir home;
    VirtualClock clock;
    // Declared after the clock it refers to, so even without TearDown it would be destroyed first
    // and never point at a dead clock.
    std::optional<ScopedInstance<Clock>> useClock;
};

TEST_F(VendorTest, CallsAreRecordedInMemoryAndOnlyOnRequestToTheFile)
{
    RecordingAnalyticsSdk analytics;
    analytics.logEvent("home_login_view");
    // A call made while logging is off must not even create the file.
    EXPECT_FALSE(QFile::exists(RecordingVendor::logFile("analytics")));

    RecordingVendor::setFileLogging(true);
    clock.advance(1500);
    analytics.logEvent("network_error", {{"host", "api.test"}, {"status_code", "503"}});
    analytics.setUserId("42");

    // Memory holds all three calls, while the file checked below holds two: switching logging on
    // does not write out the earlier call.
    ASSERT_EQ(analytics.calls().size(), 3);
    const QList<RecordingAnalyticsSdk::Event> errors = analytics.events("network_error");
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors.first().parameters.value("status_code").toString(), "503");
    EXPECT_EQ(analytics.userId(), "42");
    EXPECT_EQ(analytics.lastCall("logEvent").time, clock.now());

    const QList<QJsonObject> lines = fileLines("analytics");
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].value("kind").toString(), "analytics");
    EXPECT_EQ(lines[0].value("method").toString(), "logEvent");
    // The clock starts at midnight UTC on 2026-01-01, so the 1500 ms advance above shows up as
    // 01.500 seconds.
    EXPECT_EQ(lines[0].value("time").toString(), "2026-01-01T00:00:01.500Z");
    EXPECT_EQ(lines[0].value("args").toObject().value("parameters").toObject().value("host").toString(), "api.test");
    EXPECT_EQ(lines[1].value("method").toString(), "setUserId");
}

// Runs the same calls against both records: memory keeps the full values so tests can assert on
// them, while the file gets only harmless details such as a length or a user ID.
TEST_F(VendorTest, SecretsStayOutOfTheFile)
{
    RecordingVendor::setFileLogging(true);
    RecordingClipboard clipboard;
    RecordingChatSdk chat;
    clipboard.setText("JBSWY3DPEHPK3PXP");
    await(chat.login("1001", "signature-abc"));

    EXPECT_EQ(clipboard.lastCall("setText").args.value("text").toString(), "JBSWY3DPEHPK3PXP");
    EXPECT_EQ(chat.lastCall("login").args.value("userSig").toString(), "signature-abc");

    for (const QString& kind : {QStringLiteral("clipboard"), QStringLiteral("chat")}) {
        QFile f(RecordingVendor::logFile(kind));
        // This has to be fatal: with an unopened file the text would be empty, and the two checks
        // for absent secrets would pass without proving anything.
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << kind.toStdString();
        const QByteArray text = f.readAll();
        EXPECT_FALSE(text.contains("JBSWY3DPEHPK3PXP"));
        EXPECT_FALSE(text.contains("signature-abc"));
    }
    // The copied text has 16 characters; the file stores that count in place of the text.
    EXPECT_EQ(fileLines("clipboard").first().value("args").toObject().value("length").toInt(), 16);
    EXPECT_EQ(fileLines("chat").first().value("args").toObject().value("userID").toString(), "1001");
}

// Nests two replacements to show that each guard puts back whatever was installed before it, not
// simply the default.
TEST_F(VendorTest, ReplacementHookInstallsAndRestores)
{
    AnalyticsSdk& fallback = AnalyticsSdk::instance();
    {
        RecordingAnalyticsSdk mine;
        ScopedVendor<AnalyticsSdk> use(mine);
        EXPECT_EQ(&AnalyticsSdk::instance(), &mine);
        {
            RecordingAnalyticsSdk inner;
            // Guards are declared after the object they install, so they are destroyed first and
            // the instance pointer is restored while that object still exists.
            ScopedVendor<AnalyticsSdk> useInner(inner);
            AnalyticsSdk::instance().logEvent("x");
            EXPECT_EQ(inner.calls().size(), 1);
        }
        EXPECT_EQ(&AnalyticsSdk::instance(), &mine);
        // The event logged in the inner scope went to the inner object alone; the outer
        // replacement saw nothing.
        EXPECT_TRUE(mine.calls().isEmpty());
    }
    EXPECT_EQ(&AnalyticsSdk::instance(), &fallback);
    // The default instance in this test program is itself a recording one, so code that installs
    // nothing reaches no real analytics service.
    EXPECT_NE(dynamic_cast<RecordingAnalyticsSdk*>(&fallback), nullptr);
}

// Walks both attribution SDKs through their states: before start, started and, for the first,
// unreachable. Calls outside the started state give false or nullopt and do not throw.
TEST_F(VendorTest, AttributionAnswersNeutrallyUntilItRuns)
{
    RecordingAdjustSdk adjust;
    EXPECT_EQ(await(adjust.getAdid()), std::nullopt);
    EXPECT_FALSE(adjust.trackEvent(AdjustEvent("y4tbrw")));

    AdjustConfig config;
    config.environment = "sandbox";
    EXPECT_FALSE(await(adjust.start(config))) << "no app token, no start";
    config.appToken = "k4pcn8fw2xms";
    EXPECT_TRUE(await(adjust.start(config)));
    const std::optional<QString> adid = await(adjust.getAdid());
    EXPECT_TRUE(adid.has_value());
    EXPECT_EQ(await(adjust.getAdid()), adid) << "asking again gives the same id";
    EXPECT_TRUE(adjust.trackEvent(AdjustEvent("y4tbrw")));

    adjust.setReachable(false);
    // The ID was already handed out above, yet it is withheld while the service is unreachable;
    // callers cannot count on a once-known ID staying available.
    EXPECT_EQ(await(adjust.getAdid()), std::nullopt);
    EXPECT_FALSE(adjust.trackEvent(AdjustEvent("y4tbrw")));
    // Refused calls are recorded too: one before the start, one accepted, one while unreachable.
    EXPECT_EQ(adjust.count("trackEvent"), 3);

    RecordingAppsFlyerSdk appsflyer;
    AppsFlyerOptions options;
    options.devKey = "Pn4Kr8Vx2Lq6Tz9Wm3Yb7C";
    appsflyer.configure(options);
    QJsonObject conversion;
    appsflyer.onInstallConversionData([&](const QJsonObject& data) { conversion = data; });
    // Configuring is not enough; events are refused until start() has succeeded.
    EXPECT_FALSE(await(appsflyer.logEvent("af_complete_registration", {})));
    EXPECT_TRUE(await(appsflyer.start()));
    EXPECT_TRUE(await(appsflyer.logEvent("af_complete_registration", {{"user_id", "7"}})));
    appsflyer.emitInstallConversionData({{"af_status", "Organic"}});
    EXPECT_EQ(conversion.value("af_status").toString(), "Organic");
}

TEST_F(VendorTest, PermissionPromptsFollowThePhonesRules)
{
    RecordingDevicePermissions permissions;
    struct Case
    {
        PermissionStatus before;
        PermissionStatus answer;
        PermissionStatus expected;
        int prompts;
    };
    // Columns are the status before, the answer the user would give, the status afterwards and the
    // prompts shown. Only a plain denied leads to a prompt. From permanentlyDenied, an answer of
    // granted is never asked for, so the status stays and the count is 0.
    const QList<Case> cases = {
        {PermissionStatus::denied, PermissionStatus::granted, PermissionStatus::granted, 1},
        {PermissionStatus::denied, PermissionStatus::permanentlyDenied, PermissionStatus::permanentlyDenied, 1},
        {PermissionStatus::permanentlyDenied, PermissionStatus::granted, PermissionStatus::permanentlyDenied, 0},
        {PermissionStatus::limited, PermissionStatus::denied, PermissionStatus::limited, 0},
        {PermissionStatus::restricted, PermissionStatus::granted, PermissionStatus::restricted, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(permissionStatusName(c.before).toStdString());
        // A new object for each row keeps prompt counts and statuses from carrying over.
        RecordingDevicePermissions p;
        p.setStatus(Permission::camera, c.before);
        p.setAnswer(Permission::camera, c.answer);
        EXPECT_EQ(await(p.request(Permission::camera)), c.expected);
        // Reading the status afterwards proves that the request stored its result and did not
        // merely return it.
        EXPECT_EQ(await(p.status(Permission::camera)), c.expected);
        EXPECT_EQ(p.promptCount(Permission::camera), c.prompts);
    }

    // The tracking prompt shows once per installation, even when it was dismissed undecided.
    permissions.setTrackingAnswer(TrackingStatus::notDetermined);
    EXPECT_EQ(await(permissions.requestTracking()), TrackingStatus::notDetermined);
    permissions.setTrackingAnswer(TrackingStatus::authorized);
    // The answer is now authorized, but the one prompt has been used up, so the first result
    // stands and the count stays at 1.
    EXPECT_EQ(await(permissions.requestTracking()), TrackingStatus::notDetermined);
    EXPECT_EQ(permissions.trackingPromptCount(), 1);
}

// Covers three rules: errors reported before start() reach no handler, the two kinds go to
// separate handlers, and a handler that throws does not disturb the code reporting the error.
TEST_F(VendorTest, MonitorRoutesErrorsOnlyAfterStartAndTimesRequests)
{
    RecordingPerformanceMonitor monitor;
    QStringList custom;
    QStringList framework;

    monitor.reportZoneError("early", "s");
    // The result tells whether a handler took the error: false before start(), true after it.
    EXPECT_FALSE(monitor.reportFrameworkError("early layout", "s"));

    monitor.start([&](const QString& e, const QString&) { framework.append(e); },
                  [&](const QString& e, const QString&) {
                      // Recorded before the throw, so the list shows that the handler ran. If the
                      // exception escaped reportZoneError(), the test would fail at that call.
                      custom.append(e);
                      throw std::runtime_error("handler bug");
                  });
    monitor.reportZoneError("late", "s");
    EXPECT_TRUE(monitor.reportFrameworkError("late layout", "s"));
    EXPECT_EQ(custom, QStringList{"late"});
    EXPECT_EQ(framework, QStringList{"late layout"});

    // The returned number ties the stop to its start. The duration comes from the virtual clock,
    // so advancing it by 250 gives exactly 250 ms without waiting.
    const qint64 timing = monitor.startRequestTiming(QUrl("https://api.test/v1/app/public/app-info/version"));
    clock.advance(250);
    monitor.stopRequestTiming(timing, 200);
    const QJsonObject stop = monitor.lastCall("stopRequestTiming").args;
    EXPECT_EQ(stop.value("durationMs").toInteger(), 250);
    EXPECT_EQ(stop.value("status").toInt(), 200);
}

TEST_F(VendorTest, ImagePickerPreparesSuppliedImages)
{
    const QString source = home.filePath("photo.png");
    QImage image(2000, 1000, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    ASSERT_TRUE(image.save(source));

    LocalImagePicker picker;
    EXPECT_EQ(await(picker.pickImage(ImageSource::gallery, {})), std::nullopt) << "nothing supplied: cancelled";

    picker.supply({source});
    // With nothing to change, the picker returns the supplied path itself and makes no copy, so a
    // caller must not treat the result as a temporary file it may delete.
    EXPECT_EQ(await(picker.pickImage(ImageSource::camera, {})), source) << "no bounds, full quality: as it is";

    ImagePickOptions bounded;
    bounded.maxWidth = 1024;
    bounded.maxHeight = 1024;
    bounded.imageQuality = 90;
    picker.supply({source});
    const std::optional<QString> scaled = await(picker.pickImage(ImageSource::gallery, bounded));
    ASSERT_TRUE(scaled.has_value());
    EXPECT_NE(*scaled, source);
    EXPECT_TRUE(scaled->startsWith(AppPaths::temp()));
    // The 2000x1000 image is limited by its width: 1024/2000 is 0.512, and 1000 x 0.512 gives a
    // height of 512, so the proportions are kept.
    EXPECT_EQ(QImageReader(*scaled).size(), QSize(1024, 512));

    picker.supply(QStringList(8, source));
    // Eight images are supplied, but the limit passed to the call caps the result at six.
    EXPECT_EQ(await(picker.pickMultiImage(bounded, 6)).size(), 6);

    picker.failNext(PlatformException("photo_access_denied", "refused"));
    EXPECT_THROW(await(picker.pickImage(ImageSource::gallery, {})), PlatformException);

    // A file that cannot be read is an error, unlike the empty supply at the top, which counts as
    // the user cancelling.
    picker.supply({home.filePath("missing.jpg")});
    EXPECT_THROW(await(picker.pickImage(ImageSource::gallery, bounded)), PlatformException);
}

TEST_F(VendorTest, ConnectivitySignalsOnlyRealChanges)
{
    RecordingConnectivity connectivity;
    QSignalSpy spy(&connectivity, &Connectivity::connectivityChanged);
    EXPECT_EQ(await(connectivity.checkConnectivity()), ConnectivityKinds{ConnectivityKind::wifi});

    connectivity.setKinds({ConnectivityKind::wifi});
    connectivity.setKinds({});
    connectivity.setKinds({ConnectivityKind::mobile});
    // Three calls give two signals: setting wifi again changes nothing, then come the loss of
    // connection and the switch to mobile.
    ASSERT_EQ(spy.count(), 2);
    // An empty set is reported as the single kind none, so receivers always find an entry here.
    EXPECT_EQ(spy.at(0).at(0).value<ConnectivityKinds>(), ConnectivityKinds{ConnectivityKind::none});
    EXPECT_EQ(await(connectivity.checkConnectivity()), ConnectivityKinds{ConnectivityKind::mobile});
}

TEST(SocialShareTest, AppNamesReadBackAndNothingElseNamesAnApp)
{
    for (const SocialShare::App app : {SocialShare::App::telegram, SocialShare::App::x, SocialShare::App::whatsapp})
        EXPECT_EQ(SocialShare::appNamed(SocialShare::appName(app)), app) << SocialShare::appName(app).toStdString();
    // Matching is exact: a capital letter, a trailing space or another name for the same service
    // gives nullopt.
    for (const char* other : {"", "X", "twitter", "telegram ", "facebook"})
        EXPECT_EQ(SocialShare::appNamed(QString::fromLatin1(other)), std::nullopt) << other;
}

TEST_F(VendorTest, DesktopImplementationsReadTheRealThing)
{
    SystemClipboard clipboard;
    clipboard.setText("0x5f3c...e1");
    EXPECT_EQ(await(clipboard.getText()), std::optional<QString>("0x5f3c...e1"));
    clipboard.setText({});
    // Setting empty text reads back as nullopt, not as an empty string.
    EXPECT_EQ(await(clipboard.getText()), std::nullopt);

    // The application version is shared by the whole process, so it is put back before the checks,
    // whose failure could otherwise leave it changed.
    const QString savedVersion = QCoreApplication::applicationVersion();
    QCoreApplication::setApplicationVersion("1.2.3+45");
    const PackageInfoData package = await(SystemPackageInfo().packageInfo());
    QCoreApplication::setApplicationVersion(savedVersion);
    // The text is split at the plus sign: 1.2.3 is the version and 45 the build number.
    EXPECT_EQ(package.version, "1.2.3");
    EXPECT_EQ(package.buildNumber, "45");

    const DeviceInfoData device = await(SystemDeviceInfo().deviceInfo());
    EXPECT_FALSE(device.utsname.sysname.isEmpty());
    // Some systems report no machine ID; the checks on the derived identifier apply only where
    // there is one.
    if (!QSysInfo::machineUniqueId().isEmpty()) {
        ASSERT_TRUE(device.identifierForVendor.has_value());
        // The identifier must not contain the raw machine ID, yet the next check requires a fresh
        // object to arrive at the same value.
        EXPECT_FALSE(device.identifierForVendor->contains(QString::fromLatin1(QSysInfo::machineUniqueId()), Qt::CaseInsensitive));
        EXPECT_EQ(await(SystemDeviceInfo().deviceInfo()).identifierForVendor, device.identifierForVendor);
    }

    // Only the checks: opening would start a browser.
    DesktopUrlLauncher launcher;
    EXPECT_TRUE(await(launcher.canLaunch(QUrl("https://example.org/fees"))));
    EXPECT_FALSE(await(launcher.canLaunch(QUrl("no scheme at all"))));
    EXPECT_FALSE(await(launcher.canLaunch(QUrl("file:///home/u/Downloads/run.desktop")))) << "a local file may be a program";
}

} // namespace
