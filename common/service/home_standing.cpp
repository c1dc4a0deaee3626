/*
 * Forwards each question about the user's standing to a function installed at start-up, and checks
 * that function first, so a partly filled set works too.
 */
#include "common/service/home_standing.h"

#include "common/extensions/string_ext.h"
#include "platform/core/injection_points.h"

void HomeStanding::setServices(HomeStandingServices services)
{
    HomeStandingServices& s = installedServices<HomeStandingServices>();
    s = std::move(services);
    // Reports which functions are present after the move into place, hence the reads from s and
    // not from the emptied parameter.
    InjectionPoints::report(QStringLiteral("HomeStanding::setServices"),
                            {{"level", bool(s.level)},
                             {"rateText", bool(s.rateText)},
                             {"refresh", bool(s.refresh)},
                             {"follow", bool(s.follow)},
                             {"reloadUnread", bool(s.reloadUnread)}});
}

const HomeStandingServices& HomeStanding::services()
{
    return installedServices<HomeStandingServices>();
}

int HomeStanding::level()
{
    return services().level ? services().level() : 0;
}

QString HomeStanding::rateText()
{
    // A missing function and an empty answer take the same path and both show the placeholder.
    return StringNullExtension::ifNullOrEmpty(services().rateText ? services().rateText() : QString());
}

QCoro::Task<> HomeStanding::refresh()
{
    if (services().refresh)
        co_await services().refresh();
}

// Without an installed function the callback is dropped and not kept for a later setServices.
void HomeStanding::follow(QObject* receiver, std::function<void()> changed)
{
    if (services().follow)
        services().follow(receiver, std::move(changed));
}

QString HomeStanding::nameOf(int level)
{
    // Level 6 gives "VIP6" and level 7 gives "SVIP1", since the second series starts counting
    // again after 6.
    return level > 6 ? QStringLiteral("SVIP%1").arg(level - 6) : QStringLiteral("VIP%1").arg(level);
}

void HomeStanding::reloadUnread()
{
    if (services().reloadUnread)
        services().reloadUnread();
}
