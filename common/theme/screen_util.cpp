/*
 * Turns the window's size into the scale factors that the design-unit helpers multiply by.
 * follow() ties configure() to a window's size signals, and configure() stores size and factors
 * together before emitting changed(), so listeners never read a half-updated set.
 */
#include "common/theme/screen_util.h"

#include "common/base/qml_singleton.h"
#include "common/theme/text_styles.h"
#include "platform/core/property_update.h"

#include "common/utils/foldable_helper.h"

#include <QWindow>
#include <algorithm>

ScreenUtil::ScreenUtil(QObject* parent) : QObject(parent) {}

ScreenUtil& ScreenUtil::instance()
{
    static ScreenUtil* screen = new ScreenUtil(); // lives as long as the process
    return *screen;
}

ScreenUtil* ScreenUtil::create(QQmlEngine*, QJSEngine*)
{
    return sharedWithQml(instance());
}

void ScreenUtil::configure(double logicalWidth, double logicalHeight, bool foldable)
{
    if (logicalWidth <= 0 || logicalHeight <= 0)
        return; // a window not laid out yet says nothing about the screen
    // Width 414 gives 1.104; 320 gives 0.853, raised to 0.9; 600 gives 1.6, cut to 1.2.
    const double fw = std::clamp(logicalWidth / designWidth, 0.9, 1.2);
    // 1 from a height of 700 up; a height of 560 gives 700 / 560 = 1.25.
    const double fh = std::max(logicalHeight, 700.0) / logicalHeight;
    if (fw == _fw && fh == _fh && logicalWidth == _width && logicalHeight == _height && foldable == _foldable)
        return;
    _width = logicalWidth;
    _height = logicalHeight;
    _fw = fw;
    _fh = fh;
    _foldable = foldable;
    Q_EMIT changed();
}

void ScreenUtil::follow(QWindow* window)
{
    // Drops the former window first, or its resizes would still reach configure().
    disconnect(_widthConn);
    disconnect(_heightConn);
    _window = window;
    if (!window)
        return;
    auto apply = [this]() {
        if (_window)
            configure(_window->width(), _window->height(), FoldableHelper::isFoldable());
    };
    _widthConn = connect(window, &QWindow::widthChanged, this, apply);
    _heightConn = connect(window, &QWindow::heightChanged, this, apply);
    // The signals report later changes only, so the present size is applied by hand.
    apply();
}

void ScreenUtil::setStatusBarHeight(double height)
{
    updateProperty(this, _statusBar, height, &ScreenUtil::changed);
}

void ScreenUtil::resetForTest()
{
    // The window is let go first so it cannot overwrite the test size. Both insets are set without
    // a signal; the changed() from configure() covers them.
    follow(nullptr);
    _statusBar = 0;
    _bottomSafe = 0;
    _width = -1; // forces the change below to notify
    configure(375, 812, false);
}

double ScreenUtil::spFont(double n) const
{
    return fontPointsForPixels(sp(n));
}

double ScreenUtil::pxFont(double px) const
{
    return fontPointsForPixels(px);
}

double ScreenUtil::fontPixels(const QFont& font) const
{
    return fontPixelSize(font);
}

void ScreenUtil::setBottomSafeInset(double inset)
{
    updateProperty(this, _bottomSafe, inset, &ScreenUtil::changed);
}
