#include "features/trade/futures/global_state/futures_state.h"

#include "common/market/decimal_ext.h"
#include "common/widgets/tag_debouncer.h"
#include "features/trade/futures/extensions/futures_order_ext.h"
#include "features/trade/futures/extensions/futures_state_ext.h"
#include "features/trade/futures/notifier/futures_user_events.h"

#include <algorithm>
#include <memory>

FuturesState FuturesState::init(KlineMarketType marketType)
{
    FuturesState s;
    s.marketType = marketType;
    return s;
}

FuturesState FuturesState::copyWith(const FuturesStateCopy& c, quint64* changed) const
{
    FuturesState s = *this;
    quint64 mask = 0;
    if (c.orderSide && !(*c.orderSide == s.orderSide)) {
        s.orderSide = *c.orderSide;
        mask |= bit(FuturesStateField::orderSide);
    }
    if (c.orderType && !(*c.orderType == s.orderType)) {
        s.orderType = *c.orderType;
        mask |= bit(FuturesStateField::orderType);
    }
    if (c.strategyType && !(*c.strategyType == s.strategyType)) {
        s.strategyType = *c.strategyType;
        mask |= bit(FuturesStateField::strategyType);
    }
    if (c.priceType && !(*c.priceType == s.priceType)) {
        s.priceType = *c.priceType;
        mask |= bit(FuturesStateField::priceType);
    }
    if (c.isPlanMarketPrice && !(*c.isPlanMarketPrice == s.isPlanMarketPrice)) {
        s.isPlanMarketPrice = *c.isPlanMarketPrice;
        mask |= bit(FuturesStateField::isPlanMarketPrice);
    }
    if (c.triggerPriceInputValue && !(*c.triggerPriceInputValue == s.triggerPriceInputValue)) {
        s.triggerPriceInputValue = *c.triggerPriceInputValue;
        mask |= bit(FuturesStateField::triggerPriceInputValue);
    }
    if (c.priceInputFillValue && !(*c.priceInputFillValue == s.priceInputFillValue)) {
        s.priceInputFillValue = *c.priceInputFillValue;
        mask |= bit(FuturesStateField::priceInputFillValue);
    }
    if (c.priceInputValue && !(*c.priceInputValue == s.priceInputValue)) {
        s.priceInputValue = *c.priceInputValue;
        mask |= bit(FuturesStateField::priceInputValue);
    }
    if (c.countInputValue && !(*c.countInputValue == s.countInputValue)) {
        s.countInputValue = *c.countInputValue;
        mask |= bit(FuturesStateField::countInputValue);
    }
    if (c.isUserClick && !(*c.isUserClick == s.isUserClick)) {
        s.isUserClick = *c.isUserClick;
        mask |= bit(FuturesStateField::isUserClick);
    }
    if (c.unitType && !(*c.unitType == s.unitType)) {
        s.unitType = *c.unitType;
        mask |= bit(FuturesStateField::unitType);
    }
    if (c.sliderValue && !(*c.sliderValue == s.sliderValue)) {
        s.sliderValue = *c.sliderValue;
        mask |= bit(FuturesStateField::sliderValue);
    }
    if (c.isEnabledProfitLoss && !(*c.isEnabledProfitLoss == s.isEnabledProfitLoss)) {
        s.isEnabledProfitLoss = *c.isEnabledProfitLoss;
        mask |= bit(FuturesStateField::isEnabledProfitLoss);
    }
    if (c.isSelectedActivatePrice && !(*c.isSelectedActivatePrice == s.isSelectedActivatePrice)) {
        s.isSelectedActivatePrice = *c.isSelectedActivatePrice;
        mask |= bit(FuturesStateField::isSelectedActivatePrice);
    }
    if (c.callbackVal && !(*c.callbackVal == s.callbackVal)) {
        s.callbackVal = *c.callbackVal;
        mask |= bit(FuturesStateField::callbackVal);
    }
    if (c.activationPrice && !(*c.activationPrice == s.activationPrice)) {
        s.activationPrice = *c.activationPrice;
        mask |= bit(FuturesStateField::activationPrice);
    }
    if (c.activationPriceType && !(*c.activationPriceType == s.activationPriceType)) {
        s.activationPriceType = *c.activationPriceType;
        mask |= bit(FuturesStateField::activationPriceType);
    }
    if (c.isCanPlaceOrder && !(*c.isCanPlaceOrder == s.isCanPlaceOrder)) {
        s.isCanPlaceOrder = *c.isCanPlaceOrder;
        mask |= bit(FuturesStateField::isCanPlaceOrder);
    }
    if (c.allSymbolList) {
        s.allSymbolList = *c.allSymbolList;
        mask |= bit(FuturesStateField::allSymbolList);
    }
    if (c.allLeverList) {
        s.allLeverList = *c.allLeverList;
        mask |= bit(FuturesStateField::allLeverList);
    }
    if (c.symbolM && !(*c.symbolM == s.symbolM)) {
        s.symbolM = *c.symbolM;
        mask |= bit(FuturesStateField::symbolM);
    }
    if (c.balanceM && !(*c.balanceM == s.balanceM)) {
        s.balanceM = *c.balanceM;
        mask |= bit(FuturesStateField::balanceM);
    }
    if (c.tickerM) {
        s.tickerM = *c.tickerM;
        mask |= bit(FuturesStateField::tickerM);
    }
    if (c.indexPriceM && !(*c.indexPriceM == s.indexPriceM)) {
        s.indexPriceM = *c.indexPriceM;
        mask |= bit(FuturesStateField::indexPriceM);
    }
    if (c.markPriceM && !(*c.markPriceM == s.markPriceM)) {
        s.markPriceM = *c.markPriceM;
        mask |= bit(FuturesStateField::markPriceM);
    }
    if (c.stepRateM && !(*c.stepRateM == s.stepRateM)) {
        s.stepRateM = *c.stepRateM;
        mask |= bit(FuturesStateField::stepRateM);
    }
    if (c.fundRateM && !(*c.fundRateM == s.fundRateM)) {
        s.fundRateM = *c.fundRateM;
        mask |= bit(FuturesStateField::fundRateM);
    }
    if (c.allPositionList) {
        s.allPositionList = *c.allPositionList;
        mask |= bit(FuturesStateField::allPositionList);
    }
    if (c.allLimitMarketEntrustList) {
        s.allLimitMarketEntrustList = *c.allLimitMarketEntrustList;
        mask |= bit(FuturesStateField::allLimitMarketEntrustList);
    }
    if (c.allStopPLEntrustList) {
        s.allStopPLEntrustList = *c.allStopPLEntrustList;
        mask |= bit(FuturesStateField::allStopPLEntrustList);
    }
    if (c.allPlanEntrustList) {
        s.allPlanEntrustList = *c.allPlanEntrustList;
        mask |= bit(FuturesStateField::allPlanEntrustList);
    }
    if (c.allTrackOrdersList) {
        s.allTrackOrdersList = *c.allTrackOrdersList;
        mask |= bit(FuturesStateField::allTrackOrdersList);
    }
    if (c.symbolLeverList) {
        s.symbolLeverList = *c.symbolLeverList;
        mask |= bit(FuturesStateField::symbolLeverList);
    }
    if (c.validCouponList) {
        s.validCouponList = *c.validCouponList;
        mask |= bit(FuturesStateField::validCouponList);
    }
    if (c.positionAdlList) {
        s.positionAdlList = *c.positionAdlList;
        mask |= bit(FuturesStateField::positionAdlList);
    }
    if (c.allCoinTickersMap) {
        s.allCoinTickersMap = *c.allCoinTickersMap;
        mask |= bit(FuturesStateField::allCoinTickersMap);
    }
    if (c.allMarkPriceMap) {
        s.allMarkPriceMap = *c.allMarkPriceMap;
        mask |= bit(FuturesStateField::allMarkPriceMap);
    }
    if (c.allIndexPriceMap) {
        s.allIndexPriceMap = *c.allIndexPriceMap;
        mask |= bit(FuturesStateField::allIndexPriceMap);
    }
    if (c.optionalList) {
        s.optionalList = *c.optionalList;
        mask |= bit(FuturesStateField::optionalList);
    }
    if (c.balanceModelList) {
        s.balanceModelList = *c.balanceModelList;
        mask |= bit(FuturesStateField::balanceModelList);
    }
    if (c.isShowLiqPrice && !(*c.isShowLiqPrice == s.isShowLiqPrice)) {
        s.isShowLiqPrice = *c.isShowLiqPrice;
        mask |= bit(FuturesStateField::isShowLiqPrice);
    }
    if (changed)
        *changed = mask;
    return s;
}

FuturesSateNotifier::FuturesSateNotifier(KlineMarketType marketType) : _state(FuturesState::init(marketType)) {}

Subscription FuturesSateNotifier::select(FuturesStateField field, std::function<void(const FuturesState&)> fn)
{
    const quint64 id = _nextId++;
    (*_watchers)[int(field)].push_back(Watcher{id, std::move(fn)});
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

void FuturesSateNotifier::apply(const FuturesStateCopy& copy)
{
    quint64 mask = 0;
    FuturesState next = _state().copyWith(copy, &mask);
    ++_revision; // before the record's listeners run, so they derive from the new one
    _state.set(std::move(next));
    notifyFields(mask);
}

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
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (!list[i].fn) {
                cleared = true;
                continue;
            }
            const auto fn = list[i].fn;
            fn(_state());
        }
        if (cleared)
            std::erase_if(list, [](const Watcher& w) { return !w.fn; });
    }
}

void FuturesSateNotifier::updateSymbol(const FuturesSymbolModel& symbol) { apply({.symbolM = symbol}); }
void FuturesSateNotifier::updateAllSymbolList(QList<FuturesSymbolModel> list) { apply({.allSymbolList = std::move(list)}); }
void FuturesSateNotifier::updateOptionalList(QStringList list) { apply({.optionalList = std::move(list)}); }
void FuturesSateNotifier::updateSymbolLeverList(QList<FuturesLeverageModel> list) { apply({.symbolLeverList = std::move(list)}); }
void FuturesSateNotifier::updateAllLeverList(QList<FuturesLeverageResult> list) { apply({.allLeverList = std::move(list)}); }

void FuturesSateNotifier::updateTicker(const FuturesTickertModel& model)
{
    QHash<QString, FuturesTickertModel> map = _state().allCoinTickersMap;
    map.insert(model.s, model);
    apply({.allCoinTickersMap = std::move(map)});
    apply({.tickerM = model});
}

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

void FuturesSateNotifier::updateAllCoinTickerList(QList<FuturesTickertModel> list)
{
    QHash<QString, FuturesTickertModel> map = _state().allCoinTickersMap;
    for (const FuturesTickertModel& t : std::as_const(list))
        map.insert(t.s, t);
    // The list as handed over travels beside the map in the same assignment.
    FuturesState next = _state().copyWith({.allCoinTickersMap = std::move(map)});
    next.allCoinTickerList = std::move(list);
    // Another contract's latest price moves its profit: the derived figures start again from here.
    ++_revision;
    _state.set(std::move(next));
    notifyFields(quint64(1) << int(FuturesStateField::allCoinTickersMap));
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
            QList<FuturesBalanceModel> next = list;
            next[i] = model;
            apply({.balanceModelList = std::move(next)});
            return;
        }
    }
}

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
    _recentPositionPushes.emplace_back(++_positionPushCount, pushed);
    if (_recentPositionPushes.size() > kKept)
        _recentPositionPushes.erase(_recentPositionPushes.begin());
    updateAllPositionList(std::move(merged));
}

void FuturesSateNotifier::updatePositionSnapshot(QList<FuturesPositionModel> list, quint64 pushesBefore)
{
    for (const auto& [count, pushed] : _recentPositionPushes) {
        if (count > pushesBefore)
            list = FuturesUserEvents::mergePosition(list, pushed, state().symbolM.symbol);
    }
    updateAllPositionList(std::move(list));
}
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
    value = std::clamp(value, 0, 100);
    std::weak_ptr<int> alive = _alive;
    TagDebouncer::instance().debounce(kSliderDebounceTag, kSliderDebounceMs, [this, alive, value] {
        if (alive.expired())
            return;
        apply({.sliderValue = value});
        refreshIsShowLiqPrice();
    });
}

void FuturesSateNotifier::updatePriceInputFillValue(const QString& price, bool isUserClick)
{
    const QString aligned = FuturesSateNotifierEx::getFinalStepPrice(_state(), removeGroupingSeparator(price));
    // Through "" first, so the fill's watchers hear the same price filled twice.
    apply({.priceInputFillValue = QString()});
    apply({.priceInputFillValue = aligned, .priceInputValue = aligned, .isUserClick = isUserClick});
}

namespace {
std::unique_ptr<FuturesSateNotifier>& slot(int i)
{
    static std::unique_ptr<FuturesSateNotifier> notifiers[4];
    return notifiers[i];
}
} // namespace

FuturesSateNotifier& futuresStateProvider(KlineMarketType marketType)
{
    int i = 0;
    KlineMarketType kind = KlineMarketType::uType;
    switch (marketType) {
    case KlineMarketType::cType:
    case KlineMarketType::deCType: // coin-margined delivery settles in the coin, like cType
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

void resetFuturesStateForTest()
{
    for (int i = 0; i < 4; ++i)
        slot(i).reset();
}
