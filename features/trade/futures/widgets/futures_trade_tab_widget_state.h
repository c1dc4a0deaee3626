#pragma once
// The positions and orders tab bar under the order form: live counts (the current contract's only
// while "Hide Other Symbols" is on), the order-history and trial-bonus buttons.
#include "features/trade/futures/global_state/futures_state.h"
#include "platform/core/clock.h"
#include "platform/get/subscription.h"

#include <QObject>
#include <vector>

class FuturesTradeTabWidgetState : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int marketType READ marketType WRITE setMarketType NOTIFY changed)
    Q_PROPERTY(int positionsCount READ positionsCount NOTIFY changed)
    Q_PROPERTY(int ordersCount READ ordersCount NOTIFY changed)

public:
    static constexpr qint64 kOrdersDelayMs = 300;

    explicit FuturesTradeTabWidgetState(QObject* parent = nullptr);

    int marketType() const { return int(_kind); }
    void setMarketType(int kind);
    int positionsCount() const { return _positions; }
    int ordersCount() const { return _orders; }

    Q_INVOKABLE void tapHistory();
    Q_INVOKABLE void tapGift();
    /// Counts again: positions at once, orders after the delay.
    void recount();

Q_SIGNALS:
    void changed();

private:
    void follow();

    KlineMarketType _kind = KlineMarketType::uType;
    int _positions = 0, _orders = 0;
    std::vector<Subscription> _subs;
    Timer _delay;
};
