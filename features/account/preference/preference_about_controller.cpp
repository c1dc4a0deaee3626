/*
 * Loads the installed version, runs the manual update check and opens the pages and tools reached
 * from the about page. A check goes from checkForUpdates() through runUpdateCheck() to the
 * repository, and ends in silence, a notice or the update dialog. Two static flags, shared by all
 * instances, cover the request and then the dialog, so leaving the page and opening it again
 * cannot start a second check meanwhile.
 */
#include "features/account/preference/preference_about_controller.h"

#include "common/service/startup_state.h"
#include "common/config/flavors.h"
#include "common/base/page_controller_binding.h"
#include "common/constant/h5_path.h"
#include "common/log/log_service.h"
#include "common/log/log_zip_uploader.h"
#include "common/service/app_repository.h"
#include "common/utils/common_util.h"
#include "common/log/logger.h"
#include "common/utils/navigation.h"
#include "common/widgets/common_snack_bar.h"
#include "features/account/controller/account_flow.h"
#include "platform/get/reactive.h"
#include "platform/router/router.h"
#include "platform/vendors/url_launcher/url_launcher.h"

#include <QJsonDocument>
#include <QPointer>
#include <QScopeGuard>

bool PreferenceAboutController::_checkRunning = false;
bool PreferenceAboutController::_dialogShowing = false;

namespace {

const bool kPreferenceAboutControllerRegistered = PageControllerRegistry::add<PreferenceAboutController>(
    [] { return new PreferenceAboutController(); });


} // namespace

void PreferenceAboutController::onInit()
{
    BaseController::onInit();
    // The pointer is passed as a parameter because parameters are copied into the coroutine frame.
    // A capture would live in the temporary lambda, which is gone by the time the coroutine
    // resumes.
    account_flow::start([](QPointer<PreferenceAboutController> self) -> QCoro::Task<> {
        const QString version = co_await CommonUtil::getAppVersion();
        if (!self)
            co_return;
        self->_appVersion = version;
        Q_EMIT self->appVersionChanged();
    }(this));
}

QCoro::Task<std::optional<AppVersionInfo>> PreferenceAboutController::checkLatestAppVersion()
{
    co_return co_await AppRepository::getAppVersionInfo();
}

void PreferenceAboutController::checkForUpdates()
{
    if (_checkRunning || _dialogShowing)
        return;
    account_flow::start(runUpdateCheck());
}

QCoro::Task<> PreferenceAboutController::runUpdateCheck()
{
    // Checked again because this method is public and can be started without checkForUpdates().
    if (_checkRunning || _dialogShowing)
        co_return;
    _checkRunning = true;
    // Clears the flag if the request ends in an exception. On the normal path the guard is
    // dismissed and the flag cleared by hand, so it does not stay set while the dialog is open.
    auto clearRunning = qScopeGuard([] { _checkRunning = false; });
    QPointer<PreferenceAboutController> self(this);
    const std::optional<AppVersionInfo> info = co_await checkLatestAppVersion();
    clearRunning.dismiss();
    _checkRunning = false;
    // No answer ends the check without telling the user.
    if (!info)
        co_return;
    MvtLog::logBusiness(QStringLiteral("PreferenceAboutPage [CheckUpdate] ") +
                        dumpCompactString(info->toJson()));
    // The answer is logged even when the page has gone; the notice and the dialog appear only
    // while it still exists.
    if (!self)
        co_return;
    if (!info->isNewer()) {
        CommonSnackBar::showInfo(lt(QStringLiteral("app_already_latest_version")));
        co_return;
    }
    if (_dialogShowing)
        co_return;
    _dialogShowing = true;
    // The guard lives in the coroutine frame until the dialog call below finishes, so the flag
    // stays set for as long as the dialog is awaited and is cleared on every way out.
    auto clearDialog = qScopeGuard([] { _dialogShowing = false; });
    RoutePage page;
    page.component = QUrl(QStringLiteral("qrc:/App/features/account/widgets/user_center/AboutCheckUpdate.qml"));
    page.properties = {{QStringLiteral("versionInfo"), toQJsonValue(info->toJson()).toObject().toVariantMap()},
                       {QStringLiteral("latestVersion"), info->latestVersion()},
                       {QStringLiteral("showNotShowAgain"), false}};
    DialogOptions options;
    options.dismissible = true;
    (void)co_await Router::instance().dialog(page, options);
}

void PreferenceAboutController::launchAppStore(const QString& url, bool closeFirst)
{
    if (closeFirst)
        Router::instance().closeDialog();
    // The store address comes with the update answer: only a web address leaves the app.
    if (!isLaunchableServerAddress(QUrl(url))) {
        logger.w(QStringLiteral("about: the store address is not an https address; not opened"));
        CommonSnackBar::showInfo(QStringLiteral("Unable to launch url ") + url);
        return;
    }
    // The address is a by-value parameter, so the coroutine keeps its own copy for the message
    // after the wait; the caller's reference may be invalid by then.
    account_flow::start([](QString u) -> QCoro::Task<> {
        const bool opened = co_await UrlLauncher::instance().launch(QUrl(u), LaunchMode::externalApplication);
        if (!opened)
            CommonSnackBar::showInfo(QStringLiteral("Unable to launch url ") + u);
    }(url));
}

// Any value of which other than "agreement" or "privacy" opens the KYC user agreement. titleKey is
// a translation key, not the title itself.
void PreferenceAboutController::openWebPage(const QString& titleKey, const QString& which)
{
    QString url;
    if (which == QLatin1String("agreement"))
        url = H5Path::agreement();
    else if (which == QLatin1String("privacy"))
        url = H5Path::privacy();
    else
        url = H5Path::kycUserAgreementUrl();
    Navigation::open(QStringLiteral("/webView"), QVariantMap{{QStringLiteral("url"), url}, {QStringLiteral("title"), lt(titleKey)}});
}

void PreferenceAboutController::uploadLogs()
{
    account_flow::start([]() -> QCoro::Task<> {
        // Declared inside the coroutine so that the uploader stays alive until the awaited upload
        // finishes.
        LogZipUploader uploader;
        co_await uploader.upload(true);
    }());
}

void PreferenceAboutController::copyPushToken()
{
    // Without a token this writes an empty string, which replaces what the clipboard held.
    CommonUtil::setClipboardData(StartupState::fcmToken().value().value_or(QString()));
}

void PreferenceAboutController::openDebug()
{
    // The proxy page exists in the test build only.
    if (F::currentFlavor == Flavor::qa)
        Navigation::open(QStringLiteral("/preference/debug"));
}
