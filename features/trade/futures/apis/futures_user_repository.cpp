/*
 * Follows a user's futures data by fetching a listen key over REST and opening a user channel with
 * it; a start overtaken during the wait subscribes nothing.
 */
#include "features/trade/futures/apis/futures_user_repository.h"

#include "features/trade/futures/apis/futures_repository.h"

using web_socket::wsManager;

FuturesUserRepository::~FuturesUserRepository()
{
    _alive.reset();
    stopUserFollow();
}

QCoro::Task<> FuturesUserRepository::startUserFollow()
{
    const quint64 generation = _follow.supersede();
    std::weak_ptr<int> alive = _alive;
    FuturesRepository repo(_marketType);
    std::optional<QString> key;
    try {
        key = co_await repo.listenKey();
    } catch (const std::exception&) {
        co_return;
    }
    // alive is tested first, because _follow is a member and cannot be read once this object is
    // gone.
    if (alive.expired() || !_follow.isCurrent(generation) || !key)
        co_return;
    auto& m = wsManager(_marketType, true);
    // The old channel is removed before its handle is overwritten, so a restart leaves one.
    m.removeUserChannel(_channel);
    _channel = m.addUserChannel(*key);
    m.addListener(this);
}

void FuturesUserRepository::stopUserFollow()
{
    _follow.dropAll();
    auto& m = wsManager(_marketType, true);
    m.removeUserChannel(_channel);
    m.removeListener(this);
}
