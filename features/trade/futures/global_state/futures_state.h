#pragma once
// The futures trading state of one market kind: every value the order form, the position and
// order lists and the order book read. One notifier writes it by replacing the record with a
// modified copy (containers are shared between copies); readers watch the whole record or select
// one field and hear only of writes that change it.
#include "common/market/futures_enums.h"
#include "common/market/futures_symbol_model.h"
#include "common/market/kline_market_type.h"
#include "features/trade/common/apis/quota_repositories.h"
#include "features/trade/common/models/futures_market_records.h"
#include "features/trade/common/models/futures_position_model.h"
#include "features/trade/futures/models/futures_leverage.h"
#include "platform/get/reactive.h"
#include "platform/get/subscription.h"

#include <QHash>
#include <QList>
#include <QStringList>
#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

enum class FuturesStateField {
    orderSide,
    orderType,
    strategyType,
    priceType,
    isPlanMarketPrice,
    triggerPriceInputValue,
    priceInputFillValue,
    priceInputValue,
    countInputValue,
    isUserClick,
    unitType,
    sliderValue,
    isEnabledProfitLoss,
    isSelectedActivatePrice,
    callbackVal,
    activationPrice,
    activationPriceType,
    isCanPlaceOrder,
    allSymbolList,
    allLeverList,
    symbolM,
    balanceM,
    tickerM,
    indexPriceM,
    markPriceM,
    stepRateM,
    fundRateM,
    allPositionList,
    allLimitMarketEntrustList,
    allStopPLEntrustList,
    allPlanEntrustList,
    allTrackOrdersList,
    symbolLeverList,
    validCouponList,
    positionAdlList,
    allCoinTickersMap,
    allMarkPriceMap,
    allIndexPriceMap,
    optionalList,
    balanceModelList,
    isShowLiqPrice,
    count
};
constexpr int kFuturesStateFieldCount = int(FuturesStateField::count);
constexpr quint64 bit(FuturesStateField f) { return quint64(1) << int(f); }

/// One optional value per writable field; copyWith keeps every field left empty.
struct FuturesStateCopy
{
    std::optional<PositionDirection> orderSide{};
    std::optional<FuturesOrderType> orderType{};
    std::optional<AllCoinStrategyType> strategyType{};
    std::optional<CoinSelectedPrice> priceType{};
    std::optional<bool> isPlanMarketPrice{};
    std::optional<QString> triggerPriceInputValue{};
    std::optional<QString> priceInputFillValue{};
    std::optional<QString> priceInputValue{};
    std::optional<QString> countInputValue{};
    std::optional<bool> isUserClick{};
    std::optional<UnitType> unitType{};
    std::optional<int> sliderValue{};
    std::optional<bool> isEnabledProfitLoss{};
    std::optional<bool> isSelectedActivatePrice{};
    std::optional<QString> callbackVal{};
    std::optional<QString> activationPrice{};
    std::optional<CoinSelectedPrice> activationPriceType{};
    std::optional<bool> isCanPlaceOrder{};
    std::optional<QList<FuturesSymbolModel>> allSymbolList{};
    std::optional<QList<FuturesLeverageResult>> allLeverList{};
    std::optional<FuturesSymbolModel> symbolM{};
    std::optional<FuturesBalanceModel> balanceM{};
    std::optional<FuturesTickertModel> tickerM{};
    std::optional<FuturesPriceModel> indexPriceM{};
    std::optional<FuturesPriceModel> markPriceM{};
    std::optional<FuturesUserStepRateModel> stepRateM{};
    std::optional<FuturesFundRateModel> fundRateM{};
    std::optional<QList<FuturesPositionModel>> allPositionList{};
    std::optional<QList<FuturesOrderModel>> allLimitMarketEntrustList{};
    std::optional<QList<FuturesOrderModel>> allStopPLEntrustList{};
    std::optional<QList<FuturesOrderModel>> allPlanEntrustList{};
    std::optional<QList<FuturesOrderModel>> allTrackOrdersList{};
    std::optional<QList<FuturesLeverageModel>> symbolLeverList{};
    std::optional<QList<FuturesCouponModel>> validCouponList{};
    std::optional<QList<FuturesCoinAdlModel>> positionAdlList{};
    std::optional<QHash<QString, FuturesTickertModel>> allCoinTickersMap{};
    std::optional<QHash<QString, FuturesPriceModel>> allMarkPriceMap{};
    std::optional<QHash<QString, FuturesPriceModel>> allIndexPriceMap{};
    std::optional<QStringList> optionalList{};
    std::optional<QList<FuturesBalanceModel>> balanceModelList{};
    std::optional<bool> isShowLiqPrice{};
};

struct FuturesState
{
    KlineMarketType marketType = KlineMarketType::uType;
    FuturesTrackType trackType = FuturesTrackType::ratio;
    PositionDirection orderSide = PositionDirection::OPEN;
    FuturesOrderType orderType = FuturesOrderType::MARKET;
    AllCoinStrategyType strategyType = AllCoinStrategyType::gtc;
    CoinSelectedPrice priceType = CoinSelectedPrice::NEW;
    bool isPlanMarketPrice = true;
    QString triggerPriceInputValue;
    QString priceInputFillValue;
    QString priceInputValue;
    QString countInputValue;
    bool isUserClick = false;
    UnitType unitType = UnitType::usdtValue;
    int sliderValue = 0;
    bool isEnabledProfitLoss = false;
    bool isSelectedActivatePrice = false;
    QString callbackVal;
    QString activationPrice;
    CoinSelectedPrice activationPriceType = CoinSelectedPrice::NEW;
    bool isCanPlaceOrder = true;
    QList<FuturesSymbolModel> allSymbolList;
    QList<FuturesLeverageResult> allLeverList;
    FuturesSymbolModel symbolM;
    FuturesBalanceModel balanceM;
    FuturesTickertModel tickerM;
    FuturesPriceModel indexPriceM = FuturesPriceModel{{}, {}, 0, CoinSelectedPrice::INDEX};
    FuturesPriceModel markPriceM = FuturesPriceModel{{}, {}, 0, CoinSelectedPrice::MARK};
    FuturesUserStepRateModel stepRateM;
    FuturesFundRateModel fundRateM;
    QList<FuturesPositionModel> allPositionList;
    QList<FuturesOrderModel> allLimitMarketEntrustList;
    QList<FuturesOrderModel> allStopPLEntrustList;
    QList<FuturesOrderModel> allPlanEntrustList;
    QList<FuturesOrderModel> allTrackOrdersList;
    QList<FuturesLeverageModel> symbolLeverList;
    QList<FuturesCouponModel> validCouponList;
    QList<FuturesCoinAdlModel> positionAdlList;
    QHash<QString, FuturesTickertModel> allCoinTickersMap;
    QHash<QString, FuturesPriceModel> allMarkPriceMap;
    QHash<QString, FuturesPriceModel> allIndexPriceMap;
    QStringList optionalList;
    QList<FuturesBalanceModel> balanceModelList;
    bool isShowLiqPrice = false;

    static FuturesState init(KlineMarketType marketType);
    /// A new record with the given fields; changed, when asked, gets a bit per field whose value
    /// differs (lists and maps count as changed whenever given).
    FuturesState copyWith(const FuturesStateCopy& c, quint64* changed = nullptr) const;
    bool isOptional() const { return !symbolM.symbol.isEmpty() && optionalList.contains(symbolM.symbol); }
};

class FuturesSateNotifier
{
public:
    explicit FuturesSateNotifier(KlineMarketType marketType = KlineMarketType::uType);

    const FuturesState& state() const { return _state(); }
    /// Every assignment of a new record.
    Rx<FuturesState>& rx() { return _state; }
    /// Only the assignments that change field.
    Subscription select(FuturesStateField field, std::function<void(const FuturesState&)> fn);
    /// select for each of fields, all with fn, the subscriptions added to into.
    void selectEach(std::vector<Subscription>& into, std::initializer_list<FuturesStateField> fields,
                    const std::function<void(const FuturesState&)>& fn);
    /// As selectEach, but one write that changes several of fields calls fn once.
    void selectEachOncePerWrite(std::vector<Subscription>& into, std::initializer_list<FuturesStateField> fields,
                                std::function<void()> fn);

    void updateSymbol(const FuturesSymbolModel& symbol);
    void updateAllSymbolList(QList<FuturesSymbolModel> list);
    void updateOptionalList(QStringList list);
    void updateSymbolLeverList(QList<FuturesLeverageModel> list);
    void updateAllLeverList(QList<FuturesLeverageResult> list);
    void updateTicker(const FuturesTickertModel& model);
    void updateMarkPrice(const FuturesPriceModel& model);
    void updateIndexPrice(const FuturesPriceModel& model);
    void updateAllCoinTickerList(QList<FuturesTickertModel> list);
    void updateAllMarkPriceList(const QList<FuturesPriceModel>& list);
    void updateAllIndexPriceList(const QList<FuturesPriceModel>& list);
    void updateFundRateM(const FuturesFundRateModel& model);
    void updateStepRateM(const FuturesUserStepRateModel& model);
    void updateBalanceM(const FuturesBalanceModel& model);
    void updateBalanceModelList(QList<FuturesBalanceModel> list);
    /// A balance pushed by the socket. Counted per coin, so the reply of a balance asked for before
    /// the push (balancePushCount() then) does not bring the older figures back.
    void applyBalancePush(const FuturesBalanceModel& model);
    quint64 balancePushCount(const QString& coin) const { return _balancePushCount.value(coin.toLower()); }
    void updateAllPositionList(QList<FuturesPositionModel> list);
    /// A position pushed by the socket: the list with it merged in. Pushes are counted because the
    /// socket can overtake the reply of a list asked for before the push.
    void applyPositionPush(const FuturesPositionModel& pushed, QList<FuturesPositionModel> merged);
    quint64 positionPushCount() const { return _positionPushCount; }
    /// A list asked for when positionPushCount() was pushesBefore: the positions pushed since win.
    void updatePositionSnapshot(QList<FuturesPositionModel> list, quint64 pushesBefore);
    void updatePositionAdlList(QList<FuturesCoinAdlModel> list);
    void updateValidCouponList(QList<FuturesCouponModel> list);
    void updateAllLimitMarketEntrustList(QList<FuturesOrderModel> list);
    void updateAllStopPLEntrustList(QList<FuturesOrderModel> list);
    /// An open order (limit/market, or TP/SL with stopPL) pushed by the socket, with the list it
    /// gives; counted like position pushes, for the same reason.
    void applyOrderPush(bool stopPL, const FuturesOrderModel& pushed, QList<FuturesOrderModel> merged);
    quint64 orderPushCount() const { return _orderPushCount; }
    /// An open-order list asked for when orderPushCount() was pushesBefore: the orders pushed since win.
    void updateOrderSnapshot(bool stopPL, QList<FuturesOrderModel> list, quint64 pushesBefore);
    void updateAllPlanEntrustList(QList<FuturesOrderModel> list);
    void updateAllTrackOrdersList(QList<FuturesOrderModel> list);
    void updateTriggerPriceInputValue(const QString& text);
    void updateUnitType(UnitType unit);
    void updateStrategyType(AllCoinStrategyType type);
    void updatePriceType(CoinSelectedPrice type);
    void updateIsPlanMarketPrice(bool value);
    void updateIsEnabledProfitLoss(bool value);
    void updateIsSelectedActivatePrice(bool value);
    void updateActivationPrice(const QString& text);
    void updateActivationPriceType(CoinSelectedPrice type);
    void updateCallbackVal(const QString& text);
    void updateIsCanPlaceOrder(bool value);
    void updateIsShowLiqPrice(bool value);

    // The order form's inputs; each then refreshes whether the liquidation price is shown.
    void updateOrderSide(PositionDirection side);
    void updateOrderType(FuturesOrderType type);
    void updateCountInputValue(const QString& text);
    /// Grouping separators removed.
    void updatePriceInputValue(const QString& text);
    /// Only the last value of a burst lands, kSliderDebounceMs after it. A 0 (the slider let go
    /// of, a quantity about to be typed) lands at once and drops a share still waiting: a share
    /// landing late would clear or outsize the quantity typed after it.
    void updateSliderValue(int value);
    /// A price filled in by the system or a tap on the book, raised to the price step. The fill
    /// value passes through "" first so the same price filled twice is heard twice.
    void updatePriceInputFillValue(const QString& price, bool isUserClick);

    // Loading (futures_state_loading.cpp).
    /// Empties what belongs to the old contract before a new one is selected; nothing happens when
    /// the contract stays the same.
    void clearLastSymbolData(const FuturesSymbolModel& next);
    /// Asks for the balance of the selected contract's margin coin; returns at once.
    void fetchCoinBalance();
    void fetchAllPositionList();

    static constexpr qint64 kSliderDebounceMs = 300;
    static inline const QString kSliderDebounceTag = QStringLiteral("refreshData_buysell");

    /// Assigns the record with the given fields, then tells the record's and the fields' listeners.
    void apply(const FuturesStateCopy& copy);

    /// Grows with every write, so views derived from the record know when to read it again.
    quint64 revision() const { return _revision; }
    /// A view derived from the records (the risk math's decimals); it checks revision itself.
    const std::shared_ptr<void>& derived() const { return _derived; }
    void setDerived(std::shared_ptr<void> view) const { _derived = std::move(view); }

private:
    struct Watcher
    {
        quint64 id = 0;
        std::function<void(const FuturesState&)> fn;
    };
    using Watchers = std::array<std::vector<Watcher>, kFuturesStateFieldCount>;

    void refreshIsShowLiqPrice();
    void notifyFields(quint64 mask);

    Rx<FuturesState> _state;
    mutable std::shared_ptr<void> _derived;
    quint64 _revision = 0;
    /// Lets a pending slider value find out the notifier has gone.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
    std::shared_ptr<Watchers> _watchers = std::make_shared<Watchers>();
    quint64 _nextId = 1;
    quint64 _positionPushCount = 0;
    QHash<QString, quint64> _balancePushCount;
    /// The latest pushes with their count, enough to cover the lists in flight.
    std::vector<std::pair<quint64, FuturesPositionModel>> _recentPositionPushes;
    quint64 _orderPushCount = 0;
    struct OrderPush { quint64 count; bool stopPL; FuturesOrderModel order; };
    std::vector<OrderPush> _recentOrderPushes;
};

/// The state of a market kind: coin-margined (cType), simulated USDT-margined, simulated
/// coin-margined, and the USDT-margined one for every other kind (the delivery kinds included).
FuturesSateNotifier& futuresStateProvider(KlineMarketType marketType = KlineMarketType::uType);
void resetFuturesStateForTest();
