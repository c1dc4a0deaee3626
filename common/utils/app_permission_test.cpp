#include "common/utils/app_permission.h"

#include "common/utils/preference_util.h"
#include "common/utils/recording_dialogs_test.h"
#include "common/utils/storage/temp_storage_test.h"
#include "platform/channels/method_channel.h"
#include "platform/router/router.h"
#include "tests/support/virtual_time.h"

#include <gtest/gtest.h>

namespace {

// Every test starts on "/" with one route on the stack, so popHybrid has nothing to pop until a
// test pushes "/scan".
class AppPermissionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        storage.open();
        Router& router = Router::instance();
        router.setRoutes({GetPage("/", QUrl("qrc:/none/Home.qml")), GetPage("/scan", QUrl("qrc:/none/Scan.qml"))});
        router.toNamed("/");
    }
    // Router is one object for the whole process; without the reset, the routes of one test would
    // carry over into the next.
    void TearDown() override { Router::instance().reset(); }

    TempStorage storage;
    RecordingDevicePermissions permissions;
    // Declared after permissions, which it refers to, so it is destroyed first.
    ScopedVendor<DevicePermissions> usePermissions{permissions};
    RecordingDialogs dialogs;
};

TEST_F(AppPermissionTest, SystemStatusesMapToGrantedOrDenied)
{
    const std::pair<PermissionStatus, AppPermissionStatus> cases[] = {
        {PermissionStatus::granted, AppPermissionStatus::granted},
        {PermissionStatus::limited, AppPermissionStatus::granted},
        {PermissionStatus::provisional, AppPermissionStatus::granted},
        {PermissionStatus::denied, AppPermissionStatus::denied},
        {PermissionStatus::restricted, AppPermissionStatus::denied},
        {PermissionStatus::permanentlyDenied, AppPermissionStatus::denied},
    };
    for (const auto& [system, expected] : cases) {
        SCOPED_TRACE(permissionStatusName(system).toStdString());
        // Photos serves for all permissions here, as the mapping looks at the status alone.
        permissions.setStatus(Permission::photos, system);
        EXPECT_EQ(QCoro::waitFor(AppPermission::photos.status()), expected);
    }
    EXPECT_EQ(AppPermission::camera.permission(), Permission::camera);
    EXPECT_EQ(AppPermission::notification.messageKey(), "permissions_notification_remind");
}

// One row of the table: what the system reports, what it would answer, and what check must make of
// it.
struct CheckCase
{
    const char* name;
    std::optional<PermissionStatus> current; // nothing: never asked
    // Where no system prompt is expected, this is the opposite of the expected outcome, so an
    // answer wrongly used would turn the result around.
    PermissionStatus answer;
    bool granted;
    // Counts prompts shown, not calls to request: for permanentlyDenied runCheck still calls
    // request, yet 0 prompts are expected.
    int systemPrompts;
};

TEST_F(AppPermissionTest, CheckRunsOnGrantedOrShowsTheSettingsPrompt)
{
    const CheckCase cases[] = {
        {"already granted", PermissionStatus::granted, PermissionStatus::denied, true, 0},
        {"limited photo grant", PermissionStatus::limited, PermissionStatus::denied, true, 0},
        {"granted when asked", std::nullopt, PermissionStatus::granted, true, 1},
        {"refused when asked", std::nullopt, PermissionStatus::permanentlyDenied, false, 1},
        {"permanently denied", PermissionStatus::permanentlyDenied, PermissionStatus::granted, false, 0},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new recorder for each row starts its prompt count at zero and covers the fixture's one
        // until the end of the iteration.
        RecordingDevicePermissions fresh;
        ScopedVendor<DevicePermissions> use(fresh);
        if (c.current)
            fresh.setStatus(Permission::photos, *c.current);
        fresh.setAnswer(Permission::photos, c.answer);
        // The dialogs recorder is shared by all rows, so only the growth of its list belongs to
        // this row.
        const size_t promptsBefore = dialogs.shown.size();

        int granted = 0;
        QCoro::waitFor(AppPermission::photos.check(nullptr, Permission::photos, [&] { ++granted; }));
        EXPECT_EQ(granted, c.granted ? 1 : 0);
        EXPECT_EQ(fresh.promptCount(Permission::photos), c.systemPrompts);
        EXPECT_EQ(dialogs.shown.size() - promptsBefore, c.granted ? 0u : 1u);
        if (!c.granted) {
            EXPECT_EQ(dialogs.last().options.content, "Allow Morventa access to your photos in \"Settings > Photos.\"");
            // check leaves the prompt open; closing it lets the next row start without one.
            dialogs.tapOutside();
        }
    }
}

TEST_F(AppPermissionTest, PromptLeadsToTheSettingsAndLeavesThePageThatAsked)
{
    // Puts a second route on the stack, so the pop after the OK tap has a page to leave: depth 2
    // becomes 1.
    Router::instance().toNamed("/scan");
    permissions.setStatus(Permission::camera, PermissionStatus::permanentlyDenied);
    int afterSetting = 0, cancelled = 0;
    // The callbacks are filled in member order, onAfterSetting before onCancel. They count through
    // references and fire after check has completed, so the counters must live until the tap.
    QCoro::Task<> check = AppPermission::camera.check(nullptr, Permission::camera, [] { FAIL() << "not granted"; },
                                                      {[&] { ++afterSetting; }, [&] { ++cancelled; }});
    QCoro::waitFor(check);
    ASSERT_TRUE(dialogs.isOpen()) << "check completes while the prompt is still open";

    const OkDialogOptions& o = dialogs.last().options;
    EXPECT_EQ(o.title, "Reminder");
    EXPECT_TRUE(o.content.startsWith("This feature requires camera permissions")) << o.content.toStdString();
    EXPECT_EQ(o.okText, "To Settings");
    EXPECT_EQ(o.cancelText, "Cancel");
    EXPECT_TRUE(o.twoButtons);
    EXPECT_TRUE(o.barrierDismissible);

    dialogs.tapOk();
    EXPECT_EQ(permissions.count("openAppSettings"), 1);
    EXPECT_EQ(Router::instance().currentRoute(), "/") << "the page that asked is left";
    EXPECT_EQ(afterSetting, 1);
    EXPECT_EQ(cancelled, 0);
}

TEST_F(AppPermissionTest, CancelAndTapOutsideStayOnThePage)
{
    Router::instance().toNamed("/scan");
    int afterSetting = 0, cancelled = 0;
    const PermissionPromptCallbacks callbacks{[&] { ++afterSetting; }, [&] { ++cancelled; }};

    // The returned task is dropped on purpose of the flow under test: the prompt opens during the
    // call and stays open until the tap.
    AppPermission::camera.permissionSettingPrompt(nullptr, callbacks);
    dialogs.tapCancel();
    EXPECT_EQ(cancelled, 1);

    AppPermission::camera.permissionSettingPrompt(nullptr, callbacks);
    dialogs.tapOutside();
    EXPECT_EQ(cancelled, 1) << "a tap outside calls nothing";
    EXPECT_EQ(afterSetting, 0);
    EXPECT_EQ(permissions.count("openAppSettings"), 0);
    EXPECT_EQ(Router::instance().currentRoute(), "/scan");

    // Goes back to the first route, so the popHybrid below is called at depth 1.
    Router::instance().back();
    popHybrid(nullptr);
    EXPECT_EQ(Router::instance().depth(), 1) << "the first route is never popped";
}

TEST_F(AppPermissionTest, CheckAndWaitEndsWhenThePromptClosesHoweverItCloses)
{
    permissions.setStatus(Permission::camera, PermissionStatus::permanentlyDenied);
    // An empty onGranted will do, as a permanently denied camera never reaches it.
    QCoro::Task<bool> waiting = AppPermission::camera.checkAndWait(nullptr, Permission::camera, {});
    // Lets pending events run, so a task that did not really wait for the prompt would have
    // finished by the next check.
    QCoreApplication::processEvents();
    EXPECT_FALSE(waiting.isReady());
    dialogs.tapOutside();
    EXPECT_FALSE(QCoro::waitFor(waiting));
}

TEST_F(AppPermissionTest, NotificationPermissionIsAskedOncePerInstallation)
{
    NotificationPermissionManager& manager = NotificationPermissionManager::instance();
    EXPECT_TRUE(QCoro::waitFor(manager.isFirstLaunch()));
    EXPECT_FALSE(QCoro::waitFor(manager.checkNotificationPermission()));

    // The recorder reports no grant at first, so the request reaches this answer and the settings
    // prompt opens.
    permissions.setAnswer(Permission::notification, PermissionStatus::permanentlyDenied);
    EXPECT_FALSE(QCoro::waitFor(manager.requestNotificationPermission(nullptr)));
    ASSERT_TRUE(dialogs.isOpen());
    EXPECT_EQ(dialogs.last().options.content,
              "Notification permission not enabled. Please enable in Settings to avoid missing important info about your trades.");
    dialogs.tapCancel();
    EXPECT_FALSE(QCoro::waitFor(manager.isFirstLaunch())) << "marked as asked whatever the outcome";
    EXPECT_TRUE(PreferenceUtil::getNotificationDevicePermission());

    // Left at its defaults, the recorder reports no grant but gives one when asked. The mark from
    // the first request is already set, which shows that requestNotificationPermission asks
    // regardless of it.
    RecordingDevicePermissions granting;
    ScopedVendor<DevicePermissions> use(granting);
    EXPECT_TRUE(QCoro::waitFor(manager.requestNotificationPermission(nullptr)));
    EXPECT_TRUE(QCoro::waitFor(manager.checkNotificationPermission()));
}

// Adds a virtual clock, so the 1000 ms delay in requestPermission passes only when a test advances
// it.
class IdfaTest : public AppPermissionTest
{
protected:
    ScopedVirtualClock time;
};

TEST_F(IdfaTest, TrackingConsentIsAskedOnceAfterASecond)
{
    permissions.setTrackingAnswer(TrackingStatus::denied);
    // The task runs at once up to the delay and stops there, before any prompt.
    QCoro::Task<TrackingStatus> request = IdfaUtils::requestPermission();
    time.advance(999);
    EXPECT_EQ(permissions.trackingPromptCount(), 0);
    // 999 + 1 reaches the 1000 ms; the coroutine resumes inside advance, so the result is ready on
    // the next line.
    time.advance(1);
    ASSERT_TRUE(request.isReady());
    EXPECT_EQ(QCoro::waitFor(request), TrackingStatus::denied);
    EXPECT_EQ(permissions.trackingPromptCount(), 1);
    EXPECT_TRUE(IdfaUtils::hasRequestedPermission());

    // No advance is needed: the status now reads denied, and that returns before the delay.
    EXPECT_EQ(QCoro::waitFor(IdfaUtils::requestPermission()), TrackingStatus::denied) << "already answered: not asked";
    EXPECT_EQ(permissions.trackingPromptCount(), 1);
}

TEST_F(IdfaTest, AskedOnceMeansNeverAgainAndFailuresReadAsNotDetermined)
{
    storage.open().putBool(IdfaUtils::kHasRequestedKey, true);
    // The clock is not advanced here, so this also shows that the mark is tested before the delay.
    EXPECT_EQ(QCoro::waitFor(IdfaUtils::requestPermission()), TrackingStatus::notDetermined);
    EXPECT_EQ(permissions.trackingPromptCount(), 0) << "the mark wins over a status that reads not determined";

    class FailingPermissions : public RecordingDevicePermissions
    {
    public:
        QCoro::Task<TrackingStatus> trackingStatus() override
        {
            throw PlatformException("unavailable");
            // Never reached, but it makes the function a coroutine: the exception is kept in the
            // task and comes out where the task is awaited.
            co_return TrackingStatus::authorized;
        }
    } failing;
    ScopedVendor<DevicePermissions> use(failing);
    EXPECT_EQ(QCoro::waitFor(IdfaUtils::requestPermission()), TrackingStatus::notDetermined);
}

} // namespace
