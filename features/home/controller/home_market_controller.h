#pragma once
// The home page's market card: favourites (spot and futures), hot, gainers, losers, new and top
// volume, six rows at most except the favourites, drawn from the shared market data sources. Live
// figures come through the shared all-tickers follow, only while the card is visible with the app
// in front; a hidden card neither follows the channels nor recomputes its rows.
#include "common/base/base_controller.h"
#include "features/trade/market/controller/all_market_tickers.h"
#include "features/trade/market/models/market_list_row.h"
#include "features/trade/market/models/market_rows.h"
#include "features/trade/market/models/market_symbol_list_model.h"
#include "platform/core/clock.h"
#include "platform/get/subscription.h"

#include <QCoro/QCoroTask>
#include <QtQml/qqmlregistration.h>

class HomeMarketController : public BaseController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Registered in Get by the tab shell")
    /// 0 favourites, 1 hot, 2 gainers, 3 losers, 4 new, 5 top volume.
    Q_PROPERTY(int marketTabIndex READ marketTabIndex WRITE setMarketTabIndex NOTIFY marketTabIndexChanged)
    /// Favourites: 0 spot, 1 futures, 2 AI bot.
    Q_PROPERTY(int starTabIndex READ starTabIndex WRITE setStarTabIndex NOTIFY starTabIndexChanged)
    Q_PROPERTY(MarketSymbolListModel* model READ model CONSTANT)
    Q_PROPERTY(bool visible READ visible WRITE setVisible NOTIFY visibleChanged)
    Q_PROPERTY(bool following READ following NOTIFY followingChanged)

public:
    static constexpr int kRankRows = 6;

    explicit HomeMarketController(QObject* parent = nullptr);
    ~HomeMarketController() override;

    static HomeMarketController* to();

    void onInit() override;
    void onClose() override;

    int marketTabIndex() const { return _marketTabIndex; }
    void setMarketTabIndex(int index);
    int starTabIndex() const { return _starTabIndex; }
    void setStarTabIndex(int index);
    MarketSymbolListModel* model() { return &_model; }
    bool visible() const { return _visible; }
    /// The card is on screen: follow the tickers (while the app is in front) and keep the rows current.
    void setVisible(bool visible);
    bool following() const { return _tickers.following(); }

    /// The rows of a tab from the current inputs.
    static QList<MarketListRow> rowsFor(int marketTab, int starTab, const SpotMarketData& spot, const FutureMarketData& future,
                                        const QStringList& spotStars, const QStringList& futureStars,
                                        const QList<TopSymbolModel>& hot, const QList<TopSymbolModel>& newest);
    /// Computes the rows now (the frame timer calls it).
    void recompute();
    /// Rows redrawn by the last update.
    int lastChangedRows() const { return _lastChangedRows; }
    const QList<TopSymbolModel>& hotTopSymbols() const { return _hotTopSymbols; }

    QCoro::Task<> _loadHotSymbolList();
    QCoro::Task<> _loadNewestSymbolList();

    /// Opens the market tab (the card's "more" link) or a row's trade page.
    Q_INVOKABLE void openMarket();
    Q_INVOKABLE void openSymbol(int row);

Q_SIGNALS:
    void marketTabIndexChanged();
    void starTabIndexChanged();
    void visibleChanged();
    void followingChanged();

private:
    void schedule();
    void connectInputs();

    int _marketTabIndex = 0;
    int _starTabIndex = 0;
    bool _visible = false;
    MarketSymbolListModel _model;
    AllMarketTickers _tickers;
    Subscription _spotData;
    Subscription _futureData;
    QList<QMetaObject::Connection> _connections;
    QList<TopSymbolModel> _hotTopSymbols;
    QList<TopSymbolModel> _newestTopSymbols;
    Timer _frameTimer;
    bool _dirty = true;
    int _lastChangedRows = 0;
};
