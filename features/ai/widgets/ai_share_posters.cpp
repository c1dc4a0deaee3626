/*
 * Opens the share posters as dismissible dialogs and carries out the taps made on them. The two
 * invite dialogs are timed from opening to closing, and the two order ones share one sheet and one
 * state object, told apart by a flag. That state lives as long as its dialog: it is made before
 * opening, handed to the page as a property and released after the wait.
 */
#include "features/ai/widgets/ai_share_posters.h"

#include "common/base/error_zone.h"
#include "common/service/analytics_service.h"
#include "features/share/controller/invite_share_actions.h"
#include "features/share/controller/share_invite_controller.h"
#include "platform/get/get.h"
#include "l10n/lt_runtime.h"
#include "platform/core/clock.h"
#include "platform/router/router.h"

#include <QPointer>

namespace {

// Opens a poster sheet as a dismissible dialog named after it and logs how long it stayed open.
QCoro::Task<> openTimed(QString url, QString name)
{
    // Read before the dialog opens and compared after the wait ends, so the duration covers the
    // whole stay, however the sheet was closed.
    const qint64 opened = Clock::instance().nowMs();
    DialogOptions options;
    options.name = std::move(name);
    options.dismissible = true;
    RoutePage page;
    page.component = QUrl(url);
    co_await Router::instance().dialog(page, options);
    QVariantMap params;
    params.insert(QStringLiteral("duration_ms"), Clock::instance().nowMs() - opened);
    AnalyticsService::instance().logEvent(QStringLiteral("invite_component_stay_duration"), params);
}

} // namespace

QCoro::Task<> AiShareInviteBottomDialog::show()
{
    co_await openTimed(url, QStringLiteral("aiShareInviteBottomDialog"));
}

QCoro::Task<> AiTeamInviteBottomDialog::show()
{
    co_await openTimed(url, QStringLiteral("aiTeamInviteBottomDialog"));
}

AiOrderShareSheetState::AiOrderShareSheetState(bool orderPoster, QString orderId, QString shareText, QObject* parent)
    : QObject(parent), _posterKey(newPosterKey()), _orderPoster(orderPoster), _orderId(std::move(orderId)),
      _shareText(std::move(shareText))
{
}

// Clicks are logged for the order poster alone; the income poster is opened with an empty order id
// and logs none.
void AiOrderShareSheetState::logClick(const QString& channel) const
{
    if (!_orderPoster)
        return;
    AnalyticsService::instance().logEvent(clickEvent, {{QStringLiteral("order_id"), _orderId}, {QStringLiteral("channel"), channel}});
}

void AiOrderShareSheetState::save()
{
    // Logged before the save starts, so the click counts whatever becomes of the save.
    logClick(QStringLiteral("save_image"));
    AppErrorZone::run(InviteShareActions::_save(_posterKey));
}

void AiOrderShareSheetState::copyLink()
{
    // The controller may not be registered; the link is then an empty text.
    const ShareInviteController* c = Get::tryFind<ShareInviteController>();
    InviteShareActions().copy(c ? c->inviteLink() : QString(), QStringLiteral("copy_success"));
    logClick(QStringLiteral("copy_link"));
}

void AiOrderShareSheetState::more(QQuickItem* moreSlot)
{
    logClick(QStringLiteral("more"));
    const QRectF anchor = InviteShareActions::_sharePopoverAnchor(moreSlot);
    const ShareInviteController* c = Get::tryFind<ShareInviteController>();
    // The error zone runs the coroutine, so this slot returns without waiting for the share to
    // end.
    AppErrorZone::run(InviteShareActions::_saveShare(moreSlot, _posterKey, anchor, c ? c->inviteLink() : QString()));
}

namespace {

QCoro::Task<> openPoster(bool orderPoster, QString orderId, QString shareText)
{
    Router& router = Router::instance();
    // The state has no parent, so this coroutine is what releases it once the dialog is closed.
    auto* state = new AiOrderShareSheetState(orderPoster, std::move(orderId), std::move(shareText));
    // The state could be destroyed by others during the wait; the guard then turns null and the
    // deletion is skipped.
    QPointer<AiOrderShareSheetState> guard(state);
    DialogOptions options;
    options.name = QStringLiteral("aiOrderSharePosterSheet");
    options.dismissible = true;
    RoutePage page;
    page.component = QUrl(AiOrderShareInviteInComeBottomDialog::url);
    page.properties.insert(QStringLiteral("sheetState"), QVariant::fromValue<QObject*>(state));
    co_await router.dialog(page, options);
    // Deleting later leaves the object in place until control is back in the event loop, so code
    // still running on the stack can finish with it.
    if (guard)
        guard->deleteLater();
}

} // namespace

QCoro::Task<> AiOrderShareInviteInComeBottomDialog::show(QString shareText)
{
    // The flag is false and the id empty, so the share text is what sets this poster apart.
    co_await openPoster(false, QString(), std::move(shareText));
}

QCoro::Task<> AiOrderShareInviteBottomDialog::show(QString orderId)
{
    // Opens the same sheet as the income poster; the flag turns click logging on under this order
    // id.
    co_await openPoster(true, std::move(orderId), QString());
}
