/*
 * Turns each change to a market kind's futures record into one path: an update method names the
 * fields it sets, apply builds the new record through copyWith, raises the revision, assigns the
 * record and then calls the watchers of the fields marked as changed. Pushes are counted and the
 * recent ones kept, so a list that was requested before them can have them replayed on top when it
 * lands. A caller therefore has to read the push count before it sends the request. The notifiers
 * live in four slots, built on first use, and a receiver registered at startup feeds them the
 * cached contract and ticker lists.
 */
#include "features/trade/futures/global_state/futures_state.h"

#include "common/market/decimal_ext.h"
#include "common/widgets/tag_debouncer.h"
#include "features/trade/common/apis/futures_list_receiver.h"
#include "features/trade/common/apis/quota_repositories.h"
#include "features/trade/futures/extensions/futures_order_ext.h"
#include "features/trade/futures/extensions/futures_state_ext.h"
#include "features/trade/futures/notifier/futures_user_events.h"

#include <algorithm>
#include <memory>

// Everything except the market kind starts from the member defaults, such as a market order and a
// slider at 0.
FuturesState FuturesState::init(KlineMarketType marketType)
{
    FuturesState s;
    s.marketType = marketType;
    return s;
}

// Starts from a full copy, so members without a counterpart in FuturesStateCopy (marketType,
// trackType) carry over untouched. The mask has one bit per FuturesStateField, at the enum's
// position: changing orderSide (0) and sliderValue (11) gives 1 + 2048 = 2049. A quint64 leaves
// room for 64 fields, so the enum must not grow past that.
FuturesState FuturesState::copyWith(const FuturesStateCopy& c, quint64* changed) const
{
    FuturesState s = *this;
    quint64 mask = 0;
    using F = FuturesStateField;
    // A value that equals the current one marks nothing.
    auto takeIfNew = [&]<class T>(const std::optional<T>& given, T& field, F f) {
        // The comparison comes before the assignment; afterwards the two would be equal and no
        // change would ever be marked.
        if (given && !(*given == field)) {
            field = *given;
            mask |= bit(f);
        }
    };
    // Lists, maps and the ticker are taken without comparing: each one given tells its watchers.
    auto take = [&]<class T>(const std::optional<T>& given, T& field, F f) {
        if (given) {
            field = *given;
            mask |= bit(f);
        }
    };
    takeIfNew(c.orderSide, s.orderSide, F::orderSide);
    takeIfNew(c.orderType, s.orderType, F::orderType);
    takeIfNew(c.strategyType, s.strategyType, F::strategyType);
    takeIfNew(c.priceType, s.priceType, F::priceType);
    takeIfNew(c.isPlanMarketPrice, s.isPlanMarketPrice, F::isPlanMarketPrice);
    takeIfNew(c.triggerPriceInputValue, s.triggerPriceInputValue, F::triggerPriceInputValue);
    takeIfNew(c.priceInputFillValue, s.priceInputFillValue, F::priceInputFillValue);
    takeIfNew(c.priceInputValue, s.priceInputValue, F::priceInputValue);
    takeIfNew(c.countInputValue, s.countInputValue, F::countInputValue);
    takeIfNew(c.isUserClick, s.isUserClick, F::isUserClick);
    takeIfNew(c.unitType, s.unitType, F::unitType);
    takeIfNew(c.sliderValue, s.sliderValue, F::sliderValue);
    takeIfNew(c.isEnabledProfitLoss, s.isEnabledProfitLoss, F::isEnabledProfitLoss);
    takeIfNew(c.isSelectedActivatePrice, s.isSelectedActivatePrice, F::isSelectedActivatePrice);
    takeIfNew(c.callbackVal, s.callbackVal, F::callbackVal);
    takeIfNew(c.activationPrice, s.activationPrice, F::activationPrice);
    takeIfNew(c.activationPriceType, s.activationPriceType, F::activationPriceType);
    takeIfNew(c.isCanPlaceOrder, s.isCanPlaceOrder, F::isCanPlaceOrder);
    take(c.allSymbolList, s.allSymbolList, F::allSymbolList);
    take(c.allLeverList, s.allLeverList, F::allLeverList);
    takeIfNew(c.symbolM, s.symbolM, F::symbolM);
    takeIfNew(c.balanceM, s.balanceM, F::balanceM);
    // The ticker belongs to the group taken without comparing, so its watchers hear each ticker
    // given, even one with the same figures. The index and mark prices below are compared.
    take(c.tickerM, s.tickerM, F::tickerM);
    takeIfNew(c.indexPriceM, s.indexPriceM, F::indexPriceM);
    takeIfNew(c.markPriceM, s.markPriceM, F::markPriceM);
    takeIfNew(c.stepRateM, s.stepRateM, F::stepRateM);
    takeIfNew(c.fundRateM, s.fundRateM, F::fundRateM);
    take(c.allPositionList, s.allPositionList, F::allPositionList);
    take(c.allLimitMarketEntrustList, s.allLimitMarketEntrustList, F::allLimitMarketEntrustList);
    take(c.allStopPLEntrustList, s.allStopPLEntrustList, F::allStopPLEntrustList);
    take(c.allPlanEntrustList, s.allPlanEntrustList, F::allPlanEntrustList);
    take(c.allTrackOrdersList, s.allTrackOrdersList, F::allTrackOrdersList);
    take(c.symbolLeverList, s.symbolLeverList, F::symbolLeverList);
    take(c.validCouponList, s.validCouponList, F::validCouponList);
    take(c.positionAdlList, s.positionAdlList, F::positionAdlList);
    take(c.allCoinTickersMap, s.allCoinTickersMap, F::allCoinTickersMap);
    take(c.allMarkPriceMap, s.allMarkPriceMap, F::allMarkPriceMap);
    take(c.allIndexPriceMap, s.allIndexPriceMap, F::allIndexPriceMap);
    take(c.optionalList, s.optionalList, F::optionalList);
    take(c.balanceModelList, s.balanceModelList, F::balanceModelList);
    takeIfNew(c.isShowLiqPrice, s.isShowLiqPrice, F::isShowLiqPrice);
    if (changed)
        *changed = mask;
    return s;
}

FuturesSateNotifier::FuturesSateNotifier(KlineMarketType marketType) : _state(FuturesState::init(marketType)) {}

// Registers fn under one field and returns the handle that takes it off again. fn is not called at
// registration; a reader that needs the current value takes it from state().
Subscription FuturesSateNotifier::select(FuturesStateField field, std::function<void(const FuturesState&)> fn)
{
    // Ids are not reused, so cancelling late cannot hit a watcher added afterwards.
    const quint64 id = _nextId++;
    (*_watchers)[int(field)].push_back(Watcher{id, std::move(fn)});
    // Held weakly so that a Subscription may outlive the notifier: once the table is gone, lock()
    // gives null and cancelling does nothing.
    std::weak_ptr<Watchers> weak = _watchers;
    return Subscription([weak, field, id]() {
        if (auto w = weak.lock()) {
            auto& list = (*w)[int(field)];
            for (auto it = list.begin(); it != list.end(); ++it) {
                if (it->id == id) {
                    // Cleared, not erased: a notification may be walking the list.
                    it->fn = nullptr;
                    break;
                }
            }
        }
    });
}

// Each field gets its own copy of fn, so one write that changes two of the fields calls it twice.
// Use selectEachOncePerWrite where that matters.
void FuturesSateNotifier::selectEach(std::vector<Subscription>& into, std::initializer_list<FuturesStateField> fields,
                                     const std::function<void(const FuturesState&)>& fn)
{
    for (FuturesStateField f : fields)
        into.push_back(select(f, fn));
}

// All the fields share one remembered revision. If a write moves it from 7 to 8 and changes two of
// the fields, the first watcher sees 8 against 7, stores 8 and calls fn; the second sees 8 against
// 8 and returns.
void FuturesSateNotifier::selectEachOncePerWrite(std::vector<Subscription>& into,
                                                 std::initializer_list<FuturesStateField> fields, std::function<void()> fn)
{
    // Every write moves the revision on; the fields of one write share it.
    auto seen = std::make_shared<quint64>(_revision);
    selectEach(into, fields, [this, seen, fn = std::move(fn)](const FuturesState&) {
        // The remembered value starts at the revision current at registration, so the first write
        // afterwards always differs from it.
        if (_revision == *seen)
            return;
        *seen = _revision;
        fn();
    });
}

// The single way into the record for the update methods. The record is assigned and the revision
// raised even when the mask stays 0; only the field watchers are skipped then.
void FuturesSateNotifier::apply(const FuturesStateCopy& copy)
{
    quint64 mask = 0;
    FuturesState next = _state().copyWith(copy, &mask);
    ++_revision; // before the record's listeners run, so they derive from the new one
    _state.set(std::move(next));
    // Runs after the assignment, because watchers are handed _state() and must find the new record
    // there.
    notifyFields(mask);
}

// Walks the fields in enum order, not in the order the caller named them, and calls the watchers
// of each marked field in the order they registered.
void FuturesSateNotifier::notifyFields(quint64 mask)
{
    if (!mask)
        return;
    const std::shared_ptr<Watchers> keep = _watchers;
    for (int f = 0; f < kFuturesStateFieldCount; ++f) {
        if (!(mask & (quint64(1) << f)))
            continue;
        auto& list = (*keep)[f];
        bool cleared = false;
        // Goes by index and reads the size again each round, because a watcher may call select on
        // this same field. That can reallocate the vector, which would break an iterator, and the
        // newly added watcher is reached in the same walk.
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (!list[i].fn) {
                cleared = true;
                continue;
            }
            // A copy, since the call may cancel its own subscription, which clears the stored
            // function, or add a watcher, which can move the storage. Either would pull the
            // running function away.
            const auto fn = list[i].fn;
            fn(_state());
        }
        // Cleared entries are removed only after the walk, so indexes do not shift under it. A
        // watcher that cancels itself during its own call was not yet empty when visited, so a
        // later notification of the field removes it.
        if (cleared)
            std::erase_if(list, [](const Watcher& w) { return !w.fn; });
    }
}

void FuturesSateNotifier::updateSymbol(const FuturesSymbolModel& symbol) { apply({.symbolM = symbol}); }
void FuturesSateNotifier::updateAllSymbolList(QList<FuturesSymbolModel> list) { apply({.allSymbolList = std::move(list)}); }
void FuturesSateNotifier::updateOptionalList(QStringList list) { apply({.optionalList = std::move(list)}); }
void FuturesSateNotifier::updateSymbolLeverList(QList<FuturesLeverageModel> list) { apply({.symbolLeverList = std::move(list)}); }
void FuturesSateNotifier::updateAllLeverList(QList<FuturesLeverageResult> list) { apply({.allLeverList = std::move(list)}); }

// Sets the selected ticker to whatever model is given, without checking it against symbolM, so the
// caller must pass the one for the selected contract. For others there is updateAllCoinTickerList,
// which leaves tickerM alone.
void FuturesSateNotifier::updateTicker(const FuturesTickertModel& model)
{
    QHash<QString, FuturesTickertModel> map = _state().allCoinTickersMap;
    map.insert(model.s, model);
    // The map first, then the selected ticker: two writes, each heard.
    apply({.allCoinTickersMap = std::move(map)});
    apply({.tickerM = model});
}

// An unchanged price is still written to the map and heard there, while watchers of markPriceM
// hear nothing, as that field is compared.
void FuturesSateNotifier::updateMarkPrice(const FuturesPriceModel& model)
{
    QHash<QString, FuturesPriceModel> map = _state().allMarkPriceMap;
    map.insert(model.s, model);
    apply({.allMarkPriceMap = std::move(map)});
    apply({.markPriceM = model});
}

void FuturesSateNotifier::updateIndexPrice(const FuturesPriceModel& model)
{
    QHash<QString, FuturesPriceModel> map = _state().allIndexPriceMap;
    map.insert(model.s, model);
    apply({.allIndexPriceMap = std::move(map)});
    apply({.indexPriceM = model});
}

// Merges into the existing map: entries absent from the list stay, and of two with the same key
// the later one wins. The whole list is a single write, so the map's watchers are called once.
void FuturesSateNotifier::updateAllCoinTickerList(QList<FuturesTickertModel> list)
{
    QHash<QString, FuturesTickertModel> map = _state().allCoinTickersMap;
    for (const FuturesTickertModel& t : std::as_const(list))
        map.insert(t.s, t);
    apply({.allCoinTickersMap = std::move(map)});
}

void FuturesSateNotifier::updateAllMarkPriceList(const QList<FuturesPriceModel>& list)
{
    QHash<QString, FuturesPriceModel> map = _state().allMarkPriceMap;
    for (const FuturesPriceModel& p : list)
        map.insert(p.s, p);
    apply({.allMarkPriceMap = std::move(map)});
}

void FuturesSateNotifier::updateAllIndexPriceList(const QList<FuturesPriceModel>& list)
{
    QHash<QString, FuturesPriceModel> map = _state().allIndexPriceMap;
    for (const FuturesPriceModel& p : list)
        map.insert(p.s, p);
    apply({.allIndexPriceMap = std::move(map)});
}

void FuturesSateNotifier::updateFundRateM(const FuturesFundRateModel& model) { apply({.fundRateM = model}); }
void FuturesSateNotifier::updateStepRateM(const FuturesUserStepRateModel& model) { apply({.stepRateM = model}); }

// Writes the current balance, then keeps the per-coin list in step. An empty list becomes a list
// of this one balance; otherwise the entry with the same coin is replaced. The coin comparison is
// exact, and a coin not found leaves a filled list as it is.
void FuturesSateNotifier::updateBalanceM(const FuturesBalanceModel& model)
{
    apply({.balanceM = model});
    const QList<FuturesBalanceModel>& list = _state().balanceModelList;
    if (list.isEmpty()) {
        apply({.balanceModelList = QList<FuturesBalanceModel>{model}});
        return;
    }
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (list.at(i).coin == model.coin) {
            // Edits a copy, because list refers to the record itself, which changes only through
            // apply.
            QList<FuturesBalanceModel> next = list;
            next[i] = model;
            apply({.balanceModelList = std::move(next)});
            return;
        }
    }
}

// The count is raised before the write, so a listener that reads balancePushCount during it
// already sees this push. Lower-casing the key here and in the getter makes "USDT" and "usdt"
// share one count.
void FuturesSateNotifier::applyBalancePush(const FuturesBalanceModel& model)
{
    ++_balancePushCount[model.coin.toLower()];
    updateBalanceM(model);
}

void FuturesSateNotifier::updateBalanceModelList(QList<FuturesBalanceModel> list) { apply({.balanceModelList = std::move(list)}); }
void FuturesSateNotifier::updateAllPositionList(QList<FuturesPositionModel> list) { apply({.allPositionList = std::move(list)}); }

void FuturesSateNotifier::applyPositionPush(const FuturesPositionModel& pushed, QList<FuturesPositionModel> merged)
{
    constexpr size_t kKept = 64;
    // Raised before it is stored, so the first push carries 1 and a list requested at count 0 gets
    // it replayed.
    _recentPositionPushes.emplace_back(++_positionPushCount, pushed);
    // Bounds the memory: the 65th push drops the one with count 1. A replay can therefore reach
    // back over the last 64 pushes at most.
    if (_recentPositionPushes.size() > kKept)
        _recentPositionPushes.erase(_recentPositionPushes.begin());
    updateAllPositionList(std::move(merged));
}

// For a list requested at count 5 with pushes 6 and 7 arriving meanwhile, 6 and then 7 are merged
// into the reply; push 5 and older are left to the reply itself. Oldest first matters, as a later
// push for the same position must have the last word. The pushes stay stored, since another reply
// may still need them.
void FuturesSateNotifier::updatePositionSnapshot(QList<FuturesPositionModel> list, quint64 pushesBefore)
{
    for (const auto& [count, pushed] : _recentPositionPushes) {
        if (count > pushesBefore)
            list = FuturesUserEvents::mergePosition(list, pushed, state().symbolM.symbol);
    }
    updateAllPositionList(std::move(list));
}
// Both kinds of order share one counter and one window of 64, so a burst of one kind also uses up
// room for the other. The stopPL mark kept with each push tells them apart on replay.
void FuturesSateNotifier::applyOrderPush(bool stopPL, const FuturesOrderModel& pushed, QList<FuturesOrderModel> merged)
{
    constexpr size_t kKept = 64;
    _recentOrderPushes.push_back({++_orderPushCount, stopPL, pushed});
    if (_recentOrderPushes.size() > kKept)
        _recentOrderPushes.erase(_recentOrderPushes.begin());
    if (stopPL)
        updateAllStopPLEntrustList(std::move(merged));
    else
        updateAllLimitMarketEntrustList(std::move(merged));
}

void FuturesSateNotifier::updateOrderSnapshot(bool stopPL, QList<FuturesOrderModel> list, quint64 pushesBefore)
{
    using Kind = FuturesOrderModelEx::OpenListKind;
    for (const OrderPush& push : _recentOrderPushes) {
        // Both tests are needed: the count alone would put a TP/SL order into the limit/market
        // list, because the counter runs across both kinds.
        if (push.count > pushesBefore && push.stopPL == stopPL)
            list = FuturesOrderModelEx::applyArrival(std::move(list), push.order, stopPL ? Kind::stopPL : Kind::limitMarket);
    }
    if (stopPL)
        updateAllStopPLEntrustList(std::move(list));
    else
        updateAllLimitMarketEntrustList(std::move(list));
}

void FuturesSateNotifier::updatePositionAdlList(QList<FuturesCoinAdlModel> list) { apply({.positionAdlList = std::move(list)}); }
void FuturesSateNotifier::updateValidCouponList(QList<FuturesCouponModel> list) { apply({.validCouponList = std::move(list)}); }
void FuturesSateNotifier::updateAllLimitMarketEntrustList(QList<FuturesOrderModel> list) { apply({.allLimitMarketEntrustList = std::move(list)}); }
void FuturesSateNotifier::updateAllStopPLEntrustList(QList<FuturesOrderModel> list) { apply({.allStopPLEntrustList = std::move(list)}); }
void FuturesSateNotifier::updateAllPlanEntrustList(QList<FuturesOrderModel> list) { apply({.allPlanEntrustList = std::move(list)}); }
void FuturesSateNotifier::updateAllTrackOrdersList(QList<FuturesOrderModel> list) { apply({.allTrackOrdersList = std::move(list)}); }
void FuturesSateNotifier::updateTriggerPriceInputValue(const QString& text) { apply({.triggerPriceInputValue = removeGroupingSeparator(text)}); }
void FuturesSateNotifier::updateUnitType(UnitType unit) { apply({.unitType = unit}); }
void FuturesSateNotifier::updateStrategyType(AllCoinStrategyType type) { apply({.strategyType = type}); }
void FuturesSateNotifier::updatePriceType(CoinSelectedPrice type) { apply({.priceType = type}); }
void FuturesSateNotifier::updateIsPlanMarketPrice(bool value) { apply({.isPlanMarketPrice = value}); }
void FuturesSateNotifier::updateIsEnabledProfitLoss(bool value) { apply({.isEnabledProfitLoss = value}); }
void FuturesSateNotifier::updateIsSelectedActivatePrice(bool value) { apply({.isSelectedActivatePrice = value}); }
void FuturesSateNotifier::updateActivationPrice(const QString& text) { apply({.activationPrice = text}); }
void FuturesSateNotifier::updateActivationPriceType(CoinSelectedPrice type) { apply({.activationPriceType = type}); }
void FuturesSateNotifier::updateCallbackVal(const QString& text) { apply({.callbackVal = text}); }
void FuturesSateNotifier::updateIsCanPlaceOrder(bool value) { apply({.isCanPlaceOrder = value}); }
void FuturesSateNotifier::updateIsShowLiqPrice(bool value) { apply({.isShowLiqPrice = value}); }

// Judges the record as it stands, so callers must apply their input first; called earlier, it
// would decide on the old side, type, quantity or price. Watchers of isShowLiqPrice hear only a
// flip, as the field is compared.
void FuturesSateNotifier::refreshIsShowLiqPrice()
{
    updateIsShowLiqPrice(FuturesSateNotifierEx::isShowLiquidatePrice(_state()));
}

void FuturesSateNotifier::updateOrderSide(PositionDirection side)
{
    apply({.orderSide = side});
    refreshIsShowLiqPrice();
}

void FuturesSateNotifier::updateOrderType(FuturesOrderType type)
{
    apply({.orderType = type});
    refreshIsShowLiqPrice();
}

void FuturesSateNotifier::updateCountInputValue(const QString& text)
{
    apply({.countInputValue = text});
    refreshIsShowLiqPrice();
}

void FuturesSateNotifier::updatePriceInputValue(const QString& text)
{
    apply({.priceInputValue = removeGroupingSeparator(text)});
    refreshIsShowLiqPrice();
}

void FuturesSateNotifier::updateSliderValue(int value)
{
    // Clamping comes before the test for 0, so -5 takes the immediate path and 130 is delayed as
    // 100.
    value = std::clamp(value, 0, 100);
    if (value == 0) {
        TagDebouncer::instance().cancel(kSliderDebounceTag);
        apply({.sliderValue = 0});
        refreshIsShowLiqPrice();
        return;
    }
    // The delayed call may run after the notifier is destroyed. The weak pointer expires with it,
    // and the check comes before anything that touches this.
    std::weak_ptr<int> alive = _alive;
    TagDebouncer::instance().debounce(kSliderDebounceTag, kSliderDebounceMs, [this, alive, value] {
        if (alive.expired())
            return;
        apply({.sliderValue = value});
        refreshIsShowLiqPrice();
    });
}

// Watchers of priceInputFillValue are called with an empty string first and must cope with it.
// Without that step, filling 100 over 100 would compare equal and mark nothing.
void FuturesSateNotifier::updatePriceInputFillValue(const QString& price, bool isUserClick)
{
    const QString aligned = FuturesSateNotifierEx::getFinalStepPrice(_state(), removeGroupingSeparator(price));
    // Through "" first, so the fill's watchers hear the same price filled twice.
    apply({.priceInputFillValue = QString()});
    // A single write, so a watcher woken by the fill value already finds the matching input price
    // and isUserClick in the record.
    apply({.priceInputFillValue = aligned, .priceInputValue = aligned, .isUserClick = isUserClick});
}

namespace {
// The array sits inside the function so that it is built on first use, whatever the order in which
// static objects of other source files are initialised.
std::unique_ptr<FuturesSateNotifier>& slot(int i)
{
    static std::unique_ptr<FuturesSateNotifier> notifiers[4];
    return notifiers[i];
}
} // namespace

// A kind without a case of its own shares slot 0, and that notifier is built with uType, so
// state().marketType can differ from the kind asked for. The reference stays valid until
// resetFuturesStateForTest destroys the notifier.
FuturesSateNotifier& futuresStateProvider(KlineMarketType marketType)
{
    int i = 0;
    KlineMarketType kind = KlineMarketType::uType;
    switch (marketType) {
    case KlineMarketType::cType:
        i = 1;
        kind = KlineMarketType::cType;
        break;
    case KlineMarketType::simUType:
        i = 2;
        kind = KlineMarketType::simUType;
        break;
    case KlineMarketType::simCType:
        i = 3;
        kind = KlineMarketType::simCType;
        break;
    default:
        break;
    }
    auto& n = slot(i);
    if (!n)
        n = std::make_unique<FuturesSateNotifier>(kind);
    return *n;
}

// Destroys the notifiers, so references obtained earlier dangle and must be fetched again; the
// next request for a kind builds a fresh one with default values.
void resetFuturesStateForTest()
{
    for (int i = 0; i < 4; ++i)
        slot(i).reset();
}

// The configuration and ticker caches hand their new lists to the futures state through this.
static const bool kFuturesListReceiverRegistered = futures_lists::setReceiver(
    {[](KlineMarketType marketType, const QList<FuturesSymbolModel>& list) { futuresStateProvider(marketType).updateAllSymbolList(list); },
     [](const QList<FuturesTickertModel>& list) { futuresStateProvider(KlineMarketType::uType).updateAllCoinTickerList(list); }});
