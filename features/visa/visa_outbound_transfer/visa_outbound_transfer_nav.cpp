/*
 * Keeps the flow controller and the route stack in step: opening drops a leftover controller
 * before the start page is pushed, and leaving drops it before the screens are popped. Two
 * process-wide variables guard the opening, one set while a push is starting, the other holding
 * the time of the last accepted tap.
 */
#include "common/base/error_zone.h"
#include "features/visa/visa_outbound_transfer/visa_outbound_transfer_nav.h"

#include "features/visa/visa_outbound_transfer/controller/visa_outbound_transfer_flow_controller.h"
#include "platform/core/clock.h"
#include "platform/get/get.h"
#include "platform/router/router.h"

namespace {
bool opening = false;
qint64 lastOpenAtMs = 0;

void dropFlowController()
{
    if (Get::tryFind<VisaOutboundTransferFlowController>())
        Get::remove<VisaOutboundTransferFlowController>({}, true);
}
} // namespace

const QStringList& VisaOutboundTransferNav::routes()
{
    static const QStringList list = {startRoute, recipientRoute, amountRoute, confirmRoute, verificationRoute, statusRoute};
    return list;
}

bool VisaOutboundTransferNav::isOpening()
{
    return opening;
}

bool VisaOutboundTransferNav::_routeIs(const std::optional<QString>& route, const QString& target)
{
    if (!route || route->isEmpty())
        return false;
    // The "?" belongs to the prefix, so a longer path that merely begins with the target does not
    // match.
    return *route == target || route->startsWith(target + QLatin1Char('?'));
}

bool VisaOutboundTransferNav::_isOutboundTransferRoute(const std::optional<QString>& route)
{
    for (const QString& r : routes())
        if (_routeIs(route, r))
            return true;
    return false;
}

void VisaOutboundTransferNav::resetForTest()
{
    opening = false;
    lastOpenAtMs = 0;
}

QCoro::Task<> VisaOutboundTransferNav::open(QString cardId)
{
    if (opening)
        co_return;
    const qint64 now = Clock::instance().nowMs();
    // Zero means nothing was opened yet. After an opening at 10000, a tap at 10499 is dropped and
    // one at 10500 goes on.
    if (lastOpenAtMs != 0 && now - lastOpenAtMs < 500)
        co_return;
    Router& router = Router::instance();
    if (_isOutboundTransferRoute(router.currentRoute()))
        co_return;
    opening = true;
    lastOpenAtMs = now;
    dropFlowController();
    RouteParameters params;
    if (!cardId.isEmpty())
        params.insert(QStringLiteral("cardId"), cardId);
    try {
        QCoro::Task<QVariant> pushed = router.toNamed(startRoute, QVariant(), params);
        // Once the start page is on top, another tap is already refused by the route check.
        if (_isOutboundTransferRoute(router.currentRoute()))
            opening = false;
        (void)co_await pushed;
    } catch (...) {
        // Without this a failed push would leave the flag set and later taps would open nothing.
        opening = false;
        throw;
    }
    opening = false;
}

bool VisaOutboundTransferNav::_isCurrentRoute()
{
    return _routeIs(Router::instance().currentRoute(), startRoute);
}

void VisaOutboundTransferNav::backToStart()
{
    Router& router = Router::instance();
    // The cap ends the loop even when the start page is not in the stack.
    for (int i = 0; i < 8; ++i) {
        if (_isCurrentRoute() || !router.canPop())
            break;
        router.back();
    }
    if (!_isCurrentRoute())
        AppErrorZone::run([]() -> QCoro::Task<> { (void)co_await Router::instance().toNamed(startRoute); }());
}

void VisaOutboundTransferNav::exitFlow()
{
    dropFlowController();
    Router& router = Router::instance();
    // Stops at the first route outside the flow, which is the page that opened it.
    for (int i = 0; i < 16 && router.canPop() && _isOutboundTransferRoute(router.currentRoute()); ++i)
        router.back();
}
