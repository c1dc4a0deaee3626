#pragma once
// The three sheets on one copy-trade order: the market close confirmation, the TP/SL change and
// the entry-price history. One state serves all three; each sheet reads what it shows.
#include "common/market/kline_market_type.h"
#include "common/network/submit_guard.h"
#include "features/trade/common/models/futures_position_model.h"
#include "platform/get/subscription.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QVariantList>
#include <memory>
#include <vector>

class FuturesCopyTradeDialogState : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int marketType READ marketType WRITE setMarketType NOTIFY changed)
    Q_PROPERTY(QVariantMap order READ orderMap WRITE setOrderMap NOTIFY changed)
    Q_PROPERTY(QVariantMap position READ positionMap NOTIFY changed)
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(QString contractType READ contractType NOTIFY changed)
    Q_PROPERTY(QString baseCoin READ baseCoin NOTIFY changed)
    Q_PROPERTY(bool isLong READ isLong NOTIFY changed)
    Q_PROPERTY(QString sideText READ sideText NOTIFY changed)
    Q_PROPERTY(QString modeText READ modeText NOTIFY changed)
    Q_PROPERTY(QVariantList closeRows READ closeRows NOTIFY changed)
    Q_PROPERTY(QVariantList stopPLRows READ stopPLRows NOTIFY changed)
    Q_PROPERTY(QVariantList entries READ entries NOTIFY entriesChanged)
    Q_PROPERTY(bool confirmEnabled READ confirmEnabled WRITE setConfirmEnabled NOTIFY changed)

public:
    explicit FuturesCopyTradeDialogState(QObject* parent = nullptr);
    ~FuturesCopyTradeDialogState() override;

    void setup(KlineMarketType market, FuturesLeaderOrderModel order);
    int marketType() const { return int(_market); }
    void setMarketType(int v);
    QVariantMap orderMap() const;
    void setOrderMap(const QVariantMap& m);
    const FuturesLeaderOrderModel& order() const { return _order; }
    /// The order as a position, for the hosted TP/SL form.
    QVariantMap positionMap() const;

    QString name() const;
    QString contractType() const;
    QString baseCoin() const;
    /// Long unless the order says "SHORT".
    bool isLong() const;
    QString sideText() const;
    QString modeText() const;
    /// Entry price, current price, quantity and estimated PnL (with its role).
    QVariantList closeRows() const;
    /// Entry, mark and latest prices.
    QVariantList stopPLRows() const;
    QVariantList entries() const { return _entries; }
    bool confirmEnabled() const { return _confirmEnabled; }
    void setConfirmEnabled(bool v);

    /// The close sheet's "Confirm": closes the sheet and sends the close of the order.
    Q_INVOKABLE void tapCloseConfirm();
    /// The TP/SL sheet's "Confirm": the change 500 ms after the last tap while the form allows it;
    /// otherwise only the confirm event, so the form shows what is missing.
    Q_INVOKABLE void tapStopPLConfirm();
    /// The TP/SL change; true when sent and answered true. An empty price keeps the order's own.
    QCoro::Task<bool> fetchCreate();
    /// Loads the entry-price history once; a failure leaves it empty.
    Q_INVOKABLE void loadHistory();
    QCoro::Task<> fetchHistory();

Q_SIGNALS:
    void changed();
    void entriesChanged();
    void closed();

private:
    void follow();

    KlineMarketType _market = KlineMarketType::uType;
    FuturesLeaderOrderModel _order;
    QVariantList _entries;
    bool _confirmEnabled = false;
    std::vector<Subscription> _subs;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
    SubmitGuard _submit;
};
