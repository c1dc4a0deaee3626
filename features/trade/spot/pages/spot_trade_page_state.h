#pragma once
// The spot trade page's state: the traded symbol's configuration, ticker, balances and open
// orders, followed live while the page is shown. It listens to sign-in changes: at sign-out the
// private follows stop (with the key they were taken with) and every user figure is cleared at once.
#include "features/trade/common/apis/follow_delegates.h"
#include "features/trade/common/apis/ticker_repository.h"
#include "features/trade/common/apis/user_repositories.h"
#include "features/trade/spot/widgets/spot_trade_left_widget_state.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <memory>

class SpotTradePageState : public QObject, public TickerDelegate, public SpotUserDelegate
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SpotTradeLeftWidgetState* form READ form CONSTANT)
    Q_PROPERTY(QString symbol READ symbol NOTIFY symbolChanged)
    Q_PROPERTY(QString lastPrice READ lastPriceText NOTIFY tickerChanged)
    Q_PROPERTY(QVariantList openOrders READ openOrders NOTIFY openOrdersChanged)

public:
    explicit SpotTradePageState(QObject* parent = nullptr);
    ~SpotTradePageState() override;

    SpotTradeLeftWidgetState* form() { return &_form; }
    QString symbol() const { return _symbol; }
    QString lastPriceText() const { return _last.value_or(QStringLiteral("--")); }
    QVariantList openOrders() const;
    const QList<SpotOrderInfo>& openOrderList() const { return _orders; }
    const QHash<QString, QString>& balances() const { return _balances; }

    /// Shows symbol (the stored one when empty) and starts its follows.
    Q_INVOKABLE void start(const QString& symbol = QString());
    Q_INVOKABLE void stop();
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void cancelOrder(const QString& orderId);
    Q_INVOKABLE void cancelAll();

    void didReceiveTickerData(const TickerModel& ticker) override;
    void didReceiveOrderChange(const SpotOrderInfo& order) override;
    void onBalance(const QString& coin, const QString& balance, const QString& frozen);

Q_SIGNALS:
    void symbolChanged();
    void tickerChanged();
    void openOrdersChanged();

private:
    QCoro::Task<> loadBalances();
    QCoro::Task<> loadOrders();
    void onSignInChanged();
    void clearUserData();
    void pushBalances();

    class Follow;
    SpotTradeLeftWidgetState _form;
    QString _symbol;
    std::optional<QString> _last;
    QHash<QString, QString> _balances;
    bool _hasBalances = false;
    QList<SpotOrderInfo> _orders;
    bool _running = false, _signedIn = false;
    std::unique_ptr<SpotTickerRepository> _ticker;
    std::unique_ptr<Follow> _follow;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
