/*
 * Passes items on to shownItems at once, except during a scroll after the first build: then a flag
 * is set, and scrollEnded() rebuilds from the latest items, however many changes came in between.
 */
#include "common/widgets/scrolling_no_rebuild_view_state.h"

void ScrollingNoRebuildViewState::setItems(const QVariant& items)
{
    _items = items;
    Q_EMIT itemsChanged();
    if (_scrolling && _built)
        _rebuildSkipped = true;
    else
        rebuild();
}

void ScrollingNoRebuildViewState::scrollStarted()
{
    if (_scrolling)
        return;
    _scrolling = true;
    Q_EMIT scrollingChanged();
}

void ScrollingNoRebuildViewState::scrollEnded()
{
    if (!_scrolling)
        return;
    _scrolling = false;
    Q_EMIT scrollingChanged();
    if (_rebuildSkipped) {
        _rebuildSkipped = false;
        rebuild();
    }
}

void ScrollingNoRebuildViewState::rebuild()
{
    _shown = _items;
    _built = true;
    ++_builds;
    Q_EMIT shownItemsChanged();
}
