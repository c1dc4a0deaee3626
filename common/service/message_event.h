#pragma once
// The app-wide message bus's event: an integer kind (`msg_type`) that carries a request between
// screens that cannot reach each other (chat-group actions, the card flow), with optional data. It
// travels on the app's EventBus on a channel of its own type, apart from the trade module's events.
#include <QVariant>

struct MessageEvent
{
    int msg_type = 0;
    QVariant data;
};
