/*
 * Keeps the values the futures screens share beyond a single market's state in one lazily made
 * holder, and hands out references into it. Most entries are plain observable values. The joined
 * order list is derived: it follows two lists of its market kind's notifier and is rebuilt when
 * either is replaced. Values that depend on the market are made on first request.
 */
#include "features/trade/futures/notifier/futures_providers.h"

#include "common/utils/instance_slot.h"

#include <QHash>
#include <memory>

namespace {
// The object owns the two subscriptions that drive it, so it goes on following its notifier for as
// long as the slot holds it.
class ComputedEntrust : public RxBase<QList<FuturesOrderModel>>
{
public:
    explicit ComputedEntrust(KlineMarketType kind) : _kind(kind) {}
    void recompute()
    {
        const FuturesState& s = futuresStateProvider(_kind).state();
        // Assigned before refresh(), so whoever reads on that signal gets the new joined list.
        _value = s.allLimitMarketEntrustList + s.allStopPLEntrustList;
        refresh();
    }
    KlineMarketType _kind;
    Subscription a, b;
    FuturesSateNotifier* source = nullptr;
};

struct Providers
{
    QHash<int, std::shared_ptr<ComputedEntrust>> entrust;
    Rx<bool> hideOther{false};
    Rx<LongShortDirection> calcSide{LongShortDirection::LONG};
    Rx<CoinSelectedPrice> priceType{CoinSelectedPrice::NEW};
    Rx<std::optional<qint64>> leaderApply;
    QHash<int, std::shared_ptr<Rx<QString>>> buyFirst, sellFirst;
    Rx<QString> longLiq{QStringLiteral("--")}, shortLiq{QStringLiteral("--")};
    Rx<std::optional<bool>> refreshPosition, couponNum;
    // Index 0 is the USDT-margined order tab, 1 the coin-margined one, 2 and 3 the position tabs
    // in the same order, 4 copy trading.
    Rx<FuturesStopPLState> stopPL[5];
};

Providers& providers()
{
    return slotInstance<Providers>([] { return new Providers(); });
}

Rx<QString>& family(QHash<int, std::shared_ptr<Rx<QString>>>& map, KlineMarketType kind)
{
    // The hash holds pointers, so a returned reference stays good when a later kind makes the hash
    // grow.
    auto& slot = map[int(kind)];
    if (!slot)
        slot = std::make_shared<Rx<QString>>(QString());
    return *slot;
}
} // namespace

RxBase<QList<FuturesOrderModel>>& allEntrustProvider(KlineMarketType marketType)
{
    auto& slot = providers().entrust[int(marketType)];
    FuturesSateNotifier& n = futuresStateProvider(marketType);
    // If the kind's notifier is now another object, the old subscriptions say nothing of it, so
    // the list is built anew on the current one.
    if (!slot || slot->source != &n) {
        slot = std::make_shared<ComputedEntrust>(marketType);
        slot->source = &n;
        ComputedEntrust* c = slot.get();
        slot->a = n.select(FuturesStateField::allLimitMarketEntrustList, [c](const FuturesState&) { c->recompute(); });
        slot->b = n.select(FuturesStateField::allStopPLEntrustList, [c](const FuturesState&) { c->recompute(); });
        // The subscriptions report later changes; this first call takes in the orders already
        // held.
        slot->recompute();
    }
    return *slot;
}

Rx<bool>& hideOtherSymbolProvider() { return providers().hideOther; }

bool countedInTabs(const FuturesState& s, const QString& symbol)
{
    // With hiding on and BTC_USDT shown, btc_usdt counts and eth_usdt does not.
    return !hideOtherSymbolProvider()() || symbol.compare(s.symbolM.symbol, Qt::CaseInsensitive) == 0;
}

Rx<LongShortDirection>& calcSideProvider() { return providers().calcSide; }
Rx<CoinSelectedPrice>& priceTypeProvider() { return providers().priceType; }
Rx<std::optional<qint64>>& leaderApplyStateProvider() { return providers().leaderApply; }
Rx<QString>& buyFirstPriceProvider(KlineMarketType k) { return family(providers().buyFirst, k); }
Rx<QString>& sellFirstPriceProvider(KlineMarketType k) { return family(providers().sellFirst, k); }
Rx<QString>& longLiqPriceProvider() { return providers().longLiq; }
Rx<QString>& shortLiqPriceProvider() { return providers().shortLiq; }
Rx<std::optional<bool>>& refreshPositionDataProvoider() { return providers().refreshPosition; }
Rx<std::optional<bool>>& couponNumProvider() { return providers().couponNum; }

void pulse(Rx<std::optional<bool>>& provider)
{
    // The value rests at true between pulses, so listeners must let this null pass.
    provider.set(std::nullopt);
    provider.set(true);
}

Rx<FuturesStopPLState>& stopPLProvider(KlineMarketType marketType, FuturesStopPLSettingsTabType tabType)
{
    const bool u = isUsdtMarginedMarket(marketType);
    switch (tabType) {
    case FuturesStopPLSettingsTabType::order:
        return providers().stopPL[u ? 0 : 1];
    case FuturesStopPLSettingsTabType::fixed:
    case FuturesStopPLSettingsTabType::all:
        return providers().stopPL[u ? 2 : 3];
    case FuturesStopPLSettingsTabType::copyTrade:
        break;
    }
    return providers().stopPL[4];
}

void resetFuturesProvidersForTest() { instanceSlot<Providers>().reset(); }
