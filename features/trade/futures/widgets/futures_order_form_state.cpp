#include "features/trade/futures/widgets/futures_order_form_state.h"

#include "common/service/user_service.h"
#include "common/widgets/common_snack_bar.h"
#include "features/trade/common/events/event_bus.h"
#include "features/trade/common/local_data_store.h"
#include "features/trade/common/widgets/alert.h"
#include "features/trade/common/widgets/item_choose_dialog.h"
#include "features/trade/futures/apis/futures_data_center.h"
#include "features/trade/futures/apis/futures_repository.h"
#include "features/trade/futures/extensions/decimal_ext.h"
#include "features/trade/futures/extensions/futures_state_ext.h"
#include "features/trade/futures/extensions/futures_state_validator.h"
#include "features/trade/futures/models/math/futures_liquidate_price_math.h"
#include "features/trade/futures/notifier/futures_providers.h"
#include "features/trade/futures/notifier/futures_stop_pl_state_ext.h"
#include "features/trade/futures/notifier/open_future_notifier.h"
#include "features/trade/futures/utils/unit_converter.h"
#include "features/trade/futures/widgets/dialogs/futures_open_dialog.h"
#include "features/trade/futures/widgets/dialogs/futures_order_confirm_dialog.h"
#include "features/trade/futures/widgets/dialogs/switch_lever_sheet_controller.h"
#include "features/trade/futures/widgets/dialogs/switch_margin_mode_sheet_controller.h"
#include "features/trade/futures/widgets/futures_order_events.h"
#include "features/trade/futures/widgets/futures_unit_sheet.h"
#include "l10n/lt_runtime.h"
#include "platform/get/get.h"
#include "platform/router/router.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcFuturesOrderForm, "ravu.futures.orderform")

namespace {
QString lt(const char* key)
{
    return LtRuntime::textByKey(QString::fromLatin1(key));
}

bool isSignedIn()
{
    const auto* user = Get::tryFind<UserService>();
    return user && user->isLogin();
}

bool usdtKind(KlineMarketType k)
{
    return k == KlineMarketType::uType || k == KlineMarketType::deUType || k == KlineMarketType::forceType ||
           k == KlineMarketType::simUType;
}

bool simKind(KlineMarketType k)
{
    return k == KlineMarketType::simUType || k == KlineMarketType::simCType;
}

qint64 whole(const Decimal& d)
{
    return d.setScale(0, Decimal::Rounding::Down).toString().toLongLong();
}

FuturesOrderFormState::Hooks& hooks()
{
    static FuturesOrderFormState::Hooks h = FuturesOrderFormState::defaultHooks();
    return h;
}

QString withUnit(const QString& value, const QString& unit)
{
    return value + u' ' + unit;
}

// The time-in-force sheet: the chosen index, none when dismissed.
QCoro::Task<std::optional<int>> showStrategyDialog(QString title, int selected)
{
    ItemChooseOptions o;
    o.title = std::move(title);
    o.subList = {lt("futures_until_cancelled"), lt("futures_deal_cancel_now"), lt("futures_completed_cancelled")};
    o.selectedIndex = selected;
    std::optional<QVariantMap> r;
    try {
        const QStringList items{QStringLiteral("GTC"), QStringLiteral("IOC"), QStringLiteral("FOK")};
        r = co_await showItemChooseDialog(items, o);
    } catch (const std::exception&) {
    }
    if (!r || !r->contains(QStringLiteral("index")))
        co_return std::nullopt;
    co_return r->value(QStringLiteral("index")).toInt();
}
} // namespace

FuturesOrderFormState::Hooks FuturesOrderFormState::defaultHooks()
{
    Hooks h;
    h.confirm = [](KlineMarketType kind, bool isBuy) { return showOrderConfirmSheet(kind, isBuy); };
    h.refresh = [](KlineMarketType kind) {
        // The trade body's refresh when it is on screen; the form's own reload otherwise.
        pulse(refreshPositionDataProvoider());
        auto& n = futuresStateProvider(kind);
        n.fetchAllPositionList();
        n.fetchCoinBalance();
        [](KlineMarketType kind) -> QCoro::Task<> {
            try {
                auto orders = co_await FuturesRepository(kind).entrustList();
                futuresStateProvider(kind).updateAllLimitMarketEntrustList(orders);
            } catch (const std::exception&) {
            }
        }(kind);
    };
    h.gate = [](KlineMarketType kind) { validIsOpenFutures(kind); };
    h.signIn = [] { Router::instance().toNamed(QStringLiteral("/login")); };
    h.openLeverage = [](KlineMarketType kind, StoreType) { showSwitchLeverSheet(kind, LongShortDirection::LONG); };
    h.openMarginMode = [](KlineMarketType kind, StoreType) { showSwitchMarginModeSheet(kind, LongShortDirection::LONG); };
    return h;
}

void FuturesOrderFormState::setHooks(Hooks h)
{
    Hooks d = defaultHooks();
    hooks() = Hooks{h.confirm ? h.confirm : d.confirm,           h.refresh ? h.refresh : d.refresh,
                    h.gate ? h.gate : d.gate,                    h.signIn ? h.signIn : d.signIn,
                    h.openLeverage ? h.openLeverage : d.openLeverage,
                    h.openMarginMode ? h.openMarginMode : d.openMarginMode};
}

FuturesOrderFormState::FuturesOrderFormState(QObject* parent) : QObject(parent)
{
    follow();
}

FuturesOrderFormState::~FuturesOrderFormState() = default;

void FuturesOrderFormState::setMarketType(int kind)
{
    if (kind == int(_kind))
        return;
    _kind = KlineMarketType(kind);
    follow();
}

bool FuturesOrderFormState::signedIn() const
{
    return isSignedIn();
}

void FuturesOrderFormState::follow()
{
    _subs.clear();
    auto& n = notifier();
    _lastSymbol = state().symbolM.symbol;
    _price = state().priceInputValue;
    // Only the fields the rows are made of; a tickers or depth frame of other contracts wakes nothing.
    for (auto f : {FuturesStateField::orderSide, FuturesStateField::orderType, FuturesStateField::strategyType,
                   FuturesStateField::symbolM, FuturesStateField::balanceM, FuturesStateField::unitType,
                   FuturesStateField::tickerM, FuturesStateField::markPriceM, FuturesStateField::priceInputValue,
                   FuturesStateField::countInputValue, FuturesStateField::sliderValue, FuturesStateField::allPositionList,
                   FuturesStateField::allLeverList, FuturesStateField::symbolLeverList, FuturesStateField::isCanPlaceOrder,
                   FuturesStateField::isShowLiqPrice, FuturesStateField::stepRateM})
        _subs.push_back(n.select(f, [this](const FuturesState&) { recompute(); }));
    // A new contract clears the inputs (not the first one loaded).
    _subs.push_back(n.select(FuturesStateField::symbolM, [this](const FuturesState& s) {
        const QString next = s.symbolM.symbol;
        const QString previous = std::exchange(_lastSymbol, next);
        if (previous.isEmpty() || next.isEmpty() || previous == next)
            return;
        _price.clear();
        notifier().updatePriceInputValue(QString());
        setCount(QString());
        resetSlider();
    }));
    _subs.push_back(n.select(FuturesStateField::unitType, [this](const FuturesState&) { setCount(QString()); }));
    _subs.push_back(n.select(FuturesStateField::priceInputFillValue, [this](const FuturesState& s) {
        if (s.priceInputFillValue.isEmpty())
            return;
        const Decimal p = StringDecimal::decimal(removeGroupingSeparator(s.priceInputFillValue));
        editPrice(removeGroupingSeparator(DecimalEx::formatString(p, int(s.symbolM.pricePrecision))));
        if (s.isUserClick && s.orderType == FuturesOrderType::LIMIT) {
            ++_pricePulse;
            Q_EMIT pulsed();
        }
    }));
    _subs.push_back(n.select(FuturesStateField::sliderValue, [this](const FuturesState& s) {
        if (s.sliderValue < 1 || s.sliderValue > 100) {
            _slider = 0;
            setCount(QString());
        } else {
            _count = QString::number(s.sliderValue) + u'%';
        }
        Q_EMIT changed();
    }));
    _subs.push_back(eventBus().on<FuturesFillValue>([this](const FuturesFillValue& v) { onFillValue(v.isAsk, v.amount); }));
    _subs.push_back(eventBus().on<FuturesOrderNotification>([this](const FuturesOrderNotification&) { onOrderPlaced(); }));
    recompute();
}

void FuturesOrderFormState::setCount(const QString& text)
{
    _count = text;
    if (!text.contains(u'%'))
        notifier().updateCountInputValue(text);
    Q_EMIT changed();
}

void FuturesOrderFormState::resetSlider()
{
    _slider = 0;
    notifier().updateSliderValue(0);
    Q_EMIT changed();
}

void FuturesOrderFormState::selectOrderSide(int side)
{
    // Tapping the selected tab again runs the same steps.
    resetSlider();
    notifier().updateOrderSide(side == 1 ? PositionDirection::CLOSE : PositionDirection::OPEN);
    setCount(QString());
    fillLastPrice();
}

void FuturesOrderFormState::selectOrderType(int type)
{
    const auto t = FuturesOrderType(type);
    if (t == state().orderType)
        return;
    notifier().updateOrderType(t);
    fillLastPrice();
}

void FuturesOrderFormState::fillLastPrice()
{
    const FuturesState& s = state();
    const Decimal last = StringDecimal::decimal(s.tickerM.c);
    QString text;
    if (!last.isZero()) {
        text = removeGroupingSeparator(DecimalEx::formatString(last, int(s.symbolM.pricePrecision)));
        text = FuturesSateNotifierEx::getFinalStepPrice(s, text);
    }
    editPrice(text);
}

void FuturesOrderFormState::editPrice(const QString& text)
{
    _price = text;
    notifier().updatePriceInputValue(text);
    Q_EMIT changed();
}

void FuturesOrderFormState::editCount(const QString& text)
{
    if (text.contains(u'%'))
        return;
    setCount(text);
}

void FuturesOrderFormState::priceFocusChanged(bool focused)
{
    if (!focused)
        editPrice(FuturesSateNotifierEx::getFinalStepPrice(state(), _price));
}

void FuturesOrderFormState::countFocusChanged(bool focused)
{
    if (focused && _count.contains(u'%')) {
        _count.clear();
        resetSlider();
    }
}

void FuturesOrderFormState::slide(int percent)
{
    percent = std::clamp(percent, 0, 100);
    _slider = std::max(percent, 1);
    notifier().updateSliderValue(percent);
    Q_EMIT changed();
}

void FuturesOrderFormState::selectStrategy(int index)
{
    const auto t = index == 1 ? AllCoinStrategyType::ioc : index == 2 ? AllCoinStrategyType::foc : AllCoinStrategyType::gtc;
    notifier().updateStrategyType(t);
}

void FuturesOrderFormState::tapStrategy()
{
    [](QPointer<FuturesOrderFormState> self) -> QCoro::Task<> {
        const int index = int(self->state().strategyType);
        const std::optional<int> chosen = co_await showStrategyDialog(lt("futures_time_in_force"), index);
        if (self && chosen)
            self->selectStrategy(*chosen);
    }(this);
}

void FuturesOrderFormState::showMarginTip()
{
    AlertOptions o;
    o.title = lt("reminder");
    o.content = lt("futures_open_cost_tips");
    showBasicDialog(lt("i_know"), o);
}

void FuturesOrderFormState::setTpSlOn(bool on)
{
    notifier().updateIsEnabledProfitLoss(on);
}

QString FuturesOrderFormState::tpText() const
{
    return stopPLProvider(_kind, FuturesStopPLSettingsTabType::order)().pTriggerNormalPrice;
}

QString FuturesOrderFormState::slText() const
{
    return stopPLProvider(_kind, FuturesStopPLSettingsTabType::order)().lTriggerNormalPrice;
}

void FuturesOrderFormState::editTp(const QString& text)
{
    auto& p = stopPLProvider(_kind, FuturesStopPLSettingsTabType::order);
    p = p().copyWith({.pTriggerNormalPrice = text});
    Q_EMIT changed();
}

void FuturesOrderFormState::editSl(const QString& text)
{
    auto& p = stopPLProvider(_kind, FuturesStopPLSettingsTabType::order);
    p = p().copyWith({.lTriggerNormalPrice = text});
    Q_EMIT changed();
}

void FuturesOrderFormState::tapBalance()
{
    if (simKind(_kind))
        return;
    const QString coin = _texts.value(QStringLiteral("coin")).toString();
    [](KlineMarketType kind, QString coin) -> QCoro::Task<> {
        RouteParameters parameters;
        parameters.insert(QStringLiteral("toAccount"), QStringLiteral("FUTURES"));
        parameters.insert(QStringLiteral("coin"), coin);
        const QVariant none;
        try {
            co_await Router::instance().toNamed(QStringLiteral("/transfer"), none, parameters);
        } catch (const std::exception&) {
        }
        futuresStateProvider(kind).fetchCoinBalance();
    }(_kind, coin);
}

void FuturesOrderFormState::tapUnit()
{
    showUnitSettingDialog(_kind);
}

void FuturesOrderFormState::tapLeverage()
{
    if (!isSignedIn())
        return hooks().signIn();
    hooks().openLeverage(_kind, StoreType::longStore);
}

void FuturesOrderFormState::tapMarginMode()
{
    if (!isSignedIn())
        return hooks().signIn();
    hooks().openMarginMode(_kind, StoreType::longStore);
}

QString FuturesOrderFormState::fillCountText(const FuturesState& s, bool isAsk, const Decimal& amount)
{
    const int n = FuturesDataCenter::getCountPrecision(s.marketType, s.symbolM);
    QString text = DecimalEx::formatString(amount, n, RoundingMode::floor);
    const LongShortDirection side = isAsk ? LongShortDirection::LONG : LongShortDirection::SHORT;
    const auto math = FuturesSateNotifierEx::getMath(s, side);
    const qint64 contracts = whole(isAsk ? math->openLongAmounts() : math->openShortAmounts());
    const Decimal cap = StringDecimal::decimal(removeGroupingSeparator(FuturesSateNotifierEx::getShowAmounts(s, contracts, isAsk)));
    if (cap.isZero())
        text.clear();
    else if (amount > cap)
        text = DecimalEx::formatString(cap, n, RoundingMode::floor);
    return removeGroupingSeparator(text);
}

QCoro::Task<> FuturesOrderFormState::onFillValue(bool isAsk, Decimal amount)
{
    QPointer<FuturesOrderFormState> self(this);
    const std::optional<bool> on = co_await LocalDataStore::getBool(QStringLiteral("kClickDepthBringNumberIsOn"));
    if (!self)
        co_return;
    const FuturesState& s = state();
    if (on == false || s.unitType == UnitType::costValue || s.unitType == UnitType::usdtCost) {
        setCount(QString());
        co_return;
    }
    setCount(fillCountText(s, isAsk, amount));
    ++_countPulse;
    Q_EMIT pulsed();
}

QCoro::Task<> FuturesOrderFormState::onOrderPlaced()
{
    QPointer<FuturesOrderFormState> self(this);
    const std::optional<bool> keep = co_await LocalDataStore::getBool(QStringLiteral("kContinuouslyPlacingOrdersIsOn"));
    if (!self || keep == true)
        co_return;
    resetSlider();
    setCount(QString());
}

void FuturesOrderFormState::recompute()
{
    const FuturesState& s = state();
    const FuturesSymbolModel& sym = s.symbolM;
    const bool in = isSignedIn();
    QVariantMap t;
    const QString coin = (usdtKind(_kind) ? sym.quoteCoin : sym.baseCoin).toUpper();
    t[QStringLiteral("coin")] = coin;
    t[QStringLiteral("balance")] = in ? FuturesSateNotifierEx::getRealAvailableBalance(s, 4) : QStringLiteral("0.0000");
    t[QStringLiteral("showTransfer")] = !simKind(_kind);
    const bool longIsolated = FuturesSateNotifierEx::getLeverType(s, LongShortDirection::LONG) == LeverageType::ISOLATED;
    t[QStringLiteral("longIsolated")] = longIsolated;
    t[QStringLiteral("marginMode")] = longIsolated ? lt("futures_isolated") : lt("full_warehouse");
    t[QStringLiteral("leverLong")] = QString::number(FuturesSateNotifierEx::getLeverage(s, LongShortDirection::LONG)) + u'X';
    t[QStringLiteral("leverShort")] = QString::number(FuturesSateNotifierEx::getLeverage(s, LongShortDirection::SHORT)) + u'X';

    const int countPrecision = FuturesDataCenter::getCountPrecision(_kind, sym);
    const int coinPrecision = FuturesSymbolModelEx::coinPrecision(sym);
    const QString unit = FuturesTypeEx::amountsUnit(_kind, sym, s.unitType);
    const QString coinUnit = FuturesSymbolModelEx::coinUnit(sym);
    const QString priceUnit = FuturesSymbolModelEx::priceUnit(sym);
    t[QStringLiteral("unit")] = unit;
    t[QStringLiteral("priceUnit")] = priceUnit;
    const QString none = QStringLiteral("--");
    auto dash = [&](const QString& v) { return in && !sym.symbol.isEmpty() ? v : none; };

    const auto longMath = FuturesSateNotifierEx::getMath(s, LongShortDirection::LONG);
    const auto shortMath = FuturesSateNotifierEx::getMath(s, LongShortDirection::SHORT);
    const Decimal maxLong = StringDecimal::decimal(removeGroupingSeparator(
        FuturesSateNotifierEx::getShowAmounts(s, whole(longMath->openLongAmounts()), true)));
    const Decimal maxShort = StringDecimal::decimal(removeGroupingSeparator(
        FuturesSateNotifierEx::getShowAmounts(s, whole(shortMath->openShortAmounts()), false)));
    const Decimal longMargin = longMath->openLongMargins().setScale(coinPrecision, Decimal::Rounding::Up);
    const Decimal shortMargin = shortMath->openShortMargins().setScale(coinPrecision, Decimal::Rounding::Up);
    const bool cost = s.unitType == UnitType::costValue || s.unitType == UnitType::usdtCost;
    auto closable = [&](const FuturesMath& m, LongShortDirection side) {
        const FuturesPositionModel p = m._getPosition(side);
        if (cost)
            return StringDecimal::decimal(p.isolatedMargin);
        return StringDecimal::decimal(removeGroupingSeparator(FuturesSateNotifierEx::getShowAmounts(
            s, whole(StringDecimal::decimal(p.positionSize)), side == LongShortDirection::LONG)));
    };
    const Decimal closeLong = closable(*longMath, LongShortDirection::LONG);
    const Decimal closeShort = closable(*shortMath, LongShortDirection::SHORT);
    const Decimal typed = StringDecimal::decimal(removeGroupingSeparator(s.countInputValue));
    auto liq = [&](LongShortDirection side, const Decimal& margin, const Decimal& max) {
        if (StringDecimal::decimal(removeGroupingSeparator(FuturesSateNotifierEx::getFinalOrderCount(s, side))) <= Decimal() || typed > max)
            return none;
        return FuturesLiquidatePriceMath(_kind, margin, side, FuturesDataCenter::getPositionModel(_kind, side, sym.symbol), sym)
            .mathLiquidatePrice();
    };
    const QString liqLong = sym.symbol.isEmpty() ? none : liq(LongShortDirection::LONG, longMargin, maxLong);
    const QString liqShort = sym.symbol.isEmpty() ? none : liq(LongShortDirection::SHORT, shortMargin, maxShort);
    longLiqPriceProvider() = liqLong;
    shortLiqPriceProvider() = liqShort;
    t[QStringLiteral("showLiq")] = FuturesSateNotifierEx::isShowLiquidatePrice(s);
    t[QStringLiteral("liqLong")] = dash(withUnit(liqLong, priceUnit));
    t[QStringLiteral("liqShort")] = dash(withUnit(liqShort, priceUnit));
    t[QStringLiteral("maxLong")] = dash(withUnit(DecimalEx::formatString(maxLong, countPrecision, RoundingMode::floor), unit));
    t[QStringLiteral("maxShort")] = dash(withUnit(DecimalEx::formatString(maxShort, countPrecision, RoundingMode::floor), unit));
    t[QStringLiteral("marginLong")] = dash(withUnit(DecimalEx::formatString(longMargin, coinPrecision, RoundingMode::ceil), coinUnit));
    t[QStringLiteral("marginShort")] = dash(withUnit(DecimalEx::formatString(shortMargin, coinPrecision, RoundingMode::ceil), coinUnit));
    const RoundingMode closeMode = cost ? RoundingMode::ceil : RoundingMode::floor;
    t[QStringLiteral("closeLong")] = dash(withUnit(DecimalEx::formatString(closeLong, countPrecision, closeMode), unit));
    t[QStringLiteral("closeShort")] = dash(withUnit(DecimalEx::formatString(closeShort, countPrecision, closeMode), unit));

    const bool open = s.orderSide == PositionDirection::OPEN;
    t[QStringLiteral("buyLabel")] = !in ? lt("login") : open ? lt("futures_buy_open_long") : lt("futures_buy_close_short");
    t[QStringLiteral("sellLabel")] = !in ? lt("login") : open ? lt("futures_sell_open_short") : lt("futures_sell_close_long");
    auto caption = [&](LongShortDirection side) {
        const QString q = FuturesSateNotifierEx::getFinalOrderCount(s, side);
        if (!in || s.sliderValue <= 0 || StringDecimal::decimal(removeGroupingSeparator(q)) <= Decimal())
            return QString();
        return QStringLiteral("≈") + withUnit(q, unit);
    };
    t[QStringLiteral("buyCaption")] = caption(open ? LongShortDirection::LONG : LongShortDirection::SHORT);
    t[QStringLiteral("sellCaption")] = caption(open ? LongShortDirection::SHORT : LongShortDirection::LONG);
    t[QStringLiteral("canPlace")] = s.isCanPlaceOrder;
    const char* strategies[] = {"GTC", "IOC", "FOK"};
    t[QStringLiteral("strategy")] = QString::fromLatin1(strategies[int(s.strategyType)]);
    if (t != _texts) {
        _texts = t;
        Q_EMIT changed();
    }
}

QString FuturesOrderFormState::confirmKeyOf(FuturesOrderType type)
{
    switch (type) {
    case FuturesOrderType::MARKET:
        return QStringLiteral("kFuturesSettingsMarketOrderIsOn");
    case FuturesOrderType::TRIGGER:
        return QStringLiteral("kFuturesSettingsPlanOrderIsOn");
    case FuturesOrderType::TRACKING:
        return QStringLiteral("kFuturesSettingsTrackOrderIsOn");
    case FuturesOrderType::LIMIT:
    case FuturesOrderType::POST_ONLY:
        break;
    }
    return QStringLiteral("kFuturesSettingsLimitOrderIsOn");
}

QString FuturesOrderFormState::timeInForceOf(const FuturesState& s)
{
    if (s.orderType == FuturesOrderType::MARKET)
        return QStringLiteral("IOC");
    if (s.orderType == FuturesOrderType::POST_ONLY)
        return QStringLiteral("GTX");
    switch (s.strategyType) {
    case AllCoinStrategyType::ioc:
        return QStringLiteral("IOC");
    case AllCoinStrategyType::foc:
        return QStringLiteral("FOK");
    case AllCoinStrategyType::gtc:
        break;
    }
    return QStringLiteral("GTC");
}

QString FuturesOrderFormState::planEntrustType(bool isBuy, bool market, const Decimal& trigger, const Decimal& last)
{
    const bool below = trigger < last;
    const bool takeProfit = isBuy ? below : !below;
    if (market)
        return takeProfit ? QStringLiteral("TAKE_PROFIT_MARKET") : QStringLiteral("STOP_MARKET");
    return takeProfit ? QStringLiteral("TAKE_PROFIT") : QStringLiteral("STOP");
}

QCoro::Task<> FuturesOrderFormState::onTapAddOrder(bool isBuy)
{
    QPointer<FuturesOrderFormState> self(this);
    const KlineMarketType kind = _kind;
    if (!isSignedIn()) {
        hooks().signIn();
        co_return;
    }
    if (!state().isCanPlaceOrder)
        co_return;
    if (!KlineMarketTypeOpenFuture::isOpenFuture(kind)) {
        // Not asked yet: ask now rather than make the user tap twice.
        try {
            const auto kindAsked = kind == KlineMarketType::simCType ? KlineMarketType::simUType
                                   : simKind(kind)                  ? kind
                                                                    : KlineMarketType::uType;
            KlineMarketTypeOpenFuture::setIsOpenFuture(kind, co_await FuturesRepository(kindAsked).isOpenFutures());
        } catch (const std::exception&) {
            co_return;
        }
        if (!self)
            co_return;
    }
    if (KlineMarketTypeOpenFuture::isOpenFuture(kind) != true) {
        hooks().gate(kind);
        co_return;
    }
    if (!FuturesStateValidator::isOrderValid(state(), kind, isBuy))
        co_return;
    const QString key = confirmKeyOf(state().orderType);
    const std::optional<bool> ask = co_await LocalDataStore::getBool(key);
    if (!self)
        co_return;
    if (ask == false) {
        co_await fetchAddOrder(isBuy);
        co_return;
    }
    const std::optional<bool> noPrompt = co_await hooks().confirm(kind, isBuy);
    if (!self || !noPrompt)
        co_return;
    co_await fetchAddOrder(isBuy);
    co_await LocalDataStore::setBool(key, !*noPrompt);
}

QCoro::Task<bool> FuturesOrderFormState::fetchAddOrder(bool isBuy)
{
    const KlineMarketType kind = _kind;
    if (!isSignedIn()) {
        hooks().signIn();
        co_return false;
    }
    const FuturesState s = state();
    const bool open = s.orderSide == PositionDirection::OPEN;
    const LongShortDirection direction = open == isBuy ? LongShortDirection::LONG : LongShortDirection::SHORT;
    const QString orderSide = isBuy ? QStringLiteral("BUY") : QStringLiteral("SELL");
    const QString positionSide = direction == LongShortDirection::LONG ? QStringLiteral("LONG") : QStringLiteral("SHORT");
    const QString qty = QString::number(FuturesSateNotifierEx::getZhang(s, direction));
    QString symbol = s.symbolM.symbol;
    if (symbol.isEmpty())
        symbol = usdtKind(kind) ? QStringLiteral("btc_usdt") : QStringLiteral("btc_usd");
    const QString price = FuturesStopPLStateEx::requestPrice(s.priceInputValue.isEmpty() ? QStringLiteral("0") : s.priceInputValue);
    FuturesRepository repo(kind);
    bool ok = false;
    try {
        if (s.orderType == FuturesOrderType::TRIGGER) {
            const bool market = s.isPlanMarketPrice;
            const QString type = planEntrustType(isBuy, market, StringDecimal::decimal(s.triggerPriceInputValue), StringDecimal::decimal(s.tickerM.c));
            ok = co_await repo.createPlanOrder(type, orderSide, qty, positionSide, market ? std::nullopt : std::optional<QString>(price),
                                               s.triggerPriceInputValue, symbol, market ? QStringLiteral("IOC") : QStringLiteral("GTC"),
                                               CoinSelectedPriceEx::key(s.priceType)) == true;
        } else if (s.orderType == FuturesOrderType::TRACKING) {
            const bool ratio = s.trackType == FuturesTrackType::ratio;
            const QString positionType = FuturesSateNotifierEx::getLeverType(s, direction) == LeverageType::CROSS
                                             ? QStringLiteral("CROSSED") : QStringLiteral("ISOLATED");
            const Decimal activation = StringDecimal::decimal(s.activationPrice);
            ok = co_await repo.createTrackOrder(activation.isZero() ? std::nullopt : std::optional<QString>(activation.toString()),
                                                ratio ? QStringLiteral("PROPORTION") : QStringLiteral("FIXED"),
                                                FuturesStopPLStateEx::requestPrice(s.callbackVal), orderSide, qty, positionSide,
                                                positionType, symbol, CoinSelectedPriceEx::key(s.activationPriceType)) == true;
        } else {
            FuturesRepository::CreateOrderOptions o;
            o.price = price;
            // TP/SL rides only on an opening order.
            if (s.isEnabledProfitLoss && open) {
                QList<std::pair<QString, QString>> extra;
                const OrderedJson params = FuturesStopPLStateEx::orderTabParams(stopPLProvider(kind, FuturesStopPLSettingsTabType::order)());
                for (auto it = params.begin(); it != params.end(); ++it)
                    extra.append({QString::fromStdString(it.key()),
                                  it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString::fromStdString(it->dump())});
                if (!extra.isEmpty())
                    o.stopPLParams = extra;
            }
            const QString orderType = s.orderType == FuturesOrderType::MARKET ? QStringLiteral("MARKET") : QStringLiteral("LIMIT");
            ok = co_await repo.createOrder(orderSide, orderType, qty, positionSide, symbol, timeInForceOf(s), o);
        }
    } catch (const std::exception& e) {
        qCInfo(lcFuturesOrderForm) << "order refused:" << e.what();
        co_return false;
    }
    if (!ok)
        co_return false;
    CommonSnackBar::showSuccess(lt("delegated_successfully"));
    eventBus().fire(FuturesOrderNotification{});
    if (s.orderType != FuturesOrderType::TRIGGER && s.orderType != FuturesOrderType::TRACKING)
        hooks().refresh(kind);
    co_return true;
}
