#pragma once
// The spot copy-trade follower of the spot trade page: the copy-trade orders with their live
// prices, the user's private spot channels and the public "tickers" channel. The trade page
// only ever stops it, so its private follow never outlives the page's wish to show nothing.
#include "common/market/futures_enums.h"
#include "features/trade/common/apis/user_repositories.h"
#include "features/trade/common/web_socket/spot_web_socket_manager.h"
#include "features/trade/copy_trade/copy_repository.h"
#include "features/trade/copy_trade/copy_trade_order_model.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

enum class CopyTradeType { spot };
/// leader: the user's own (or a public leader's) orders; any later value follows a leader.
enum class CopyTradeStatus { leader, follower };
enum class CopyTradeOrderType { collect };

class CopyTradeCurrentOrderListener
{
public:
    virtual ~CopyTradeCurrentOrderListener() = default;
    virtual void didReceiveCurrentOrder(const QList<CopyTradeOrderWidgetModel>& orders) = 0;
};

class CopyTradeCurrentOrderRepository;

/// The price source of the rows and the symbols it watches.
class CopyTradeTickerRepository
{
public:
    explicit CopyTradeTickerRepository(CopyTradeCurrentOrderRepository* owner) : _owner(owner) {}
    virtual ~CopyTradeTickerRepository() = default;
    /// Watches symbols: one full fetch, then the live channel.
    virtual void startListen(const QStringList& symbols) = 0;
    /// Ends the price following and forgets the watched symbols.
    virtual void stopListen() = 0;
    const QStringList& symbols() const { return _symbols; }

protected:
    CopyTradeCurrentOrderRepository* _owner;
    QStringList _symbols;
};

/// The spot prices: the 24-hour tickers once, then the public "tickers" channel.
class CopyTradeSpotTickerRepository : public CopyTradeTickerRepository, public web_socket::SpotPublicListener
{
public:
    explicit CopyTradeSpotTickerRepository(CopyTradeCurrentOrderRepository* owner) : CopyTradeTickerRepository(owner) {}
    ~CopyTradeSpotTickerRepository() override;

    void startListen(const QStringList& symbols) override;
    /// The fetch-then-follow chain of startListen; a failure is logged and leaves the channel alone.
    QCoro::Task<> listen(QStringList symbols);
    /// Subscribes "tickers" and listens; held by handle, so a repeat adds nothing.
    void _addFollow();
    /// Unsubscribes "tickers" and stops listening.
    void _removeFollow();
    void stopListen() override;

    void didReceiveTickersData(const QList<SpotTicker24h>& tickers) override;
    /// Caches every ticker with a symbol and, when a watched symbol is among them, refreshes the
    /// owner's prices (at most once per 100 ms).
    void _dataPush(const QList<SpotTicker24h>& tickers);
    std::optional<QString> getTickerPrice(const QString& symbol) const;
    bool isFollowing() const { return _channel.isValid(); }

private:
    QCoro::Task<std::optional<QList<SpotTicker24h>>> _requestFullData(QStringList symbols);

    QHash<QString, SpotTicker24h> _tickers;
    web_socket::ChannelHandle _channel;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

/// The hook on the user's private channels.
class CopyTradeUserRepository
{
public:
    explicit CopyTradeUserRepository(CopyTradeCurrentOrderRepository* owner) : _owner(owner) {}
    virtual ~CopyTradeUserRepository() = default;

protected:
    CopyTradeCurrentOrderRepository* _owner;
};

/// The private spot channels (balance, trigger, order, trade); a copy-trade order event reloads the rows.
class CopyTradeSpotUserRepository : public CopyTradeUserRepository, public SpotUserDelegate
{
public:
    explicit CopyTradeSpotUserRepository(CopyTradeCurrentOrderRepository* owner)
        : CopyTradeUserRepository(owner), _spotUserRepository(this)
    {
    }
    SpotUserRepository& spotUserRepository() { return _spotUserRepository; }
    void didReceiveCopyTradeOrderChange() override;

private:
    SpotUserRepository _spotUserRepository;
};

class CopyTradeCurrentOrderRepository
{
public:
    /// Builds the follower for a viewing account id; starts nothing.
    CopyTradeCurrentOrderRepository(qint64 accountId, CopyTradeCurrentOrderListener* listener);

    /// Leaves the private spot channels (with the key they were taken with) and the "tickers"
    /// channel, and forgets the watched symbols. Nothing to leave: nothing is sent.
    void stopCurrentOrderObserve();

    /// Loads the rows (the user's own leader orders, a public leader's, or the followed ones),
    /// then follows their prices. A failure is logged and keeps the rows.
    void getData();
    QCoro::Task<> _getData();
    /// Restarts the price following for the rows' symbols.
    void _startTickerObserve();
    /// Each row's price from the ticker cache, then the rows to the page.
    void _updatePrice();
    /// A price push: one refresh per 100 ms window ("update-ticker-price").
    void didReceiveTickerData();
    /// A mark price (an index price is ignored): one refresh per 100 ms window ("update-mark-price").
    void didReceiveMarkIndexPriceData(bool isMarkPrice);

    qint64 accountId() const { return _accountId; }
    CopyTradeType type() const { return _type; }
    CopyTradeStatus status() const { return _status; }
    CopyTradeOrderType orderType() const { return _orderType; }
    CoinSelectedPrice priceType() const { return _priceType; }
    UnitType unitType() const { return _unitType; }
    const QList<CopyTradeOrderWidgetModel>& rows() const { return _rows; }
    CopyTradeSpotTickerRepository& tickerRepository() { return _tickerRepository; }
    CopyTradeSpotUserRepository& userRepository() { return _userRepository; }
    CopyRepository& repository() { return *_repository; }

private:
    void _stopTickerObserve() { _tickerRepository.stopListen(); }

    CopyTradeType _type = CopyTradeType::spot;
    CopyTradeStatus _status = CopyTradeStatus::leader;
    bool _isShow = true, _isMine = true;
    qint64 _accountId;
    CopyTradeCurrentOrderListener* _listener;
    std::unique_ptr<CopyRepository> _repository;
    CopyTradeSpotTickerRepository _tickerRepository{this};
    CopyTradeSpotUserRepository _userRepository{this};
    CopyTradeOrderType _orderType = CopyTradeOrderType::collect;
    QList<CopyTradeOrderWidgetModel> _rows;
    CoinSelectedPrice _priceType = CoinSelectedPrice::NEW;
    UnitType _unitType = UnitType::usdtValue;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};
