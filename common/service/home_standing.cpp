#include "common/service/home_standing.h"

#include "platform/core/injection_points.h"

namespace {

HomeStandingServices& slot()
{
    static HomeStandingServices services;
    return services;
}

} // namespace

void HomeStanding::setServices(HomeStandingServices services)
{
    slot() = std::move(services);
    InjectionPoints::report(QStringLiteral("HomeStanding::setServices"),
                            {{"level", bool(slot().level)},
                             {"rateText", bool(slot().rateText)},
                             {"refresh", bool(slot().refresh)},
                             {"follow", bool(slot().follow)},
                             {"reloadUnread", bool(slot().reloadUnread)}});
}

int HomeStanding::level()
{
    return slot().level ? slot().level() : 0;
}

QString HomeStanding::rateText()
{
    const QString text = slot().rateText ? slot().rateText() : QString();
    return text.isEmpty() ? QStringLiteral("--") : text;
}

QCoro::Task<> HomeStanding::refresh()
{
    if (slot().refresh)
        co_await slot().refresh();
}

void HomeStanding::follow(QObject* receiver, std::function<void()> changed)
{
    if (slot().follow)
        slot().follow(receiver, std::move(changed));
}

QString HomeStanding::nameOf(int level)
{
    return level > 6 ? QStringLiteral("SVIP%1").arg(level - 6) : QStringLiteral("VIP%1").arg(level);
}

void HomeStanding::reloadUnread()
{
    if (slot().reloadUnread)
        slot().reloadUnread();
}
