#include "common/navigation/tab_shell.h"

#include "platform/core/injection_points.h"

namespace {

TabShellServices& slot()
{
    static TabShellServices services;
    return services;
}

} // namespace

void TabShell::setServices(TabShellServices services)
{
    slot() = std::move(services);
    InjectionPoints::report(QStringLiteral("TabShell::setServices"), {{"isUp", bool(slot().isUp)}});
}

bool TabShell::isUp()
{
    return slot().isUp && slot().isUp();
}
