#pragma once
// The order-and-asset follow base (`TradeRepository`, not the latest-trade follow): loads the
// user's open orders or balances, then keeps them live through the private channels. A start
// first removes its previous subscription, so starting twice leaves one.
#include "features/trade/common/models/spot_order_info.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QList>
#include <memory>

class TradeChangedListener
{
public:
    virtual ~TradeChangedListener() = default;
    virtual void didReceiveTradeOrderChanged(const QList<SpotOrderInfo>& orders) = 0;
    /// Available amount per currency.
    virtual void didReceiveTradeAssetChanged(const QHash<QString, QString>& available) = 0;
};

class TradeRepository
{
public:
    explicit TradeRepository(TradeChangedListener* delegate) : delegate(delegate) {}
    virtual ~TradeRepository();

    void startOrderFollow();
    void startAssetFollow();
    QCoro::Task<> _getOrderData(bool follow);
    QCoro::Task<> getAssetData();

    TradeChangedListener* delegate;
    SpotBizType bizType = SpotBizType::SPOT;

protected:
    virtual QCoro::Task<> _getOrdering() = 0;
    virtual void _addTradeOrderFollow() = 0;
    virtual void _removeTradeOrderFollow() = 0;
    virtual QCoro::Task<> _getAsset() = 0;
    virtual void _addTradeAssetFollow() = 0;
    virtual void _removeTradeAssetFollow() = 0;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};
