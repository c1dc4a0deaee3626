#pragma once
// A hand-paged list's next page with its footer: asked for once, never while the reload's first page
// loads, and a page a reload dropped hands the footer back instead of leaving it spinning.
#include "common/utils/reload_guard.h"
#include "common/widgets/pulltorefresh/refresh_controller.h"

#include <optional>

namespace next_page {

/// The generation the next page carries, or nothing to ask. While the reload's first page loads the
/// footer goes back to idle (that page decides what follows); while another next page is on its way
/// the footer is that one's.
inline std::optional<quint64> start(ReloadGuard& guard, RefreshController& refresh)
{
    if (guard.nextPagePending())
        return std::nullopt;
    const std::optional<quint64> generation = guard.startNextPage();
    if (!generation)
        refresh.loadComplete();
    return generation;
}

/// Whether the next page of generation still belongs to the list (then it has ended). One a reload
/// dropped settles a footer still loading for it, unless a next page of the new list holds it.
inline bool landed(ReloadGuard& guard, RefreshController& refresh, quint64 generation)
{
    if (!guard.isCurrent(generation)) {
        if (refresh.isLoading() && !guard.nextPagePending())
            refresh.loadComplete();
        return false;
    }
    guard.ended(generation);
    return true;
}

/// For a list that asks for every page through one call: the first page reloads, a later one is a
/// next page. The generation the page carries, or nothing to ask.
inline std::optional<quint64> startPage(ReloadGuard& guard, RefreshController& refresh, bool first)
{
    return first ? std::optional<quint64>(guard.start()) : start(guard, refresh);
}

/// Whether the page asked for under generation still belongs to the list (then it has ended).
inline bool pageLanded(ReloadGuard& guard, RefreshController& refresh, bool first, quint64 generation)
{
    if (!first)
        return landed(guard, refresh, generation);
    if (!guard.isCurrent(generation))
        return false;
    guard.ended(generation);
    return true;
}

} // namespace next_page
