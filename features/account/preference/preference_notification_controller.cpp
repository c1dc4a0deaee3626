/*
 * Keeps the notification page's switches, device permission and language in step with the stored
 * values, the back end and the platform. onInit() shows what is stored and starts the requests
 * whose answers replace it; pageShown() asks the platform for the live permission. The three
 * change methods meet in change(), which touches a switch only after the back end has accepted it.
 * Coroutines that write to the controller after a wait hold a QPointer to it and check that first.
 * The changed signal serves all the properties.
 */
#include "features/account/preference/preference_notification_controller.h"

#include "common/base/page_controller_binding.h"
#include "common/service/user_service.h"
#include "common/service/user_session.h"
#include "common/utils/app_permission.h"
#include "common/utils/language_utils.h"
#include "common/utils/navigation.h"
#include "common/utils/preference_util.h"
#include "common/widgets/show_ok_dialog.h"
#include "features/message/apis/message_repository.h"
#include "features/account/controller/account_flow.h"
#include "features/account/preference/preference_language_controller.h"
#include "platform/core/property_update.h"
#include "platform/vendors/permissions/device_permissions.h"

#include <QPointer>

namespace {

const bool kPreferenceNotificationControllerRegistered = PageControllerRegistry::add<PreferenceNotificationController>(
    [] { return new PreferenceNotificationController(); });

} // namespace

void PreferenceNotificationController::onInit()
{
    BaseController::onInit();
    _initData();
}

// The config request starts after the stored switches are in place, so its answer overwrites them
// and never the reverse. refreshLanguage() may go first because it touches only the language
// fields.
void PreferenceNotificationController::_initData()
{
    account_flow::start(refreshLanguage());
    // The stored values show until the back end's and the platform's answers arrive.
    _marketingEmails = PreferenceUtil::getNotificationMarketingEmails();
    // The last value changeDevicePermission() stored; it is shown until checkPermissionStatus()
    // brings the live one.
    _devicePermission = PreferenceUtil::getNotificationDevicePermission();
    _systemMessage = PreferenceUtil::getNotificationSystemMessage();
    _operationalUpdates = PreferenceUtil::getNotificationOperationalUpdates();
    Q_EMIT changed();
    if (UserSession::signedIn())
        account_flow::start(getNotificationConfig());
}

QCoro::Task<> PreferenceNotificationController::refreshLanguage()
{
    QPointer<PreferenceNotificationController> self(this);
    const QString code = co_await MessageRepository::getNotificationLanguages();
    // The controller can be destroyed during the wait, which turns the QPointer null; the member
    // writes below must not run then.
    if (!self)
        co_return;
    // The raw code is kept beside the name because _openLanguage() passes it on, and the language
    // page does its own translation. For "tw" the code stays "tw" while the name is that of zh/TW.
    _notificationLanguageCode = code;
    _notificationLanguageName = LanguageUtils::getDisplayNameByCode(PreferenceLanguageController::localeOfBackendCode(code)).value_or(QString());
    Q_EMIT changed();
}

QCoro::Task<> PreferenceNotificationController::getNotificationConfig()
{
    if (!UserSession::signedIn())
        co_return;
    QPointer<PreferenceNotificationController> self(this);
    const auto list = co_await MessageRepository::getNotificationConfig();
    // Without a list the stored values stay on show.
    if (!self || !list)
        co_return;
    for (const NoticeConfigDTO& dto : *list) {
        // Channel and type identify a switch only together, as SPREAD occurs under both PUSH and
        // EMAIL. A missing part leaves a key such as ":SYSTEM", which matches nothing and is
        // skipped.
        const QString key = dto.channel.value_or(QString()) + QLatin1Char(':') + dto.type.value_or(QString());
        if (key == QLatin1String("EMAIL:SPREAD"))
            _marketingEmails = dto.enabled;
        else if (key == QLatin1String("PUSH:SYSTEM"))
            _systemMessage = dto.enabled;
        else if (key == QLatin1String("PUSH:SPREAD"))
            _operationalUpdates = dto.enabled;
    }
    Q_EMIT changed();
}

QCoro::Task<> PreferenceNotificationController::checkPermissionStatus()
{
    QPointer<PreferenceNotificationController> self(this);
    const AppPermissionStatus status = co_await AppPermission::notification.status();
    // Any status other than granted shows as off.
    if (self)
        self->changeDevicePermission(status == AppPermissionStatus::granted);
}

// The platform's check and the prompt's grant both come through here, which keeps the stored flag
// equal to the one shown.
void PreferenceNotificationController::changeDevicePermission(bool granted)
{
    PreferenceUtil::setNotificationDevicePermission(granted);
    updateProperty(this, _devicePermission, granted, &PreferenceNotificationController::changed);
}

QCoro::Task<bool> PreferenceNotificationController::setNotificationConfig(NoticeConfigDTO dto)
{
    // Signed out, change() receives false and treats it like a refusal: the switch keeps its old
    // value.
    if (!UserSession::signedIn())
        co_return false;
    co_return co_await MessageRepository::setNotificationConfig(dto);
}

QCoro::Task<> PreferenceNotificationController::change(QString channel, QString type, bool value)
{
    // The hold is a local of the coroutine and so lasts across the wait until it returns. A second
    // change made meanwhile, even of another switch, is dropped and not queued.
    const auto hold = _change.tryHold();
    if (!hold)
        co_return;
    QPointer<PreferenceNotificationController> self(this);
    NoticeConfigDTO dto;
    dto.channel = channel;
    dto.type = type;
    dto.enabled = value;
    const bool ok = co_await setNotificationConfig(dto);
    if (!self || !ok)
        co_return;
    const QString key = channel + QLatin1Char(':') + type;
    // The field and its stored copy change together, so the next _initData() starts from the
    // accepted value.
    if (key == QLatin1String("PUSH:SYSTEM")) {
        _systemMessage = value;
        PreferenceUtil::setNotificationSystemMessage(value);
    } else if (key == QLatin1String("PUSH:SPREAD")) {
        _operationalUpdates = value;
        PreferenceUtil::setNotificationOperationalUpdates(value);
    } else {
        // The callers below send PUSH:SYSTEM, PUSH:SPREAD and EMAIL:SPREAD, so what is left here
        // is the last. A further switch needs its own branch, or its value would land in the
        // marketing emails.
        _marketingEmails = value;
        PreferenceUtil::setNotificationMarketingEmails(value);
    }
    Q_EMIT changed();
}

void PreferenceNotificationController::changeSystemMessage(bool value)
{
    account_flow::start(change(QStringLiteral("PUSH"), QStringLiteral("SYSTEM"), value));
}

void PreferenceNotificationController::changeOperationalUpdates(bool value)
{
    account_flow::start(change(QStringLiteral("PUSH"), QStringLiteral("SPREAD"), value));
}

void PreferenceNotificationController::changeMarketingEmails(bool value)
{
    account_flow::start(change(QStringLiteral("EMAIL"), QStringLiteral("SPREAD"), value));
}

// The permission can change in the system settings while the page is out of view, so each showing
// asks again.
void PreferenceNotificationController::pageShown()
{
    account_flow::start(checkPermissionStatus());
}

void PreferenceNotificationController::tapDevicePermission()
{
    // Once granted, a tap leads to the system settings; otherwise it starts the prompt.
    if (_devicePermission) {
        // The lambda captures nothing on purpose: it is a temporary, and a coroutine that resumed
        // later would find its captures gone.
        account_flow::start([]() -> QCoro::Task<> { (void)co_await DevicePermissions::instance().openAppSettings(); }());
        return;
    }
    account_flow::start(_askPermission());
}

QCoro::Task<> PreferenceNotificationController::_askPermission()
{
    QPointer<PreferenceNotificationController> self(this);
    PermissionPromptCallbacks callbacks;
    // After a visit to the settings the outcome is unknown, so the status is read again; the grant
    // callback further down can set true directly.
    callbacks.onAfterSetting = [self] {
        if (self)
            account_flow::start(self->checkPermissionStatus());
    };
    co_await AppPermission::notification.check(this, Permission::notification, [self] {
        if (self)
            self->changeDevicePermission(true);
    }, callbacks);
}

void PreferenceNotificationController::tapNotificationLanguage()
{
    account_flow::start(_openLanguage());
}

QCoro::Task<> PreferenceNotificationController::_openLanguage()
{
    QPointer<PreferenceNotificationController> self(this);
    QVariantMap args;
    args.insert(QStringLiteral("title"), lt(QStringLiteral("notification_language")));
    args.insert(QStringLiteral("isNotificationLanguage"), true);
    args.insert(QStringLiteral("curNotificationLanguage"), _notificationLanguageCode);
    // The wait lasts until the language page closes. After a choice the language is asked from the
    // back end again and not taken from the page.
    const bool chosen = co_await PreferenceLanguageController::open(std::move(args));
    if (self && chosen)
        co_await self->refreshLanguage();
}

// Purely informative: a single button, and the dialog's result is not used.
void PreferenceNotificationController::showPushTips()
{
    OkDialogOptions options;
    options.title = lt(QStringLiteral("dialog_title_push_notifications"));
    options.content = lt(QStringLiteral("dialog_content_push_notifications"));
    options.contentTextAlign = Qt::AlignHCenter;
    options.okText = lt(QStringLiteral("confirm"));
    options.twoButtons = false;
    account_flow::start(showOkDialog(this, std::move(options)));
}
