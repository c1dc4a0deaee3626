#pragma once
// The app-wide service locator. Instances are keyed by their registered type plus an optional
// tag. Everything runs on the UI thread.
//
// Ownership: the locator owns what it is given (Ownership::Owned) and deletes it when the
// registration ends: a QObject with deleteLater() (it may be removed from inside one of its
// own slots), anything else at once. Ownership::Borrowed leaves the object to its owner.
//
// Life-cycle (objects deriving from GetLifeCycle): onInit() when the instance is registered or,
// for a lazy registration, first created; onReady() after the next frame; onClose() when the
// registration ends. An instance closed before its frame never gets onReady().
//
// Route scope: the router opens a scope while it runs a route's binding and builds its page;
// every registration made inside is tied to that route and ends when the route leaves the
// stack, unless it is permanent. A lazy registration made outside any scope stays app-wide
// even if its instance is first created inside one.
#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

class GetLifeCycle
{
public:
    virtual ~GetLifeCycle() = default;
    virtual void onInit() {}
    virtual void onReady() {}
    virtual void onClose() {}
};

/// Thrown by Get::find when nothing is registered under the type and tag.
class GetNotFoundError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

class Get
{
public:
    enum class Ownership { Owned, Borrowed };
    using RouteScopeId = quint64;

    /// Registers obj, replacing (and closing) any instance registered under the same key.
    template<class T>
    static T* put(T* obj, const QString& tag = {}, bool permanent = false, Ownership ownership = Ownership::Owned)
    {
        return putIn<T>(obj, tag, permanent, ownership, currentRouteScope());
    }

    /// Registers obj unless the key is taken; then obj is dropped (deleted when owned) and the
    /// registered instance is returned.
    template<class T>
    static T* putIfAbsent(T* obj, const QString& tag = {}, bool permanent = false, Ownership ownership = Ownership::Owned)
    {
        if (isRegistered<T>(tag)) {
            if (ownership == Ownership::Owned && obj != nullptr && obj != tryFind<T>(tag))
                dispose(wrap<T>(obj, ownership), true);
            return find<T>(tag);
        }
        return put<T>(obj, tag, permanent, ownership);
    }

    /// The registered instance, or the one create() makes and registers.
    template<class T, class Factory>
    static T* findOrPut(Factory create, const QString& tag = {}, bool permanent = false)
    {
        if (T* found = tryFind<T>(tag))
            return found;
        return put<T>(create(), tag, permanent);
    }

    /// Registers a factory run at the first find. A key already registered keeps its
    /// registration. With fenix, removal drops only the instance and the next find makes a new one.
    template<class T>
    static void lazyPut(std::function<T*()> factory, const QString& tag = {}, bool fenix = false)
    {
        lazyPutRaw(typeid(T), tag,
                   [factory = std::move(factory)]() { return wrap<T>(factory(), Ownership::Owned); },
                   fenix);
    }

    /// Awaits factory, then registers its instance (in the route scope open at the call).
    /// A failing factory registers nothing and its error reaches the awaiter.
    template<class T>
    static QCoro::Task<T*> putAsync(std::function<QCoro::Task<T*>()> factory, QString tag = {}, bool permanent = false)
    {
        const RouteScopeId scope = currentRouteScope();
        T* obj = co_await factory();
        if (obj == nullptr)
            co_return nullptr;
        co_return putIn<T>(obj, tag, permanent, Ownership::Owned, scope);
    }

    /// The registered instance (created now for a lazy registration); throws GetNotFoundError.
    template<class T>
    static T* find(const QString& tag = {})
    {
        return static_cast<T*>(findRaw(typeid(T), tag, true));
    }

    template<class T>
    static T* tryFind(const QString& tag = {})
    {
        return static_cast<T*>(findRaw(typeid(T), tag, false));
    }

    /// True when an instance or a lazy factory is registered under the key.
    template<class T>
    static bool isRegistered(const QString& tag = {})
    {
        return isRegisteredRaw(typeid(T), tag);
    }

    /// Ends a registration (onClose, then delete when owned). A permanent one needs force.
    /// Returns whether anything was removed.
    template<class T>
    static bool remove(const QString& tag = {}, bool force = false)
    {
        return removeRaw(typeid(T), tag, force);
    }

    /// Ends every registration, permanent ones too, deleting at once (tests).
    static void reset();

    // ---- route scope, used by the router -----------------------------------------------
    static void beginRouteScope(RouteScopeId route);
    static void endRouteScope();
    static RouteScopeId currentRouteScope();
    /// Ends every non-permanent registration made in the route's scope, newest first.
    static void disposeRouteScope(RouteScopeId route);
    /// Opens a route scope for the lifetime of the object.
    class RouteScope
    {
    public:
        explicit RouteScope(RouteScopeId route) { beginRouteScope(route); }
        ~RouteScope() { endRouteScope(); }
        RouteScope(const RouteScope&) = delete;
        RouteScope& operator=(const RouteScope&) = delete;
    };

    /// A type-erased instance, as the registry stores it.
    struct Instance
    {
        void* ptr = nullptr;
        GetLifeCycle* life = nullptr;
        QObject* qobject = nullptr;
        std::function<void(bool immediate)> destroy; // empty when borrowed
    };

private:
    template<class T>
    static Instance wrap(T* obj, Ownership ownership)
    {
        Instance i;
        i.ptr = static_cast<void*>(obj);
        if constexpr (std::is_base_of_v<GetLifeCycle, T>)
            i.life = obj;
        if constexpr (std::is_base_of_v<QObject, T>)
            i.qobject = obj;
        if (ownership == Ownership::Owned && obj != nullptr) {
            i.destroy = [obj](bool immediate) {
                if constexpr (std::is_base_of_v<QObject, T>) {
                    if (immediate)
                        delete obj;
                    else
                        obj->deleteLater();
                } else {
                    Q_UNUSED(immediate);
                    delete obj;
                }
            };
        }
        return i;
    }

    template<class T>
    static T* putIn(T* obj, const QString& tag, bool permanent, Ownership ownership, RouteScopeId scope)
    {
        if (obj == nullptr)
            throw std::invalid_argument("Get::put: null instance");
        putRaw(typeid(T), tag, wrap<T>(obj, ownership), permanent, scope);
        return obj;
    }

    static void putRaw(const std::type_info& type, const QString& tag, Instance instance, bool permanent, RouteScopeId scope);
    static void lazyPutRaw(const std::type_info& type, const QString& tag, std::function<Instance()> factory, bool fenix);
    static void* findRaw(const std::type_info& type, const QString& tag, bool throwIfAbsent);
    static bool isRegisteredRaw(const std::type_info& type, const QString& tag);
    static bool removeRaw(const std::type_info& type, const QString& tag, bool force);
    static void dispose(const Instance& instance, bool immediate);
};
