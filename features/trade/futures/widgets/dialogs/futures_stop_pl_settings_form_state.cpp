/*
 * Drives the take profit and stop loss form shared by the order, whole position, partial and copy
 * trade tabs. User input enters through edit, sliderMoved or focusChanged and mostly ends in
 * inputValueChanged, which fills the paired field, checks the triggers, recalculates both
 * estimated results and updates the confirm state. Prices, price kind and contract count are
 * mirrored into the stopPLProvider slot, where the dialogs read them; percentages and the
 * displayed amount stay in the form. The market, tab and position have to be set before start,
 * which loads the slot and subscribes to the dialog's confirm event.
 */
#include "features/trade/futures/widgets/dialogs/futures_stop_pl_settings_form_state.h"
#include "platform/core/injection_points.h"

#include "common/base/error_zone.h"
#include "common/market/decimal_ext.h"
#include "common/utils/local_data_store.h"
#include "common/widgets/common_snack_bar.h"
#include "common/service/event_bus.h"
#include "features/trade/common/utils/trade_decimals.h"
#include "features/trade/futures/apis/futures_data_center.h"
#include "features/trade/futures/extensions/futures_state_ext.h"
#include "features/trade/futures/notifier/futures_providers.h"
#include "features/trade/futures/utils/futures_pick.h"
#include "features/trade/futures/utils/unit_converter.h"
#include "features/trade/futures/widgets/dialogs/futures_stop_pl_form_math.h"
#include "l10n/lt_runtime.h"
#include "l10n/lt_text.h"

#include <QTimer>

namespace {
using T = FuturesStopPLInputType;
namespace M = FuturesStopPLFormMath;
// One key serves every tab and market, so a price kind chosen in one form is also the starting
// kind of the next.
const QString kPriceKindKey = QStringLiteral("kCoinSelectedPriceStopPLSetting");
using trade_decimals::dec;
using trade_decimals::plainText;
bool blank(const QString& t) { return t.trimmed().isEmpty(); }
} // namespace

// Chaining the signals lets a single resultsChanged refresh the footer spans of both legs, so code
// that changes a result need not emit them itself.
FuturesStopPLSettingsFormWidgetState::FuturesStopPLSettingsFormWidgetState(QObject* parent) : QObject(parent)
{
    connect(this, &FuturesStopPLSettingsFormWidgetState::resultsChanged, this,
            &FuturesStopPLSettingsFormWidgetState::pFooterSpansChanged);
    connect(this, &FuturesStopPLSettingsFormWidgetState::resultsChanged, this,
            &FuturesStopPLSettingsFormWidgetState::lFooterSpansChanged);
}
FuturesStopPLSettingsFormWidgetState::~FuturesStopPLSettingsFormWidgetState() = default;

// Assigns all three inputs before the single signal, so listeners do not see a new tab combined
// with the old position.
void FuturesStopPLSettingsFormWidgetState::setup(KlineMarketType coinType, FuturesStopPLSettingsTabType tab,
                                           std::optional<FuturesPositionModel> position)
{
    _coinType = coinType;
    _tab = tab;
    _position = std::move(position);
    emit setupChanged();
}

void FuturesStopPLSettingsFormWidgetState::setCoinType(int v)
{
    _coinType = KlineMarketType(v);
    emit setupChanged();
}

void FuturesStopPLSettingsFormWidgetState::setTabType(int v)
{
    _tab = FuturesStopPLSettingsTabType(v);
    emit setupChanged();
}

QVariantMap FuturesStopPLSettingsFormWidgetState::positionMap() const
{
    return _position ? _position->toMap().toVariantMap() : QVariantMap{};
}

// An empty map means there is no position, which makes symbol() fall back on the market's current
// contract and isLong() on long.
void FuturesStopPLSettingsFormWidgetState::setPositionMap(const QVariantMap& m)
{
    if (m.isEmpty())
        _position.reset();
    else
        _position = FuturesPositionModel::fromMap(QJsonObject::fromVariantMap(m));
    emit setupChanged();
}

FuturesStopPLState FuturesStopPLSettingsFormWidgetState::slot() const { return stopPLProvider(_coinType, _tab)(); }

// Reads the current slot, replaces the fields named in the copy and stores the result, so a change
// to one price keeps the other leg and the amount.
void FuturesStopPLSettingsFormWidgetState::updateSlot(const FuturesStopPLState::Copy& c)
{
    auto& rx = stopPLProvider(_coinType, _tab);
    rx.set(rx().copyWith(c));
}

// In the order tab the side is the slot's, which the dialog's side tabs switch; elsewhere it
// follows the position, and a missing position counts as long.
bool FuturesStopPLSettingsFormWidgetState::isLong() const
{
    if (_tab == FuturesStopPLSettingsTabType::order)
        return slot().isBuyLong;
    return !_position || FuturesPositionModelEx::isLong(*_position);
}

FuturesSymbolModel FuturesStopPLSettingsFormWidgetState::symbol() const
{
    if (_tab == FuturesStopPLSettingsTabType::order || !_position)
        return futuresStateProvider(_coinType).state().symbolM;
    return FuturesDataCenter::getSymbolModel(_coinType, _position->symbol);
}

int FuturesStopPLSettingsFormWidgetState::countPrecision() const
{
    return FuturesDataCenter::getCountPrecision(_coinType, symbol());
}

QString FuturesStopPLSettingsFormWidgetState::priceUnit() const { return FuturesSymbolModelEx::priceUnit(symbol()); }

QString FuturesStopPLSettingsFormWidgetState::amountUnit() const
{
    return FuturesTypeEx::amountsUnit(_coinType, symbol(), futuresStateProvider(_coinType).state().unitType);
}

QString FuturesStopPLSettingsFormWidgetState::priceTypeTitle() const
{
    return CoinSelectedPriceEx::title(_priceType);
}

// The reference price for the percentages, the trigger checks and the estimates. A position uses
// its entry price, or "0" without one; a market order uses the current price of the chosen kind;
// other orders use the price typed in the order form.
QString FuturesStopPLSettingsFormWidgetState::orderPrice() const
{
    if (_tab != FuturesStopPLSettingsTabType::order)
        return _position && !_position->entryPrice.isEmpty() ? _position->entryPrice : QStringLiteral("0");
    const FuturesState& s = futuresStateProvider(_coinType).state();
    if (s.orderType == FuturesOrderType::MARKET)
        return FuturesDataCenter::getMathPrice(s, s.symbolM.symbol, _priceType);
    return s.priceInputValue;
}

qint64 FuturesStopPLSettingsFormWidgetState::positionSize() const
{
    // Drops any fraction and goes through plain text, as toLongLong() does not read exponent
    // notation. "12.7" gives 12; text that cannot be read as an integer gives 0.
    return _position ? dec(_position->positionSize).truncate(0).toPlainString().toLongLong() : 0;
}

// The number of contracts the estimated result is counted on, which depends on the tab: the whole
// position, the slider's share of it, or the size of the order being entered.
qint64 FuturesStopPLSettingsFormWidgetState::zhang() const
{
    switch (_tab) {
    case FuturesStopPLSettingsTabType::all:
    case FuturesStopPLSettingsTabType::copyTrade: return positionSize();
    case FuturesStopPLSettingsTabType::fixed:
        // Part of a contract is not counted: 15 contracts at 50% are 7.5, which is cut to 7.
        return (Decimal(positionSize()) * DoubleDecimal::decimal(_sliderPercent)).movePointLeft(2)
            .truncate(0)
            .toPlainString()
            .toLongLong();
    case FuturesStopPLSettingsTabType::order:
        return FuturesSateNotifierEx::getZhang(futuresStateProvider(_coinType).state(),
                                               isLong() ? LongShortDirection::LONG : LongShortDirection::SHORT);
    }
    return 0;
}

QString FuturesStopPLSettingsFormWidgetState::mathFloatPL(bool isProfit) const
{
    const bool market = isProfit ? _pMarketSelected : _lMarketSelected;
    // A leg closed at market is estimated at its trigger price, a limit leg at its order price, so
    // toggling the market choice changes the result even when no price does.
    const QString exit = isProfit ? input(market ? T::p_trigger : T::p_delegate)
                                  : input(market ? T::l_trigger : T::l_delegate);
    const FuturesSymbolModel s = symbol();
    return M::expectedResult(isUsdtMarginedMarket(_coinType), isLong(), zhang(), plainText(s.contractSize), orderPrice(), exit,
                             FuturesSymbolModelEx::coinPrecision(s));
}

M::FooterParts FuturesStopPLSettingsFormWidgetState::footerParts(bool isProfit) const
{
    const FuturesSymbolModel s = symbol();
    // Takes the stored _pResult or _lResult instead of calculating afresh. After a change of
    // price, side or amount, inputValueChanged has to run before the footers are up to date.
    return M::footerParts(_priceType, input(isProfit ? T::p_trigger : T::l_trigger), int(s.pricePrecision),
                          isProfit ? _pMarketSelected : _lMarketSelected, isProfit ? _pResult : _lResult,
                          FuturesSymbolModelEx::coinUnit(s));
}

QString FuturesStopPLSettingsFormWidgetState::footer(bool isProfit) const { return M::footerText(footerParts(isProfit)); }
QVariantList FuturesStopPLSettingsFormWidgetState::pFooterSpans() const { return M::footerSpans(footerParts(true)); }
QVariantList FuturesStopPLSettingsFormWidgetState::lFooterSpans() const { return M::footerSpans(footerParts(false)); }

QString FuturesStopPLSettingsFormWidgetState::pFooter() const { return footer(true); }
QString FuturesStopPLSettingsFormWidgetState::lFooter() const { return footer(false); }

bool FuturesStopPLSettingsFormWidgetState::negativeOnly(FuturesStopPLInputType t) const
{
    // The exit lies below the entry price for a short's TP and a long's SL, so those two
    // percentages carry a minus sign; the other two do not.
    return (t == T::p_updown && !isLong()) || (t == T::l_updown && isLong());
}

int FuturesStopPLSettingsFormWidgetState::decimalsOf(FuturesStopPLInputType t) const
{
    switch (t) {
    case T::p_updown:
    case T::l_updown:
        return 2;
    case T::amounts:
        return countPrecision();
    default:
        return pricePrecision();
    }
}

// Accepts or refuses an edit as a whole: a refused one gives back the previous text. The sign is
// put in before the check, so digits typed without it in a negative-only field are not refused for
// that.
QString FuturesStopPLSettingsFormWidgetState::filterEdit(int type, const QString& before, const QString& after) const
{
    const auto t = FuturesStopPLInputType(type);
    const QString value = negativeOnly(t) ? M::forceNegative(after) : after;
    return M::acceptsInput(value, decimalsOf(t), negativeOnly(t)) ? value : before;
}

// Stores a field and mirrors the four prices into the slot, but derives nothing from it. This is
// why a trigger can fill its percentage and a percentage its trigger without the two calling each
// other endlessly; a caller that needs new results has to call inputValueChanged.
void FuturesStopPLSettingsFormWidgetState::setInput(FuturesStopPLInputType t, const QString& text)
{
    if (_inputs[size_t(t)] == text)
        return;
    _inputs[size_t(t)] = text;
    switch (t) {
    case T::p_trigger: updateSlot({.pTriggerPrice = text}); break;
    case T::p_delegate: updateSlot({.pDelegatePrice = text}); break;
    case T::l_trigger: updateSlot({.lTriggerPrice = text}); break;
    case T::l_delegate: updateSlot({.lDelegatePrice = text}); break;
    default: break;
    }
    emit inputsChanged();
}

void FuturesStopPLSettingsFormWidgetState::start()
{
    // Only the first call does anything; a second one would load the slot again over the user's
    // input and subscribe anew to the confirm event.
    if (_started)
        return;
    _started = true;
    // The stored kind arrives after the slot's and overrides it.
    AppErrorZone::run(this, [this]() -> OwnedTask {
        const auto code = co_await LocalDataStore::getInt(kPriceKindKey);
        // A kind picked while the stored one was still being read wins; without this test the late
        // answer would put the old kind back.
        if (_kindChosen)
            co_return;
        _priceType = CoinSelectedPriceEx::fromInt(code).value_or(CoinSelectedPrice::MARK);
        updateSlot({.priceType = _priceType});
        emit inputsChanged();
        emit resultsChanged();
    });

    if (_position) {
        // The maximum has to be known first: the deferred step turns the slider's percentage into
        // an amount by multiplying it with _maxAmounts.
        updateMaxAmounts();
        QTimer::singleShot(0, this, [this] {
            updateSliderAmountsText();
            refreshConfirm();
        });
    }
    const FuturesStopPLState s = slot();
    _priceType = s.priceType;
    _pMarketSelected = s.isProfitDelegateMarket;
    _lMarketSelected = s.isLossDelegateMarket;
    _inputs[size_t(T::p_trigger)] = s.pTriggerPrice;
    _inputs[size_t(T::p_delegate)] = s.pDelegatePrice;
    _inputs[size_t(T::l_trigger)] = s.lTriggerPrice;
    _inputs[size_t(T::l_delegate)] = s.lDelegatePrice;
    // The slot holds triggers but no percentages, so restored triggers pass through
    // inputValueChanged to get their percentage, error and estimate back. The text is captured by
    // value, so the deferred call works on what was restored here.
    if (!s.pTriggerPrice.isEmpty())
        QTimer::singleShot(0, this, [this, t = s.pTriggerPrice] { inputValueChanged(T::p_trigger, t); });
    if (!s.lTriggerPrice.isEmpty())
        QTimer::singleShot(0, this, [this, t = s.lTriggerPrice] { inputValueChanged(T::l_trigger, t); });
    // The dialog fires this event on a confirm tap, before it decides whether to send. The form
    // answers only with messages and focus.
    _confirmEvent = EventBus::eventBus().on<FuturesStopPLConfirmEvent>([this](const FuturesStopPLConfirmEvent&) {
        onConfirm();
    });
    InjectionPoints::report(QStringLiteral("FuturesStopPLSettingsFormWidgetState::onConfirm"), true);
    emit inputsChanged();
    emit resultsChanged();
}

void FuturesStopPLSettingsFormWidgetState::edit(int type, const QString& text)
{
    const auto t = FuturesStopPLInputType(type);
    QString value = text;
    // Brings the sign in line with the side: a negative-only percentage gets its minus, while the
    // other loses a typed one, so "-5" for a long's TP becomes "5".
    if (t == T::p_updown || t == T::l_updown) {
        if (negativeOnly(t))
            value = M::forceNegative(value);
        else if (value.trimmed().startsWith(QLatin1Char('-')))
            value = value.trimmed().mid(1);
    }
    _inputs[size_t(t)] = value;
    if (t == T::p_trigger || t == T::p_delegate || t == T::l_trigger || t == T::l_delegate) {
        // The new text is already stored above, and setInput returns early on equal text; without
        // the clearing the price would show in the field but not reach the slot.
        _inputs[size_t(t)].clear(); // so setInput writes the slot
        setInput(t, value);
    } else {
        emit inputsChanged();
    }
    // Comes after the field is stored, because the estimates read the fields through input() and
    // not the text passed here.
    inputValueChanged(t, value);
}

// The one place where a changed field takes effect. The switch fills the dependent fields first;
// both estimates are then recalculated, since a new amount affects either leg, and the confirm
// state is settled last.
void FuturesStopPLSettingsFormWidgetState::inputValueChanged(FuturesStopPLInputType type, const QString& text)
{
    const FuturesSymbolModel s = symbol();
    const QString e = orderPrice();
    const bool isLongSide = isLong();
    const int precision = int(s.pricePrecision);
    auto check = [&](bool profit, const QString& p) {
        if (profit)
            _pError = M::takeProfitError(isLongSide, p, e, _priceType);
        else
            _lError = M::stopLossError(isLongSide, p, e, _priceType);
    };
    // TP and SL alike: a trigger typed fills its percentage, a percentage typed fills its trigger.
    auto triggerTyped = [&](bool profit, T percentField) {
        if (blank(text)) {
            setInput(percentField, {});
            (profit ? _pError : _lError).reset();
        } else {
            // The check uses the typed trigger and the same reference price as the percentage, so
            // the message and the percentage shown agree with each other.
            check(profit, text);
            setInput(percentField, M::percentFromTrigger(text, e));
        }
    };
    auto percentTyped = [&](bool profit, T triggerField) {
        if (blank(text)) {
            setInput(triggerField, {});
        } else {
            // The contract's price step and decimals are passed along because the result is stored
            // as a trigger price, and it is this trigger, not the typed percentage, that is
            // checked and sent.
            const QString trigger = M::triggerFromPercent(text, e, plainText(s.minStepPrice), precision);
            setInput(triggerField, trigger);
            if (!trigger.isEmpty())
                check(profit, trigger);
        }
    };
    switch (type) {
    case T::p_trigger: triggerTyped(true, T::p_updown); break;
    case T::p_updown: percentTyped(true, T::p_trigger); break;
    case T::l_trigger: triggerTyped(false, T::l_updown); break;
    case T::l_updown: percentTyped(false, T::l_trigger); break;
    case T::amounts:
        // Only the partial tab turns a typed amount into contracts; elsewhere a typed amount
        // leaves the slider percentage and the slot untouched.
        if (_position && _tab == FuturesStopPLSettingsTabType::fixed) {
            const double fraction = M::quantityFraction(text, _maxAmounts);
            // Has to be set before the estimates below: zhang() takes the partial tab's contract
            // count from this percentage.
            _sliderPercent = std::max(0.0, fraction * 100);
            qint64 contracts = FuturesDataCenter::getZhang(_coinType, text,
                                                           FuturesPositionModelEx::longShortType(*_position),
                                                           _position->symbol);
            // The field is in the display unit but the slot in whole contracts. The clamp keeps
            // the slot within the position: for one of 20 contracts, an amount worth 25 is stored
            // as 20.
            contracts = std::clamp<qint64>(contracts, 0, positionSize());
            updateSlot({.amounts = QString::number(contracts)});
            emit inputsChanged();
        }
        break;
    // An order price has no paired field, so only the estimates and the confirm state follow from
    // it.
    case T::p_delegate:
    case T::l_delegate: break;
    }
    _pResult = mathFloatPL(true);
    _lResult = mathFloatPL(false);
    emit resultsChanged();
    refreshConfirm();
}

void FuturesStopPLSettingsFormWidgetState::refreshConfirm()
{
    // Needs an amount, at least one trigger and no error on either leg, so a faulty SL also holds
    // back a valid TP. An error with an empty message still blocks, though onConfirm shows no text
    // for it.
    const bool enabled = !blank(input(T::amounts)) && !_pError && !_lError
                         && (!blank(input(T::p_trigger)) || !blank(input(T::l_trigger)));
    if (enabled != _confirmEnabled) {
        _confirmEnabled = enabled;
        emit confirmEnabledChanged();
    }
}

void FuturesStopPLSettingsFormWidgetState::toggleProfitMarket() { toggleDelegateMarket(true); }

void FuturesStopPLSettingsFormWidgetState::toggleLossMarket() { toggleDelegateMarket(false); }

void FuturesStopPLSettingsFormWidgetState::toggleDelegateMarket(bool profit)
{
    // A reference, so the flip below changes the member itself before the slot and the estimate
    // read it.
    bool& selected = profit ? _pMarketSelected : _lMarketSelected;
    selected = !selected;
    if (profit)
        updateSlot({.isProfitDelegateMarket = selected});
    else
        updateSlot({.isLossDelegateMarket = selected});
    const T delegate = profit ? T::p_delegate : T::l_delegate;
    // A market leg has no order price; leaving the old one would keep it in the slot next to the
    // market flag.
    if (selected)
        setInput(delegate, {});
    emit inputsChanged();
    // The exit price switches between trigger and order price, so the estimates have to be
    // recalculated although no price was typed.
    inputValueChanged(delegate, input(delegate));
}

void FuturesStopPLSettingsFormWidgetState::showCoinSelectedPrice()
{
    AppErrorZone::run(this, [this]() -> OwnedTask {
        // Reads the stored kind again before opening the list, so the marked row reflects a choice
        // made in another form in the meantime.
        const auto code = co_await LocalDataStore::getInt(kPriceKindKey);
        _priceType = CoinSelectedPriceEx::fromInt(code).value_or(CoinSelectedPrice::MARK);
        emit inputsChanged();
        ItemChooseOptions o;
        o.selectedIndex = CoinSelectedPriceEx::toInt(_priceType);
        // The row index is passed on as the kind's stored number, and the marked row is found the
        // same way, so the rows must stay in the order of those numbers.
        futures_pick::chooseThen(this, {lt("mark"), lt("latest"), lt("index")}, o,
                                 [this](int index) { choosePriceType(index); });
    });
}

void FuturesStopPLSettingsFormWidgetState::choosePriceType(int row)
{
    // Tells a stored-kind read still pending in start() to leave this choice alone.
    _kindChosen = true;
    _priceType = CoinSelectedPriceEx::fromInt(row).value_or(CoinSelectedPrice::MARK);
    LocalDataStore::setInt(kPriceKindKey, CoinSelectedPriceEx::toInt(_priceType));
    // The triggers were checked against the old kind of price, so the new kind and the emptied
    // prices go into the slot in one write; readers do not see old triggers paired with the new
    // kind.
    updateSlot({.priceType = _priceType, .pTriggerPrice = QString(), .pDelegatePrice = QString(),
                .lTriggerPrice = QString(), .lDelegatePrice = QString()});
    for (T t : {T::p_trigger, T::l_trigger, T::p_delegate, T::l_delegate})
        _inputs[size_t(t)].clear();
    _pError.reset();
    _lError.reset();
    _pResult = _lResult = QStringLiteral("--");
    emit inputsChanged();
    emit resultsChanged();
    refreshConfirm();
}

// Used when the side changes: the old triggers would lie on the wrong side of the price. Order
// prices are not among the fields cleared here.
void FuturesStopPLSettingsFormWidgetState::clearInput()
{
    for (T t : {T::p_trigger, T::p_updown, T::l_trigger, T::l_updown})
        setInput(t, {});
    // The order tab's side is the slot's, which the dialog has just set: the labels follow it.
    emit setupChanged();
    // Taken after the clearing, so the deferred calls work from the slot as it now stands. Blank
    // triggers drop their errors there and bring the estimates and the confirm state up to date.
    const FuturesStopPLState s = slot();
    QTimer::singleShot(0, this, [this, p = s.pTriggerPrice, l = s.lTriggerPrice] {
        inputValueChanged(T::p_trigger, p);
        inputValueChanged(T::l_trigger, l);
    });
}

void FuturesStopPLSettingsFormWidgetState::focusChanged(int type, bool hasFocus)
{
    const auto t = FuturesStopPLInputType(type);
    const QString text = input(t);
    switch (t) {
    case T::p_trigger:
    case T::p_delegate:
    case T::l_trigger:
    case T::l_delegate:
        // The price is fitted to the contract's step only on leaving the field; doing so at each
        // key would alter a number that is still being typed.
        if (!hasFocus && !blank(text))
            setInput(t, M::finalStepPrice(text, plainText(symbol().minStepPrice), pricePrecision()));
        break;
    case T::p_updown:
    case T::l_updown:
        if (negativeOnly(t)) {
            if (hasFocus && blank(text)) {
                // Only the sign is offered: a tap into the field sets no trigger.
                setInput(t, QStringLiteral("-"));
            } else if (hasFocus && !text.trimmed().startsWith(QLatin1Char('-'))) {
                // setInput alone would leave the trigger belonging to the unsigned percentage, so
                // the signed one is run through inputValueChanged right after.
                setInput(t, M::forceNegative(text.trimmed()));
                inputValueChanged(t, input(t));
            } else if (!hasFocus && text.trimmed() == QLatin1String("-")) {
                // Takes back the offered sign when nothing was typed after it, leaving the field
                // blank rather than holding a lone "-".
                setInput(t, {});
            }
        } else if (hasFocus && text.trimmed().startsWith(QLatin1Char('-'))) {
            setInput(t, text.trimmed().mid(1));
            inputValueChanged(t, input(t));
        }
        break;
    case T::amounts:
        if (!hasFocus && _position) {
            const Decimal q = dec(text), m = dec(_maxAmounts);
            // An amount outside the range is snapped to its end on leaving the field. With a
            // maximum of 2.5, typing 3 sets 100% and brings back 2.5; 0 or unusable text sets 0%,
            // which empties the field.
            if (q > m || !q.isPositive()) {
                _sliderPercent = q > m ? 100 : 0;
                updateSliderAmountsText();
                inputValueChanged(T::amounts, input(T::amounts));
            }
        }
        break;
    }
}

void FuturesStopPLSettingsFormWidgetState::sliderMoved(int percent)
{
    _sliderPercent = percent > 0 ? percent : 0;
    updateSliderAmountsText();
    refreshConfirm();
    // In the partial tab this derives the percentage again from the amount just written. As that
    // amount is limited to the display decimals, _sliderPercent may end up slightly off the
    // position the slider was moved to.
    inputValueChanged(T::amounts, input(T::amounts));
}

// Expresses the whole position in the unit the user has chosen to see. Amounts in that unit may
// depend on the latest price, which is passed as "0" when the contract has no ticker.
void FuturesStopPLSettingsFormWidgetState::updateMaxAmounts()
{
    if (!_position)
        return;
    const FuturesSymbolModel s = symbol();
    const FuturesState& st = futuresStateProvider(_coinType).state();
    const auto ticker = st.allCoinTickersMap.constFind(s.symbol);
    const QString latest = ticker != st.allCoinTickersMap.constEnd() && !ticker->c.isEmpty() ? ticker->c
                                                                                              : QStringLiteral("0");
    _maxAmounts = UnitConverter::getShowAmounts(FuturesSymbolModelEx::isRUVUased(s), plainText(s.contractSize), latest,
                                                st.unitType, positionSize());
}

QString FuturesStopPLSettingsFormWidgetState::maxAmountsText() const
{
    return DecimalEx::formatString(dec(_maxAmounts), countPrecision());
}

void FuturesStopPLSettingsFormWidgetState::updateSliderAmountsText()
{
    const int precision = countPrecision();
    const Decimal pct = DoubleDecimal::decimal(_sliderPercent);
    const Decimal q = (dec(_maxAmounts) * pct).movePointLeft(2);
    const QString text = DecimalEx::scaleString(q, precision);
    // An amount that comes to 0 at the display precision leaves the field blank, and a blank
    // amount keeps refreshConfirm from enabling the button.
    _inputs[size_t(T::amounts)] = dec(text).isPositive() ? text : QString();
    // The slot's contracts are taken from the position size, not from the shortened display text:
    // 250 contracts at 40% give 100, whatever decimals the field shows. Negative results are
    // raised to 0.
    const Decimal contracts = DecimalEx::max(Decimal(0), (Decimal(positionSize()) * pct).movePointLeft(2));
    updateSlot({.amounts = DecimalEx::scaleString(contracts, 0)});
    emit inputsChanged();
}

// Goes through the checks in order, stops at the first that fails and returns the field that
// should get the focus, or -1 when there is none to focus.
int FuturesStopPLSettingsFormWidgetState::onConfirm()
{
    auto focus = [this](T t) {
        // The order price fields may be hidden in this form; then no focus request goes out and -1
        // is returned.
        const bool hidden = (t == T::p_delegate || t == T::l_delegate) && !showOrderPrice();
        const int target = hidden ? -1 : int(t);
        if (target >= 0)
            emit focusRequested(target);
        return target;
    };
    // The take profit error comes before the stop loss one, so with both wrong the user sees one
    // message at a time.
    if (_pError && !_pError->isEmpty()) {
        CommonSnackBar::showError(*_pError);
        return focus(T::p_trigger);
    }
    if (_lError && !_lError->isEmpty()) {
        CommonSnackBar::showError(*_lError);
        return focus(T::l_trigger);
    }
    const bool pBlank = blank(input(T::p_trigger)), lBlank = blank(input(T::l_trigger));
    if (pBlank && lBlank)
        CommonSnackBar::showError(LtRuntime::textByKey(QStringLiteral("futures_toast_trigger_profit")));
    if (pBlank)
        return focus(T::p_delegate);
    if (lBlank)
        return focus(T::l_delegate);
    // From here both triggers are filled. A leg that is not closed at market also needs its order
    // price, and the take profit's is asked for first.
    if (!_pMarketSelected && blank(input(T::p_delegate)))
        return focus(T::p_delegate);
    if (!_lMarketSelected && blank(input(T::l_delegate)))
        return focus(T::l_delegate);
    return -1;
}
