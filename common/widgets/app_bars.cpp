/*
 * Gives QML one shared AppBars object and computes a bar height that fits the physical pixel grid.
 */
#include "common/widgets/app_bars.h"

#include <cmath>

AppBars* AppBars::create(QQmlEngine*, QJSEngine* js)
{
    static AppBars* shared = new AppBars(); // lives as long as the process
    // Otherwise the QML engine would own the object and could delete it while the static pointer
    // still refers to it.
    js->setObjectOwnership(shared, QJSEngine::CppOwnership);
    return shared;
}

double AppBars::commonAppBarHeight(double statusBarHeight, double toolbarHeight, bool showBottomLine,
                                   double bottomLineWidth, double devicePixelRatio)
{
    // A ratio of zero or less counts as 1, which keeps the division below finite.
    const double dpr = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    const double h = statusBarHeight + toolbarHeight + (showBottomLine ? bottomLineWidth : 0);
    return std::round(h * dpr) / dpr;
}
