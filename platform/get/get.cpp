/*
 * Keeps one process-wide table of objects looked up by C++ type and tag, and runs their
 * life-cycle. An entry holds a live instance, a factory that findRaw runs when an instance is
 * needed, or both. Binding an instance calls onInit at once and schedules onReady through Clock;
 * ending it calls onClose and then the instance's destroy function, if it has one. Entries may
 * carry a route id, and disposing that route ends its non-permanent entries, newest first.
 * Callbacks may re-enter the table, so entries are detached or erased before onClose runs. Nothing
 * here locks, so calls must stay on one thread.
 */
#include "platform/get/get.h"
#include "platform/get/get_type_names.h"

#include "platform/core/clock.h"

#include <QLoggingCategory>
#include <algorithm>
#include <cxxabi.h>
#include <map>
#include <memory>
#include <vector>

Q_LOGGING_CATEGORY(lcGet, "ravu.get")

namespace {

// A null instance.ptr means the factory has not run yet or its object has ended. A set ptr whose
// QPointer has gone null means the object was deleted elsewhere.
struct Entry
{
    Get::Instance instance;
    QPointer<QObject> qobject; // detects a QObject deleted behind the locator's back
    std::function<Get::Instance()> factory;
    bool fenix = false;
    bool permanent = false;
    // True while the factory runs, so that a lookup of the same key from inside it is noticed.
    bool creating = false;
    Get::RouteScopeId scope = 0;
    // Registration order. A lazily made object keeps the number of its registration, not of its
    // creation, and closing follows that.
    quint64 seq = 0;
    std::shared_ptr<bool> alive; // onReady runs only while this is true

    // instance.qobject stays set after the QObject dies while the QPointer turns null; comparing
    // the two exposes the deletion. An object that is no QObject has only its ptr to go by.
    bool hasInstance() const { return instance.ptr != nullptr && (instance.qobject == nullptr || qobject); }
};

using Key = std::pair<std::type_index, QString>;

struct Registry
{
    std::map<Key, Entry> entries;
    std::vector<Get::RouteScopeId> scopes;
    quint64 seq = 0;
};

Registry& registry()
{
    static Registry r;
    return r;
}

QString typeName(const char* mangled)
{
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    QString name = QString::fromLatin1(status == 0 && demangled ? demangled : mangled);
    // __cxa_demangle allocates its result with malloc, so it must be freed here; after a failure
    // this frees null, which is harmless.
    std::free(demangled);
    return name;
}

QString describe(std::type_index type, const QString& tag)
{
    return tag.isEmpty() ? QStringLiteral("\"%1\"").arg(typeName(type.name()))
                         : QStringLiteral("\"%1\" with tag \"%2\"").arg(typeName(type.name()), tag);
}

void scheduleReady(Entry& e)
{
    if (e.instance.life == nullptr)
        return;
    std::weak_ptr<bool> alive = e.alive;
    GetLifeCycle* life = e.instance.life;
    Clock::instance().afterNextFrame(
        [alive, life]() {
            // The weak pointer covers an entry already gone. The flag covers the time inside
            // close, which still holds the shared pointer while onClose runs.
            auto a = alive.lock();
            if (a && *a)
                life->onReady();
        },
        e.instance.qobject);
}

/// Binds a fresh instance to the entry and starts its life-cycle.
void start(Entry& e, Get::Instance instance)
{
    // The entry is filled before onInit, so onInit can look up its own type and get this object.
    e.instance = std::move(instance);
    e.qobject = e.instance.qobject;
    e.alive = std::make_shared<bool>(true);
    if (e.instance.life)
        e.instance.life->onInit();
    scheduleReady(e);
}

/// Ends the instance's life: onClose, then delete when owned.
void close(Get::Instance instance, std::shared_ptr<bool> alive, bool wasAlive, bool immediate)
{
    if (alive)
        *alive = false;
    if (!wasAlive)
        return; // a QObject someone else deleted: nothing left to close
    // onClose comes first because the object must still exist for it. Without a destroy function
    // the object is not owned and is merely forgotten.
    if (instance.life)
        instance.life->onClose();
    if (instance.destroy)
        instance.destroy(immediate);
}

/// Detaches the entry's instance (keeping a fenix factory) or erases the entry, then closes.
/// The registry is updated before onClose runs, so onClose may use the locator freely.
bool endRegistration(std::map<Key, Entry>::iterator it, bool immediate)
{
    Registry& r = registry();
    Entry& e = it->second;
    const bool had = e.hasInstance();
    Get::Instance instance = std::move(e.instance);
    std::shared_ptr<bool> alive = std::move(e.alive);
    const bool keepFactory = e.fenix && e.factory;
    const bool wasLazyOnly = instance.ptr == nullptr;
    if (keepFactory) {
        // Moving from the instance need not null its raw pointers. They are blanked so that the
        // next findRaw sees no object and runs the factory again.
        e.instance = {};
        e.qobject = nullptr;
    } else {
        r.entries.erase(it);
    }
    close(std::move(instance), std::move(alive), had, immediate);
    // Dropping a lazy entry that never made its object counts as a removal. A fenix entry without
    // a live object gives false, since its factory stays.
    return had || (wasLazyOnly && !keepFactory);
}

} // namespace

void Get::putRaw(const std::type_info& type, const QString& tag, Instance instance, bool permanent, RouteScopeId scope)
{
    Registry& r = registry();
    const Key key{std::type_index(type), tag};
    auto it = r.entries.find(key);
    if (it != r.entries.end()) {
        // Putting the same live object again can only raise it to permanent; its scope and place
        // in the order stay.
        if (it->second.instance.ptr == instance.ptr && it->second.hasInstance()) {
            it->second.permanent = it->second.permanent || permanent;
            return; // the same object again
        }
        qCDebug(lcGet).noquote() << "replacing" << describe(type, tag);
        // The whole entry is replaced, with any factory and permanent flag. It leaves the table
        // first, so the old object's onClose no longer finds itself.
        Entry old = std::move(it->second);
        r.entries.erase(it);
        close(std::move(old.instance), std::move(old.alive), old.hasInstance(), false);
    }
    Entry e;
    e.permanent = permanent;
    e.scope = permanent ? 0 : scope;
    e.seq = ++r.seq;
    auto [pos, inserted] = r.entries.emplace(key, std::move(e));
    Q_UNUSED(inserted);
    start(pos->second, std::move(instance));
}

void Get::lazyPutRaw(const std::type_info& type, const QString& tag, std::function<Instance()> factory, bool fenix)
{
    Registry& r = registry();
    const Key key{std::type_index(type), tag};
    // Unlike putRaw, the first registration wins and the new factory is dropped.
    if (r.entries.count(key) != 0)
        return;
    Entry e;
    e.factory = std::move(factory);
    e.fenix = fenix;
    e.scope = currentRouteScope();
    e.seq = ++r.seq;
    r.entries.emplace(key, std::move(e));
}

void* Get::findRaw(const std::type_info& type, const QString& tag, bool throwIfAbsent)
{
    Registry& r = registry();
    const Key key{std::type_index(type), tag};
    auto it = r.entries.find(key);
    if (it != r.entries.end() && !it->second.hasInstance() && it->second.instance.ptr != nullptr) {
        // Its QObject was deleted elsewhere: the registration is void.
        qCWarning(lcGet).noquote() << describe(type, tag) << "was deleted while registered";
        // With a factory the entry survives, and the object is made anew further down.
        if (it->second.factory) {
            it->second.instance = {};
        } else {
            r.entries.erase(it);
            it = r.entries.end();
        }
    }
    if (it == r.entries.end()) {
        if (throwIfAbsent)
            throw GetNotFoundError(QStringLiteral("Get: %1 is not registered").arg(describe(type, tag)).toStdString());
        return nullptr;
    }
    Entry& e = it->second;
    if (e.instance.ptr == nullptr) {
        // Reached when A's factory asks for B and B's factory asks for A; without the check this
        // would recurse endlessly.
        if (e.creating)
            throw std::logic_error(QStringLiteral("Get: %1 needs itself to be created").arg(describe(type, tag)).toStdString());
        e.creating = true;
        Instance made;
        try {
            made = e.factory();
        } catch (...) {
            // Cleared so that a later lookup may try the factory again instead of reporting a
            // cycle.
            e.creating = false;
            throw;
        }
        // The factory may have touched the registry; look the entry up again.
        auto again = r.entries.find(key);
        // No entry is left to own the new object, so it is destroyed; onInit never ran, so onClose
        // is not due.
        if (again == r.entries.end()) {
            if (made.destroy)
                made.destroy(true);
            if (throwIfAbsent)
                throw GetNotFoundError(QStringLiteral("Get: %1 was removed while being created").arg(describe(type, tag)).toStdString());
            return nullptr;
        }
        again->second.creating = false;
        // The entry stays, so the next lookup runs the factory again.
        if (made.ptr == nullptr) {
            if (throwIfAbsent)
                throw GetNotFoundError(QStringLiteral("Get: the factory of %1 made nothing").arg(describe(type, tag)).toStdString());
            return nullptr;
        }
        if (again->second.instance.ptr != nullptr) {
            // Registered directly while the factory ran: that one wins.
            if (made.destroy)
                made.destroy(true);
            return again->second.instance.ptr;
        }
        start(again->second, std::move(made));
        return again->second.instance.ptr;
    }
    return e.instance.ptr;
}

bool Get::isRegisteredRaw(const std::type_info& type, const QString& tag)
{
    Registry& r = registry();
    auto it = r.entries.find(Key{std::type_index(type), tag});
    if (it == r.entries.end())
        return false;
    // A factory alone is enough, and asking does not run it.
    return it->second.hasInstance() || it->second.factory;
}

bool Get::removeRaw(const std::type_info& type, const QString& tag, bool force)
{
    Registry& r = registry();
    auto it = r.entries.find(Key{std::type_index(type), tag});
    if (it == r.entries.end())
        return false;
    if (it->second.permanent && !force) {
        qCWarning(lcGet).noquote() << describe(type, tag) << "is permanent; remove it with force";
        return false;
    }
    return endRegistration(it, false);
}

void Get::dispose(const Instance& instance, bool immediate)
{
    if (instance.destroy)
        instance.destroy(immediate);
}

void Get::reset()
{
    Registry& r = registry();
    r.scopes.clear();
    // Newest first, as a route scope is disposed; onClose may register again, so loop.
    for (int round = 0; round < 8 && !r.entries.empty(); ++round) {
        std::vector<std::pair<quint64, Key>> order;
        for (const auto& [key, e] : r.entries)
            order.emplace_back(e.seq, key);
        std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        for (const auto& [seq, key] : order) {
            auto it = r.entries.find(key);
            if (it == r.entries.end())
                continue;
            Entry e = std::move(it->second);
            r.entries.erase(it);
            close(std::move(e.instance), std::move(e.alive), e.hasInstance(), true);
        }
    }
    r.entries.clear();
}

void Get::beginRouteScope(RouteScopeId route)
{
    registry().scopes.push_back(route);
}

void Get::endRouteScope()
{
    // Only stops new registrations from taking this route's id; closing its objects is left to
    // disposeRouteScope.
    Registry& r = registry();
    if (!r.scopes.empty())
        r.scopes.pop_back();
}

Get::RouteScopeId Get::currentRouteScope()
{
    const Registry& r = registry();
    return r.scopes.empty() ? 0 : r.scopes.back();
}

void Get::disposeRouteScope(RouteScopeId route)
{
    // Zero marks entries outside any route, which must not be closed as a group.
    if (route == 0)
        return;
    Registry& r = registry();
    std::vector<std::pair<quint64, Key>> order;
    for (const auto& [key, e] : r.entries) {
        if (e.scope == route && !e.permanent)
            order.emplace_back(e.seq, key);
    }
    std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [seq, key] : order) {
        auto it = r.entries.find(key);
        // An earlier onClose may have removed this key or registered it again under another route.
        if (it == r.entries.end() || it->second.scope != route)
            continue;
        qCDebug(lcGet).noquote() << "route" << route << "closes" << describe(key.first, key.second);
        endRegistration(it, false);
    }
}

QStringList getRegisteredTypeNames()
{
    QStringList names;
    // A type registered under tags only (one instance per kind) counts as registered too.
    for (const auto& [key, entry] : registry().entries)
        names << typeName(key.first.name());
    names.removeDuplicates();
    // The map is ordered by type_index, which need not be alphabetical.
    names.sort();
    return names;
}

QList<GetRegistration> getRegistrationsInOrder()
{
    std::vector<std::pair<quint64, GetRegistration>> order;
    for (const auto& [key, entry] : registry().entries)
        order.emplace_back(entry.seq, GetRegistration{typeName(key.first.name()), entry.permanent});
    std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QList<GetRegistration> out;
    for (auto& [seq, registration] : order)
        out << std::move(registration);
    return out;
}
