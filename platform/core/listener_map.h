#pragma once
// Listeners kept under the ids their add calls returned. A listener may remove itself (or others)
// while being called, so each delivery walks a copy.
#include <map>
#include <utility>
#include <vector>

template <class Listener>
class ListenerMap
{
public:
    /// Keeps listener under id (the owner hands out the ids) and returns id.
    int add(int id, Listener listener)
    {
        _listeners.emplace(id, std::move(listener));
        return id;
    }
    void remove(int id) { _listeners.erase(id); }
    void clear() { _listeners.clear(); }
    int size() const { return int(_listeners.size()); }

    /// Calls the callback member of every listener that set it, in id order.
    template <class Callback, class... Args>
    void notify(Callback Listener::*member, const Args&... args) const
    {
        std::vector<Listener> copy;
        copy.reserve(_listeners.size());
        for (const auto& [id, listener] : _listeners)
            copy.push_back(listener);
        for (const Listener& listener : copy)
            if (listener.*member)
                (listener.*member)(args...);
    }

private:
    std::map<int, Listener> _listeners;
};
