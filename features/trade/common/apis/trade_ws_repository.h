#pragma once
// The order-and-asset follow base (`TradeRepository`, not the latest-trade follow): loads the
// user's open orders or balances, then keeps them live through the private channels. A start
// first removes its previous subscription, so starting twice leaves one.
#include "common/network/websocket/spot_balance_ws.h"
#include "features/trade/common/models/spot_order_info.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QList>
#include <memory>
#include <optional>

// The balances a load hands on (the copy-trade module, above this one, defines it).
struct AvailableAsset;

class TradeChangedListener
{
public:
    virtual ~TradeChangedListener() = default;
    /// A load hands the whole list (or none when the answer was no list) and no single order; a
    /// push hands no list, the one order that changed and its business type.
    virtual void didReceiveTradeOrderChanged(const std::optional<QList<SpotOrderInfo>>& orders,
                                             const std::optional<SpotOrderInfo>& order,
                                             std::optional<SpotBizType> bizType) = 0;
    /// The balances as loaded, by currency.
    virtual void didReceiveTradeAssetChanged(const AvailableAsset& asset) = 0;
    /// One pushed balance change.
    virtual void didReceiveTradeAssetChangeNotices(const SpotBalance& balance) = 0;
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
