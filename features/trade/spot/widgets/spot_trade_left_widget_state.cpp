/*
 * Keeps the spot order form's figures consistent while they are edited and carries them through to
 * a sent order. Edits and slider moves write the price, quantity and total, work out the dependent
 * figure with spot_calc and emit changed. A quantity off the symbol's step leaves a proposal in
 * _adjusted, applied when a field is left or the order is submitted. Submitting goes from
 * submitTask through the field checks, the price warning (not for notes) and the confirmation to
 * doOrder, and any of them can end it. Since these steps can suspend, code that uses the form
 * afterwards first checks a weak copy of _alive.
 */
#include "features/trade/spot/widgets/spot_trade_left_widget_state.h"

#include "common/base/error_zone.h"
#include "common/constant/router_name.h"
#include "common/service/currency_service.h"
#include "common/service/user_service.h"
#include "common/utils/navigation.h"
#include "common/utils/safe_convert.h"
#include "common/widgets/alert.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/loading.h"
#include "features/trade/common/apis/config_repositories.h"
#include "features/trade/common/apis/spot_trade_repository.h"
#include "features/trade/common/utils/dateformat.h"
#include "features/trade/common/utils/spot_trade_prefs.h"
#include "features/trade/spot/pages/dialogs/increate_balance_dialog.h"
#include "features/trade/spot/pages/dialogs/select_spot_unit_dialog.h"
#include "features/trade/spot/pages/dialogs/spot_order_dialogs.h"
#include "features/trade/spot/widgets/softnote/softnote_select.h"
#include "l10n/default_string_extension.h"
#include "l10n/lt.h"
#include "platform/core/clock.h"
#include "platform/get/get.h"
#include "platform/router/router.h"

#include <QJsonObject>
#include <QLocale>

using namespace spot_calc;

namespace {

// Keeps "not configured" apart from a configured precision of 0.
std::optional<int> precisionOf(const std::optional<qint64>& v)
{
    return v ? std::optional<int>(int(*v)) : std::nullopt;
}
// Takes the configured display name as it is, then the configured code in capitals, then the given
// code in capitals, so there is a name even for a coin without configuration.
QString currencyDisplayName(const QString& coin)
{
    const auto config = CurrencyConfigRepository::instance().getCurrencyConfig(coin);
    return config ? config->displayName.value_or(config->currency.value_or(coin).toUpper()) : coin.toUpper();
}

/// The price warning: its content inside the shared basic dialog, "Confirm" and "Cancel", no title.
/// Confirmed, it completes with the tick the content last reported to the form.
QCoro::Task<std::optional<bool>> showMostWarning(SpotTradeLeftWidgetState* form, std::weak_ptr<bool> alive, int side)
{
    // The tick is read back from the form after the dialog closes, so one left from an earlier
    // warning has to be cleared first.
    form->tradeMostChecked(false);
    AlertOptions o;
    o.customContent = QUrl(QStringLiteral("qrc:/App/features/trade/spot/pages/dialogs/TradeMostCbDialog.qml"));
    o.customProperties = {{QStringLiteral("state"), side}, {QStringLiteral("form"), QVariant::fromValue(form)}};
    o.negativeText = Lt::of().cancel();
    o.negativeOnPressed = [] { closeAlert(QStringLiteral("cancel")); };
    o.positiveOnPressed = [] { closeAlert(QStringLiteral("confirm")); };
    const auto answer = co_await showBasicDialog(Lt::of().confirm(), o);
    // The lifetime check comes before form is used again. Any answer but "confirm", including none
    // at all, counts as cancelled.
    if (alive.expired() || answer != std::optional<QString>(QStringLiteral("confirm")))
        co_return std::nullopt;
    co_return form->mostTicked();
}
} // namespace

// All nine keys are written for every order type; the optional values go through valueOrNull
// instead of being left out.
QJsonObject SpotOrderRequest::toJson() const
{
    return QJsonObject{{"symbol", symbol},         {"side", side},         {"type", type},
                       {"timeInForce", timeInForce}, {"bizType", bizType}, {"price", valueOrNull(price)},
                       {"quantity", valueOrNull(quantity)}, {"quoteQty", valueOrNull(quoteQty)}, {"nftId", valueOrNull(nftId)}};
}

SpotTradeLeftWidgetState::SpotTradeLeftWidgetState(QObject* parent) : QObject(parent)
{
    // The request is taken by value and the repository is a local, so both live in the coroutine
    // frame until the answer arrives. The repository gets the numeric side and type codes; the
    // text forms serve toJson.
    _send = [](SpotOrderRequest r) -> QCoro::Task<RepoResult<>> {
        SpotTradeRepository repo;
        co_return co_await repo.doOrder(r.symbol, r.nftId, r.orderTypeCode, r.price, r.quantity, r.quoteQty, r.sideCode);
    };
    // A dialog that cannot open counts as cancelled: the order is then simply not sent.
    _warning = [this](int side) { return showMostWarning(this, _alive, side); };
    _confirm = [](QVariantMap s) -> QCoro::Task<std::optional<bool>> {
        const QString serial = s.value(QStringLiteral("nftId")).toString();
        // An empty serial becomes "no value", so the dialog can tell an order without a note from
        // one with a note.
        std::optional<QString> nftId;
        if (!serial.isEmpty())
            nftId = serial;
        auto shown = showOrderConfirmationDialog(
            s.value(QStringLiteral("quantity")).toString(), s.value(QStringLiteral("unitIndex")).toInt(),
            s.value(QStringLiteral("feeAmount")).toString(), s.value(QStringLiteral("orderType")).toInt(),
            s.value(QStringLiteral("price")).toString(), nftId, s.value(QStringLiteral("side")).toInt(),
            SpotMarketConfigRepository::instance().getSpotMarketConfig(s.value(QStringLiteral("symbol")).toString()),
            s.value(QStringLiteral("totalWithFee")).toString(), s.value(QStringLiteral("total")).toString());
        const auto v = co_await std::move(shown);
        // No value means cancelled. False and true both confirm the order; true also asks not to
        // be shown this dialog again, which doOrderPre stores.
        if (!v)
            co_return std::nullopt;
        co_return v->value(QStringLiteral("isChecked")).toBool();
    };
    // Every changed also raises tickerChanged, while setTicker raises tickerChanged alone.
    // Properties that follow the last price can therefore listen to tickerChanged only.
    connect(this, &SpotTradeLeftWidgetState::changed, this, &SpotTradeLeftWidgetState::tickerChanged);
    // The fiat line follows the chosen fiat currency and the rates.
    if (auto* currency = Get::tryFind<CurrencyService>()) {
        connect(currency, &CurrencyService::currentFiatCurrencyChanged, this, &SpotTradeLeftWidgetState::changed);
        connect(currency, &CurrencyService::convertMapChanged, this, [this](const QStringList& coins) {
            // Rates of other coins do not touch the fiat line, so only a move of the quote
            // currency's rate refreshes the form.
            if (CurrencyService::rateMoved(coins, quoteCurrency()))
                Q_EMIT changed();
        });
    }
    _openLogin = [] {
        // The route is a parameter, not a capture: the lambda object is gone once this statement
        // ends, while parameters are kept in the coroutine frame.
        AppErrorZone::run([](QString route) -> QCoro::Task<> {
            (void)co_await Navigation::to(route);
        }(kLoginRoute));
    };
}

// Waiting code tests expired() on weak copies, which turns true only when the last strong
// reference is gone. Holding a strong copy of _alive across a wait would make that test pass on a
// destroyed form.
SpotTradeLeftWidgetState::~SpotTradeLeftWidgetState() { *_alive = false; }

void SpotTradeLeftWidgetState::_handleIncreaseBalance()
{
    if (!loggedIn()) {
        if (_openLogin)
            _openLogin();
        return;
    }
    // A buy spends the quote currency and a sell the base currency, so that is the one to top up.
    const bool buying = _side == buy;
    qint64 id = 0;
    QString coin;
    if (_config) {
        id = (buying ? _config->quoteCurrencyId : _config->baseCurrencyId).value_or(0);
        coin = (buying ? _config->quoteCurrency : _config->baseCurrency).value_or(QString());
    }
    // A handler that was set replaces the built-in dialog.
    if (_increaseBalance)
        _increaseBalance(id, coin);
    else
        AppErrorZone::run(showIncreaseBalanceDialog(id, coin));
}

// A login check that was set takes precedence over the user service; with neither, the user counts
// as logged out.
bool SpotTradeLeftWidgetState::loggedIn() const
{
    if (_isLogin)
        return _isLogin();
    const auto* user = Get::tryFind<UserService>();
    return user && user->isLogin();
}

// Without a configuration the result stays as Precisions constructs it, and the spot_calc
// functions are handed that.
Precisions SpotTradeLeftWidgetState::precisions() const
{
    Precisions p;
    if (_config) {
        p.pricePrecision = precisionOf(_config->pricePrecision);
        p.quantityPrecision = precisionOf(_config->quantityPrecision);
        p.quoteCurrencyPrecision = precisionOf(_config->quoteCurrencyPrecision);
        p.baseCurrencyPrecision = precisionOf(_config->baseCurrencyPrecision);
    }
    return p;
}

QString SpotTradeLeftWidgetState::baseCurrency() const
{
    return _config ? _config->baseCurrency.value_or(QString()).toLower() : QString();
}
QString SpotTradeLeftWidgetState::quoteCurrency() const
{
    return _config ? _config->quoteCurrency.value_or(QString()).toLower() : QString();
}

// Balances are looked up by lower-case code, so the map has to be keyed that way. An unknown
// balance gives "0" for the calculations, where availableText shows "-" instead.
QString SpotTradeLeftWidgetState::available(const QString& currency) const
{
    if (!_balances)
        return QStringLiteral("0");
    return _balances->value(currency.toLower(), QStringLiteral("0"));
}

QString SpotTradeLeftWidgetState::availableText() const
{
    const QString coin = _side == buy ? quoteCurrency() : baseCurrency();
    if (!_balances || !_balances->contains(coin))
        return QStringLiteral("-");
    // Shown cut down at the shown currency's own precision, never rounded up past what can be spent.
    const Precisions p = precisions();
    // The market's precision comes first, then the currency's own maximum, then 18 digits.
    std::optional<int> own = _side == buy ? p.quoteCurrencyPrecision : p.baseCurrencyPrecision;
    if (!own) {
        if (const auto c = CurrencyConfigRepository::instance().getCurrencyConfig(coin); c && c->maxPrecision)
            own = int(*c->maxPrecision);
    }
    const int digits = own.value_or(18);
    DecimalFormat f;
    f.scale = digits;
    // With 2 digits a balance of 1.239 shows as 1.23.
    f.mode = RoundingMode::floor;
    const QString amount = StringExt::toDecimalString(parseOrZero(_balances->value(coin)), f).value_or(QStringLiteral("-"));
    // Buying shows the quote code, selling the base currency's display name.
    return amount + u' ' + (_side == buy ? coin.toUpper() : baseUnitName());
}

QString SpotTradeLeftWidgetState::submitLabel() const
{
    // The button reads as a login because submitTask opens the login for a user who is not logged
    // in.
    if (!loggedIn())
        return Lt::of().login();
    const QString text = _side == buy ? Lt::of().buy_with_coin() : Lt::of().sell_with_coin();
    // The base currency's configured display name; nothing when it is not configured.
    const auto config = CurrencyConfigRepository::instance().getCurrencyConfig(baseCurrency());
    return DefaultStringExtension::format(text, {config ? config->displayName.value_or(QString()) : QString()});
}

void SpotTradeLeftWidgetState::setMarketConfig(const std::optional<SpotMarketConfig>& config)
{
    // A missing configuration on either side counts as a change of symbol. A refresh of the same
    // symbol keeps the last price and the pending proposal.
    const bool other = !_config || !config || _config->symbol != config->symbol;
    _config = config;
    if (other) {
        _last.reset();
        _adjusted.reset();
    }
    // The new configuration can bring other precisions, which the buy and sell maximums depend on.
    canBuyOrCanSell();
    Q_EMIT changed();
}

void SpotTradeLeftWidgetState::setAvailableBalances(const std::optional<QHash<QString, QString>>& balances)
{
    _balances = balances;
    canBuyOrCanSell();
    Q_EMIT changed();
}

// Only stores the step. A quantity already in the field is checked against it at the next edit or
// slider release.
void SpotTradeLeftWidgetState::setQuantityStep(std::optional<double> step) { _step = step; }

void SpotTradeLeftWidgetState::setTicker(const QString& symbol, const std::optional<QString>& last)
{
    // A late ticker of the symbol just left must not price this one.
    if (!_config || _config->symbol != symbol)
        return;
    _last = last;
    // Before the balances are known the maximums would be worked out from "0";
    // setAvailableBalances does it once they arrive.
    if (_balances)
        canBuyOrCanSell();
    // A new last price leaves the typed price, quantity and total as they are, so the full changed
    // is not needed.
    Q_EMIT tickerChanged();
}

void SpotTradeLeftWidgetState::canBuyOrCanSell()
{
    // The qualifier is needed: inside this class the plain name finds the member function and not
    // the calculation.
    _max = spot_calc::canBuyOrCanSell(_side, _orderType, available(quoteCurrency()), available(baseCurrency()), _price,
                                      _last, precisions());
}

// Records whether the quantity fits the step and, if not, a proposal, without changing the
// quantity itself. With a step of 0.001, 0.15325 does not fit and 0.153 is proposed.
// quantityFocusLost, totalFocusChanged and the submission put the proposal in place.
void SpotTradeLeftWidgetState::stepCheck()
{
    _conforms = SpotTradeRepository::tickerSizeConform(_quantity, _step);
    _adjusted = _conforms ? std::nullopt : SpotTradeRepository::autoAdjustAmount(_quantity, _step);
}

// Writes the total directly and not through editTotal, which would work the quantity out again
// from a rounded total. The precision affects only the text of the field: callers pass uiVolume
// after typing and uiPrice after a slider move or a correction at submission.
void SpotTradeLeftWidgetState::recomputeTotal(int precision)
{
    _total = totalFieldText(totalTransactionAmount(_price, _quantity, _side, precisions()), precision);
}

// The note market's counterpart of recomputeTotal: total, fee and total with fee are replaced
// together, so they belong to the same price and quantity.
void SpotTradeLeftWidgetState::nftCount()
{
    const NftFigures f = spot_calc::nftCount(_price, _quantity, _side, precisions());
    _total = f.total;
    _feeAmount = f.feeAmount;
    _totalWithFee = f.totalWithFee;
}

namespace {
// Rounded up at the quote currency's maximum precision (18 when it is not configured), padded.
QString feeText(const QString& value, const QString& quote)
{
    const auto c = CurrencyConfigRepository::instance().getCurrencyConfig(quote);
    const int digits = c && c->maxPrecision ? int(*c->maxPrecision) : 18;
    return spot_calc::format(parseOrZero(value), digits, Decimal::Rounding::Ceiling, digits);
}
QString grouped(const QString& text)
{
    DecimalFormat f;
    // Text that cannot be formatted is shown as it stands.
    return StringExt::toDecimalString(StringExt::doubleSubmit(text), f).value_or(text);
}
} // namespace

QString SpotTradeLeftWidgetState::feeAmountText() const
{
    DecimalFormat f;
    // Rounded up, so the shown fee is not below the calculated one.
    f.mode = RoundingMode::ceil;
    return StringExt::toDecimalString(parseOrZero(_feeAmount), f).value_or(QStringLiteral("0"));
}

QString SpotTradeLeftWidgetState::totalWithFeeText() const
{
    DecimalFormat f;
    f.mode = RoundingMode::ceil;
    return StringExt::toDecimalString(parseOrZero(_totalWithFee), f).value_or(QStringLiteral("0"));
}

QString SpotTradeLeftWidgetState::quantityStepText() const
{
    if (!_step)
        return {};
    // The step arrives as a double; its shortest round-trip text is what the symbol configured.
    return grouped(QString::number(*_step, 'g', QLocale::FloatingPointShortest));
}

QVariantMap SpotTradeLeftWidgetState::confirmationSummary() const
{
    DecimalFormat totalFormat;
    totalFormat.scale = precisions().uiVolume();
    // A limit order's fill amount is the one the sent price and quantity make: a typed total that
    // the quantity could not meet exactly, or one rounded after a slider move, is not what is sent.
    const QString sentTotal = _orderType == limit && !_nft ? totalTransactionAmount(_price, _quantity, _side, precisions()) : _total;
    QString total = StringExt::toDecimalString(parseOrZero(sentTotal), totalFormat).value_or(QString());
    // Zeros are trimmed only behind a decimal point; without this check 100 would become 1. So
    // 3262.6000 ends as 3262.6, and 50.00 loses its point as well.
    if (total.contains(u'.')) {
        while (total.endsWith(u'0'))
            total.chop(1);
        if (total.endsWith(u'.'))
            total.chop(1);
    }
    // The default _confirm picks its arguments out of this map by key. A key missing there reads
    // as empty or zero and raises no error, so a rename has to be made in both places.
    return {{"quantity", grouped(_quantity)},
            {"unitIndex", _unitIndex},
            {"orderType", _orderType},
            {"price", grouped(_price)},
            {"side", _side},
            {"total", total},
            {"feeAmount", feeText(_feeAmount, quoteCurrency())},
            {"totalWithFee", feeText(_totalWithFee, quoteCurrency())},
            {"symbol", _config ? _config->symbol.value_or(QString()) : QString()},
            {"baseCurrency", currencyDisplayName(baseCurrency())},
            {"quoteCurrency", currencyDisplayName(quoteCurrency())},
            {"isNft", _nft},
            {"nftId", _nftId}};
}

namespace {
// Empty when no display name is configured, unlike currencyDisplayName, which falls back to the
// code.
QString configuredName(const QString& coin)
{
    const auto c = CurrencyConfigRepository::instance().getCurrencyConfig(coin);
    return c ? c->displayName.value_or(QString()) : QString();
}
} // namespace

namespace {
QString maxRowText(const std::optional<QString>& v)
{
    if (!v)
        return QStringLiteral("0");
    // Grouped; a padded zero shows as 0.
    const auto d = spot_calc::tryParse(*v);
    if (!d)
        return QStringLiteral("0");
    return StringExt::toDecimalString(d->stripTrailingZeros(), DecimalFormat{}).value_or(QStringLiteral("0"));
}
} // namespace

QString SpotTradeLeftWidgetState::canBuyText() const { return maxRowText(_max.canBuyValue); }
QString SpotTradeLeftWidgetState::canSellText() const { return maxRowText(_max.canSellValue); }

QString SpotTradeLeftWidgetState::baseUnitName() const { return configuredName(baseCurrency()); }
QString SpotTradeLeftWidgetState::quoteUnitName() const { return configuredName(quoteCurrency()); }

// Without the currency service there is neither a rate nor a fiat currency to show, so a fixed
// zero line stands in.
QString SpotTradeLeftWidgetState::priceFiatText() const
{
    const auto* currency = Get::tryFind<CurrencyService>();
    if (!currency)
        return QStringLiteral("≈0.00");
    return QStringLiteral("≈")
           + CurrencyService::getFiatAmount(StringExt::doubleSubmit(_price), quoteCurrency(), currency->currentFiatCurrency(),
                                            currency->convertMap(), false)
           + u' ' + currency->currentFiatCurrencySymbol();
}

void SpotTradeLeftWidgetState::showOrderTypeNote()
{
    AlertOptions o;
    o.title = _orderType == limit ? Lt::of().limit_order() : Lt::of().market_order();
    o.content = _orderType == limit ? Lt::of().limit_order_note() : Lt::of().market_order_note();
    AppErrorZone::run(showBasicDialog(Lt::of().ok(), o));
}

void SpotTradeLeftWidgetState::tapSide(int side)
{
    _nftId.clear();
    // Any value other than sell counts as buy.
    _side = side == sell ? sell : buy;
    // A market buy starts in the quote currency, the amount to spend, and a market sell in the
    // base currency, the quantity to give. A limit order keeps its unit.
    if (_orderType == market)
        _unitIndex = _side == buy ? quoteUnit : baseUnit;
    // The price stays; only the quantity, the total and the slider start afresh for the new side.
    clearAmounts();
    canBuyOrCanSell();
    Q_EMIT changed();
}

void SpotTradeLeftWidgetState::selectOrderType(int type)
{
    // The order type cannot be changed on a note market.
    if (_nft)
        return;
    const int before = _orderType;
    _orderType = type == market ? market : limit;
    _conforms = true;
    _adjusted.reset();
    _slider = 0;
    // A limit order starts from the last price, or from an empty field when none has arrived.
    if (_orderType == limit)
        _price = _last.value_or(QString());
    _quantity.clear();
    _total.clear();
    canBuyOrCanSell();
    Q_EMIT changed();
    // Choosing the current type again still clears the fields, but listeners hear only of a real
    // change.
    if (before != _orderType)
        Q_EMIT orderTypeChanged();
}

void SpotTradeLeftWidgetState::selectUnit(int unitIndex)
{
    _slider = 0;
    // The same digits would mean another amount in the new unit, so the quantity is not carried
    // over. The total is left to the caller; openUnitDialog clears it first.
    _quantity.clear();
    _unitIndex = unitIndex == baseUnit ? baseUnit : quoteUnit;
    canBuyOrCanSell();
    Q_EMIT changed();
}

void SpotTradeLeftWidgetState::chooseNote(const QString& nftId, const QString& amount)
{
    // Set before the quantity, so listeners to the changed signal from editQuantity already find
    // the note's id.
    _nftId = nftId;
    editQuantity(amount);
}

void SpotTradeLeftWidgetState::chooseFaceValue(const QString& value)
{
    // A face value names an amount and no particular note, so an earlier choice of note is
    // dropped.
    _nftId.clear();
    editQuantity(value);
}

void SpotTradeLeftWidgetState::openUnitDialog()
{
    if (_nft && _side != sell) {
        // Buying on a note market: the face values drop down under the quantity field.
        Q_EMIT faceValuesRequested();
        return;
    }
    if (_nft) {
        // Selling on a note market picks one of the user's notes.
        std::weak_ptr<bool> alive = _alive;
        // The picker may answer after the form is gone, so the callback checks that first.
        showSelectSoftnoteWidget(_notes, [this, alive](const QVariantMap& note) {
            if (!alive.expired())
                chooseNote(note.value(QStringLiteral("nftId")).toString(), note.value(QStringLiteral("amount")).toString());
        });
        return;
    }
    const QString current = (_unitIndex == quoteUnit ? quoteCurrency() : baseCurrency()).toUpper();
    // Everything the coroutine needs is passed as a parameter, because captures would vanish with
    // the lambda object while the dialog is still open.
    AppErrorZone::run([](SpotTradeLeftWidgetState* self, std::weak_ptr<bool> alive, QString cur, QString quote, QString base) -> QCoro::Task<> {
        const auto result = co_await showUnitSelectDialog(cur, quote, base);
        if (!alive.expired() && result) {
            // Cleared before selectUnit, whose changed signal then shows both fields empty.
            self->_total.clear();
            self->selectUnit(result->value(QStringLiteral("index")).toInt());
        }
    }(this, _alive, current, quoteCurrency().toUpper(), baseCurrency().toUpper()));
}

void SpotTradeLeftWidgetState::editPrice(const QString& text)
{
    // A field that writes back the text it was just given ends here, without a new calculation or
    // signal.
    if (text == _price)
        return;
    _price = text;
    if (_nft) {
        nftCount();
    } else {
        // The quantity is kept and the total follows the new price. The maximums are refreshed
        // too, since they take the price into account.
        recomputeTotal(precisions().uiVolume());
        canBuyOrCanSell();
    }
    Q_EMIT changed();
}

void SpotTradeLeftWidgetState::editQuantity(const QString& text)
{
    if (text == _quantity)
        return;
    _quantity = text;
    if (_nft) {
        nftCount();
    } else {
        // A typed figure is the user's own: the slider no longer stands for it.
        _slider = 0;
        // The total is only derived here for limit orders, which have a price of their own to
        // multiply with.
        if (_orderType == limit)
            recomputeTotal(precisions().uiVolume());
    }
    // A market amount in the quote currency is no quantity, so the step does not apply to it.
    // During a drag the check waits for sliderReleased.
    if (!(_orderType == market && _unitIndex == quoteUnit) && !_sliderDragging)
        stepCheck();
    Q_EMIT changed();
}

void SpotTradeLeftWidgetState::editTotal(const QString& text)
{
    // On a note market the total follows the chosen note; typing it would move the quantity off it.
    if (_nft || text == _total)
        return;
    _total = text;
    _slider = 0;
    // The reverse of recomputeTotal. The typed total stays as it is even when the quantity cannot
    // meet it exactly: 5000 at 65252.33 gives 0.07662561, worth slightly less than 5000.
    _quantity = totalTransactionQuantity(_price, _total, _side, precisions());
    if (!_sliderDragging)
        stepCheck();
    Q_EMIT changed();
}

void SpotTradeLeftWidgetState::totalFocusChanged(bool quantityFocused)
{
    // While the quantity field has the focus the proposal stays pending; quantityFocusLost applies
    // it later.
    if (_nft || _total.isEmpty() || quantityFocused)
        return;
    _conforms = true;
    // With a step of 0.001 a quantity of 0.76625616 becomes 0.766, and at 65252.33 the total
    // changes to 49983.28478. Without a proposal only the error state is cleared.
    if (_adjusted) {
        _quantity = *_adjusted;
        _adjusted.reset();
        recomputeTotal(precisions().uiVolume());
    }
    Q_EMIT changed();
}

void SpotTradeLeftWidgetState::sliderMoved(int percent)
{
    // The stored position does not go below 1 here, even when a move to 0 empties the quantity.
    _slider = std::max(percent, 1);
    // Set before any field changes, so edits arriving during the drag skip the step check.
    _sliderDragging = true;
    if (percent <= 0) {
        _quantity.clear();
    } else {
        const QString avail = available(_side == buy ? quoteCurrency() : baseCurrency());
        // When no quantity can be worked out, the previous one stays. As an example, 1 % of
        // 1,000,000 USDT at 65252.33 with 5 quantity digits gives 0.15325.
        if (const auto q = warehouseCalculation(percent, _side, _orderType, _unitIndex, avail, _price, _last, precisions()))
            _quantity = *q;
    }
    if (_orderType == limit)
        recomputeTotal(precisions().uiPrice());
    Q_EMIT changed();
}

void SpotTradeLeftWidgetState::sliderReleased()
{
    // Cleared first, so later edits are checked again; the quantity the drag ended on is checked
    // right here.
    _sliderDragging = false;
    if (!(_orderType == market && _unitIndex == quoteUnit))
        stepCheck();
    Q_EMIT changed();
}

void SpotTradeLeftWidgetState::quantityFocusLost()
{
    // An amount in the quote currency has no step to meet, and an empty field has nothing to
    // correct.
    if ((_orderType == market && _unitIndex == quoteUnit) || _quantity.isEmpty())
        return;
    _conforms = true;
    if (_adjusted) {
        // With a step of 0.001, 0.15325 becomes 0.153 and a limit total at 65252.33 becomes
        // 9983.60649.
        _quantity = *_adjusted;
        _adjusted.reset();
        if (_orderType == limit)
            recomputeTotal(precisions().uiVolume());
    }
    Q_EMIT changed();
}

void SpotTradeLeftWidgetState::depthClick(const QString& price, const QString& symbol)
{
    // A click from the depth list of another symbol must not set this symbol's price.
    if (!_config || _config->symbol != symbol || price.isEmpty())
        return;
    DecimalFormat f;
    // The text goes into the editable price field, so it carries no group separators.
    f.isNeedGroupSeparator = false;
    const auto text = StringExt::toDecimalString(StringExt::doubleSubmit(price), f);
    if (!text)
        return;
    _price = *text;
    recomputeTotal(precisions().uiVolume());
    canBuyOrCanSell();
    Q_EMIT changed();
}

// Emits nothing itself; the callers raise changed once they have finished their own changes.
void SpotTradeLeftWidgetState::clearAmounts()
{
    _quantity.clear();
    _total.clear();
    _slider = 0;
    if (_nft)
        nftCount();
}

void SpotTradeLeftWidgetState::clearInput()
{
    _price.clear();
    clearAmounts();
    Q_EMIT changed();
}

// Shows the reason, passes it on as a signal and returns false, so a check can return its result
// directly.
bool SpotTradeLeftWidgetState::refuse(const QString& text)
{
    CommonSnackBar::showWarn(text);
    Q_EMIT warn(text);
    return false;
}

// Returns the first reason not to send, in the order price, quantity, balance, or nothing when the
// order may go. It changes no state.
std::optional<QString> SpotTradeLeftWidgetState::orderRefusal() const
{
    const Lt& lt = Lt::of();
    if (_orderType == limit && _price.isEmpty())
        return lt.input_price();
    // The order goes with the quantity the step check proposed, once the price is there.
    const QString quantity = !_conforms && _adjusted ? *_adjusted : _quantity;
    const auto q = tryParse(quantity);
    // Text that does not parse is treated like zero. The message asks for money or for a number
    // depending on the unit being typed.
    if (!q || q->isZero())
        return _orderType == market && _unitIndex == quoteUnit ? lt.input_money() : lt.input_number();
    const Decimal quote = parseOrZero(available(quoteCurrency()));
    const Decimal base = parseOrZero(available(baseCurrency()));
    Decimal need;
    bool buying = _side == buy;
    if (_orderType == limit) {
        // A limit buy holds back price x quantity; the total field shows that figure rounded
        // (up, or half up after a slider move), so it can pass an order the balance cannot
        // carry or refuse one it can.
        need = buying ? parseOrZero(_price) * *q : *q;
    } else if (buying) {
        // The need is measured in the quote currency here, so a quantity in the base currency is
        // first valued at the last price.
        need = _unitIndex == baseUnit ? *q * tryParse(_last.value_or(QString())).value_or(Decimal()) : *q;
    } else if (_unitIndex == baseUnit) {
        need = *q;
    } else {
        // A sell entered as an amount still takes base currency from the balance, so the amount is
        // converted before the comparison.
        const auto converted = marketSellQuantityForCheck(quantity, _last, precisions());
        if (!converted) // no last price: nothing sensible can be sent
            return lt.input_money();
        // An amount worth less than one quantity step would go out as a sell of nothing.
        const auto sold = marketSellQuantity(quantity, _last, precisions());
        if (!sold || parseOrZero(*sold).isZero())
            return lt.input_money();
        need = parseOrZero(*converted);
    }
    // Exactly the whole balance is allowed: selling 10 with 10 available passes.
    if (need > (buying ? quote : base))
        return lt.insufficient_available_balance();
    return std::nullopt;
}

bool SpotTradeLeftWidgetState::canOnclick()
{
    // Past the price check the proposed quantity replaces the typed one, refused or not.
    if (!(_orderType == limit && _price.isEmpty()) && !_conforms && _adjusted) {
        // The proposal stays stored, so doOrderPre may put the same quantity in again without
        // changing the result.
        _quantity = *_adjusted;
        recomputeTotal(precisions().uiPrice());
        Q_EMIT changed();
    }
    if (const auto refusal = orderRefusal())
        return refuse(*refusal);
    return true;
}

std::optional<QString> SpotTradeLeftWidgetState::nftOrderRefusal() const
{
    const Lt& lt = Lt::of();
    if (_price.isEmpty())
        return lt.input_price();
    const auto q = tryParse(_quantity);
    if (!q || q->isZero())
        return lt.input_number();
    // Only a buy is compared with a balance here; a sell needs just a price and a quantity.
    if (_side == sell)
        return std::nullopt;
    // The fee counts too: a total of 100 with a fee of 1 needs 101 available.
    if (parseOrZero(_totalWithFee) > parseOrZero(available(quoteCurrency())))
        return lt.insufficient_available_balance();
    return std::nullopt;
}

bool SpotTradeLeftWidgetState::canOnClickNft()
{
    if (const auto refusal = nftOrderRefusal())
        return refuse(*refusal);
    return true;
}

// True lets the order go on, false ends it. No dialog opens when the price does not deviate or the
// warning was ticked away recently.
QCoro::Task<bool> SpotTradeLeftWidgetState::tradeMostTip()
{
    if (!priceDeviates(_side, _orderType, _price, _last))
        co_return true;
    const MostTrade direction = _side == buy ? MostTrade::most : MostTrade::less;
    const qint64 now = Clock::instance().now().toMSecsSinceEpoch();
    // 3600000 ms is one hour, counted separately for buying and selling. A tick at 10:00 still
    // holds at exactly 11:00 and has lapsed a millisecond later.
    if (const auto t = SpotTradePrefs::getMostTime(direction); t && now - *t <= 3600000)
        co_return true;
    std::weak_ptr<bool> alive = _alive;
    const auto answer = co_await _warning(_side);
    if (alive.expired() || !answer)
        co_return false;
    // Confirming without the tick goes on as well, but the next deviating order asks again. The
    // time is read anew because the dialog may have been open for a while.
    if (*answer)
        SpotTradePrefs::setMostTime(direction, Clock::instance().now().toMSecsSinceEpoch());
    co_return true;
}

// Builds the request from the current fields. A limit order carries price and quantity, a market
// buy only quoteQty and a market sell only quantity.
std::optional<SpotOrderRequest> SpotTradeLeftWidgetState::composeOrder() const
{
    SpotOrderRequest r;
    r.symbol = _config ? _config->symbol.value_or(QString()) : QString();
    r.sideCode = _side;
    r.orderTypeCode = _orderType;
    r.side = _side == buy ? QStringLiteral("BUY") : QStringLiteral("SELL");
    // Selling a note without one chosen sends null, not "".
    if (_nft && _side == sell)
        r.nftId = _nftId.isEmpty() ? std::nullopt : std::optional<QString>(_nftId);
    const QString qty = StringExt::doubleSubmit(_quantity);
    if (_orderType == limit) {
        r.type = QStringLiteral("LIMIT");
        r.timeInForce = QStringLiteral("GTC");
        r.price = StringExt::doubleSubmit(_price);
        r.quantity = qty;
        return r;
    }
    r.type = QStringLiteral("MARKET");
    r.timeInForce = QStringLiteral("IOC");
    if (_side == buy) {
        // A market buy is sent as the amount to spend, so a figure in the base currency is
        // converted with the last price.
        r.quoteQty = _unitIndex == baseUnit ? marketBuyQuoteQty(qty, _last, precisions()) : qty;
    } else if (_unitIndex == baseUnit) {
        r.quantity = qty;
    } else {
        r.quantity = marketSellQuantity(qty, _last, precisions());
        // Without a quantity there is no order to send, and doOrder ends on the empty result.
        if (!r.quantity)
            return std::nullopt;
    }
    return r;
}

void SpotTradeLeftWidgetState::submit() { AppErrorZone::run(submitTask()); }

// The order of the checks matters. A disabled market or a running order ends silently, a
// logged-out user gets the login and no complaint about fields, and canSubmit comes last because
// it may show a message and correct the quantity.
QCoro::Task<bool> SpotTradeLeftWidgetState::submitTask()
{
    if (tradingDisabled() || _submit.busy())
        co_return false;
    if (!loggedIn()) {
        openLogin();
        co_return false;
    }
    if (!canSubmit())
        co_return false;
    co_return co_await onSubmitTask();
}

bool SpotTradeLeftWidgetState::canSubmit() { return _nft ? canOnClickNft() : canOnclick(); }

// Goes past the login and field checks of submitTask, so a caller has to have run canSubmit
// before.
void SpotTradeLeftWidgetState::onSubmit() { AppErrorZone::run(onSubmitTask()); }

QCoro::Task<bool> SpotTradeLeftWidgetState::onSubmitTask()
{
    // An order is in flight once: a second submission while one runs does nothing.
    if (_submit.busy())
        co_return false;
    // Kept as a local of the coroutine, so the submission stays busy through every wait and is let
    // go on each way out.
    auto hold = _submit.tryHold();
    std::weak_ptr<bool> alive = _alive;
    bool sent = false;
    try {
        // Note orders skip the price warning.
        if (_nft)
            sent = co_await doOrderPre();
        else if (co_await tradeMostTip() && !alive.expired())
            sent = co_await doOrderPre();
    } catch (...) {
        // Whatever broke on the way (a dialog, the pause), the submission ends and the form takes taps.
        sent = false;
    }
    if (alive.expired())
        co_return false;
    co_return sent;
}

QCoro::Task<bool> SpotTradeLeftWidgetState::doOrderPre()
{
    // Repeated here because onSubmit can arrive without canOnclick having put the proposal in
    // place.
    if (!_conforms && _adjusted) {
        _quantity = *_adjusted;
        recomputeTotal(precisions().uiPrice());
        Q_EMIT changed();
    }
    const bool ask = _orderType == market ? SpotTradePrefs::getMarketOrderPopup() : SpotTradePrefs::getLimitOrderPopup();
    std::weak_ptr<bool> alive = _alive;
    if (_pauseMs > 0) {
        // The loading overlay does not belong to this form, so it is dismissed on both ways out,
        // and before the lifetime check; otherwise it would stay up after the form is gone.
        Loading::show();
        try {
            co_await Clock::instance().delay(_pauseMs);
        } catch (...) {
            Loading::dismiss();
            // Passed on so that onSubmitTask ends the submission.
            throw;
        }
        Loading::dismiss();
        if (alive.expired())
            co_return false;
    }
    if (!ask)
        co_return co_await doOrder();
    // Taken after the pause, so the sheet shows the figures as they stand when it opens.
    const QVariantMap summary = confirmationSummary();
    const auto result = co_await _confirm(summary);
    if (alive.expired() || !result)
        co_return false;
    // Copied because the form may be gone when doOrder returns; from then on only locals are used.
    const int type = _orderType;
    const bool placed = co_await doOrder();
    // The tick is stored even when the order failed, and only for the order type that was
    // confirmed.
    if (*result)
        type == market ? SpotTradePrefs::setMarketOrderPopup(false) : SpotTradePrefs::setLimitOrderPopup(false);
    co_return placed;
}

QCoro::Task<bool> SpotTradeLeftWidgetState::doOrder()
{
    const auto request = composeOrder();
    if (!request)
        co_return false;
    std::weak_ptr<bool> alive = _alive;
    RepoResult<> placed;
    try {
        placed = co_await _send(*request);
    } catch (...) {
        // A sender that broke on its way (a hook, the engine) is a failure like any other.
        placed = RepoError::of(std::current_exception());
    }
    // False here means only that no form is left to report to; the order itself may have been
    // booked.
    if (alive.expired())
        co_return false;
    if (!placed) {
        // Never a success: the server's reason, that the network failed, or that the outcome is not
        // known (the open orders are then read again to show whether it was booked). The fields stay.
        RepoError& e = placed.error();
        // An error already shown to the user is not shown or signalled a second time.
        if (!e.shown) {
            e.showUnlessShown();
            Q_EMIT failed(e.text());
        }
        // Raised whether or not the error was shown before, since the open orders need reading
        // again either way.
        if (e.unknown())
            Q_EMIT outcomeUnknown();
        co_return false;
    }
    CommonSnackBar::showSuccess(Lt::of().delegated_successfully());
    Q_EMIT succeeded(Lt::of().delegated_successfully());
    // In continuous mode the fields stay filled for the next order. Otherwise the amounts go and
    // the price stays.
    if (!_continuous)
        clearAmounts();
    Q_EMIT changed();
    co_return true;
}
