/*
 * Keeps a tab selection and an outside TabControl in step. A request travels from animateTo
 * through animateRequested to select, and a choice made on the tabs travels back through follow.
 * Since follow never emits animateRequested, the two can't call each other in a loop.
 */
#include "features/trade/common/widgets/app_tab_controller.h"

#include "platform/core/property_update.h"

#include <algorithm>

void TabControl::animateTo(int index)
{
    const bool changedIndex = _index != index;
    _index = index;
    if (changedIndex)
        emit indexChanged();
    emit animateRequested(index);
}

void TabControl::follow(int index)
{
    updateProperty(this, _index, index, &TabControl::indexChanged);
}

void AppTabControllerState::setTabCount(int n)
{
    if (_tabs == n)
        return;
    // With 3 pages and tab 2 selected, going from 3 tabs to 2 gives min(2, 3) = 2, so index 2 is
    // out and the selection returns to 0.
    _tabs = n;
    // A tab that went away cannot stay selected.
    if (_current > 0 && _current >= std::min(_tabs, _pages)) {
        _current = 0;
        if (_control)
            _control->follow(0);
    }
    emit changed();
}

void AppTabControllerState::setPageCount(int n)
{
    updateProperty(this, _pages, n, &AppTabControllerState::changed);
}

void AppTabControllerState::setTabControl(TabControl* control)
{
    if (_control == control)
        return;
    // Drops the previous control's connection first, so that it can no longer switch these tabs.
    disconnect(_follow);
    _control = control;
    if (control)
        _follow = connect(control, &TabControl::animateRequested, this, [this](int i) {
            if (i != _current)
                select(i);
        });
    emit changed();
}

void AppTabControllerState::select(int index)
{
    if (index < 0 || index >= _tabs)
        return;
    if (index < _pages) {
        updateProperty(this, _current, index, &AppTabControllerState::changed);
        if (_control)
            _control->follow(index);
        return;
    }
    emit extraTab(index);
}
