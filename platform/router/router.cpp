/*
 * Keeps the stack of open routes and changes it in fixed steps: build the entry, change the stack,
 * tell the observers, emit stackChanged, settle the context flag, then finish the entries that
 * left. Building comes before the stack is touched, so a route that cannot be built leaves the
 * stack as it was. Each entry carries a result slot that the returned task waits on. Finishing an
 * entry completes that slot, then ends the route's scope at once or, with a view attached, parks
 * the entry until the view lets go. Nothing here takes a lock, so all calls belong on one thread.
 */
#include "platform/router/router.h"

#include "platform/get/get.h"

#include <QCoreApplication>
#include <QHash>
#include <QLoggingCategory>
#include <QUrlQuery>
#include <algorithm>
#include <coroutine>
#include <map>

Q_LOGGING_CATEGORY(lcRouter, "ravu.router")

std::optional<RouteSettings> GetMiddleware::redirect(const QString& route)
{
    Q_UNUSED(route);
    return std::nullopt;
}

GetPage GetMiddleware::onPageCalled(const GetPage& page)
{
    return page;
}

RoutePage GetMiddleware::onPageBuilt(const RoutePage& page)
{
    return page;
}

namespace {

/// Resumptions posted to a later turn of the loop and not yet run. When the router goes (reset,
/// destruction) no later turn may come: they are run then, so no waiting coroutine is left behind.
struct PendingResume
{
    // Shared with the queued call: whichever side comes first sets it and the other then leaves
    // the handle alone, since a coroutine must not be resumed twice from one suspension.
    std::shared_ptr<bool> ran;
    std::coroutine_handle<> handle;
};

// One list for the whole process, so resetting or destroying one router also runs the resumptions
// that another one posted.
std::vector<PendingResume>& pendingResumes()
{
    static std::vector<PendingResume> pending;
    return pending;
}

void resumeLater(QObject* context, std::coroutine_handle<> h)
{
    auto ran = std::make_shared<bool>(false);
    auto& pending = pendingResumes();
    // Entries the event loop has already run are dropped here, on the next addition; nothing
    // removes them at the moment they run.
    pending.erase(std::remove_if(pending.begin(), pending.end(), [](const PendingResume& p) { return *p.ran; }),
                  pending.end());
    pending.push_back(PendingResume{ran, h});
    QMetaObject::invokeMethod(
        context,
        [ran, h]() {
            if (std::exchange(*ran, true))
                return;
            h.resume();
        },
        Qt::QueuedConnection);
}

void runPendingResumes()
{
    // The list is emptied before anything runs: a resumed coroutine may navigate and post new
    // resumptions, and adding them to the vector being looped over could reallocate it.
    auto pending = std::exchange(pendingResumes(), {});
    for (const PendingResume& p : pending) {
        if (!std::exchange(*p.ran, true))
            p.handle.resume();
    }
}

/// The result a route is popped with, and the coroutines waiting for it.
struct ResultSlot
{
    bool done = false;
    QVariant value;
    std::vector<std::coroutine_handle<>> waiters;

    /// resumeNow: only when the router itself goes (reset, destruction), where no later turn of the
    /// loop may come and a waiter left suspended would never free its coroutine.
    void complete(const QVariant& v, bool resumeNow = false)
    {
        if (done)
            return;
        // Set before any waiter is resumed, so a repeated completion is ignored and the first
        // value stands.
        done = true;
        value = v;
        // Waiters resume on a later turn of the event loop, never inside the navigation call.
        for (auto h : std::exchange(waiters, {})) {
            if (resumeNow)
                h.resume();
            else if (auto* app = QCoreApplication::instance())
                resumeLater(app, h);
            else
                h.resume();
        }
    }
};

struct ResultAwaiter
{
    // Not owned: the awaiting coroutine has to keep the slot alive across the suspension, as
    // awaitResult() does.
    ResultSlot* slot;
    bool await_ready() const noexcept { return slot->done; }
    void await_suspend(std::coroutine_handle<> h) { slot->waiters.push_back(h); }
    QVariant await_resume() const { return slot->value; }
};

// The shared_ptr is taken by value so that it lives in the coroutine frame and the slot outlasts
// the route's entry. QCoro tasks start running at the call, so the waiter is registered before the
// task is handed back. If the slot is already complete, for instance because an observer popped
// the route during its own push, the task is finished at once.
QCoro::Task<QVariant> awaitResult(std::shared_ptr<ResultSlot> slot)
{
    // A named awaiter: GCC 12 destroys a braced temporary in a co_await operand twice.
    ResultAwaiter awaiter{slot.get()};
    QVariant value = co_await awaiter;
    co_return value;
}

QCoro::Task<QVariant> completed(QVariant value)
{
    co_return value;
}

QCoro::Task<QVariant> failed(QString message)
{
    // The co_return below is not reached, but it makes this function a coroutine. The exception is
    // therefore stored in the task and comes out where the task is awaited, not inside the
    // navigation call.
    throw RouteNotFoundError(message.toStdString());
    co_return QVariant();
}

/// Moves the query of a name like "/a?x=1" into the parameters; explicit parameters win.
void splitQuery(RouteSettings& s)
{
    // With "/a?x=1&y=2#top" and an explicit x=9, the name becomes "/a" and the parameters x=9 and
    // y=2. For a repeated key the first value stays, so "?x=1&x=2" gives x=1. A name without '?'
    // is left untouched, even if it holds a '#'.
    const qsizetype q = s.name.indexOf(QLatin1Char('?'));
    if (q < 0)
        return;
    QString query = s.name.mid(q + 1);
    s.name.truncate(q);
    const qsizetype hash = query.indexOf(QLatin1Char('#'));
    if (hash >= 0)
        query.truncate(hash);
    const QUrlQuery parsed(query);
    for (const auto& [key, value] : parsed.queryItems(QUrl::FullyDecoded)) {
        if (!s.parameters.contains(key))
            s.parameters.insert(key, value);
    }
}

std::vector<std::shared_ptr<GetMiddleware>> byPriority(std::vector<std::shared_ptr<GetMiddleware>> mws)
{
    // Null pointers go first because the comparison dereferences both sides. The sort is stable,
    // so priorities 5, 0, 0 run as the two zeros in their given order and then the 5.
    mws.erase(std::remove(mws.begin(), mws.end(), nullptr), mws.end());
    std::stable_sort(mws.begin(), mws.end(), [](const auto& a, const auto& b) { return a->priority() < b->priority(); });
    return mws;
}

QVariantMap toVariantMap(const RouteParameters& p)
{
    QVariantMap out;
    for (auto it = p.cbegin(); it != p.cend(); ++it)
        out.insert(it.key(), it.value());
    return out;
}

// Values become strings through QVariant, so a number 5 arrives as "5"; a value with no string
// form arrives as an empty string under its key.
RouteParameters fromVariantMap(const QVariantMap& m)
{
    RouteParameters out;
    for (auto it = m.cbegin(); it != m.cend(); ++it)
        out.insert(it.key(), it.value().toString());
    return out;
}

// Hops 0 to 7 may each follow a redirect; one more, met at hop 8, fails the navigation. This is
// what ends a circle such as /a to /b to /a.
constexpr int kMaxRedirects = 8;

} // namespace

// Held by shared_ptr from the stack, from awaitingRelease and from the locals of a running
// navigation call, so an entry stays valid while observers are told about its removal.
struct Router::Entry
{
    RouteInfo info;
    // Kept for dispose(), which calls them again when the route's scope has ended. Empty for
    // entries made by buildPage().
    std::vector<std::shared_ptr<GetMiddleware>> middlewares;
    std::shared_ptr<ResultSlot> result = std::make_shared<ResultSlot>();
};

struct Router::Impl
{
    std::vector<GetPage> routes;
    // Maps a path to its position in routes. Positions stay right when the vector reallocates,
    // pointers would not. It has to be rebuilt after each change to routes.
    QHash<QString, size_t> index;
    std::vector<EntryPtr> stack;
    // Not owned: an observer has to be removed before it is destroyed.
    std::vector<RouteObserver*> observers;
    // Counts up only; reset() does not set it back, so a key still held by a view cannot come to
    // mean a later route of this router.
    quint64 lastKey = 0;
    int views = 0;
    bool contextOverride = false;
    std::map<quint64, EntryPtr> awaitingRelease; // left the stack, page still held by the view

    // The returned pointer leads into the routes vector and is good only until the table changes.
    const GetPage* find(const QString& name) const
    {
        auto it = index.find(name);
        return it == index.end() ? nullptr : &routes[*it];
    }
    void rebuildIndex()
    {
        index.clear();
        for (size_t i = 0; i < routes.size(); ++i) {
            if (!index.contains(routes[i].name)) // the first definition of a path wins
                index.insert(routes[i].name, i);
        }
    }
    // Counts pages from the top and passes over dialogs and sheets. For a stack of /home, /a and a
    // dialog, skip 0 gives /a, skip 1 gives /home and skip 2 gives null.
    const Entry* topPage(int skip = 0) const
    {
        for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
            if ((*it)->info.kind != RouteKind::Page)
                continue;
            if (skip-- == 0)
                return it->get();
        }
        return nullptr;
    }
};

Router::Router(QObject* parent) : QObject(parent), d(std::make_unique<Impl>()) {}

Router::~Router()
{
    for (auto& e : d->stack)
        e->result->complete(QVariant(), true);
    // Routes popped shortly before have left the stack, so the loop above misses them, yet their
    // waiters may still be queued.
    runPendingResumes();
}

Router& Router::instance()
{
    static Router* router = new Router(); // lives until the process ends
    return *router;
}

// ---- route table ------------------------------------------------------------------------

void Router::setRoutes(std::vector<GetPage> routes)
{
    d->routes = std::move(routes);
    d->rebuildIndex();
}

void Router::addRoute(GetPage route)
{
    d->routes.push_back(std::move(route));
    d->rebuildIndex();
}

bool Router::hasRoute(const QString& name) const
{
    return d->find(name) != nullptr;
}

QUrl Router::routePage(const QString& name) const
{
    const GetPage* page = d->find(name);
    return page ? page->page : QUrl();
}

QStringList Router::routeNames() const
{
    QStringList names;
    names.reserve(qsizetype(d->routes.size()));
    for (const auto& r : d->routes)
        names << r.name;
    return names;
}

// ---- building routes --------------------------------------------------------------------

Router::EntryPtr Router::buildNamed(RouteSettings settings, QString* error)
{
    splitQuery(settings);
    const GetPage* def = nullptr;
    for (int hop = 0;; ++hop) {
        // Looked up anew on each hop: the target of a redirect has to be in the table too, and its
        // own middlewares may redirect again.
        def = d->find(settings.name);
        if (!def) {
            *error = QStringLiteral("Router: no route named \"%1\"").arg(settings.name);
            return nullptr;
        }
        std::optional<RouteSettings> redirected;
        for (const auto& mw : byPriority(def->middlewares)) {
            // The lowest priority that answers decides; the middlewares after it are not asked on
            // this hop.
            if ((redirected = mw->redirect(settings.name)))
                break;
        }
        if (!redirected)
            break;
        if (hop >= kMaxRedirects) {
            *error = QStringLiteral("Router: too many redirects from \"%1\"").arg(settings.name);
            return nullptr;
        }
        qCDebug(lcRouter) << "redirect" << settings.name << "->" << redirected->name;
        // Name, arguments and parameters are replaced together. Since redirect() is given only the
        // name, what the caller passed does not carry over by itself.
        settings = *redirected;
        splitQuery(settings);
    }

    const auto middlewares = byPriority(def->middlewares);
    // A copy, so hooks can change the page, builder or binding for this one navigation without
    // altering the table. The entry still takes its name from settings and its middlewares from
    // the table's definition, whatever the hooks return.
    GetPage page = *def;
    for (const auto& mw : middlewares)
        page = mw->onPageCalled(page);

    auto entry = std::make_shared<Entry>();
    entry->info.key = ++d->lastKey;
    entry->info.name = settings.name;
    entry->info.arguments = settings.arguments;
    entry->info.parameters = settings.parameters;
    entry->info.kind = RouteKind::Page;
    entry->info.transition = page.transition;
    entry->middlewares = middlewares;
    try {
        // Open while the binding, the builder and the onPageBuilt() hooks run, so what they
        // register belongs to this key. The binding runs first so that the builder can already use
        // what it registered.
        Get::RouteScope scope(entry->info.key);
        if (page.binding)
            page.binding();
        RoutePage built = page.builder ? page.builder(entry->info) : RoutePage{page.page, page.pageProperties};
        for (const auto& mw : middlewares)
            built = mw->onPageBuilt(built);
        entry->info.page = std::move(built);
    } catch (const std::exception& e) {
        // The binding may have registered something before the exception. This entry will not
        // reach the stack, so dispose() would not come to end its scope.
        Get::disposeRouteScope(entry->info.key);
        *error = QStringLiteral("Router: building \"%1\" failed: %2").arg(settings.name, QString::fromUtf8(e.what()));
        return nullptr;
    }
    return entry;
}

// The path for pages outside the table: no lookup, no redirect, no binding and no route scope
// opened. The name may still carry a query, which becomes the parameters.
Router::EntryPtr Router::buildPage(const QString& name, const QVariant& arguments, RouteKind kind, const RoutePage& page,
                                   RouteTransition transition, bool dismissible)
{
    auto entry = std::make_shared<Entry>();
    entry->info.key = ++d->lastKey;
    RouteSettings s{name, arguments, {}};
    splitQuery(s);
    entry->info.name = s.name;
    entry->info.parameters = s.parameters;
    entry->info.arguments = arguments;
    entry->info.kind = kind;
    entry->info.transition = transition;
    entry->info.page = page;
    entry->info.dismissible = dismissible;
    return entry;
}

// ---- stack changes ----------------------------------------------------------------------

void Router::notify(const std::function<void(RouteObserver*)>& call)
{
    const auto observers = d->observers; // an observer may remove itself
    for (RouteObserver* o : observers) {
        // An observer removed by an earlier call of this round may already be destroyed, so the
        // live list is checked before each call. One added during the round first hears of the
        // next event.
        if (std::find(d->observers.begin(), d->observers.end(), o) != d->observers.end())
            call(o);
    }
}

QCoro::Task<QVariant> Router::pushEntry(const EntryPtr& entry)
{
    // Read before the stack changes, because hasContext() also depends on the stack being
    // non-empty. With a view attached, the first push turns it from false to true, and
    // setContext() signals the difference.
    const bool hadContext = hasContext();
    std::optional<RouteInfo> previous = top();
    d->stack.push_back(entry);
    // Copies are handed out, as the stack may change again while observers run. The pointers they
    // receive are good for the length of the call only.
    const RouteInfo pushed = entry->info;
    notify([&](RouteObserver* o) { o->didPush(pushed, previous ? &*previous : nullptr); });
    Q_EMIT stackChanged();
    setContext(hadContext);
    return awaitResult(entry->result);
}

// The stack must not be empty; the callers check that. Observers and stackChanged come first, so
// they run before the result is completed and the scope ends.
void Router::popTop(const QVariant& result)
{
    const bool hadContext = hasContext();
    EntryPtr popped = d->stack.back();
    d->stack.pop_back();
    std::optional<RouteInfo> now = top();
    notify([&](RouteObserver* o) { o->didPop(popped->info, now ? &*now : nullptr); });
    Q_EMIT stackChanged();
    setContext(hadContext);
    finish(popped, result);
}

// The result does not wait for the view, only the end of the scope does. A caller may thus
// continue while the page is still animating out with its controllers in place.
void Router::finish(const EntryPtr& entry, const QVariant& result)
{
    entry->result->complete(result);
    if (d->views > 0)
        d->awaitingRelease.emplace(entry->info.key, entry);
    else
        dispose(entry);
}

// The scope ends before the hooks run, so onPageDispose() can no longer count on the controllers
// registered for the route.
void Router::dispose(const EntryPtr& entry)
{
    Get::disposeRouteScope(entry->info.key);
    for (const auto& mw : entry->middlewares)
        mw->onPageDispose();
}

void Router::setContext(bool before)
{
    if (hasContext() != before)
        Q_EMIT hasContextChanged();
}

// ---- navigation -------------------------------------------------------------------------

QCoro::Task<QVariant> Router::toNamed(const QString& name, const QVariant& arguments, const RouteParameters& parameters,
                                      bool preventDuplicates)
{
    if (preventDuplicates) {
        RouteSettings s{name, {}, {}};
        splitQuery(s);
        // Only the path is compared: on "/a?x=1", asking for "/a?x=2" pushes nothing. A dialog
        // above /a makes no difference, as currentRoute() passes over it. The check sees the
        // requested name, so a redirect that ends on the current route still pushes it again.
        if (!d->stack.empty() && s.name == currentRoute()) {
            qCDebug(lcRouter) << "already on" << s.name;
            return completed(QVariant());
        }
    }
    QString error;
    EntryPtr entry = buildNamed(RouteSettings{name, arguments, parameters}, &error);
    if (!entry) {
        qCWarning(lcRouter).noquote() << error;
        return failed(error);
    }
    return pushEntry(entry);
}

QCoro::Task<QVariant> Router::offNamed(const QString& name, const QVariant& arguments, const RouteParameters& parameters)
{
    QString error;
    EntryPtr entry = buildNamed(RouteSettings{name, arguments, parameters}, &error);
    if (!entry) {
        qCWarning(lcRouter).noquote() << error;
        return failed(error);
    }
    if (d->stack.empty())
        return pushEntry(entry);
    const bool hadContext = hasContext();
    // The top is swapped whatever its kind: with a dialog on top, the dialog goes and the page
    // below it stays. The depth does not change. The old route's scope is still open while the new
    // page is built.
    EntryPtr old = d->stack.back();
    d->stack.back() = entry;
    notify([&](RouteObserver* o) { o->didReplace(&entry->info, &old->info); });
    Q_EMIT stackChanged();
    setContext(hadContext);
    finish(old, QVariant());
    return awaitResult(entry->result);
}

QCoro::Task<QVariant> Router::offAllNamed(const QString& name, const QVariant& arguments, const RouteParameters& parameters)
{
    // A predicate that accepts no route lets the loop in offNamedUntil() run until the stack is
    // empty, the bottom route included.
    return offNamedUntil(name, [](const RouteInfo&) { return false; }, arguments, parameters);
}

QCoro::Task<QVariant> Router::offNamedUntil(const QString& name, const Predicate& until, const QVariant& arguments,
                                            const RouteParameters& parameters)
{
    QString error;
    EntryPtr entry = buildNamed(RouteSettings{name, arguments, parameters}, &error);
    if (!entry) {
        qCWarning(lcRouter).noquote() << error;
        return failed(error);
    }
    const bool hadContext = hasContext();
    std::optional<RouteInfo> previous = top();
    std::vector<EntryPtr> removed; // top first
    // Example: with /, /a and /b open, going to /c until "/" removes /b and /a and leaves / and
    // /c. If no route passes, the whole stack is emptied before the push.
    while (!d->stack.empty() && !until(d->stack.back()->info)) {
        removed.push_back(d->stack.back());
        d->stack.pop_back();
    }
    std::optional<RouteInfo> staying = top();
    d->stack.push_back(entry);
    const RouteInfo pushed = entry->info;
    // Observers hear of the new route first and then of each removed one, top down. By then the
    // stack is already in its final form, so reading it from a callback shows neither the removed
    // routes nor a half-done state.
    notify([&](RouteObserver* o) { o->didPush(pushed, previous ? &*previous : nullptr); });
    for (const auto& r : removed)
        notify([&](RouteObserver* o) { o->didRemove(r->info, staying ? &*staying : nullptr); });
    Q_EMIT stackChanged();
    setContext(hadContext);
    for (const auto& r : removed)
        finish(r, QVariant());
    return awaitResult(entry->result);
}

QCoro::Task<QVariant> Router::to(const RoutePage& page, const QString& name, const QVariant& arguments, RouteTransition transition)
{
    return pushEntry(buildPage(name, arguments, RouteKind::Page, page, transition, true));
}

bool Router::back(const QVariant& result)
{
    // The kind of the top route is not looked at, so this also closes a dialog or sheet that has
    // something below it.
    if (d->stack.size() <= 1)
        return false;
    popTop(result);
    return true;
}

void Router::popUntil(const Predicate& predicate)
{
    // With nothing to pop, neither the observers nor stackChanged are triggered.
    if (d->stack.size() <= 1 || predicate(d->stack.back()->info))
        return;
    const bool hadContext = hasContext();
    std::vector<EntryPtr> popped;
    // If no route matches, the bottom one stays: /, /a and /b popped until an unknown name leaves
    // /. Observers get one didPop per route, with the top as it is at that step, while
    // stackChanged follows once at the end.
    while (d->stack.size() > 1 && !predicate(d->stack.back()->info)) {
        EntryPtr e = d->stack.back();
        d->stack.pop_back();
        std::optional<RouteInfo> now = top();
        notify([&](RouteObserver* o) { o->didPop(e->info, now ? &*now : nullptr); });
        popped.push_back(e);
    }
    Q_EMIT stackChanged();
    setContext(hadContext);
    for (const auto& e : popped)
        finish(e, QVariant());
}

void Router::popUntil(const QString& name)
{
    popUntil(withName(name));
}

void Router::popUntilFirst()
{
    popUntil([](const RouteInfo&) { return false; });
}

bool Router::removeRoute(const QString& name)
{
    for (auto it = d->stack.rbegin(); it != d->stack.rend(); ++it) {
        if ((*it)->info.name == name)
            return removeRouteByKey((*it)->info.key);
    }
    return false;
}

bool Router::removeRouteByKey(quint64 key)
{
    auto it = std::find_if(d->stack.begin(), d->stack.end(), [key](const EntryPtr& e) { return e->info.key == key; });
    if (it == d->stack.end() || d->stack.size() <= 1)
        return false;
    const bool hadContext = hasContext();
    // Keeps the entry alive after the erase, since observers get a reference into it and finish()
    // still needs it.
    EntryPtr removed = *it;
    std::optional<RouteInfo> below;
    if (it != d->stack.begin())
        below = (*std::prev(it))->info;
    d->stack.erase(it);
    notify([&](RouteObserver* o) { o->didRemove(removed->info, below ? &*below : nullptr); });
    Q_EMIT stackChanged();
    setContext(hadContext);
    finish(removed, QVariant());
    return true;
}

Router::Predicate Router::withName(const QString& name)
{
    // The name is captured by value, so the predicate may outlive the argument it was made from.
    return [name](const RouteInfo& r) { return r.name == name; };
}

// ---- dialogs ----------------------------------------------------------------------------

QCoro::Task<QVariant> Router::dialog(const RoutePage& page, const DialogOptions& options)
{
    return pushEntry(buildPage(options.name, options.arguments, RouteKind::Dialog, page, RouteTransition::Fade, options.dismissible));
}

QCoro::Task<QVariant> Router::bottomSheet(const RoutePage& page, const DialogOptions& options)
{
    return pushEntry(
        buildPage(options.name, options.arguments, RouteKind::BottomSheet, page, RouteTransition::Slide, options.dismissible));
}

bool Router::closeDialog(const QVariant& result)
{
    if (!isDialogOpen())
        return false;
    popTop(result);
    return true;
}

bool Router::closeBottomSheet(const QVariant& result)
{
    if (!isBottomSheetOpen())
        return false;
    popTop(result);
    return true;
}

bool Router::dismiss(qint64 key)
{
    // A late or repeated tap carries the key of a route that is no longer on top and is ignored,
    // instead of closing whatever lies below.
    if (d->stack.empty() || d->stack.back()->info.key != quint64(key))
        return false;
    const RouteInfo& t = d->stack.back()->info;
    // Pages go through back(), which keeps the last route; their dismissible flag is not
    // consulted.
    if (t.kind == RouteKind::Page)
        return back();
    if (!t.dismissible)
        return false;
    popTop(QVariant());
    return true;
}

// ---- state ------------------------------------------------------------------------------

QString Router::currentRoute() const
{
    const Entry* e = d->topPage();
    return e ? e->info.name : QString();
}

QString Router::previousRoute() const
{
    const Entry* e = d->topPage(1);
    return e ? e->info.name : QString();
}

QVariant Router::arguments() const
{
    const Entry* e = d->topPage();
    return e ? e->info.arguments : QVariant();
}

RouteParameters Router::parameters() const
{
    const Entry* e = d->topPage();
    return e ? e->info.parameters : RouteParameters();
}

QVariantMap Router::parametersMap() const
{
    return toVariantMap(parameters());
}

int Router::depth() const
{
    return int(d->stack.size());
}

bool Router::isDialogOpen() const
{
    return !d->stack.empty() && d->stack.back()->info.kind == RouteKind::Dialog;
}

bool Router::isBottomSheetOpen() const
{
    return !d->stack.empty() && d->stack.back()->info.kind == RouteKind::BottomSheet;
}

bool Router::hasContext() const
{
    // An attached view alone is not enough: with an empty stack this stays false unless the test
    // override is set.
    return d->contextOverride || (d->views > 0 && !d->stack.empty());
}

std::optional<RouteInfo> Router::top() const
{
    if (d->stack.empty())
        return std::nullopt;
    return d->stack.back()->info;
}

QList<RouteInfo> Router::stack() const
{
    QList<RouteInfo> out;
    out.reserve(qsizetype(d->stack.size()));
    for (const auto& e : d->stack)
        out << e->info;
    return out;
}

QStringList Router::stackNames() const
{
    QStringList out;
    out.reserve(qsizetype(d->stack.size()));
    for (const auto& e : d->stack)
        out << e->info.name;
    return out;
}

void Router::addObserver(RouteObserver* observer)
{
    // Null and already registered observers are ignored, so each one is called once per event.
    if (observer && std::find(d->observers.begin(), d->observers.end(), observer) == d->observers.end())
        d->observers.push_back(observer);
}

void Router::removeObserver(RouteObserver* observer)
{
    d->observers.erase(std::remove(d->observers.begin(), d->observers.end(), observer), d->observers.end());
}

// ---- views ------------------------------------------------------------------------------

void Router::attachView()
{
    const bool before = hasContext();
    ++d->views;
    setContext(before);
}

void Router::detachView()
{
    const bool before = hasContext();
    // Views are counted, and surplus detach calls stop at zero. When the last view goes, the empty
    // list means that no page is still shown, so each parked route is released.
    d->views = std::max(0, d->views - 1);
    if (d->views == 0)
        releaseRouteViews({});
    setContext(before);
}

void Router::releaseRouteViews(const QList<quint64>& stillShown)
{
    // Entries are taken out of the map before any is disposed, because the hooks run by dispose()
    // may call back into the router. With keys 3, 4 and 5 parked and 4 still shown, 5 is disposed
    // first, then 3, and 4 keeps waiting.
    std::vector<EntryPtr> released;
    for (auto it = d->awaitingRelease.begin(); it != d->awaitingRelease.end();) {
        if (stillShown.contains(it->first)) {
            ++it;
        } else {
            released.push_back(it->second);
            it = d->awaitingRelease.erase(it);
        }
    }
    for (auto it = released.rbegin(); it != released.rend(); ++it) // newest route first
        dispose(*it);
}

void Router::setHasContextForTesting(bool hasContext)
{
    const bool before = this->hasContext();
    d->contextOverride = hasContext;
    setContext(before);
}

void Router::reset()
{
    const bool hadContext = hasContext();
    // Both containers are emptied up front, so coroutines resumed below and hooks run by dispose()
    // meet an empty router. The count of attached views is kept.
    auto stack = std::exchange(d->stack, {});
    auto awaiting = std::exchange(d->awaitingRelease, {});
    d->routes.clear();
    d->index.clear();
    d->observers.clear();
    d->contextOverride = false;
    // Sent before the scopes end, so that whoever follows the stack can react while the
    // controllers still exist.
    Q_EMIT stackChanged();
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        (*it)->result->complete(QVariant(), true);
        dispose(*it);
    }
    // These routes had their result completed when they left the stack; only their scope is still
    // to be ended. The map is ordered by key, so going backwards takes the newest first.
    for (auto it = awaiting.rbegin(); it != awaiting.rend(); ++it)
        dispose(it->second);
    runPendingResumes();
    setContext(hadContext);
}

// ---- QML forms --------------------------------------------------------------------------

void Router::push(const QString& name, const QVariant& arguments, const QVariantMap& parameters)
{
    // The task is dropped, so the route's result goes unread and a failure shows only as the
    // logged warning. Duplicates are prevented here, as that is the default of toNamed().
    toNamed(name, arguments, fromVariantMap(parameters));
}

void Router::replace(const QString& name, const QVariant& arguments, const QVariantMap& parameters)
{
    offNamed(name, arguments, fromVariantMap(parameters));
}

void Router::replaceAll(const QString& name, const QVariant& arguments, const QVariantMap& parameters)
{
    offAllNamed(name, arguments, fromVariantMap(parameters));
}
