/*
 * Swaps the window's width and height when its shape does not match the requested orientation, and
 * records the allowed set in one object shared by C++ and QML.
 */
#include "features/trade/kline/widgets/kline_orientation.h"

#include "common/log/logger.h"

#include <QQuickItem>
#include <QQuickWindow>

KlineOrientation& KlineOrientation::instance()
{
    static KlineOrientation* o = new KlineOrientation;
    return *o;
}

KlineOrientation* KlineOrientation::create(QQmlEngine*, QJSEngine*)
{
    // Without this the QML engine would own the shared object and could delete it, leaving
    // instance() dangling.
    QJSEngine::setObjectOwnership(&instance(), QJSEngine::CppOwnership);
    return &instance();
}

bool KlineOrientation::apply(QQuickItem* item, Allowed allowed)
{
    QQuickWindow* w = item ? item->window() : nullptr;
    if (!w) {
        logger.e(QStringLiteral("kline: orientation change failed: no window"));
        return false;
    }
    _allowed = allowed;
    const bool wantLandscape = allowed == Allowed::landscapeRight;
    const QSize s = w->size();
    // A 400 × 800 window asked for landscape becomes 800 × 400; a square one has nothing to swap.
    if ((s.width() > s.height()) != wantLandscape && s.width() != s.height())
        w->resize(s.height(), s.width());
    // The window's root follows where nothing else sizes it (a window that only hosts the page).
    if (QQuickItem* root = w->contentItem()) {
        for (QQuickItem* child : root->childItems()) {
            // s is the size before the swap, so only children that filled the old window are
            // stretched.
            if (child->size() == QSizeF(s))
                child->setSize(QSizeF(w->size()));
        }
    }
    logger.d(QStringLiteral("Succeed"));
    return true;
}
