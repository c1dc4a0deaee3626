#include "features/visa/visa_outbound_transfer/visa_outbound_transfer_nav.h"

#include "platform/core/clock.h"
#include "platform/router/router.h"

namespace {
bool opening = false;
qint64 lastOpenAtMs = 0;
} // namespace

bool VisaOutboundTransferNav::isOpening()
{
    return opening;
}

bool VisaOutboundTransferNav::isOutboundRoute(const QString& route)
{
    return route.startsWith(QLatin1String("/ravu/visa/outbound/"));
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
    if (lastOpenAtMs != 0 && now - lastOpenAtMs < 500)
        co_return;
    Router& router = Router::instance();
    if (isOutboundRoute(router.currentRoute()))
        co_return;
    opening = true;
    lastOpenAtMs = now;
    RouteParameters params;
    if (!cardId.isEmpty())
        params.insert(QStringLiteral("cardId"), cardId);
    try {
        QCoro::Task<QVariant> pushed = router.toNamed(startRoute, QVariant(), params);
        // Once the start page is on top, another tap is already refused by the route check.
        if (isOutboundRoute(router.currentRoute()))
            opening = false;
        (void)co_await pushed;
    } catch (...) {
        opening = false;
        throw;
    }
    opening = false;
}
