/*
 * Gives a missing or signed-out user an empty list without asking the back end, so a caller cannot
 * tell that from a user without leader orders.
 */
#include "features/trade/futures/notifier/futures_copy_trade_providers.h"

#include "common/service/user_service.h"
#include "features/trade/futures/apis/futures_repository.h"
#include "platform/get/get.h"

QCoro::Task<QList<FuturesLeaderOrderModel>> leaderListProvider(int type)
{
    const auto* user = Get::tryFind<UserService>();
    if (!user || !user->isLogin())
        co_return {};
    co_return co_await FuturesRepository(KlineMarketType::uType).currentLeaderList(type);
}

QCoro::Task<QList<FuturesLeaderOrderModel>> followerListProvider(int)
{
    co_return {};
}
