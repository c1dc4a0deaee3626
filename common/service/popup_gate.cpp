#include "common/service/popup_gate.h"

#include "platform/router/router.h"

#include <QCoro/QCoroSignal>
#include <QCoro/QCoroTimer>

#include <chrono>

namespace PopupGate {

const QStringList& resultRoutes()
{
    static const QStringList routes{QStringLiteral("/withdraw/result"), QStringLiteral("/ravuCard/transfer/result"),
                                    QStringLiteral("/daRara/deposit/result"), QStringLiteral("/ravu/otc/payment/result/page"),
                                    QStringLiteral("/swap/result")};
    return routes;
}

bool held()
{
    return resultRoutes().contains(Router::instance().currentRoute());
}

QCoro::Task<> waitUntilClear()
{
    while (held()) {
        co_await qCoro(&Router::instance(), &Router::stackChanged);
        // Resumed inside the navigator's own change: go on at the next turn, not within it.
        if (!held())
            co_await QCoro::sleepFor(std::chrono::milliseconds(0));
    }
}

} // namespace PopupGate
