/*
 * Turns a page count, a scroll position and measured page heights into a target height and an
 * animation duration. Each accepted change of these updates the sizes or page indexes and then
 * calls build, which derives both results and emits changed. _pageChanged lasts for a single
 * build, so only the build that follows a page switch can animate.
 */
#include "common/widgets/expandable_page_view/expandable_page_view_state.h"

#include "platform/core/property_update.h"

#include <algorithm>
#include <cmath>

void ExpandablePageViewState::setInitialPage(int page)
{
    if (!assignIfChanged(_initialPage, page))
        return;
    if (!_started)
        Q_EMIT changed();
}

void ExpandablePageViewState::setPageCount(int count)
{
    count = std::max(count, 0);
    if (!_started) {
        _started = true;
        _sizes.assign(size_t(count), 0.0);
        _currentPage = count > 0 ? std::clamp(_initialPage, 0, count - 1) : 0;
        _previousPage = std::max(_currentPage - 1, 0);
        _pageChanged = false;
        build();
        return;
    }
    if (count == pageCount())
        return;
    _reinitializeSizes(count);
    build();
}

void ExpandablePageViewState::_reinitializeSizes(int count)
{
    // Read before assign wipes the heights it comes from.
    const double currentHeight = _currentSize();
    _sizes.assign(size_t(count), 0.0);
    if (count == 0)
        return; // an empty view has nothing to show; the next pages start afresh
    if (_currentPage >= count) {
        // Keeps the distance between the two pages: with current 5, previous 4 and a new count of
        // 3, diff is -1, so current becomes 2 and previous 1.
        const int diff = _previousPage - _currentPage;
        _currentPage = count - 1;
        Q_EMIT pageChanged(_currentPage);
        _previousPage = std::clamp(_currentPage + diff, 0, count - 1);
    }
    _previousPage = std::clamp(_previousPage, 0, count - 1);
    _sizes[size_t(_currentPage)] = currentHeight;
}

double ExpandablePageViewState::sizeOf(int page) const
{
    return page >= 0 && page < pageCount() ? _sizes[size_t(page)] : 0.0;
}

void ExpandablePageViewState::_updatePage(double position)
{
    const int page = int(std::round(position)); // halves away from zero
    if (page == _currentPage)
        return;
    _pageChanged = true;
    _previousPage = _currentPage;
    _currentPage = page;
    build();
}

void ExpandablePageViewState::reportSize(int page, double height)
{
    if (page < 0 || page >= pageCount())
        return;
    _sizes[size_t(page)] = height;
    build();
}

double ExpandablePageViewState::_currentSize() const
{
    // Zero stands for not measured yet, hence the fallback to the previous page.
    if (const double c = sizeOf(_currentPage); c != 0)
        return c;
    return sizeOf(_previousPage);
}

double ExpandablePageViewState::_previousSize() const
{
    return sizeOf(_previousPage);
}

int ExpandablePageViewState::_getDuration() const
{
    const double current = _currentSize();
    // An unmeasured new page borrows the previous height, so both sizes are equal and the duration
    // is 0.
    return _pageChanged && current != _previousSize() && current > 0 ? heightAnimationMs : 0;
}

void ExpandablePageViewState::build()
{
    _duration = _getDuration();
    // Cleared only after _getDuration has read it; a height reported later then applies without
    // animation.
    _pageChanged = false;
    _target = _currentSize();
    Q_EMIT changed();
}
