#include "features/trade/common/event_bus.h"

EventBus& EventBus::instance()
{
    static EventBus* bus = new EventBus(); // lives as long as the process
    return *bus;
}

void EventBus::fire(const RefreshAssetsEvent&)
{
    ++_refreshAssets;
    Q_EMIT refreshAssets();
}
