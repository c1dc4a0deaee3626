/*
 * Each listener shares an alive flag with the deliveries queued for it, so cancelling or resetting
 * also silences events already waiting in the Qt event queue.
 */
#include "common/service/event_bus.h"

EventBus& EventBus::eventBus()
{
    static EventBus bus;
    return bus;
}

// _nextId keeps counting, so a Subscription from before the reset cannot remove a later listener.
void EventBus::resetForTest()
{
    for (auto& e : _listeners)
        *e.alive = false;
    _listeners.clear();
    _sticky.clear();
}

Subscription EventBus::_listen(std::type_index type, bool sticky, Handler fn)
{
    const quint64 id = _nextId++;
    auto alive = std::make_shared<bool>(true);
    // Must append at the end: onSticky takes the new entry's flag from the back of the list.
    _listeners.push_back(Entry{id, type, sticky, std::move(fn), alive});
    return Subscription([this, id, alive] {
        *alive = false;
        std::erase_if(_listeners, [id](const Entry& e) { return e.id == id; });
    });
}

void EventBus::_deliverLater(std::shared_ptr<bool> alive, Handler fn, std::any event)
{
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [alive = std::move(alive), fn = std::move(fn), event = std::move(event)] {
            if (*alive)
                fn(event);
        },
        Qt::QueuedConnection);
}

void EventBus::_post(std::type_index type, std::any event, bool sticky)
{
    // Handlers run later, not inside this loop, so they may subscribe or cancel without disturbing
    // it.
    for (const Entry& e : _listeners) {
        if (e.type == type && e.sticky == sticky)
            _deliverLater(e.alive, e.fn, event);
    }
}
