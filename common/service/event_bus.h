#pragma once
// The broadcast bus between screens of any feature: trade events and the app-wide MessageEvent
// each travel on a channel of their own type. A plain event reaches the listeners present when it
// is posted; a sticky one is also kept for the life of the bus, and a listener that subscribes later
// first receives every kept sticky event of its type, in the order they were posted. Delivery happens
// on the next turn of the UI loop, in the order of subscription.
#include "common/market/kline_market_type.h"
#include "platform/get/subscription.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <typeindex>
#include <vector>

class EventBus
{
public:
    /// The app's one instance.
    static EventBus& eventBus();

    template<class T>
    void fire(const T& event, bool sticky = false)
    {
        if (sticky)
            _sticky.emplace_back(std::type_index(typeid(T)), std::any(event));
        _post(std::type_index(typeid(T)), std::any(event), sticky);
    }

    /// Plain-channel events of type T.
    template<class T>
    Subscription on(std::function<void(const T&)> fn)
    {
        return _listen(std::type_index(typeid(T)), false, _wrap<T>(std::move(fn)));
    }

    /// Sticky-channel events of type T, those posted before first, oldest first.
    template<class T>
    Subscription onSticky(std::function<void(const T&)> fn)
    {
        const auto type = std::type_index(typeid(T));
        auto wrapped = _wrap<T>(fn);
        Subscription sub = _listen(type, true, wrapped);
        const std::shared_ptr<bool> alive = _listeners.back().alive;
        for (const auto& [kept, event] : _sticky) {
            if (kept == type)
                _deliverLater(alive, wrapped, event);
        }
        return sub;
    }

    /// Forgets listeners and kept events (tests).
    void resetForTest();

private:
    using Handler = std::function<void(const std::any&)>;
    struct Entry
    {
        quint64 id;
        std::type_index type;
        bool sticky;
        Handler fn;
        std::shared_ptr<bool> alive;
    };

    template<class T>
    static Handler _wrap(std::function<void(const T&)> fn)
    {
        return [fn = std::move(fn)](const std::any& a) {
            if (const T* e = std::any_cast<T>(&a))
                fn(*e);
        };
    }
    Subscription _listen(std::type_index type, bool sticky, Handler fn);
    void _post(std::type_index type, std::any event, bool sticky);
    static void _deliverLater(std::shared_ptr<bool> alive, Handler fn, std::any event);

    std::vector<Entry> _listeners;
    std::vector<std::pair<std::type_index, std::any>> _sticky;
    quint64 _nextId = 1;
};

/// The app's trade-module bus.
inline EventBus& eventBus()
{
    return EventBus::eventBus();
}

struct TradeTabSelectEvent
{
    KlineMarketType marketType = KlineMarketType::spot;
    QString symbol;
    std::optional<QString> side;
};

struct FuturesTabSelectEvent
{
    KlineMarketType marketType = KlineMarketType::uType;
    QString symbol;
};

struct FuturesEventContractTabSelectEvent
{
};

/// The asset screens reload their balances (a closed web page may have moved them).
struct RefreshAssetsEvent
{
};
