#include "features/trade/copy_trade/copy_trade_current_order_repository.h"

using namespace web_socket;

CopyTradeSpotTickerRepository::~CopyTradeSpotTickerRepository()
{
    _removeFollow();
}

void CopyTradeSpotTickerRepository::_addFollow()
{
    auto& m = SpotPublicWsManager::instance();
    if (!_channel.isValid())
        _channel = m.addChannel(SpotPublicTopic(SpotPublicEvent::tickers));
    m.addListener(this);
}

void CopyTradeSpotTickerRepository::_removeFollow()
{
    auto& m = SpotPublicWsManager::instance();
    m.removeChannel(_channel);
    m.removeListener(this);
}

void CopyTradeSpotTickerRepository::stopListen()
{
    _removeFollow();
    _symbols.clear();
}

void CopyTradeSpotTickerRepository::didReceiveTickersData(const QList<SpotTicker24h>& tickers)
{
    for (const auto& t : tickers) {
        if (t.s && !t.s->isEmpty())
            _tickers.insert(*t.s, t);
    }
}

std::optional<QString> CopyTradeSpotTickerRepository::getTickerPrice(const QString& symbol) const
{
    const auto it = _tickers.constFind(symbol);
    return it == _tickers.constEnd() ? std::nullopt : it->c;
}

CopyTradeCurrentOrderRepository::CopyTradeCurrentOrderRepository(qint64 accountId, CopyTradeCurrentOrderListener* listener)
    : _accountId(accountId), _listener(listener)
{
}

void CopyTradeCurrentOrderRepository::stopCurrentOrderObserve()
{
    _userRepository.spotUserRepository().stopUserFollow();
    _stopTickerObserve();
}
