/*
 * Stores the callback the app supplies and answers from it whether the tab shell is up, with false
 * until one is set.
 */
#include "common/navigation/tab_shell.h"

#include "platform/core/injection_points.h"

void TabShell::setServices(TabShellServices services)
{
    TabShellServices& installed = installedServices<TabShellServices>();
    installed = std::move(services);
    InjectionPoints::report(QStringLiteral("TabShell::setServices"), {{"isUp", bool(installed.isUp)}});
}

bool TabShell::isUp()
{
    const auto& isUp = installedServices<TabShellServices>().isUp;
    return isUp && isUp();
}
