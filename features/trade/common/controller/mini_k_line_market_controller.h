#pragma once
// The pulse notifier between a trade page and its mini chart: the page pushes what it already knows
// (symbol, latest and mark price, best ask and bid, its open orders, futures change signals); each push
// stores its values, raises its flag, notifies synchronously and lowers the flag again, so a flag is
// only true while the listeners run.
#include "features/trade/common/models/spot_order_info.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

class MiniKlineMarketController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by its trade page")

public:
    explicit MiniKlineMarketController(QObject* parent = nullptr) : QObject(parent) {}

    void changeMiniKChartSymbol(const QString& marketType, const QString& symbol);
    void updateNewPrice(double price);
    void updateMarkPrice(double price);
    void updateFistAskBid(std::optional<double> ask, std::optional<double> bid);
    void updateSpotOpenOrders(std::optional<QList<SpotOrderInfo>> orders);
    void updateFuturesPositions() { pulse(_isUpdateFuturesPositions); }
    void updateFuturesOpenOrders() { pulse(_isUpdateFuturesOpenOrders); }
    void updateFuturesHistoryOrders() { pulse(_isUpdateFuturesHistoryOrders); }

    const std::optional<QString>& symbol() const { return _symbol; }
    const std::optional<QString>& marketType() const { return _marketType; }
    std::optional<double> newPrice() const { return _newPrice; }
    std::optional<double> markPrice() const { return _markPrice; }
    std::optional<double> firstAsk() const { return _firstAsk; }
    std::optional<double> firstBid() const { return _firstBid; }
    const std::optional<QList<SpotOrderInfo>>& spotOpenOrders() const { return _spotOpenOrders; }

    bool isUpdateSymbol() const { return _isUpdateSymbol; }
    bool isUpdateNewPrice() const { return _isUpdateNewPrice; }
    bool isUpdateMarkPrice() const { return _isUpdateMarkPrice; }
    bool isUpdateFirstAskBid() const { return _isUpdateFirstAskBid; }
    bool isUpdateSpotOpenOrders() const { return _isUpdateSpotOpenOrders; }
    bool isUpdateFuturesPositions() const { return _isUpdateFuturesPositions; }
    bool isUpdateFuturesOpenOrders() const { return _isUpdateFuturesOpenOrders; }
    bool isUpdateFuturesHistoryOrders() const { return _isUpdateFuturesHistoryOrders; }

Q_SIGNALS:
    void notified();

private:
    void pulse(bool& flag);

    std::optional<QString> _symbol, _marketType;
    std::optional<double> _newPrice, _markPrice, _firstAsk, _firstBid;
    std::optional<QList<SpotOrderInfo>> _spotOpenOrders;
    bool _isUpdateSymbol = false, _isUpdateNewPrice = false, _isUpdateMarkPrice = false;
    bool _isUpdateFirstAskBid = false, _isUpdateSpotOpenOrders = false;
    bool _isUpdateFuturesPositions = false, _isUpdateFuturesOpenOrders = false, _isUpdateFuturesHistoryOrders = false;
};
