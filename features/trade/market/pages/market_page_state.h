#pragma once
// What the market page holds while it lives: its list controllers (the favourites, spot and
// futures lists of the sector "All"), the shared market and favourites controllers, and the row
// taps that open a symbol's K-line page.
#include "features/trade/market/controller/market_controller.h"
#include "features/trade/market/controller/market_symbol_list_controller.h"
#include "features/trade/market/controller/star_symbol_controller.h"

#include <QObject>
#include <QPointer>
#include <optional>
#include <QtQml/qqmlregistration.h>

class Router;

class MarketPageState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(MarketController* marketController READ marketController CONSTANT)
    Q_PROPERTY(StarSymbolController* starController READ starController CONSTANT)
    Q_PROPERTY(MarketSymbolListController* starSpotList READ starSpotList CONSTANT)
    Q_PROPERTY(MarketSymbolListController* starFutureList READ starFutureList CONSTANT)
    Q_PROPERTY(MarketSymbolListController* spotList READ spotList CONSTANT)
    Q_PROPERTY(MarketSymbolListController* futureList READ futureList CONSTANT)

public:
    explicit MarketPageState(QObject* parent = nullptr);
    ~MarketPageState() override;

    MarketController* marketController() const { return _market; }
    StarSymbolController* starController() const { return _star; }
    MarketSymbolListController* starSpotList() const { return _starSpot; }
    MarketSymbolListController* starFutureList() const { return _starFuture; }
    MarketSymbolListController* spotList() const { return _spot; }
    MarketSymbolListController* futureList() const { return _future; }

    /// The K-line page of a row's symbol ("btc_usdt" when it has none).
    Q_INVOKABLE void openKline(const QString& symbol, bool future);

    /// The page's tab became `tab`: times the stay on the VeVoz tab (3) for analytics.
    Q_INVOKABLE void _handleTabChange(int tab);
    static constexpr int vevozTab = 3;

private:
    void _reportVevozTabStayDuration();

    std::optional<qint64> _vevozTabEnterTime;
    bool _isRecordingVevozStay = false;
    QPointer<MarketController> _market;
    QPointer<StarSymbolController> _star;
    MarketSymbolListController* _starSpot = nullptr;
    MarketSymbolListController* _starFuture = nullptr;
    MarketSymbolListController* _spot = nullptr;
    MarketSymbolListController* _future = nullptr;
};

/// Registers the market tab's shared controllers (favourites store, market controller) for the
/// app's life, unless they are already registered. The tab shell calls it at start.
void registerMarketServices();

