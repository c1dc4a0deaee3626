/*
 * Creates the channel on first use and shares it process-wide.
 */
#include "features/message/utils/chat_kit_events.h"

EventBus& ChatKitEvents::bus()
{
    static EventBus channel;
    return channel;
}
