#pragma once
// The chat kit's own message-data channel, apart from the app-wide bus: a profile that saved a
// friend's remark posts code 222 here, and an open chat rebuilds to show the new name.
#include "common/service/event_bus.h"

namespace ChatKitEvents {
constexpr int remarkChanged = 222;
EventBus& bus();
} // namespace ChatKitEvents
