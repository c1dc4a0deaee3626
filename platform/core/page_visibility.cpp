#include "platform/core/page_visibility.h"

#include "platform/core/app_lifecycle.h"
#include "platform/core/property_update.h"

#include <QQmlEngine>
#include <QQuickWindow>

namespace {

bool inForeground()
{
    // "inactive" is a desktop window without focus, or a moment under a system sheet: still seen.
    const AppLifecycle::State s = AppLifecycle::instance().state();
    return s == AppLifecycle::State::resumed || s == AppLifecycle::State::inactive;
}

} // namespace

PageVisibility::PageVisibility(QQuickItem* item) : QObject(item), _item(item)
{
    // An item's visible is its effective visibility: it follows every ancestor, so the stack hiding
    // a covered page and a tab bar hiding a tab both reach each item inside.
    connect(item, &QQuickItem::visibleChanged, this, &PageVisibility::update);
    connect(item, &QQuickItem::windowChanged, this, [this](QQuickWindow* w) {
        followWindow(w);
        update();
    });
    connect(&AppLifecycle::instance(), &AppLifecycle::stateChanged, this, &PageVisibility::update);
    followWindow(item->window());
    update();
}

PageVisibility* PageVisibility::qmlAttachedProperties(QObject* object)
{
    auto* item = qobject_cast<QQuickItem*>(object);
    if (!item) {
        qmlWarning(object) << "PageVisibility is attached to items only";
        return nullptr;
    }
    return of(item);
}

PageVisibility* PageVisibility::of(QQuickItem* item)
{
    // One per item, a child of it: QML's attached object and C++ callers share it.
    if (!item)
        return nullptr;
    if (auto* existing = item->findChild<PageVisibility*>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
    return new PageVisibility(item);
}

void PageVisibility::followWindow(QQuickWindow* window)
{
    if (window == _window)
        return;
    disconnect(_windowVisible);
    _window = window;
    if (window)
        _windowVisible = connect(window, &QWindow::visibleChanged, this, &PageVisibility::update);
}

void PageVisibility::update()
{
    const bool shown = _item && _item->isVisible() && _window && _window->isVisible() && inForeground();
    if (assignIfChanged(_shown, shown))
        Q_EMIT shownChanged(shown);
}
