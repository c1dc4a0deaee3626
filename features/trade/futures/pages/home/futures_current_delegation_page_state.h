#pragma once
// The Orders tab: open limit/market orders and TP/SL orders of the market kind, filtered by "Hide
// Other Symbols", with each order's cancel and the cancel-all of the shown sub-tab.
#include "common/network/submit_guard.h"
#include "features/trade/futures/controller/history/futures_history_query.h"
#include "features/trade/futures/global_state/futures_state.h"
#include "platform/get/subscription.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QVariantList>
#include <memory>
#include <optional>
#include <vector>

class FuturesRepository;


class FuturesCurrentDelegationPageWidgetState : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int marketType READ marketType WRITE setMarketType NOTIFY changed)
    Q_PROPERTY(int subTab READ subTab WRITE setSubTab NOTIFY changed)
    Q_PROPERTY(int limitCount READ limitCount NOTIFY changed)
    Q_PROPERTY(int stopPLCount READ stopPLCount NOTIFY changed)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    Q_PROPERTY(bool hideOthers READ hideOthers WRITE setHideOthers NOTIFY changed)

public:
    explicit FuturesCurrentDelegationPageWidgetState(QObject* parent = nullptr);
    ~FuturesCurrentDelegationPageWidgetState() override;

    int marketType() const { return int(_market); }
    void setMarketType(int v);
    int subTab() const { return int(_tab); }
    void setSubTab(int v);
    int limitCount() const { return int(_limit.size()); }
    int stopPLCount() const { return int(_stopPL.size()); }
    const QList<FuturesOrderModel>& shown() const { return _tab == FuturesEntrustTabType::stopPL ? _stopPL : _limit; }
    QVariantList rows() const;
    /// The cells of orders on tab (limit or TP/SL) of market, as FuturesCurrentCell draws them; the
    /// history screen's Orders tab draws its rows with them too.
    static QVariantList rows(KlineMarketType market, FuturesEntrustTabType tab, const QList<FuturesOrderModel>& orders);
    bool hideOthers() const;
    void setHideOthers(bool v);

    Q_INVOKABLE void cancel(int index);
    /// Cancels one order (TP/SL by profitId, else by orderId as "ORDER"); true only on an answer of true.
    QCoro::Task<bool> cancelOrder(FuturesOrderModel order, FuturesEntrustTabType tab);
    /// The request of a cell's "Cancel Order" under the loading overlay, which also keeps a second tap
    /// from reaching the list while it runs: TP/SL by profitId, else by orderId as "ORDER". Throws
    /// what the request throws; the history screen's Orders tab cancels through it too.
    static QCoro::Task<std::optional<bool>> fetchCancelEntrust(FuturesRepository& repo, FuturesOrderModel order,
                                                               FuturesEntrustTabType tab);
    Q_INVOKABLE void cancelAll();
    QCoro::Task<bool> fetchCancelAllEntrust();

Q_SIGNALS:
    void changed();
    /// A cancelled order's symbol, for the body to load with force.
    void symbolChanged(const QString& symbol);
    /// All limit orders were cancelled.
    void afterCancelAll();

private:
    void refreshData();

    KlineMarketType _market = KlineMarketType::uType;
    FuturesEntrustTabType _tab = FuturesEntrustTabType::limit;
    QList<FuturesOrderModel> _limit, _stopPL;
    std::vector<Subscription> _subs;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
    SubmitGuard _submit;
};
