#pragma once
// What the futures screen does with the state of its market kind: changing contracts in order,
// filling every field from the back end, and applying the socket events it follows. The trade
// body's list state holds the one loader of its market kind.
#include "common/utils/reload_guard.h"
#include "features/trade/futures/apis/futures_home_ws_repository.h"
#include "features/trade/futures/global_state/futures_state.h"
#include "features/trade/futures/utils/futures_guarded.h"
#include "platform/get/subscription.h"

#include <QCoro/QCoroTask>
#include <memory>
#include <vector>

/// Adds the market-wide loads of a market kind (tickers, mark prices, index prices, brackets) to
/// `loads`; an answer that lands after `alive` has gone is dropped, a failure is logged under `log`.
void appendMarketWideLoads(std::vector<QCoro::Task<>>& loads, KlineMarketType kind, const std::weak_ptr<int>& alive,
                           FuturesLogCategory log);

/// The signed-in account's positions; signed out, the list is emptied. An answer that lands after
/// `alive` has gone is dropped, a failure is logged under `log`.
QCoro::Task<> loadAccountPositions(KlineMarketType kind, std::weak_ptr<int> alive, FuturesLogCategory log);
/// Adds the account's loads (ADL ranks, positions, orders) to `loads`.
void appendAccountLoads(std::vector<QCoro::Task<>>& loads, KlineMarketType kind, const std::weak_ptr<int>& alive,
                        FuturesLogCategory log);

class FuturesHomeLoader : public FuturesHomeWSPage
{
public:
    explicit FuturesHomeLoader(KlineMarketType marketType);
    ~FuturesHomeLoader() override;

    KlineMarketType marketType() const { return _marketType; }
    FuturesSateNotifier& notifier() const { return futuresStateProvider(_marketType); }
    FuturesHomeWSRepository& subscriptions() { return _ws; }

    /// Reads the contract's detail and changes to it; a failed read keeps the current contract, and an
    /// answer overtaken by a later change is dropped.
    QCoro::Task<bool> changeSymbol(QString symbol);
    /// The contract change: clear, select, set the form's side (kept when none), follow, then load
    /// the rest. Answers that arrive after a later change are dropped.
    QCoro::Task<> changeContract(FuturesSymbolModel model, std::optional<PositionDirection> side = std::nullopt);
    /// Grows with every contract change; the contract's loads tagged with an older one are dropped.
    quint64 generation() const { return _contract.current(); }
    /// Grows with every detail request and contract change; a detail answer with an older ticket
    /// is dropped, so a late answer never switches back to an earlier contract.
    quint64 nextDetailTicket() { return _details.supersede(); }
    bool isLatestDetail(quint64 ticket) const { return _details.isCurrent(ticket); }
    /// The account-wide lists and maps (positions, ranks, open orders, tickers, prices, brackets), as
    /// the trade body loads them.
    QCoro::Task<> loadAccountData();
    /// The stored quantity unit of the signed-in user and the stored price kind.
    QCoro::Task<> loadStoredPreferences();
    /// Follows positions while shown; unfollows everything when hidden.
    void setVisible(bool visible);
    /// The symbols of the positions held, as the state lists them.
    QStringList positionSymbols() const;
    /// The current contract's funding rate and next settlement (on a change, and again after a
    /// settlement); an answer that lands after a later contract change is dropped.
    QCoro::Task<> reloadFundRate();

    // FuturesHomeWSPage
    void didReceiveFuturesTickerData(const FuturesTickertModel& model, const QString& symbol) override;
    void didReceiveFuturesTickersData(const QList<FuturesTickertModel>& list) override;
    void didReceiveFuturesMarkPriceData(const FuturesPriceModel& model, const QString& symbol) override;
    void didReceiveFuturesIndexPriceData(const FuturesPriceModel& model, const QString& symbol) override;
    void didReceiveFuturesFundRateData(const FuturesFundRate& rate, const QString& symbol) override;
    void didReceiveFuturesTradeData(const FuturesTrade& trade) override;

private:
    QString selected() const { return notifier().state().symbolM.symbol; }
    void followPositions();

    KlineMarketType _marketType;
    FuturesHomeWSRepository _ws;
    Subscription _positions;
    bool _visible = true;
    ReloadGuard _contract;
    ReloadGuard _details;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};
