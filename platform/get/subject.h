#pragma once
// Event streams for services: PublishSubject (no replay), BehaviorSubject (replays the latest
// value to each new listener) and Stream, the listen-only view with distinct() and where().
//
// Listeners are called asynchronously, on the UI thread, in the order the values were added:
// add() returns before any listener runs, so a listener may see a later state than the one
// it is told about. A listener cancelled before its turn is not called.
#include "platform/get/subscription.h"

#include <QtGlobal>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace rx_detail {

/// Queues fn to run on the UI thread's event loop (at once when there is no application).
void postToUiThread(std::function<void()> fn);
/// Runs a listener, logging instead of letting an exception unwind into the event loop.
void guardedCall(const std::function<void()>& fn);

template<class T>
struct SubjectState
{
    using Listener = std::function<void(const T&)>;
    std::map<quint64, Listener> listeners;
    quint64 nextId = 1;
    std::optional<T> latest; // BehaviorSubject only

    void deliver(quint64 id, const T& v)
    {
        auto it = listeners.find(id);
        if (it == listeners.end())
            return;
        Listener fn = it->second; // the listener may cancel itself while running
        guardedCall([&]() { fn(v); });
    }
};

template<class T>
Subscription subscribe(const std::shared_ptr<SubjectState<T>>& state, std::function<void(const T&)> fn, bool replay)
{
    const quint64 id = state->nextId++;
    state->listeners.emplace(id, std::move(fn));
    std::weak_ptr<SubjectState<T>> weak = state;
    if (replay && state->latest) {
        postToUiThread([weak, id, v = *state->latest]() {
            if (auto s = weak.lock())
                s->deliver(id, v);
        });
    }
    return Subscription([weak, id]() {
        if (auto s = weak.lock())
            s->listeners.erase(id);
    });
}

template<class T>
void publish(const std::shared_ptr<SubjectState<T>>& state, const T& v)
{
    if (state->listeners.empty())
        return;
    std::vector<quint64> ids;
    ids.reserve(state->listeners.size());
    for (const auto& [id, fn] : state->listeners)
        ids.push_back(id);
    std::weak_ptr<SubjectState<T>> weak = state;
    postToUiThread([weak, ids = std::move(ids), v]() {
        for (quint64 id : ids) {
            auto s = weak.lock();
            if (!s)
                return;
            s->deliver(id, v);
        }
    });
}

} // namespace rx_detail

/// A listen-only view of a source of values.
template<class T>
class Stream
{
public:
    using Listener = std::function<void(const T&)>;
    using SubscribeFn = std::function<Subscription(Listener)>;

    Stream() = default;
    explicit Stream(SubscribeFn subscribe) : _subscribe(std::move(subscribe)) {}

    Subscription listen(Listener fn) const { return _subscribe ? _subscribe(std::move(fn)) : Subscription(); }

    /// Drops a value equal to the one this listener received just before it.
    Stream<T> distinct() const
    {
        SubscribeFn source = _subscribe;
        return Stream<T>([source](Listener fn) {
            if (!source)
                return Subscription();
            auto last = std::make_shared<std::optional<T>>();
            return source([fn = std::move(fn), last](const T& v) {
                if (*last && **last == v)
                    return;
                *last = v;
                fn(v);
            });
        });
    }

    template<class Pred>
    Stream<T> where(Pred pred) const
    {
        SubscribeFn source = _subscribe;
        return Stream<T>([source, pred](Listener fn) {
            if (!source)
                return Subscription();
            return source([fn = std::move(fn), pred](const T& v) {
                if (pred(v))
                    fn(v);
            });
        });
    }

private:
    SubscribeFn _subscribe;
};

/// Broadcasts each added value to the listeners present when it is added; no replay.
template<class T>
class PublishSubject
{
public:
    PublishSubject() = default;
    PublishSubject(const PublishSubject&) = delete;
    PublishSubject& operator=(const PublishSubject&) = delete;

    void add(const T& v) { rx_detail::publish(_state, v); }
    Subscription listen(std::function<void(const T&)> fn) { return rx_detail::subscribe(_state, std::move(fn), false); }
    bool hasListener() const { return !_state->listeners.empty(); }

    Stream<T> stream() const
    {
        std::weak_ptr<rx_detail::SubjectState<T>> weak = _state;
        return Stream<T>([weak](std::function<void(const T&)> fn) {
            auto s = weak.lock();
            return s ? rx_detail::subscribe(s, std::move(fn), false) : Subscription();
        });
    }

private:
    std::shared_ptr<rx_detail::SubjectState<T>> _state = std::make_shared<rx_detail::SubjectState<T>>();
};

/// Like PublishSubject, and a new listener first receives the latest value.
template<class T>
class BehaviorSubject
{
public:
    BehaviorSubject() = default;
    explicit BehaviorSubject(T seed) { _state->latest = std::move(seed); }
    BehaviorSubject(const BehaviorSubject&) = delete;
    BehaviorSubject& operator=(const BehaviorSubject&) = delete;

    void add(const T& v)
    {
        _state->latest = v;
        rx_detail::publish(_state, v);
    }
    bool hasValue() const { return _state->latest.has_value(); }
    /// The latest value; a default value before the first one.
    T value() const { return _state->latest.value_or(T{}); }
    Subscription listen(std::function<void(const T&)> fn) { return rx_detail::subscribe(_state, std::move(fn), true); }
    bool hasListener() const { return !_state->listeners.empty(); }

    Stream<T> stream() const
    {
        std::weak_ptr<rx_detail::SubjectState<T>> weak = _state;
        return Stream<T>([weak](std::function<void(const T&)> fn) {
            auto s = weak.lock();
            return s ? rx_detail::subscribe(s, std::move(fn), true) : Subscription();
        });
    }

private:
    std::shared_ptr<rx_detail::SubjectState<T>> _state = std::make_shared<rx_detail::SubjectState<T>>();
};

template<class T>
Stream<T> distinct(const Stream<T>& s)
{
    return s.distinct();
}
template<class T>
Stream<T> distinct(const PublishSubject<T>& s)
{
    return s.stream().distinct();
}
template<class T>
Stream<T> distinct(const BehaviorSubject<T>& s)
{
    return s.stream().distinct();
}
