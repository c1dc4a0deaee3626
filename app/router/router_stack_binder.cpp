/*
 * Turns the router's stack into view work in two steps: plan() works out one operation and builds
 * the items it needs, and collect() later deletes what that operation let go. Items are stored by
 * route key, so a route that stays in the stack keeps its item and state. Overlays are not part of
 * the returned operation; plan() creates, shows and removes their frames directly. plan() records
 * the new pages as shown before the view has acted, so the caller must carry out each step it
 * gets, in order.
 */
#include "app/router/router_stack_binder.h"

#include "platform/core/clock.h"
#include "platform/core/property_update.h"

#include "platform/get/get.h"
#include "platform/router/router.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlInfo>
#include <QSet>
#include <algorithm>

namespace {

// The strings reach QML through the overlay frame's "kind" property, so the frame depends on their
// spelling.
QString kindName(RouteKind kind)
{
    switch (kind) {
    case RouteKind::Dialog:
        return QStringLiteral("dialog");
    case RouteKind::BottomSheet:
        return QStringLiteral("bottomSheet");
    case RouteKind::Page:
        break;
    }
    return QStringLiteral("page");
}

QVariantMap parametersMap(const RouteParameters& p)
{
    QVariantMap out;
    for (auto it = p.cbegin(); it != p.cend(); ++it)
        out.insert(it.key(), it.value());
    return out;
}

} // namespace

namespace {
// One value for all binders in the process. At 0 frames start settled and are removed at once on
// closing.
int g_openTapGuardMs = 0;
}

void RouterStackBinder::setOpenTapGuardMs(int ms) { g_openTapGuardMs = qMax(0, ms); }

RouterStackBinder::RouterStackBinder(QObject* parent) : QObject(parent) {}

RouterStackBinder::~RouterStackBinder()
{
    // Detaches only if componentComplete() attached, so a binder destroyed half-built leaves the
    // router's view alone.
    if (_attached)
        Router::instance().detachView();
}

void RouterStackBinder::setDialogLayer(QQuickItem* layer)
{
    updateProperty(this, _dialogLayer, layer, &RouterStackBinder::dialogLayerChanged);
}

void RouterStackBinder::setOverlayFrame(QQmlComponent* frame)
{
    updateProperty(this, _overlayFrame, frame, &RouterStackBinder::overlayFrameChanged);
}

void RouterStackBinder::componentComplete()
{
    Router::instance().attachView();
    _attached = true;
}

QQuickItem* RouterStackBinder::createContent(const RouteInfo& route)
{
    // A failed build yields an empty item, not null, so the route still fills its place and the
    // page stack keeps matching the router's.
    auto placeholder = [this]() {
        auto* item = new QQuickItem();
        item->setParent(this);
        return item;
    };
    QQmlEngine* engine = qmlEngine(this);
    if (!engine) {
        qmlWarning(this) << "no QML engine to build route " << route.name;
        return placeholder();
    }
    QQmlComponent component(engine, route.page.component, QQmlComponent::PreferSynchronous);
    // PreferSynchronous is only a preference, and a URL that must be fetched can still be loading
    // here. The caller needs an item now, so waiting is no option.
    if (component.isLoading()) {
        qmlWarning(this) << "route " << route.name << ": " << route.page.component.toString()
                         << " loads asynchronously, which pages may not";
        return placeholder();
    }
    if (component.isError()) {
        qmlWarning(this) << "route " << route.name << ": " << component.errorString();
        return placeholder();
    }
    // Creation is split in two because the object must exist before its properties can be looked
    // up, while the initial values must be in place before completeCreate() finishes its bindings.
    QObject* obj = component.beginCreate(engine->rootContext());
    if (!obj) {
        qmlWarning(this) << "route " << route.name << ": " << component.errorString();
        return placeholder();
    }

    // Route data goes to the pages that declare it; page settings must all be declared.
    QVariantMap initial;
    const QMetaObject* mo = obj->metaObject();
    auto offer = [&](const QString& name, const QVariant& value, bool required) {
        if (mo->indexOfProperty(name.toUtf8().constData()) >= 0)
            initial.insert(name, value);
        else if (required)
            qmlWarning(this) << route.page.component.toString() << " has no property \"" << name << "\"";
    };
    offer(QStringLiteral("routeKey"), qint64(route.key), false);
    offer(QStringLiteral("routeName"), route.name, false);
    offer(QStringLiteral("routeArguments"), route.arguments, false);
    offer(QStringLiteral("routeParameters"), parametersMap(route.parameters), false);
    // These are inserted after the route data, so a page setting with the same name, such as
    // "routeName", replaces it.
    for (auto it = route.page.properties.cbegin(); it != route.page.properties.cend(); ++it)
        offer(it.key(), it.value(), true);
    component.setInitialProperties(obj, initial);

    obj->setParent(this);
    // The item passes through QML in plan()'s map or as a frame's content; C++ ownership keeps the
    // garbage collector from deleting it.
    QQmlEngine::setObjectOwnership(obj, QQmlEngine::CppOwnership);
    {
        // Bindings and Component.onCompleted handlers run inside completeCreate(), so what they
        // register falls into this route's scope. The braces close the scope straight afterwards.
        Get::RouteScope scope(route.key);
        component.completeCreate();
    }
    if (component.isError())
        qmlWarning(this) << "route " << route.name << ": " << component.errorString();

    auto* item = qobject_cast<QQuickItem*>(obj);
    if (!item) {
        qmlWarning(this) << "route " << route.name << ": " << route.page.component.toString() << " is not an Item";
        obj->deleteLater();
        return placeholder();
    }
    return item;
}

QQuickItem* RouterStackBinder::pageItem(const RouteInfo& route)
{
    // The map holds guarded pointers: an item deleted elsewhere reads as null and is built again.
    if (QQuickItem* existing = _pages.value(route.key))
        return existing;
    QQuickItem* item = createContent(route);
    _pages.insert(route.key, item);
    _transitions.insert(route.key, int(route.transition));
    return item;
}

void RouterStackBinder::syncOverlays(const QList<RouteInfo>& stack)
{
    // Index of the highest page, or -1 without one. For page, dialog, page, sheet it is 2: the
    // dialog at 1 is hidden, while the sheet at 3 shows and, being last, takes input.
    qsizetype topPage = -1;
    for (qsizetype i = 0; i < stack.size(); ++i) {
        if (stack[i].kind == RouteKind::Page)
            topPage = i;
    }
    QSet<quint64> live;
    for (qsizetype i = 0; i < stack.size(); ++i) {
        const RouteInfo& r = stack[i];
        if (r.kind == RouteKind::Page)
            continue;
        // The key counts as live even if building the frame fails below; nothing is stored then,
        // so the next plan() tries again.
        live.insert(r.key);
        QQuickItem* frame = _overlays.value(r.key);
        if (!frame) {
            if (!_overlayFrame || !_dialogLayer) {
                qmlWarning(this) << "no dialog layer to show " << kindName(r.kind) << " " << r.name;
                continue;
            }
            QObject* obj = _overlayFrame->createWithInitialProperties(
                {{"routeKey", qint64(r.key)}, {"kind", kindName(r.kind)}, {"dismissible", r.dismissible},
                 {"settled", g_openTapGuardMs <= 0}});
            frame = qobject_cast<QQuickItem*>(obj);
            if (!frame) {
                qmlWarning(this) << "the overlay frame is not an Item: " << _overlayFrame->errorString();
                delete obj;
                continue;
            }
            frame->setParent(this);
            QQmlEngine::setObjectOwnership(frame, QQmlEngine::CppOwnership);
            frame->setParentItem(_dialogLayer);
            QQuickItem* content = createContent(r);
            // createContent() made the binder its parent; under the frame it is deleted with the
            // frame if that goes first.
            content->setParent(frame);
            frame->setProperty("content", QVariant::fromValue(content));
            if (g_openTapGuardMs > 0) {
                // On the app's clock, which tests drive.
                QPointer<QQuickItem> guarded(frame);
                Clock::instance().singleShot(g_openTapGuardMs, [guarded] {
                    if (guarded)
                        guarded->setProperty("settled", true);
                }, frame);
            }
            _overlays.insert(r.key, frame);
        }
        // A page pushed above a dialog covers it. Only the top overlay takes input: Qt Quick hands a
        // press accepted above to the pointer handlers below too, so a sheet opened from a sheet would
        // tap the lower sheet's row under the finger as well.
        frame->setVisible(i > topPage);
        frame->setEnabled(i == stack.size() - 1);
    }
    // Removes frames whose route has left the stack. erase() already returns the next position, so
    // only the branch that keeps a frame advances the iterator.
    for (auto it = _overlays.begin(); it != _overlays.end();) {
        if (live.contains(it.key())) {
            ++it;
            continue;
        }
        if (QQuickItem* frame = it.value()) {
            // The content goes now (its route has ended). The frame stays over the window, empty,
            // for the guard's time: the second tap of a double tap on the button that closed it
            // lands on nothing instead of on what lay under that button.
            if (auto* content = frame->property("content").value<QQuickItem*>()) {
                frame->setProperty("content", QVariant::fromValue<QQuickItem*>(nullptr));
                content->setVisible(false);
                content->setParentItem(nullptr);
                content->deleteLater();
            }
            if (g_openTapGuardMs > 0) {
                frame->setProperty("closing", true);
                // The frame may have been hidden under a page or disabled under another overlay,
                // and in either state it would not catch the tap.
                frame->setVisible(true);
                frame->setEnabled(true);
                QPointer<QQuickItem> guarded(frame);
                Clock::instance().singleShot(g_openTapGuardMs, [guarded] {
                    if (!guarded)
                        return;
                    guarded->setVisible(false);
                    guarded->setParentItem(nullptr);
                    guarded->deleteLater();
                }, frame);
            } else {
                frame->setVisible(false);
                frame->setParentItem(nullptr);
                frame->deleteLater();
            }
        }
        // A closing frame leaves the map at once, though it may stay on the window a little
        // longer, so collect() no longer reports its route as held.
        it = _overlays.erase(it);
    }
}

// Forgets the route now but only queues its item, which may still be animating out. Read what you
// need from _pages and _transitions for this key before calling it.
void RouterStackBinder::drop(quint64 key)
{
    if (QQuickItem* item = _pages.value(key))
        _dropped.emplace_back(item);
    _pages.remove(key);
    _transitions.remove(key);
}

QVariantMap RouterStackBinder::plan()
{
    // A copy of the list: the pointers in pages refer to its elements and stay valid even if a
    // page navigates while it is being built.
    const QList<RouteInfo> stack = Router::instance().stack();
    syncOverlays(stack);

    std::vector<const RouteInfo*> pages;
    for (const auto& r : stack) {
        if (r.kind == RouteKind::Page)
            pages.push_back(&r);
    }
    // Counts the pages both sides share from the bottom. With 1, 2, 3 shown and 1, 2, 4 wanted, p
    // is 2, removed is 3 and added is 4, which makes a replace.
    size_t p = 0;
    while (p < _shown.size() && p < pages.size() && _shown[p] == pages[p]->key)
        ++p;
    const std::vector<quint64> removed(_shown.begin() + qsizetype(p), _shown.end());
    const std::vector<const RouteInfo*> added(pages.begin() + qsizetype(p), pages.end());

    QVariantMap step;
    step.insert("op", "none");
    if (removed.empty() && added.empty())
        return step;

    QSet<quint64> modelKeys;
    for (const auto* r : pages)
        modelKeys.insert(r->key);
    // With 1, 2, 3 shown and 1, 3 wanted, removed is 2, 3 and added is 3. Page 3 is on both sides,
    // so its item must survive: the stack is rebuilt and only 2 is dropped.
    const bool reuses = std::any_of(removed.begin(), removed.end(), [&](quint64 k) { return modelKeys.contains(k); });
    auto itemsOf = [this](const std::vector<const RouteInfo*>& routes) {
        QVariantList items;
        for (const auto* r : routes)
            items << QVariant::fromValue(pageItem(*r));
        return items;
    };
    auto isFade = [](int transition) { return transition == int(RouteTransition::Fade); };
    auto isNone = [](int transition) { return transition == int(RouteTransition::None); };

    if (reuses) {
        // A route left from below the top: rebuild the stack from the same items, at once.
        step.insert("op", "rebuild");
        step.insert("items", itemsOf(pages));
        step.insert("immediate", true);
        for (quint64 k : removed) {
            if (!modelKeys.contains(k))
                drop(k);
        }
    } else if (removed.empty()) {
        // Several pages may be pushed together; the topmost one decides the animation. The first
        // push into an empty view has nothing to animate from and is immediate.
        const int t = int(added.back()->transition);
        step.insert("op", "push");
        step.insert("items", itemsOf(added));
        step.insert("fade", isFade(t));
        step.insert("immediate", _shown.empty() || isNone(t));
    } else if (added.empty()) {
        // The route is no longer in the router's stack, so its transition comes from the value
        // kept when its item was built.
        const int t = _transitions.value(removed.back(), int(RouteTransition::Slide));
        if (pages.empty()) {
            step.insert("op", "clear");
            step.insert("immediate", true);
        } else {
            step.insert("op", "pop");
            // With nothing added, p equals the number of pages, which is at least 1 here, so p - 1
            // is the page that becomes the top.
            step.insert("target", QVariant::fromValue(_pages.value(_shown[p - 1]).data()));
            step.insert("fade", isFade(t));
            step.insert("immediate", isNone(t));
        }
        for (quint64 k : removed)
            drop(k);
    } else {
        const int t = int(added.back()->transition);
        step.insert("op", "replace");
        // With 1, 2, 3 shown and 1, 4 wanted, the target is the item of 2. It is looked up before
        // drop() forgets it below.
        if (removed.size() > 1) // the top animates out, the rest down to this one goes at once
            step.insert("target", QVariant::fromValue(_pages.value(removed.front()).data()));
        step.insert("items", itemsOf(added));
        step.insert("fade", isFade(t));
        step.insert("immediate", isNone(t));
        for (quint64 k : removed)
            drop(k);
    }
    _shown.clear();
    for (const auto* r : pages)
        _shown.push_back(r->key);
    return step;
}

void RouterStackBinder::collect()
{
    // The member is emptied before the loop, so it holds no entry for an item already scheduled
    // for deletion.
    for (auto& item : std::exchange(_dropped, {})) {
        if (item) {
            item->setParentItem(nullptr);
            item->deleteLater();
        }
    }
    // Routes still in view, as pages or overlays. The router gets the keys to keep, so a route
    // missing from this list counts as let go.
    QList<quint64> held(_shown.begin(), _shown.end());
    for (auto it = _overlays.cbegin(); it != _overlays.cend(); ++it)
        held << it.key();
    Router::instance().releaseRouteViews(held);
}
