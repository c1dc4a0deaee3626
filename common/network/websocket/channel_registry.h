#pragma once
// The registry both socket channels keep: one entry a channel, holding the subscriptions on it.
#include <algorithm>

namespace channel_registry {

enum class Detach {
    notFound, ///< not on the registry: nothing changed
    detached, ///< taken off; others still hold the channel
    lastGone, ///< taken off with its entry: the channel wants its unsubscribe frame
};

/// Takes `subscription` off the entry of its channel; the entry goes with its last subscription.
template <class Registry, class Subscription>
Detach detach(Registry& registry, const Subscription& subscription)
{
    auto entry = std::find_if(registry.begin(), registry.end(),
                              [&](const auto& e) { return e.channel == subscription->channel; });
    if (entry == registry.end())
        return Detach::notFound;
    auto& list = entry->subscriptions;
    auto it = std::find(list.begin(), list.end(), subscription);
    if (it == list.end())
        return Detach::notFound;
    list.erase(it);
    if (!list.empty())
        return Detach::detached;
    registry.erase(entry);
    return Detach::lastGone;
}

} // namespace channel_registry
