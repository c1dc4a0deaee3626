/*
 * Reads and asks for device permissions through DevicePermissions, and opens a dialog that leads
 * to the system settings when the answer is a refusal. check and checkAndWait share runCheck,
 * which reads the status, asks the system if that is not enough, then runs onGranted or opens the
 * prompt. The notification manager builds on check and keeps its mark through PreferenceUtil. The
 * tracking request stands apart: it has its own mark in KeyValueStorage and turns every exception
 * into notDetermined.
 */
#include "common/utils/app_permission.h"

#include "common/log/logger.h"
#include "common/utils/preference_util.h"
#include "common/utils/storage/key_value_storage.h"
#include "common/widgets/show_ok_dialog.h"
#include "l10n/lt_runtime.h"
#include "platform/core/clock.h"
#include "platform/router/router.h"

#include <exception>
#include <memory>

AppPermissionStatus appPermissionStatusOf(PermissionStatus status)
{
    switch (status) {
    case PermissionStatus::granted:
    case PermissionStatus::limited:
    case PermissionStatus::provisional:
        return AppPermissionStatus::granted;
    case PermissionStatus::denied:
    case PermissionStatus::restricted:
    case PermissionStatus::permanentlyDenied:
        // Refusals leave the switch for the return below, which also covers a value outside the
        // enumerators. With no default label, a compiler can warn when a new status is not handled
        // here.
        break;
    }
    return AppPermissionStatus::denied;
}

Permission AppPermission::permission() const
{
    switch (_value) {
    case Value::camera: return Permission::camera;
    case Value::photos: return Permission::photos;
    case Value::notification: return Permission::notification;
    }
    return Permission::camera;
}

QString AppPermission::messageKey() const
{
    switch (_value) {
    case Value::camera: return QStringLiteral("feature_requires_camera");
    case Value::photos: return QStringLiteral("permissions_photos_remind");
    case Value::notification: return QStringLiteral("permissions_notification_remind");
    }
    return {};
}

QCoro::Task<AppPermissionStatus> AppPermission::status() const
{
    const PermissionStatus s = co_await DevicePermissions::instance().status(permission());
    co_return appPermissionStatusOf(s);
}

namespace {

// self, onGranted and callbacks are taken by value, so the coroutine frame owns them across the
// awaits. context is a plain pointer that the frame does not keep alive.
QCoro::Task<bool> runCheck(AppPermission self, const QObject* context, Permission permissionToRequest,
                           std::function<void()> onGranted, PermissionPromptCallbacks callbacks, bool waitForPrompt)
{
    // The status is read for self, but the request below is for permissionToRequest. Where the two
    // differ, the answer for permissionToRequest decides.
    bool granted = co_await self.status() == AppPermissionStatus::granted;
    if (!granted) {
        const PermissionStatus answer = co_await DevicePermissions::instance().request(permissionToRequest);
        granted = appPermissionStatusOf(answer) == AppPermissionStatus::granted;
    }
    if (granted) {
        // An empty onGranted is skipped and the result is still true.
        if (onGranted)
            onGranted();
        co_return true;
    }
    // QCoro tasks start at once, so this call already opens the dialog. Awaiting the task only
    // adds the wait for it to close, and letting it go out of scope does not cancel it.
    QCoro::Task<> prompt = self.permissionSettingPrompt(context, std::move(callbacks));
    if (waitForPrompt)
        co_await prompt;
    // Otherwise the prompt stays open on its own while the caller goes on.
    co_return false;
}

} // namespace

QCoro::Task<bool> AppPermission::checkAndWait(const QObject* context, Permission permissionToRequest,
                                              std::function<void()> onGranted, PermissionPromptCallbacks callbacks) const
{
    co_return co_await runCheck(*this, context, permissionToRequest, std::move(onGranted), std::move(callbacks), true);
}

QCoro::Task<> AppPermission::check(const QObject* context, Permission permissionToRequest, std::function<void()> onGranted,
                                   PermissionPromptCallbacks callbacks) const
{
    // The bool is dropped, so a caller of check learns of a grant only through onGranted.
    co_await runCheck(*this, context, permissionToRequest, std::move(onGranted), std::move(callbacks), false);
}

// Whatever reads this object runs before the first suspension, so the AppPermission need not
// outlive the call while the dialog is open.
QCoro::Task<> AppPermission::permissionSettingPrompt(const QObject* context, PermissionPromptCallbacks callbacks) const
{
    OkDialogOptions o;
    o.title = LtRuntime::textByKey(QStringLiteral("tips"));
    o.content = LtRuntime::textByKey(messageKey());
    o.cancelText = LtRuntime::textByKey(QStringLiteral("cancel"));
    o.okText = LtRuntime::textByKey(QStringLiteral("to_set"));
    o.twoButtons = true;
    o.barrierDismissible = true;
    // onAfterSetting comes last: by then the settings have been requested and the page that asked
    // has been popped, if it was not the first route.
    o.onTapOk = [context, onAfterSetting = callbacks.onAfterSetting]() {
        DevicePermissions::instance().openAppSettings();
        popHybrid(context);
        if (onAfterSetting)
            onAfterSetting();
    };
    o.onTapCancel = [onCancel = callbacks.onCancel]() {
        if (onCancel)
            onCancel();
    };
    co_await showOkDialog(context, std::move(o));
}

void popHybrid(const QObject* context)
{
    Q_UNUSED(context); // the app has one navigator
    Router& router = Router::instance();
    if (router.depth() > 1)
        router.back();
}

// ---- NotificationPermissionManager ----------------------------------------------------------

NotificationPermissionManager& NotificationPermissionManager::instance()
{
    static NotificationPermissionManager _instance;
    return _instance;
}

QCoro::Task<bool> NotificationPermissionManager::checkNotificationPermission()
{
    co_return co_await AppPermission::notification.status() == AppPermissionStatus::granted;
}

// Counts no launches: it inverts the stored mark, so it stays true until markPermissionRequested
// has run.
QCoro::Task<bool> NotificationPermissionManager::isFirstLaunch()
{
    co_return !PreferenceUtil::getNotificationDevicePermission();
}

// Does not look at the mark itself; a caller that wants to ask only once has to test isFirstLaunch
// first. A grant made later in the system settings does not change the result.
QCoro::Task<bool> NotificationPermissionManager::requestNotificationPermission(const QObject* context)
{
    auto granted = std::make_shared<bool>(false);
    const std::function<void()> onGranted = [granted]() { *granted = true; };
    co_await AppPermission::notification.check(context, Permission::notification, onGranted);
    // check returns while the settings prompt may still be open, so the mark is set before the
    // user answers that prompt. An exception from check skips it.
    markPermissionRequested();
    co_return *granted;
}

void NotificationPermissionManager::markPermissionRequested()
{
    PreferenceUtil::setNotificationDevicePermission(true);
}

// ---- IdfaUtils --------------------------------------------------------------------------------

bool IdfaUtils::hasRequestedPermission()
{
    return KeyValueStorage::instance().getBool(QString::fromLatin1(kHasRequestedKey), false);
}

void IdfaUtils::_markPermissionRequested()
{
    KeyValueStorage::instance().putBool(QString::fromLatin1(kHasRequestedKey), true);
}

QCoro::Task<TrackingStatus> IdfaUtils::requestPermission()
{
    try {
        logger.d(QStringLiteral("IDFA: 开始请求权限"));
        const TrackingStatus current = co_await DevicePermissions::instance().trackingStatus();
        logger.d(QStringLiteral("IDFA: 当前权限状态: ") + trackingStatusName(current));
        // A choice already made is returned as it is, without a prompt and without writing the
        // mark.
        if (current != TrackingStatus::notDetermined) {
            logger.d(QStringLiteral("IDFA: 用户已经做出选择，状态: ") + trackingStatusName(current));
            co_return current;
        }
        // Tested before the delay, so a marked installation gets its answer without the wait. The
        // status returned here is still notDetermined.
        if (hasRequestedPermission()) {
            logger.d(QStringLiteral("IDFA: 已经请求过权限，跳过"));
            co_return current;
        }
        co_await Clock::instance().delay(1000);
        logger.d(QStringLiteral("IDFA: 开始显示权限请求弹窗"));
        const TrackingStatus answer = co_await DevicePermissions::instance().requestTracking();
        logger.d(QStringLiteral("IDFA: 权限请求结果: ") + trackingStatusName(answer));
        // An answer of notDetermined leaves the mark unset, so a later call may ask again.
        if (answer != TrackingStatus::notDetermined)
            _markPermissionRequested();
        co_return answer;
    } catch (const std::exception& e) {
        logger.e(QStringLiteral("IDFA: 请求权限失败: ") + QString::fromUtf8(e.what()));
    } catch (...) {
        logger.e(QStringLiteral("IDFA: 请求权限失败: unknown error"));
    }
    // Both handlers end here, so a caller cannot tell a failure from a choice not yet made, except
    // by the log.
    co_return TrackingStatus::notDetermined;
}
