#pragma once
// What the home market card and the search page redraw on: the spot and futures market data and the
// favourite stars. Each drops all of it when it stops drawing.
#include "platform/get/subscription.h"

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <functional>

class HomeMarketInputs
{
public:
    /// changed runs, in context, whenever the market data or the stars change.
    void listen(QObject* context, const std::function<void()>& changed);
    /// Stops every listener, those added to connections too.
    void stop()
    {
        _spotData.cancel();
        _futureData.cancel();
        for (const auto& c : connections)
            QObject::disconnect(c);
        connections.clear();
    }

    /// An owner's further inputs, stopped with the rest.
    QList<QMetaObject::Connection> connections;

private:
    Subscription _spotData;
    Subscription _futureData;
};
