/*
 * Runs two independent checks when the controller starts, one for a code patch and one for a newer
 * store build. The store check puts the fetched answer through the dismissed-build and version
 * tests, keeps a surviving answer in _info and hands it to the presenter or the dialog.
 * toggleNotShowAgain and openStore work on that kept answer, so before a check has found one they
 * have no build number or address. The updater, fetcher and presenter are process-wide slots with
 * built-in fallbacks.
 */
#include "features/main/nav/check_update_controller.h"

#include "common/base/error_zone.h"
#include "common/base/page_controller_binding.h"
#include "common/network/api_client.h"
#include "common/service/app_repository.h"
#include "common/utils/storage/key_value_storage.h"
#include "common/log/logger.h"
#include "common/widgets/common_snack_bar.h"
#include "platform/router/router.h"
#include "platform/vendors/url_launcher/url_launcher.h"

namespace {

const bool kCheckUpdateControllerRegistered = PageControllerRegistry::add<CheckUpdateController>();

class NoPatchUpdater : public CodePatchUpdater
{
public:
    QCoro::Task<Status> readCurrentStatus() override { co_return Status::upToDate; }
    QCoro::Task<> update() override { co_return; }
};

// Not owned: whoever sets it keeps the object alive while it is installed, and null brings back
// the local updater.
CodePatchUpdater* g_updater = nullptr;

CheckUpdateController::Fetch& fetchSlot()
{
    static CheckUpdateController::Fetch fetch;
    return fetch;
}

std::function<void(const AppVersionInfo&)>& presenterSlot()
{
    static std::function<void(const AppVersionInfo&)> present;
    return present;
}

// The flavour's own client name goes with the request, so each build is offered its own update.
QCoro::Task<std::optional<AppVersionInfo>> fetchFromBackEnd()
{
    co_return co_await AppRepository::getAppVersionInfo();
}

void showDialog(const AppVersionInfo& info)
{
    RoutePage page;
    page.component = QUrl(QStringLiteral("qrc:/App/features/main/nav/CheckUpdateDialog.qml"));
    page.properties = {
        {QStringLiteral("latestVersion"), info.latestVersion()},
        {QStringLiteral("description"), info.description.value_or(QString())},
        {QStringLiteral("url"), info.url.value_or(QString())},
        {QStringLiteral("optional"), info.alertType != std::optional<qint64>(0)},
    };
    DialogOptions options;
    options.dismissible = false;
    // The lambda captures nothing and takes its data as parameters, which are copied into the
    // coroutine frame. Captures would die with the temporary lambda while the dialog is still
    // awaited.
    AppErrorZone::run([](RoutePage p, DialogOptions o) -> QCoro::Task<> {
        QCoro::Task<QVariant> shown = Router::instance().dialog(p, o);
        co_await shown;
    }(page, options));
}

} // namespace

CodePatchUpdater& CodePatchUpdater::instance()
{
    static NoPatchUpdater local;
    return g_updater ? *g_updater : local;
}

void CodePatchUpdater::setInstance(CodePatchUpdater* updater)
{
    g_updater = updater;
}

CheckUpdateController::CheckUpdateController(QObject* parent) : BaseController(parent) {}

void CheckUpdateController::setVersionFetcher(Fetch fetch)
{
    fetchSlot() = std::move(fetch);
}

void CheckUpdateController::setPresenter(std::function<void(const AppVersionInfo&)> present)
{
    presenterSlot() = std::move(present);
}

void CheckUpdateController::onInit()
{
    BaseController::onInit();
    // Neither check waits for the other to finish, so a slow or failed patch does not hold back
    // the store reminder.
    AppErrorZone::run(checkPatch());
    AppErrorZone::run(run());
}

QCoro::Task<> CheckUpdateController::checkPatch()
{
    CodePatchUpdater& updater = CodePatchUpdater::instance();
    if (co_await updater.readCurrentStatus() != CodePatchUpdater::Status::outdated)
        co_return;
    try {
        co_await updater.update();
    } catch (const CodePatchUpdater::UpdateError&) {
        // The running code stays as it is; anything else reaches the error zone.
    }
}

QCoro::Task<> CheckUpdateController::run()
{
    const std::optional<AppVersionInfo> info = co_await checkVersionUpdate();
    // A missing alert type is not equal to 2, so such an answer is still shown.
    if (!info || info->alertType == std::optional<qint64>(2))
        co_return;
    if (presenterSlot())
        presenterSlot()(*info);
    else
        showDialog(*info);
}

QCoro::Task<std::optional<AppVersionInfo>> CheckUpdateController::checkVersionUpdate()
{
    // The fetcher is copied into this frame, so replacing the slot during the wait does not
    // destroy the function being awaited.
    const Fetch fetch = fetchSlot() ? fetchSlot() : Fetch(&fetchFromBackEnd);
    const std::optional<AppVersionInfo> info = co_await fetch();
    if (!info)
        co_return std::nullopt;
    // The stored value names one build, not a general opt-out: after build 120 is dismissed, an
    // answer with build 120 is dropped but 121 goes on to the version test. An answer without a
    // build skips this comparison.
    const qint64 dismissed = KeyValueStorage::instance().getInt(notShowAgainKey, 0, true);
    if (info->build && *info->build == dismissed)
        co_return std::nullopt;
    if (!info->isNewer())
        co_return std::nullopt;
    _info = info;
    co_return info;
}

void CheckUpdateController::toggleNotShowAgain()
{
    _notShowAgain = !_notShowAgain;
    Q_EMIT notShowAgainChanged();
    if (_notShowAgain) {
        // Without a known build the flag still flips, but nothing is stored.
        if (_info && _info->build)
            KeyValueStorage::instance().putInt(notShowAgainKey, *_info->build, true);
    } else {
        KeyValueStorage::instance().remove(notShowAgainKey);
    }
}

void CheckUpdateController::openStore()
{
    const QString url = _info ? _info->url.value_or(QString()) : QString();
    // The update answer's address: only a web address leaves the app.
    if (!isLaunchableServerAddress(QUrl(url))) {
        logger.w(QStringLiteral("update: the store address is not an https address; not opened"));
        CommonSnackBar::showInfo(QStringLiteral("Unable to launch url ") + url);
        return;
    }
    AppErrorZone::run([](QString u) -> QCoro::Task<> {
        const bool opened = co_await UrlLauncher::instance().launch(QUrl(u), LaunchMode::externalApplication);
        if (!opened)
            CommonSnackBar::showInfo(QStringLiteral("Unable to launch url ") + u);
    }(url));
}
