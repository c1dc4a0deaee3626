#pragma once
// What the features below the tab shell ask of it. The app fills it before the start-up
// (installCommonServices, app/app_wiring.cpp); while it is empty the shell counts as not up.
#include <functional>

struct TabShellServices
{
    /// Whether the tab shell runs (its home tab is registered), so a page can open over it.
    std::function<bool()> isUp;
};

class TabShell
{
public:
    /// The bottom bar's height in design units; pages above it keep clear of it.
    static constexpr double barHeight = 46;

    static void setServices(TabShellServices services);
    static bool isUp();
};
