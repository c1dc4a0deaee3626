/*
 * Drives a sheet that closes all or part of a position at market or at a limit price. The quantity
 * is tracked in whole contracts: a typed text sets _typedZhang, the slider sets _ratio and clears
 * _typedZhang, and closeZhang turns whichever applies into the count. The profit estimate and the
 * order both use that count, so they describe the same close. Edits end in updateFloatMargins,
 * which refreshes the estimate and emits changed. The position and market must be set before
 * start, which fills the fields and subscribes to price changes.
 */
#include "features/trade/futures/widgets/dialogs/futures_close_pop_state.h"

#include "common/base/error_zone.h"
#include "common/market/decimal_ext.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/tag_debouncer.h"
#include "features/trade/common/utils/trade_decimals.h"
#include "features/trade/futures/apis/futures_account_repository.h"
#include "features/trade/futures/apis/futures_data_center.h"
#include "features/trade/futures/apis/futures_repository.h"
#include "features/trade/futures/global_state/futures_state.h"
#include "features/trade/futures/models/math/futures_position_math.h"
#include "features/trade/futures/notifier/futures_providers.h"
#include "features/trade/futures/utils/unit_converter.h"
#include "features/trade/futures/utils/futures_run_action.h"
#include "l10n/lt_text.h"

#include <QLoggingCategory>
#include <QTimer>

Q_LOGGING_CATEGORY(lcFuturesClose, "ravu.futures.close")

namespace {
using trade_decimals::dec;
using trade_decimals::plainText;
} // namespace

FuturesClosePopWidgetState::FuturesClosePopWidgetState(QObject* parent) : FuturesPositionSheet(parent) {}
FuturesClosePopWidgetState::~FuturesClosePopWidgetState() = default;

// Only stores the choice; the price and quantity fields stay as they were until start reads these
// values.
void FuturesClosePopWidgetState::setup(KlineMarketType market, FuturesPositionModel position, bool marketMode)
{
    _market = market;
    _position = std::move(position);
    _isSelectedMarketPrice = marketMode;
    emit changed();
}


qint64 FuturesClosePopWidgetState::maxZhang() const
{
    // A fraction of a contract is dropped: a size of 12.7 gives 12.
    return dec(_position.positionSize).truncate(0).toPlainString().toLongLong();
}

// The last traded price without grouping, so it can serve as field text and be parsed again. It is
// empty while the ticker is missing or has no price, and callers have to allow for that.
QString FuturesClosePopWidgetState::lastPriceText() const
{
    const FuturesState& st = futuresStateProvider(_market).state();
    const auto t = st.allCoinTickersMap.constFind(symbol().symbol);
    if (t == st.allCoinTickersMap.constEnd() || t->c.isEmpty())
        return {};
    return DecimalEx::scaleString(dec(t->c), int(symbol().pricePrecision));
}

qint64 FuturesClosePopWidgetState::closeZhang() const
{
    // A typed quantity closes no more than was typed; a slider share rounds up.
    if (_typedZhang)
        return std::min(*_typedZhang, maxZhang());
    // The cut to 8 decimals removes the tail of a binary fraction before the rounding up. For 10
    // contracts, a ratio of 0.30000000000000004 would otherwise come to 4 contracts; after the cut
    // it gives 3. A true share of 0.333 still rounds up from 3.33 to 4.
    const Decimal ratio = DoubleDecimal::decimal(_ratio).setScale(8, Decimal::Rounding::Floor);
    if (!ratio.isPositive())
        return 0;
    return std::min((ratio * Decimal(maxZhang())).ceil(0).toPlainString().toLongLong(), maxZhang());
}

// Converts contracts into the unit the user has chosen. In a cost unit, 4 of 10 contracts on a
// margin of 50 are 20; in the other units the converter works from the contract size and the last
// price.
QString FuturesClosePopWidgetState::getQty(std::optional<qint64> zhang) const
{
    const FuturesSymbolModel s = symbol();
    const FuturesState& st = futuresStateProvider(_market).state();
    const qint64 z = zhang.value_or(maxZhang());
    Decimal amount;
    if (st.unitType == UnitType::costValue || st.unitType == UnitType::usdtCost) {
        // In a cost unit the position holds its margin, as the form's Max Close says: contracts are their share of it.
        amount = safeQuotient(dec(_position.isolatedMargin) * Decimal(z), Decimal(maxZhang()));
    } else {
        amount = dec(UnitConverter::getShowAmounts(isUsdtMarginedMarket(_market), plainText(s.contractSize), lastPriceText(),
                                                   st.unitType, z));
    }
    // Rounded down, so the sheet never offers more than the position holds.
    return DecimalEx::scaleString(amount, FuturesDataCenter::getCountPrecision(_market, s), RoundingMode::floor);
}

// A side other than the exact text SHORT counts as long. createCloseOrder picks the order side
// from this too.
bool FuturesClosePopWidgetState::isLong() const { return _position.positionSide != QLatin1String("SHORT"); }
QString FuturesClosePopWidgetState::sideText() const { return lt(isLong() ? "futures_close_long" : "futures_close_short"); }
QString FuturesClosePopWidgetState::latestPrice() const
{
    const QString last = lastPriceText();
    return (last.isEmpty() ? QStringLiteral("--") : DecimalEx::formatString(dec(last), int(symbol().pricePrecision)))
           + QLatin1Char(' ') + priceUnit();
}
QString FuturesClosePopWidgetState::avgPrice() const
{
    // Parsing separately tells an unreadable entry price, shown as dashes, from a real number.
    const bool known = Decimal::parse(_position.entryPrice).has_value();
    return (known ? DecimalEx::formatString(dec(_position.entryPrice), int(symbol().pricePrecision)) : QStringLiteral("--"))
           + QLatin1Char(' ') + priceUnit();
}
QString FuturesClosePopWidgetState::openInterest() const
{
    // For a prediction symbol only the unit label is fixed; the number still comes from getQty.
    const QString unit = FuturesSymbolModelEx::isPredict(symbol()) ? QStringLiteral("USDT") : amountUnit();
    return getQty() + QLatin1Char(' ') + unit;
}
QString FuturesClosePopWidgetState::amountUnit() const
{
    return FuturesTypeEx::amountsUnit(_market, symbol(), futuresStateProvider(_market).state().unitType);
}
QString FuturesClosePopWidgetState::priceUnit() const { return FuturesSymbolModelEx::priceUnit(symbol()); }
QString FuturesClosePopWidgetState::coinUnit() const { return FuturesSymbolModelEx::coinUnit(symbol()); }

// The part of an estimated loss that the bonus would cover, and zero when no loss is expected.
// With an estimate of -12.5, a bonus of 20 gives 12.5 and a bonus of 10 gives 10.
QString FuturesClosePopWidgetState::bonusOffset() const
{
    const Decimal bonus = DoubleDecimal::decimal(_bonus);
    Decimal offset;
    if (bonus.isPositive() && _estValue.isNegative())
        offset = DecimalEx::min(_estValue.abs(), bonus);
    return DecimalEx::formatString(offset, FuturesSymbolModelEx::coinPrecision(symbol()));
}

QString FuturesClosePopWidgetState::bonusRemain() const
{
    const Decimal bonus = DoubleDecimal::decimal(_bonus);
    // Subtracts the offset as displayed, so the two shown figures add up to the bonus. The commas
    // that formatString puts in have to go before the text is parsed.
    return DecimalEx::formatString(bonus - dec(bonusOffset().remove(QLatin1Char(','))),
                                   FuturesSymbolModelEx::coinPrecision(symbol()));
}

void FuturesClosePopWidgetState::setBonus(double available)
{
    _bonus = available;
    emit changed();
}

void FuturesClosePopWidgetState::start()
{
    auto& n = futuresStateProvider(_market);
    _subs.push_back(n.select(FuturesStateField::allCoinTickersMap, [this](const FuturesState&) { updateFloatMargins(); }));
    _subs.push_back(n.select(FuturesStateField::allMarkPriceMap, [this](const FuturesState&) { updateFloatMargins(); }));
    updateFloatMargins();
    // _ratio starts at 1 and _typedZhang is empty, so the whole position shown here is also what
    // closeZhang returns.
    _quantityField = getQty();
    const QString last = lastPriceText();
    // In market mode the field holds a label, so the numeric price is kept apart in _priceValue;
    // the label must never be parsed as a price.
    _priceField = _isSelectedMarketPrice ? lt("market_price") : last;
    _priceValue = last;
    updateFloatMargins(); // again, at the price just filled in
    std::weak_ptr<int> alive = _alive;
    // The sheet and the weak pointer are passed as parameters because a coroutine copies those
    // into its frame. Captures would live in the lambda object, which is gone after this statement
    // while the request is still running.
    AppErrorZone::run([](FuturesClosePopWidgetState* self, std::weak_ptr<int> alive) -> QCoro::Task<> {
        std::optional<FuturesContractGiftInfo> info;
        try {
            info = co_await FuturesAccountRepository().getFutureGiftInfo(false);
        } catch (const std::exception&) {
            // No bonus offered on this close: the sheet reads as it would without one.
        }
        // The life check comes before self is used. Without an answer _bonus keeps its value.
        if (!alive.expired() && info)
            self->setBonus(info->currentAvailableGrant);
    }(this, alive));
}

// Recomputes the estimate for the present price and quantity. In market mode no price is passed,
// and the position math gets the user's price type instead.
void FuturesClosePopWidgetState::updateFloatMargins()
{
    // The contracts the close would send, so the estimate is of that close.
    const qint64 contracts = closeZhang();
    std::optional<Decimal> price;
    if (!_isSelectedMarketPrice)
        price = dec(_priceValue);
    const FuturesPositionMath math(_market, _position, symbol());
    const Decimal profit = math.mathFloatProfit_isolated(price, priceTypeProvider()(), Decimal(contracts));
    const int places = FuturesSymbolModelEx::coinPrecision(symbol());
    const QString t = DecimalEx::formatString(profit, places);
    // Sign and colour role follow the rounded text, not the exact profit: an amount that reads
    // 0.00 gets no plus sign and the positive role.
    const Decimal shown = dec(QString(t).remove(QLatin1Char(',')));
    _estText = shown.isPositive() ? QStringLiteral("+") + t : t;
    _estRole = shown.isNegative() ? QStringLiteral("negative") : QStringLiteral("positive");
    // Kept at the displayed number of places, for bonusOffset to compare with the bonus.
    _estValue = profit.setScale(places, Decimal::Rounding::HalfUp);
    emit changed();
}

void FuturesClosePopWidgetState::toggleMode()
{
    _isSelectedMarketPrice = !_isSelectedMarketPrice;
    _priceField = _isSelectedMarketPrice ? lt("price") : lastPriceText();
    // Switching to a limit price starts from the latest one and drops an earlier typed price. In
    // market mode _priceValue is not used, so it can stay.
    if (!_isSelectedMarketPrice)
        _priceValue = _priceField;
    updateFloatMargins();
}

// Takes the text as typed; rounding to the symbol's precision waits for priceFocusLost.
void FuturesClosePopWidgetState::editPrice(const QString& t)
{
    _priceField = t;
    _priceValue = t;
    updateFloatMargins();
}

// Turns a typed quantity into whole contracts and a slider share, leaving the text alone unless it
// exceeds the position. With 10 contracts shown as 0.010, typing 0.0055 gives 5.5, which starts at
// 6; six contracts show 0.006, which is too much, so the loop stops at 5.
void FuturesClosePopWidgetState::editQuantity(const QString& t)
{
    _quantityField = t;
    const Decimal whole = dec(getQty()), typed = dec(t);
    double r = whole.isZero() ? 0 : safeQuotient(typed, whole).toDouble();
    if (r > 1) {
        r = 1;
        _quantityField = getQty();
        _typedZhang = maxZhang();
    } else if (!typed.isPositive() || whole.isZero()) {
        // Zero is stored rather than no value: an empty _typedZhang would let the slider share
        // decide, while 0 makes closeZhang return 0.
        _typedZhang = 0;
    } else {
        // The most whole contracts whose shown quantity is not above the typed one.
        qint64 z = std::min(safeQuotient(typed * Decimal(maxZhang()), whole).ceil(0).toPlainString().toLongLong(), maxZhang());
        while (z > 0 && dec(getQty(z)) > typed)
            --z;
        _typedZhang = z;
    }
    // A negative text gives a negative quotient, and the slider cannot go below 0.
    _ratio = std::max(0.0, r);
    updateFloatMargins();
}

void FuturesClosePopWidgetState::sliderMoved(double percent)
{
    _ratio = std::clamp(percent / 100.0, 0.0, 1.0);
    // Must come before closeZhang below, which would otherwise return the count from the last
    // typed quantity.
    _typedZhang.reset();
    _quantityField = getQty(closeZhang());
    updateFloatMargins();
}

void FuturesClosePopWidgetState::quantityFocusLost()
{
    const Decimal typed = dec(_quantityField), max = dec(getQty());
    QString t;
    if (typed > max) {
        _ratio = 1;
        _typedZhang = maxZhang();
        t = getQty(maxZhang());
    } else if (!typed.isPositive()) {
        _ratio = 0;
        _typedZhang = 0;
        t = getQty(0);
    } else {
        // The close sends whole contracts, rounded down: the field shows what it will send, and the slider the same share.
        if (!_typedZhang)
            editQuantity(_quantityField);
        const qint64 z = closeZhang();
        _ratio = maxZhang() > 0 ? double(z) / double(maxZhang()) : 0;
        t = getQty(z);
    }
    // A zero entry leaves the field empty instead of showing a formatted zero.
    _quantityField = typed.isZero() ? QString() : t;
    updateFloatMargins();
}

void FuturesClosePopWidgetState::priceFocusLost()
{
    if (_isSelectedMarketPrice) {
        _priceField = lt("market_price");
    } else {
        const Decimal p = dec(_priceField);
        // A price of zero becomes an empty field, and _priceValue with it, so createCloseOrder
        // asks for a price.
        _priceField = p.isZero() ? QString() : DecimalEx::scaleString(p, int(symbol().pricePrecision));
        _priceValue = _priceField;
    }
    updateFloatMargins();
}

void FuturesClosePopWidgetState::tapClose()
{
    // A tap within half a second of the last one is the same tap.
    TagDebouncer::instance().throttle(QStringLiteral("close-order"), 500,
                                      [this] { runFuturesAction(this, &FuturesClosePopWidgetState::createCloseOrder); });
}

// Sends closeZhang contracts as an order against the position. The count is fixed before the first
// wait, so later edits do not alter an order on its way.
QCoro::Task<bool> FuturesClosePopWidgetState::createCloseOrder()
{
    const qint64 contracts = closeZhang();
    if (contracts <= 0) {
        CommonSnackBar::showWarn(lt("enter_count"));
        co_return false;
    }
    // A limit close needs a price above 0; one at 0 would be an order at any price.
    if (!_position.welfareAccount && !_isSelectedMarketPrice && !dec(_priceValue).isPositive()) {
        CommonSnackBar::showWarn(lt("enter_price"));
        co_return false;
    }
    // One close at a time: a second tap while this one is on its way sends nothing.
    auto hold = _submit.tryHold();
    if (!hold)
        co_return false;
    const QString qty = QString::number(contracts);
    // Closing means trading the opposite way: a long position is sold, a short one bought, while
    // positionSide still names the position itself.
    const QString side = isLong() ? QStringLiteral("SELL") : QStringLiteral("BUY");
    std::weak_ptr<int> alive = _alive;
    RepoResult<> placed;
    {
        FuturesRepository repo(_market);
        // A welfare position is closed at market whichever mode is selected, which is why the
        // price check above leaves it out.
        if (_position.welfareAccount) {
            FuturesRepository::CreateOrderOptions o;
            o.welfareClose = QStringLiteral("true");
            o.isFastClose = QStringLiteral("true");
            placed = co_await repo.createOrder(side, QStringLiteral("MARKET"), qty, _position.positionSide, _position.symbol,
                                           QStringLiteral("IOC"), o);
        } else if (_isSelectedMarketPrice) {
            // IOC cancels whatever part cannot be filled at once, so no remainder stays on the
            // book. The limit order below uses GTC and rests until it is filled or cancelled.
            placed = co_await repo.createOrder(side, QStringLiteral("MARKET"), qty, _position.positionSide, _position.symbol,
                                           QStringLiteral("IOC"));
        } else {
            FuturesRepository::CreateOrderOptions o;
            o.price = dec(_priceValue).toPlainString(true);
            placed = co_await repo.createOrder(side, QStringLiteral("LIMIT"), qty, _position.positionSide, _position.symbol,
                                           QStringLiteral("GTC"), o);
        }
    }
    // A failure arrives here as a value, not as an exception. Only an unknown outcome refreshes
    // the positions; a known refusal changed nothing.
    if (!placed) {
        qCWarning(lcFuturesClose) << "close order not placed" << (placed.error().unknown() ? "(outcome unknown)" : "");
        // The client has said why; the positions show whether an unanswered close went through.
        if (placed.error().unknown())
            pulse(refreshPositionDataProvoider());
        co_return false;
    }
    // The sheet may have been destroyed while the order was on its way, and emitting closed would
    // then touch a dead object.
    if (alive.expired())
        co_return false;
    CommonSnackBar::showSuccess(lt("delegated_successfully"));
    emit closed();
    co_return true;
}
