#pragma once
// Observable values for controllers: Rx<T>, RxList<T>, RxMap<K, V>.
//
// Listeners of these values run synchronously, at the moment of the change (like a Qt signal).
// Setting an equal value is not a change. QML reaches a value through its hub:
//
//   class CounterController : public QObject {
//       Q_OBJECT
//       Q_PROPERTY(int count READ count NOTIFY countChanged)   // a typed property, or
//       Q_PROPERTY(RxHub* total READ total CONSTANT)            // the hub itself: `ctl.total.value`
//   public:
//       CounterController() { _count.notifies(this, &CounterController::countChanged); }
//       int count() const { return _count(); }
//       RxHub* total() { return _total.hub(); }
//   Q_SIGNALS:
//       void countChanged();
//   private:
//       Rx<int> _count{0};
//       Rx<QString> _total;
//   };
#include "platform/get/rx_hub.h"
#include "platform/get/subscription.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QMap>
#include <QStringList>
#include <QVariant>
#include <concepts>
#include <coroutine>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

namespace rx_detail {

template<class T>
struct IsQList : std::false_type {};
template<class E>
struct IsQList<QList<E>> : std::true_type { using Element = E; };

template<class T>
struct IsStringMap : std::false_type {};
template<class V>
struct IsStringMap<QMap<QString, V>> : std::true_type {};

template<class T>
struct IsOptional : std::false_type {};
template<class V>
struct IsOptional<std::optional<V>> : std::true_type {};

/// What QML sees of a C++ value: lists become JS arrays, text-keyed maps JS objects.
template<class T>
QVariant toVariant(const T& v)
{
    if constexpr (std::is_same_v<T, QVariant>) {
        return v;
    } else if constexpr (IsOptional<T>::value) {
        return v ? toVariant(*v) : QVariant();
    } else if constexpr (IsQList<T>::value) {
        if constexpr (std::is_same_v<typename IsQList<T>::Element, QString>) {
            return QVariant(QStringList(v));
        } else {
            QVariantList out;
            out.reserve(v.size());
            for (const auto& e : v)
                out.push_back(toVariant(e));
            return out;
        }
    } else if constexpr (IsStringMap<T>::value) {
        QVariantMap out;
        for (auto it = v.cbegin(); it != v.cend(); ++it)
            out.insert(it.key(), toVariant(it.value()));
        return out;
    } else if constexpr (std::is_copy_constructible_v<T>) {
        return QVariant::fromValue(v);
    } else {
        return QVariant();
    }
}

template<class T>
class Hub final : public RxHub
{
public:
    explicit Hub(const T* value) : _value(value) {}
    QVariant value() const override { return toVariant(*_value); }

private:
    const T* _value;
};

} // namespace rx_detail

/// Shared part of every observable: the value, its hub and its listeners.
template<class V>
class RxBase
{
public:
    using value_type = V;

    RxBase() = default;
    explicit RxBase(V initial) : _value(std::move(initial)) {}
    RxBase(const RxBase&) = delete;
    RxBase& operator=(const RxBase&) = delete;

    const V& value() const { return _value; }
    const V& operator()() const { return _value; }

    /// Tells every listener, whether or not the value changed.
    void refresh()
    {
        if (_hub)
            Q_EMIT _hub->changed();
    }

    /// Changes the value in place, then tells the listeners.
    template<class F>
    void update(F&& fn)
    {
        fn(_value);
        refresh();
    }

    /// The QObject QML binds to; created on first use and owned by this value.
    RxHub* hub()
    {
        if (!_hub)
            _hub = std::make_unique<rx_detail::Hub<V>>(&_value);
        return _hub.get();
    }

    /// Calls fn with the new value on every later change (never with the current one).
    Subscription listen(std::function<void(const V&)> fn)
    {
        return Subscription(QObject::connect(hub(), &RxHub::changed, hub(), [this, fn = std::move(fn)]() { fn(_value); }));
    }

    /// Feeds a NOTIFY signal of the owner, so a Q_PROPERTY can stand in front of the value.
    template<class Owner, class Signal>
    QMetaObject::Connection notifies(Owner* owner, Signal signal)
    {
        return QObject::connect(hub(), &RxHub::changed, owner, signal);
    }

protected:
    /// Stores v and notifies, unless it equals the current value.
    void assign(V v)
    {
        if constexpr (std::equality_comparable<V>) {
            if (v == _value)
                return;
        }
        _value = std::move(v);
        refresh();
    }

    V _value{};

private:
    std::unique_ptr<rx_detail::Hub<V>> _hub;
};

template<class T>
class Rx : public RxBase<T>
{
public:
    using RxBase<T>::RxBase;

    void set(T v) { this->assign(std::move(v)); }
    Rx& operator=(T v)
    {
        set(std::move(v));
        return *this;
    }
};

template<class T>
class RxList : public RxBase<QList<T>>
{
public:
    using RxBase<QList<T>>::RxBase;

    qsizetype size() const { return this->_value.size(); }
    bool isEmpty() const { return this->_value.isEmpty(); }
    const T& at(qsizetype i) const { return this->_value.at(i); }
    const T& operator[](qsizetype i) const { return this->_value.at(i); }
    auto begin() const { return this->_value.cbegin(); }
    auto end() const { return this->_value.cend(); }

    void add(T v)
    {
        this->_value.push_back(std::move(v));
        this->refresh();
    }
    void addAll(const QList<T>& items)
    {
        if (items.isEmpty())
            return;
        this->_value.append(items);
        this->refresh();
    }
    void insert(qsizetype i, T v)
    {
        this->_value.insert(i, std::move(v));
        this->refresh();
    }
    void replaceAt(qsizetype i, T v)
    {
        this->_value[i] = std::move(v);
        this->refresh();
    }
    void removeAt(qsizetype i)
    {
        this->_value.removeAt(i);
        this->refresh();
    }
    template<class Pred>
    qsizetype removeWhere(Pred pred)
    {
        const qsizetype n = this->_value.removeIf(pred);
        if (n > 0)
            this->refresh();
        return n;
    }
    void clear()
    {
        if (this->_value.isEmpty())
            return;
        this->_value.clear();
        this->refresh();
    }
    /// Replaces the whole content; always a change, as the design's list assignment is.
    void assignAll(QList<T> items)
    {
        this->_value = std::move(items);
        this->refresh();
    }
};

template<class K, class V>
class RxMap : public RxBase<QMap<K, V>>
{
public:
    using RxBase<QMap<K, V>>::RxBase;

    qsizetype size() const { return this->_value.size(); }
    bool isEmpty() const { return this->_value.isEmpty(); }
    bool contains(const K& k) const { return this->_value.contains(k); }
    V value(const K& k, const V& fallback = V()) const { return this->_value.value(k, fallback); }
    const QMap<K, V>& value() const { return this->_value; }

    void insert(const K& k, V v)
    {
        this->_value.insert(k, std::move(v));
        this->refresh();
    }
    bool remove(const K& k)
    {
        if (this->_value.remove(k) == 0)
            return false;
        this->refresh();
        return true;
    }
    void clear()
    {
        if (this->_value.isEmpty())
            return;
        this->_value.clear();
        this->refresh();
    }
    void assignAll(QMap<K, V> items)
    {
        this->_value = std::move(items);
        this->refresh();
    }
};

/// Runs fn on every later change of rx; the current value does not count.
template<class V, class F>
Subscription ever(RxBase<V>& rx, F&& fn)
{
    return rx.listen(std::function<void(const V&)>(std::forward<F>(fn)));
}

namespace rx_detail {
/// Points into the waiting coroutine's frame, so copies of it (the promise may copy an
/// awaiter) all act on the same state.
template<class V, class Pred>
struct FirstOfAwaiter
{
    RxBase<V>* rx;
    Pred* pred;
    std::optional<V>* result;
    Subscription* sub;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h)
    {
        *sub = rx->listen([this_ = *this, h](const V& v) {
            if (!(*this_.pred)(v))
                return;
            *this_.result = v;
            this_.sub->cancel();
            h.resume(); // last statement: the frame holding the state may be gone afterwards
        });
    }
    void await_resume() const noexcept {}
};
} // namespace rx_detail

/// The first value of rx that passes pred: the current one when it passes, else the first
/// later one. Never completes when no value passes; rx must outlive the wait.
template<class V, class Pred>
QCoro::Task<V> firstOf(RxBase<V>& rx, Pred pred)
{
    if (pred(rx.value()))
        co_return rx.value();
    std::optional<V> result;
    Subscription sub;
    // A named awaiter: GCC 12 destroys a braced temporary in a co_await operand twice.
    rx_detail::FirstOfAwaiter<V, Pred> awaiter{&rx, &pred, &result, &sub};
    co_await awaiter;
    co_return std::move(*result);
}

template<class T>
QCoro::Task<QList<T>> firstOfNotEmpty(RxList<T>& list)
{
    return firstOf(static_cast<RxBase<QList<T>>&>(list), [](const QList<T>& v) { return !v.isEmpty(); });
}
