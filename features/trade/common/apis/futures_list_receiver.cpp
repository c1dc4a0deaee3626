/*
 * Passes each list straight to the matching callback of the one registered receiver; a list pushed
 * before registration is dropped, not kept for later.
 */
#include "features/trade/common/apis/futures_list_receiver.h"

#include "features/trade/common/apis/quota_repositories.h"

namespace futures_lists {
namespace {
Receiver& receiverSlot()
{
    static Receiver receiver;
    return receiver;
}
} // namespace

bool setReceiver(Receiver receiver)
{
    receiverSlot() = std::move(receiver);
    return true;
}

void pushSymbols(KlineMarketType marketType, const QList<FuturesSymbolModel>& list)
{
    // Tested per callback, as a receiver may fill only one.
    if (receiverSlot().symbols)
        receiverSlot().symbols(marketType, list);
}

void pushUTickers(const QList<FuturesTickertModel>& list)
{
    if (receiverSlot().uTickers)
        receiverSlot().uTickers(list);
}
} // namespace futures_lists
