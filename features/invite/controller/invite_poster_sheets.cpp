/*
 * Opens the invite poster sheets as router dialogs and registers the factories for their
 * controllers. Each show() hands its QML file name to one helper, which derives both the route
 * name and the component URL from it and waits for the dialog call.
 */
#include "features/invite/controller/invite_poster_sheets.h"

#include "common/base/error_zone.h"
#include "common/base/page_controller_binding.h"
#include "common/service/analytics_service.h"
#include "features/invite/controller/invite_poster_controllers.h"
#include "platform/core/clock.h"
#include "platform/router/router.h"

namespace {
// The chain stops at the first add() that returns false, so the later types would then stay
// unregistered.
const bool kInvitePosterSheetsRegistered = PageControllerRegistry::add<ShareInviteController>([] { return new ShareInviteController; })
                        && PageControllerRegistry::add<ShareContractInviteController>([] { return new ShareContractInviteController; })
                        && PageControllerRegistry::add<ShareNodeController>([] { return new ShareNodeController; });

// The sheet's route is named after it (its file without ".qml", first letter lower case).
QCoro::Task<> open(const char* file)
{
    // Dropping four characters turns "ShareNodeBottomDialog.qml" into "ShareNodeBottomDialog", and
    // the next line gives "shareNodeBottomDialog". The file name must be longer than its suffix,
    // as name[0] is written.
    QString name = QString::fromLatin1(file).chopped(4);
    name[0] = name[0].toLower();
    DialogOptions options;
    options.name = name;
    options.dismissible = true;
    RoutePage page;
    page.component = QUrl(QStringLiteral("qrc:/App/features/invite/widgets/") + QLatin1String(file));
    co_await Router::instance().dialog(page, options);
}
} // namespace

QCoro::Task<> ShareInviteBottomDialog::show()
{
    co_await open("ShareInviteBottomDialog.qml");
}

QCoro::Task<> ContractShareInviteBottomDialog::show()
{
    const qint64 opened = Clock::instance().nowMs();
    co_await open("ContractShareInviteBottomDialog.qml");
    QVariantMap params;
    params.insert(QStringLiteral("duration_ms"), Clock::instance().nowMs() - opened);
    AnalyticsService::instance().logEvent(QStringLiteral("invite_component_stay_duration"), params);
}

QCoro::Task<> ShareNodeBottomDialog::show()
{
    co_await open("ShareNodeBottomDialog.qml");
}

void InvitePosterActions::openSharePoster()
{
    AppErrorZone::run(ShareInviteBottomDialog::show());
}
