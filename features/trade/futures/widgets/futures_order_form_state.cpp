/*
 * Drives the futures order form: it turns state and input into property texts, and a tap on buy or
 * sell into an exchange request. The current market kind's state record is the shared source.
 * follow() subscribes to it and to the event bus, so writes by other widgets come back through the
 * listeners, which end in announce() or recompute(). Edits go the other way, into a local text
 * first and then to the notifier. An order runs from placeOrder() through onTapAddOrder(), which
 * freezes a draft, to fetchAddOrder(), which sends it; the resulting notification returns over the
 * bus and clears the inputs. Whatever leaves the form, such as sheets, sign-in and reloads, goes
 * through a replaceable set of hooks.
 */
#include "features/trade/futures/widgets/futures_order_form_state.h"
#include "common/market/futures_enums.h"
#include "platform/core/injection_points.h"

#include "common/base/error_zone.h"
#include "common/constant/router_name.h"
#include "common/market/decimal_ext.h"
#include "common/service/user_service.h"
#include "common/service/user_session.h"
#include "common/utils/local_data_store.h"
#include "common/utils/navigation.h"
#include "common/widgets/common_snack_bar.h"
#include "common/service/event_bus.h"
#include "common/widgets/alert.h"
#include "features/trade/common/widgets/item_choose_dialog.h"
#include "features/trade/futures/apis/futures_data_center.h"
#include "features/trade/futures/apis/futures_repository.h"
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
#include "features/trade/futures/widgets/futures_entry_inputs.h"
#include "features/trade/futures/widgets/futures_order_events.h"
#include "features/trade/futures/widgets/futures_order_type_explain.h"
#include "features/trade/futures/widgets/futures_unit_sheet.h"
#include "features/trade/futures/utils/futures_notice.h"
#include "l10n/lt_runtime.h"
#include "l10n/lt_text.h"
#include "platform/core/property_update.h"
#include "platform/get/get.h"
#include "platform/router/router.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcFuturesOrderForm, "ravu.futures.orderform")

namespace {

// Decides whether the balance can lead to a transfer: recompute() hides the entry for these two
// kinds and tapBalance() ignores the tap.
bool simKind(KlineMarketType k)
{
    return k == KlineMarketType::simUType || k == KlineMarketType::simCType;
}

// One set of hooks serves every form in the process. It is built on first use, so setHooks() can
// replace it at any time, before or after a form exists.
FuturesTradeFormStackWidgetState::Hooks& hooks()
{
    static FuturesTradeFormStackWidgetState::Hooks h = FuturesTradeFormStackWidgetState::defaultHooks();
    return h;
}

} // namespace

// Builds the hooks used when nothing is replaced. The lambdas capture nothing and get the market
// kind as an argument, so they stay valid whichever form calls them and however long it lives.
FuturesTradeFormStackWidgetState::Hooks FuturesTradeFormStackWidgetState::defaultHooks()
{
    Hooks h;
    h.confirmDraft = [](const FuturesOrderDraft& draft) { return showOrderConfirmSheet(draft); };
    h.refresh = [](KlineMarketType kind) {
        // The trade body's refresh when it is on screen; the form's own reload otherwise.
        pulse(refreshPositionDataProvoider());
        auto& n = futuresStateProvider(kind);
        n.fetchAllPositionList();
        n.fetchCoinBalance();
        // Held by no screen: the open orders are the market kind's own record.
        AppErrorZone::run([](KlineMarketType kind) -> QCoro::Task<> {
            // The kind arrives as a parameter because parameters are copied into the coroutine
            // frame. A capture would live in the temporary lambda, which is gone by the time the
            // request resumes.
            try {
                auto orders = co_await FuturesRepository(kind).entrustList();
                // An unsuccessful result leaves the open orders already in the state untouched
                // instead of replacing them with an empty list.
                if (orders)
                    futuresStateProvider(kind).updateAllLimitMarketEntrustList(*orders);
            } catch (const std::exception& e) {
                // A reload is a side task of an order already dealt with, so a standard exception
                // is logged here and goes no further.
                qCInfo(lcFuturesOrderForm) << "open orders not reloaded:" << e.what();
            }
        }(kind));
    };
    h.gate = [](KlineMarketType kind) { validIsOpenFutures(kind); };
    h.signIn = [] { Router::instance().toNamed(kLoginRoute); };
    // The store type is part of the hook's signature for replacements to use; the default ignores
    // it and opens the sheet on the long side.
    h.openLeverage = [](KlineMarketType kind, StoreType) { showSwitchLeverSheet(kind, LongShortDirection::LONG); };
    h.openMarginMode = [](KlineMarketType kind, StoreType) { showSwitchMarginModeSheet(kind, LongShortDirection::LONG); };
    return h;
}

// Replaces the hooks one by one: an empty entry falls back to the default, not to the hook set
// before. Passing an empty Hooks therefore restores all the defaults.
void FuturesTradeFormStackWidgetState::setHooks(Hooks h)
{
    Hooks d = defaultHooks();
    // The values are positional, so their order here has to match the order of the members in
    // Hooks.
    hooks() = Hooks{h.refresh ? h.refresh : d.refresh,
                    h.gate ? h.gate : d.gate,
                    h.signIn ? h.signIn : d.signIn,
                    h.openLeverage ? h.openLeverage : d.openLeverage,
                    h.openMarginMode ? h.openMarginMode : d.openMarginMode,
                    h.confirmDraft ? h.confirmDraft : d.confirmDraft};
}

// Subscribes at once, so texts and properties are filled before the first binding reads them. The
// button state is a child object and goes with the form.
FuturesTradeFormStackWidgetState::FuturesTradeFormStackWidgetState(QObject* parent)
    : QObject(parent), _buttons(new FuturesBuySellButtonWidgetState(this))
{
    follow();
}

// Collects the properties by reflection, so a property added to the gadget appears in the map
// under its own name with no change here. Counting starts at propertyOffset() to leave out those
// of a base type.
QVariantMap FuturesFormTexts::toMap() const
{
    QVariantMap t;
    const QMetaObject& mo = staticMetaObject;
    for (int i = mo.propertyOffset(); i < mo.propertyCount(); ++i)
        t.insert(QString::fromLatin1(mo.property(i).name()), mo.property(i).readOnGadget(this));
    return t;
}

QVariantMap FuturesTradeFormStackWidgetState::texts() const
{
    // The buttons' texts go in first and the form's own over them, so on an equal key the form's
    // value wins.
    QVariantMap t = _buttons->texts();
    const QVariantMap own = _texts.toMap();
    for (auto it = own.cbegin(); it != own.cend(); ++it)
        t.insert(it.key(), it.value());
    return t;
}

// Compares every property with the value last told, kept in _shown, and signals those that differ.
// Anything that changes a local text or the TP/SL slot has to end here, or the bindings keep the
// old value. It writes no state, so listeners may call it freely.
void FuturesTradeFormStackWidgetState::announce()
{
    // Each property tells only of its own change, so a keystroke re-reads one binding, not the form.
    using F = FuturesTradeFormStackWidgetState;
    const FuturesState& s = state();
    updateProperty(this, _shown.signedIn, signedIn(), &F::signedInChanged);
    updateProperty(this, _shown.orderSide, int(s.orderSide), &F::orderSideChanged);
    updateProperty(this, _shown.orderType, int(s.orderType), &F::orderTypeChanged);
    updateProperty(this, _shown.price, _price, &F::priceTextChanged);
    updateProperty(this, _shown.count, _count, &F::countTextChanged);
    updateProperty(this, _shown.slider, _slider, &F::sliderPercentChanged);
    updateProperty(this, _shown.tpSlOn, tpSlOn(), &F::tpSlOnChanged);
    updateProperty(this, _shown.tp, tpText(), &F::tpTextChanged);
    updateProperty(this, _shown.sl, slText(), &F::slTextChanged);
    updateProperty(this, _shown.trigger, triggerText(), &F::triggerTextChanged);
    updateProperty(this, _shown.planMarket, planMarket(), &F::planMarketChanged);
    updateProperty(this, _shown.triggerKind, triggerKindTitle(), &F::triggerKindTitleChanged);
}

FuturesTradeFormStackWidgetState::~FuturesTradeFormStackWidgetState() = default;

// Moves the form to another market kind. _kind changes first because the signal's receivers and
// follow() read through it. An equal kind returns early and keeps the subscriptions and the typed
// texts.
void FuturesTradeFormStackWidgetState::setMarketType(int kind)
{
    if (kind == int(_kind))
        return;
    _kind = KlineMarketType(kind);
    _buttons->setMarketType(kind);
    Q_EMIT marketTypeChanged();
    follow();
}

bool FuturesTradeFormStackWidgetState::signedIn() const
{
    return UserSession::signedIn();
}

// Binds the form to the current market kind's state and reads it once. It runs at construction and
// again after each change of kind.
void FuturesTradeFormStackWidgetState::follow()
{
    // The old subscriptions go first; otherwise writes to the market just left would still reach
    // this form, and bus events would be handled twice.
    _subs.clear();
    auto& n = notifier();
    // Seeded with the contract already loaded, so that only a later change counts as a new one.
    _lastSymbol = state().symbolM.symbol;
    _price = state().priceInputValue;
    // Only the fields the form's own texts are made of (the buttons follow theirs); one write of
    // several of them recomputes once.
    n.selectEachOncePerWrite(_subs,
                             {FuturesStateField::symbolM, FuturesStateField::balanceM, FuturesStateField::unitType,
                              FuturesStateField::tickerM, FuturesStateField::markPriceM, FuturesStateField::allPositionList,
                              FuturesStateField::allLeverList, FuturesStateField::symbolLeverList},
                             [this] { recompute(); });
    // A new contract clears the inputs (not the first one loaded).
    _subs.push_back(n.select(FuturesStateField::symbolM, [this](const FuturesState& s) {
        const QString next = s.symbolM.symbol;
        // The symbol is remembered before the checks, so even an ignored change becomes the next
        // comparison's start. From empty to btc_usdt keeps the inputs, from btc_usdt to eth_usdt
        // clears them, and a step through empty clears nothing.
        const QString previous = std::exchange(_lastSymbol, next);
        if (previous.isEmpty() || next.isEmpty() || previous == next)
            return;
        _price.clear();
        notifier().updatePriceInputValue(QString());
        setCount(QString());
        resetSlider();
    }));
    // The number typed was counted in the old unit and would mean another size in the new one, so
    // it is dropped from the field and from the state.
    _subs.push_back(n.select(FuturesStateField::unitType, [this](const FuturesState&) { setCount(QString()); }));
    // On the switch to a trigger order the price field shows the stored limit price, or nothing
    // when the order is to execute at market.
    _subs.push_back(n.select(FuturesStateField::orderType, [this](const FuturesState& s) {
        if (s.orderType == FuturesOrderType::TRIGGER) {
            _price = s.isPlanMarketPrice ? QString() : s.priceInputValue;
            announce();
        }
    }));
    n.selectEach(_subs, {FuturesStateField::triggerPriceInputValue, FuturesStateField::isPlanMarketPrice, FuturesStateField::priceType},
                 [this](const FuturesState&) { announce(); });
    // The choices and inputs the form's properties read from the state. Prices are left to the
    // buttons, whose rows tell of them on their own.
    n.selectEachOncePerWrite(_subs,
                             {FuturesStateField::orderType, FuturesStateField::orderSide, FuturesStateField::strategyType,
                              FuturesStateField::priceInputValue, FuturesStateField::countInputValue,
                              FuturesStateField::isCanPlaceOrder, FuturesStateField::isShowLiqPrice,
                              FuturesStateField::isEnabledProfitLoss},
                             [this] { announce(); });
    _subs.push_back(n.select(FuturesStateField::priceInputFillValue, [this](const FuturesState& s) {
        if (s.priceInputFillValue.isEmpty())
            return;
        // Group separators have to go before parsing and again after formatting: "64,250.5" is
        // parsed as 64250.5, and the field and the state both get a plain number.
        const Decimal p = StringDecimal::decimal(removeGroupingSeparator(s.priceInputFillValue));
        editPrice(removeGroupingSeparator(DecimalEx::formatString(p, int(s.symbolM.pricePrecision))));
        // The highlight is for order types that take a limit price, and only when a user's tap
        // filled it. A fill from elsewhere changes the text quietly.
        const bool pulses = s.orderType == FuturesOrderType::LIMIT || s.orderType == FuturesOrderType::POST_ONLY ||
                            (s.orderType == FuturesOrderType::TRIGGER && !s.isPlanMarketPrice);
        if (s.isUserClick && pulses) {
            ++_pricePulse;
            Q_EMIT pulsed();
        }
    }));
    _subs.push_back(n.select(FuturesStateField::sliderValue, [this](const FuturesState& s) {
        // A share from 1 to 100 is shown as text, so 25 becomes "25%". It goes straight into
        // _count, leaving the typed quantity in the state alone. Any other value means the slider
        // is not in use and empties the quantity in both places.
        if (s.sliderValue < 1 || s.sliderValue > 100) {
            _slider = 0;
            setCount(QString());
        } else {
            _count = QString::number(s.sliderValue) + u'%';
        }
        announce();
        // announce() is silent when the form had already told 0, so the signal is sent here as
        // well to bring the thumb back to its start.
        if (_slider == 0)
            Q_EMIT sliderPercentChanged();
    }));
    // The bus tasks are started without an owner, so both handlers hold a QPointer to the form and
    // check it after waiting for the stored setting.
    _subs.push_back(eventBus().on<FuturesFillValue>([this](const FuturesFillValue& v) { AppErrorZone::run(onFillValue(v.isAsk, v.amount)); }));
    _subs.push_back(eventBus().on<FuturesOrderNotification>([this](const FuturesOrderNotification&) { AppErrorZone::run(onOrderPlaced()); }));
    InjectionPoints::report(QStringLiteral("FuturesTradeFormStackWidgetState::onFillValue"), true);
    InjectionPoints::report(QStringLiteral("FuturesTradeFormStackWidgetState::onOrderPlaced"), true);
    recompute();
}

// Sets the quantity field, and the state's quantity too unless the text is a share. "0.5" is
// written to both; "50%" is only displayed, because countInputValue holds a number and the share
// travels as sliderValue.
void FuturesTradeFormStackWidgetState::setCount(const QString& text)
{
    _count = text;
    if (!text.contains(u'%'))
        notifier().updateCountInputValue(text);
    announce();
}

// Puts the slider back to 0 in the form and in the state. When the state's value changes, the
// sliderValue listener also empties the quantity, so a caller with a quantity to set must do that
// afterwards.
void FuturesTradeFormStackWidgetState::resetSlider()
{
    _slider = 0;
    notifier().updateSliderValue(0);
    announce();
    // Told even when it was 0 already: the reset moves a dragged thumb back.
    Q_EMIT sliderPercentChanged();
}

// Starts the other side with a clean form: no slider share, no quantity, and the last traded price
// in the price field.
void FuturesTradeFormStackWidgetState::selectOrderSide(int side)
{
    // Tapping the selected tab again runs the same steps.
    resetSlider();
    notifier().updateOrderSide(PositionDirectionEx::fromValue(side));
    setCount(QString());
    fillLastPrice();
}

// Changes the order type and refills the price. The new type is written first, because editPrice()
// looks at the current type to decide whether the price may reach the state.
void FuturesTradeFormStackWidgetState::selectOrderType(int type)
{
    const auto t = FuturesOrderType(type);
    if (t == state().orderType)
        return;
    notifier().updateOrderType(t);
    // The trailing settings belong to the type left.
    notifier().updateIsSelectedActivatePrice(false);
    notifier().updateCallbackVal(QString());
    fillLastPrice();
}

// Fills the price field from the ticker's last price, formatted to the contract's precision and
// passed through the same step adjustment as a typed price. With no last price, or a zero one, the
// field is emptied, so a price from before does not linger.
void FuturesTradeFormStackWidgetState::fillLastPrice()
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

void FuturesTradeFormStackWidgetState::editPrice(const QString& text)
{
    _price = text;
    // A trigger order executed at market keeps the limit price it had for a switch back.
    if (!(state().orderType == FuturesOrderType::TRIGGER && state().isPlanMarketPrice))
        notifier().updatePriceInputValue(text);
    announce();
}

QString FuturesTradeFormStackWidgetState::triggerKindTitle() const
{
    return CoinSelectedPriceEx::shortTitle(state().priceType);
}

void FuturesTradeFormStackWidgetState::editTrigger(const QString& text)
{
    notifier().updateTriggerPriceInputValue(text);
}

// Switches a trigger order between execution at market and at a limit price. The field goes blank
// at market while the state keeps its value, so a limit of 64000 reappears on switching back.
void FuturesTradeFormStackWidgetState::togglePlanMarket()
{
    const bool market = !state().isPlanMarketPrice;
    notifier().updateIsPlanMarketPrice(market);
    _price = market ? QString() : state().priceInputValue;
    announce();
}

void FuturesTradeFormStackWidgetState::explainOrderType()
{
    FuturesOrderTypeExplainDialog::show();
}

void FuturesTradeFormStackWidgetState::tapTriggerKind()
{
    AppErrorZone::run(this, [this]() -> OwnedTask {
        const std::optional<CoinSelectedPrice> kind = co_await showTriggerPriceDialog(state().priceType);
        // An empty result means that nothing was chosen, and the present price kind stays.
        if (kind) {
            notifier().updatePriceType(*kind);
            announce();
        }
    });
}

void FuturesTradeFormStackWidgetState::editCount(const QString& text)
{
    // Text with a percent sign is the share the form itself put in the field, coming back as an
    // edit. Taking it for typing would reset the slider that produced it.
    if (text.contains(u'%'))
        return;
    // A typed quantity is the order's size: a slider still in use lets go of it.
    if (_slider > 0 || state().sliderValue > 0)
        resetSlider();
    // This has to follow resetSlider(), whose state write makes the listener empty the quantity;
    // the other way round the typed text would be lost.
    setCount(text);
}

// The step adjustment waits until the field loses focus, since changing the text during typing
// would move digits under the user's cursor.
void FuturesTradeFormStackWidgetState::priceFocusChanged(bool focused)
{
    if (!focused)
        editPrice(FuturesSateNotifierEx::getFinalStepPrice(state(), _price));
}

void FuturesTradeFormStackWidgetState::countFocusChanged(bool focused)
{
    // Also while a share is still on its way to the state: it would land in the field being typed in.
    if (focused && (_count.contains(u'%') || _slider > 0)) {
        // The text is cleared directly, because with the state's slider value already at 0 the
        // listener may have nothing to react to.
        _count.clear();
        resetSlider();
    }
}

// Takes a drag of the thumb. The input is limited to 0 to 100, so 130 counts as 100.
void FuturesTradeFormStackWidgetState::slide(int percent)
{
    percent = std::clamp(percent, 0, 100);
    // The local value is at least 1 during a drag, which marks the slider as in use for
    // editCount() and countFocusChanged(). At 0 percent the state still gets 0, and the listener
    // then sets the local value to 0.
    _slider = std::max(percent, 1);
    notifier().updateSliderValue(percent);
    announce();
}

void FuturesTradeFormStackWidgetState::selectStrategy(int index)
{
    // An index that matches no strategy becomes gtc.
    notifier().updateStrategyType(AllCoinStrategyTypeEx::fromInt(index).value_or(AllCoinStrategyType::gtc));
}

void FuturesTradeFormStackWidgetState::tapStrategy()
{
    AppErrorZone::run(this, [this]() -> OwnedTask {
        const int index = int(state().strategyType);
        QStringList names;
        QStringList explanations;
        // The dialog works with positions in this list, while the current index and
        // selectStrategy() use the enum's numbers. The order here therefore has to follow the
        // enum's values.
        for (AllCoinStrategyType t : {AllCoinStrategyType::gtc, AllCoinStrategyType::ioc, AllCoinStrategyType::foc}) {
            names << AllCoinStrategyTypeEx::label(t);
            explanations << AllCoinStrategyTypeEx::intro(t);
        }
        const std::optional<int> chosen = co_await showStrategyDialog(names, index, explanations, lt("futures_time_in_force"));
        if (chosen)
            selectStrategy(*chosen);
    });
}

void FuturesTradeFormStackWidgetState::showMarginTip()
{
    showFuturesNotice(lt("reminder"), lt("futures_open_cost_tips"));
}

void FuturesTradeFormStackWidgetState::setTpSlOn(bool on)
{
    notifier().updateIsEnabledProfitLoss(on);
}

// The TP and SL texts live in the market kind's order slot of the stop provider, not in the form,
// so they change with the kind and fetchAddOrder() reads the same slot.
QString FuturesTradeFormStackWidgetState::tpText() const
{
    return stopPLProvider(_kind, FuturesStopPLSettingsTabType::order)().pTriggerNormalPrice;
}

QString FuturesTradeFormStackWidgetState::slText() const
{
    return stopPLProvider(_kind, FuturesStopPLSettingsTabType::order)().lTriggerNormalPrice;
}

void FuturesTradeFormStackWidgetState::editTp(const QString& text)
{
    auto& p = stopPLProvider(_kind, FuturesStopPLSettingsTabType::order);
    // Replaces the whole slot with a copy that differs in one field, so the other TP/SL settings
    // survive.
    p = p().copyWith({.pTriggerNormalPrice = text});
    // follow() does not subscribe to this provider, so the change has to be announced by hand.
    announce();
}

void FuturesTradeFormStackWidgetState::editSl(const QString& text)
{
    auto& p = stopPLProvider(_kind, FuturesStopPLSettingsTabType::order);
    p = p().copyWith({.lTriggerNormalPrice = text});
    announce();
}

void FuturesTradeFormStackWidgetState::tapBalance()
{
    if (simKind(_kind))
        return;
    // Coin and kind are copied before the page opens. The balance fetched on return is that of the
    // market the tap was made in, even if the form has moved on since.
    const QString coin = _texts.coin;
    AppErrorZone::run(this, [kind = _kind, coin]() -> OwnedTask {
        RouteParameters parameters;
        parameters.insert(QStringLiteral("toAccount"), QStringLiteral("FUTURES"));
        parameters.insert(QStringLiteral("coin"), coin);
        const QVariant none;
        (void)co_await Navigation::to(QStringLiteral("/transfer"), none, parameters);
        futuresStateProvider(kind).fetchCoinBalance();
    });
}

void FuturesTradeFormStackWidgetState::tapUnit()
{
    showUnitSettingDialog(_kind);
}

// The lever and margin sheets need an account, so a signed-out tap leads to sign-in and opens no
// sheet afterwards.
void FuturesTradeFormStackWidgetState::tapLeverage()
{
    if (!UserSession::signedIn())
        return hooks().signIn();
    hooks().openLeverage(_kind, StoreType::longStore);
}

void FuturesTradeFormStackWidgetState::tapMarginMode()
{
    if (!UserSession::signedIn())
        return hooks().signIn();
    hooks().openMarginMode(_kind, StoreType::longStore);
}

// Turns a tapped depth amount into a quantity no larger than the account can open. A tap on an ask
// is measured against the long side, one on a bid against the short side.
QString FuturesTradeFormStackWidgetState::fillCountText(const FuturesState& s, bool isAsk, const Decimal& amount)
{
    const int n = FuturesDataCenter::getCountPrecision(s.marketType, s.symbolM);
    // Rounding goes down, so the text never exceeds the tapped amount: 1.2349 at three decimals
    // gives 1.234.
    QString text = DecimalEx::formatString(amount, n, RoundingMode::floor);
    const LongShortDirection side = isAsk ? LongShortDirection::LONG : LongShortDirection::SHORT;
    const auto math = FuturesSateNotifierEx::getMath(s, side);
    const qint64 contracts = UnitConverter::wholeContracts(isAsk ? math->openLongAmounts() : math->openShortAmounts());
    const Decimal cap = StringDecimal::decimal(removeGroupingSeparator(FuturesSateNotifierEx::getShowAmounts(s, contracts, isAsk)));
    // With nothing to open the field is left empty instead of showing 0. Otherwise the smaller
    // value wins: a tap of 5 against a cap of 3.2 gives 3.2, a tap of 2 stays 2.
    if (cap.isZero())
        text.clear();
    else if (amount > cap)
        text = DecimalEx::formatString(cap, n, RoundingMode::floor);
    return removeGroupingSeparator(text);
}

QCoro::Task<> FuturesTradeFormStackWidgetState::onFillValue(bool isAsk, Decimal amount)
{
    QPointer<FuturesTradeFormStackWidgetState> self(this);
    const std::optional<bool> on = co_await LocalDataStore::getBool(QStringLiteral("kClickDepthBringNumberIsOn"));
    if (!self)
        co_return;
    const FuturesState& s = state();
    // Only a stored false turns the feature off; a setting never saved counts as on. The two cost
    // units take no amount from the book, so the tap clears the quantity there. The state is read
    // after the wait, so unit and contract are the current ones.
    if (on == false || s.unitType == UnitType::costValue || s.unitType == UnitType::usdtCost) {
        setCount(QString());
        co_return;
    }
    setCount(fillCountText(s, isAsk, amount));
    ++_countPulse;
    Q_EMIT pulsed();
}

QCoro::Task<> FuturesTradeFormStackWidgetState::onOrderPlaced()
{
    QPointer<FuturesTradeFormStackWidgetState> self(this);
    // Only a stored true keeps the inputs for the next order; a setting never saved clears them.
    const std::optional<bool> keep = co_await LocalDataStore::getBool(QStringLiteral("kContinuouslyPlacingOrdersIsOn"));
    if (!self || keep == true)
        co_return;
    resetSlider();
    setCount(QString());
    // The TP/SL went with the placed order: the next one starts without it (the trigger price kind stays).
    auto& slot = stopPLProvider(_kind, FuturesStopPLSettingsTabType::order);
    slot = FuturesStopPLState{}.copyWith({.priceType = slot().priceType});
    announce();
}

// Rebuilds the whole text block from the state and signals formTextsChanged only if the block
// differs. It then announces, since the single properties may have changed as well.
void FuturesTradeFormStackWidgetState::recompute()
{
    const FuturesState& s = state();
    const FuturesSymbolModel& sym = s.symbolM;
    const bool in = UserSession::signedIn();
    FuturesFormTexts t;
    // The margin coin is the quote coin on USDT-margined markets and the base coin on the others:
    // USDT for btc_usdt, BTC for btc_usd.
    t.coin = (isUsdtMarginedMarket(_kind) ? sym.quoteCoin : sym.baseCoin).toUpper();
    t.signedIn = in;
    t.balance = in ? FuturesSateNotifierEx::getRealAvailableBalance(s, 4) : QStringLiteral("0.0000");
    t.showTransfer = !simKind(_kind);
    // The mode label follows the long side alone, while the leverage is given for both sides.
    t.longIsolated = FuturesSateNotifierEx::getLeverType(s, LongShortDirection::LONG) == LeverageType::ISOLATED;
    t.marginMode = t.longIsolated ? lt("futures_isolated") : lt("full_warehouse");
    t.leverLong = QString::number(FuturesSateNotifierEx::getLeverage(s, LongShortDirection::LONG)) + u'X';
    t.leverShort = QString::number(FuturesSateNotifierEx::getLeverage(s, LongShortDirection::SHORT)) + u'X';
    t.unit = FuturesTypeEx::amountsUnit(_kind, sym, s.unitType);
    // The quantity field's label: "1Cont=0.001BTC" for contracts, else the unit's name.
    t.unitCont = s.unitType == UnitType::cont;
    t.countLabel = t.unitCont ? QStringLiteral("1") + t.unit + u'=' + DoubleDecimal::decimal(sym.contractSize).toPlainString() +
                                    FuturesSymbolModelEx::sellSymble(sym)
                              : UnitTypeEx::getName(s.unitType);
    t.countPrecision = FuturesDataCenter::getCountPrecision(_kind, sym);
    t.pricePrecision = int(sym.pricePrecision);
    t.priceUnit = FuturesSymbolModelEx::priceUnit(sym);
    updateProperty(this, _texts, t, &FuturesTradeFormStackWidgetState::formTextsChanged);
    announce();
}

// Names the stored setting that says whether to ask before an order of this type. Limit and
// post-only share one, so turning the question off for one turns it off for both.
QString FuturesTradeFormStackWidgetState::confirmKeyOf(FuturesOrderType type)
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

// Maps the form's choice to the request's code. Market and post-only have a fixed code, whatever
// strategy is selected; the enum's foc is sent as FOK.
QString FuturesTradeFormStackWidgetState::timeInForceOf(const FuturesState& s)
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

// Derives the plan type from the trigger's position relative to the last price. With a last price
// of 100 and a trigger of 95, a buy is a take-profit and a sell is a stop; at 105 it is the
// reverse. An equal price counts as not below: a buy becomes a stop, a sell a take-profit.
QString FuturesTradeFormStackWidgetState::planEntrustType(bool isBuy, bool market, const Decimal& trigger, const Decimal& last)
{
    const bool below = trigger < last;
    const bool takeProfit = isBuy ? below : !below;
    if (market)
        return takeProfit ? QStringLiteral("TAKE_PROFIT_MARKET") : QStringLiteral("STOP_MARKET");
    return takeProfit ? QStringLiteral("TAKE_PROFIT") : QStringLiteral("STOP");
}

void FuturesTradeFormStackWidgetState::placeOrder(bool isBuy)
{
    AppErrorZone::run(this, [this, isBuy]() -> OwnedTask { co_await onTapAddOrder(isBuy); });
}

// Takes a tap through its checks in order: signed in, placing allowed, no order under way, market
// opened, draft valid, confirmed. Each one that fails ends the tap before anything is sent.
QCoro::Task<> FuturesTradeFormStackWidgetState::onTapAddOrder(bool isBuy)
{
    QPointer<FuturesTradeFormStackWidgetState> self(this);
    const KlineMarketType kind = _kind;
    if (!UserSession::signedIn()) {
        hooks().signIn();
        co_return;
    }
    if (!state().isCanPlaceOrder)
        co_return;
    // One order at a time: a second tap while this one is asked or sent does nothing.
    auto hold = _submit.tryHold();
    if (!hold)
        co_return;
    // Not known to be open (not asked yet, or closed): the gate asks and offers the opening.
    if (KlineMarketTypeOpenFuture::isOpenFuture(kind) != true) {
        hooks().gate(kind);
        co_return;
    }
    // The order is sized once, here: the checks, the sheet and the request all read this draft.
    const FuturesOrderDraft draft = FuturesOrderDraft::of(state(), kind, isBuy);
    if (const std::optional<QString> refused = FuturesStateValidator::isOrderValid(draft.state, kind, isBuy)) {
        CommonSnackBar::showWarn(*refused);
        co_return;
    }
    const QString key = confirmKeyOf(draft.state.orderType);
    const std::optional<bool> ask = co_await LocalDataStore::getBool(key);
    // The form may be gone after any wait, so self is checked before the next step that belongs to
    // it.
    if (!self)
        co_return;
    // Only a stored false skips the sheet; a setting never saved still asks.
    if (ask == false) {
        co_await fetchAddOrder(draft);
        co_return;
    }
    const std::optional<bool> noPrompt = co_await hooks().confirmDraft(draft);
    // No value means the sheet was closed without confirming, and no order is sent. A value of
    // false is a confirmation too, with the question kept for next time.
    if (!self || !noPrompt)
        co_return;
    co_await fetchAddOrder(draft);
    // The sheet answers "do not ask again" while the setting means "ask", hence the negation: true
    // is stored as false. It is saved whether or not the order went through, and needs only locals
    // of this coroutine.
    co_await LocalDataStore::setBool(key, !*noPrompt);
}

// Sends the draft as one of three requests, plan, track or plain, and reports whether it was
// placed. Apart from the TP/SL slot it takes its input from the draft, not from the form's fields,
// so edits made while the sheet was open do not alter the order.
QCoro::Task<bool> FuturesTradeFormStackWidgetState::fetchAddOrder(FuturesOrderDraft draft)
{
    const KlineMarketType kind = draft.market;
    // Checked again because the session can end while the confirmation sheet is open.
    if (!UserSession::signedIn()) {
        hooks().signIn();
        co_return false;
    }
    const bool isBuy = draft.isBuy;
    const FuturesState& s = draft.state;
    const bool open = draft.opens();
    const LongShortDirection direction = draft.side;
    const QString orderSide = isBuy ? QStringLiteral("BUY") : QStringLiteral("SELL");
    const QString positionSide = direction == LongShortDirection::LONG ? QStringLiteral("LONG") : QStringLiteral("SHORT");
    const QString qty = QString::number(draft.contracts);
    QString symbol = s.symbolM.symbol;
    if (symbol.isEmpty())
        symbol = isUsdtMarginedMarket(kind) ? QStringLiteral("btc_usdt") : QStringLiteral("btc_usd");
    // An empty price is sent as "0", so the conversion has a number to work on.
    const QString price = FuturesStopPLStateEx::requestPrice(s.priceInputValue.isEmpty() ? QStringLiteral("0") : s.priceInputValue);
    FuturesRepository repo(kind);
    RepoResult<> placed;
    {
        if (s.orderType == FuturesOrderType::TRIGGER) {
            const bool market = s.isPlanMarketPrice;
            const QString type = planEntrustType(isBuy, market, StringDecimal::decimal(s.triggerPriceInputValue), StringDecimal::decimal(s.tickerM.c));
            // Every argument is named first: temporaries made in a conditional inside a co_await
            // expression are destroyed twice by this compiler.
            std::optional<QString> limitPrice;
            // A plan executed at market carries no limit price at all, as opposed to a price of
            // zero.
            if (!market)
                limitPrice = price;
            // Plan orders take their code from this choice alone; the strategy selected in the
            // form plays no part.
            const QString timeInForce = market ? QStringLiteral("IOC") : QStringLiteral("GTC");
            const QString priceKind = CoinSelectedPriceEx::key(s.priceType);
            placed = co_await repo.createPlanOrder(type, orderSide, qty, positionSide, limitPrice, s.triggerPriceInputValue, symbol,
                                                   timeInForce, priceKind);
        } else if (s.orderType == FuturesOrderType::TRACKING) {
            const QString positionType = FuturesSateNotifierEx::getLeverType(s, direction) == LeverageType::CROSS
                                             ? QStringLiteral("CROSSED") : QStringLiteral("ISOLATED");
            // The activation price is optional: an empty or zero one is left out of the request.
            const Decimal activation = StringDecimal::decimal(s.activationPrice);
            std::optional<QString> activationText;
            // A plain decimal without trailing fraction zeros, as every price goes out.
            if (!activation.isZero())
                activationText = FuturesStopPLStateEx::requestPrice(s.activationPrice);
            const QString callback = FuturesTrackTypeEx::callbackType(s.trackType);
            const QString callbackVal = FuturesStopPLStateEx::requestPrice(s.callbackVal);
            const QString priceKind = CoinSelectedPriceEx::key(s.activationPriceType);
            placed = co_await repo.createTrackOrder(activationText, callback, callbackVal, orderSide, qty, positionSide,
                                                    positionType, symbol, priceKind);
        } else {
            FuturesRepository::CreateOrderOptions o;
            o.price = price;
            // TP/SL rides only on an opening order.
            if (s.isEnabledProfitLoss && open) {
                QList<std::pair<QString, QString>> extra;
                // The slot is read before the request is awaited, and thus before onOrderPlaced()
                // resets it.
                const OrderedJson params = FuturesStopPLStateEx::orderTabParams(stopPLProvider(kind, FuturesStopPLSettingsTabType::order)());
                // The parameters go out as text. Strings are taken as they are, because dump()
                // would wrap them in quotes; other values, such as numbers, are written as JSON.
                for (auto it = params.begin(); it != params.end(); ++it)
                    extra.append({QString::fromStdString(it.key()),
                                  it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString::fromStdString(it->dump())});
                if (!extra.isEmpty())
                    o.stopPLParams = extra;
            }
            // Post-only is sent as LIMIT; the GTX code from timeInForceOf() is what sets it apart
            // from an ordinary limit order.
            const QString orderType = s.orderType == FuturesOrderType::MARKET ? QStringLiteral("MARKET") : QStringLiteral("LIMIT");
            const QString timeInForce = timeInForceOf(s);
            placed = co_await repo.createOrder(orderSide, orderType, qty, positionSide, symbol, timeInForce, o);
        }
    }
    if (!placed) {
        const RepoError& e = placed.error();
        qCInfo(lcFuturesOrderForm) << "order not placed:" << (e.unknown() ? "outcome unknown" : e.refused() ? "refused" : "failed");
        // The client has said why; the lists show whether an unanswered order was booked after all.
        // A bare refusal carries no text and stays as quiet as it always was.
        if (e.unknown())
            hooks().refresh(kind);
        co_return false;
    }
    CommonSnackBar::showSuccess(lt("delegated_successfully"));
    // Reaches the form again through its own subscription, where onOrderPlaced() clears the
    // quantity and the TP/SL. It is fired only on success, so a failed order keeps what was typed.
    eventBus().fire(FuturesOrderNotification{});
    if (s.orderType != FuturesOrderType::TRIGGER && s.orderType != FuturesOrderType::TRACKING)
        hooks().refresh(kind);
    co_return true;
}
