/*
 * Loads what a card top-up needs, turns it into display texts and sends the top-up. start() takes
 * cards from the page arguments if there are some, then _initDepositData() fetches what is missing
 * and _updateCardRelatedData() sets fee rate, minimum and exchange rate for the selected card. The
 * getters compute their texts from these members on each read, and publish() compares the results
 * with those last announced, so a member has to be written before publish() runs. Requests are
 * coroutines that can outlive the controller, which is why they hold a QPointer and test it after
 * waiting.
 */
#include "features/ravu_card/controller/ravu_card_deposit_controller.h"

#include "common/models/token_model.h"
#include "common/base/error_zone.h"
#include "common/base/page_controller_binding.h"
#include "common/extensions/number_format_extension.h"
#include "common/service/currency_service.h"
#include "common/widgets/loading.h"
#include "common/widgets/loading_scope.h"
#include "features/ravu_card/apis/ravu_card_repository.h"
#include "features/ravu_card/controller/ravu_card_funds_logic.h"
#include "l10n/lt_runtime.h"
#include "platform/core/property_update.h"

#include <QJsonObject>
#include <QPointer>

namespace {

const bool kRavuCardDepositControllerRegistered =
    PageControllerRegistry::add<RavuCardDepositController>([] { return new RavuCardDepositController(); });

using namespace ravu_card_deposit;

// Falls back to 8 decimals in three cases: no currency service is registered, the service has no
// USDT token, or the token carries no maxPrecision.
int usdtPrecision()
{
    CurrencyService* c = Get::tryFind<CurrencyService>();
    if (!c)
        return 8;
    const auto token = c->getToken(QStringLiteral("USDT"));
    return token && token->maxPrecision ? int(*token->maxPrecision) : 8;
}

} // namespace

RavuCardDepositController::RavuCardDepositController(QObject* parent) : BaseController(parent)
{
    // Only the interval is set here; the timer starts in onWidgetCreateOrVisible(). A tick without
    // a selected card requests nothing.
    _rateTimer.setInterval(30000);
    connect(&_rateTimer, &QTimer::timeout, this, [this] {
        if (_selectedCard)
            AppErrorZone::run(_getExchangeRate(_selectedCard->cardType()));
    });
}

void RavuCardDepositController::start(const QVariantMap& arguments)
{
    // A second run would go through setCards() again, and with a card already selected
    // _trySwitchCard() would move to the other card type.
    if (_started)
        return;
    _started = true;
    const QVariant passed = arguments.value(QStringLiteral("myCardList"));
    // Any other type, or a missing entry, counts as no cards passed, and _getMyCardList() then
    // fetches them.
    if (passed.typeId() == QMetaType::QVariantList) {
        QList<RavuCardCardItem> cards;
        for (const QVariant& v : passed.toList())
            cards.append(RavuCardCardItem::fromJson(QJsonObject::fromVariantMap(v.toMap())));
        setCards(cards);
    }
    AppErrorZone::run(_initDepositData());
}

void RavuCardDepositController::setCards(const QList<RavuCardCardItem>& cards)
{
    // An empty list leaves _myCardList unset, so the cards are still fetched later.
    if (cards.isEmpty())
        return;
    // Set before any watcher: no derived value follows from these.
    _myCardList = cards;
    _trySwitchCard();
    if (_selectedCard)
        _fiatCurrency = _selectedCard->coin.toUpper();
    publish();
}

// A QCoro task starts running when it is called, so the three requests are under way together and
// the awaits below only collect them. The inner block ends the loading overlay before the
// card-related step begins.
QCoro::Task<> RavuCardDepositController::_initDepositData()
{
    QPointer<RavuCardDepositController> self(this);
    {
        LoadingScope overlay(true);
        auto cards = _getMyCardList();
        auto products = _getCardCenterList();
        auto usdt = _getAvailableAmount();
        co_await cards;
        co_await products;
        co_await usdt;
    }
    if (!self)
        co_return;
    // Needed only when setCards() chose nothing. With a card selected, _trySwitchCard() would
    // switch away from it instead of keeping it.
    if (!_selectedCard)
        _trySwitchCard();
    // Runs after all three loads because it looks up the fee rate and minimum in _cardCenterList.
    // It passes false, so the rate request shows no overlay of its own.
    AppErrorZone::run(_updateCardRelatedData(false));
}

QCoro::Task<> RavuCardDepositController::_getMyCardList()
{
    // Cards handed over by the page are kept and no request is made.
    if (_myCardList && !_myCardList->isEmpty())
        co_return;
    QPointer<RavuCardDepositController> self(this);
    const auto cards = co_await RavuCardRepository::getMyCardList();
    if (!self || !cards)
        co_return;
    // Only cards that accept a deposit remittance are kept. The result may be an empty list, which
    // still replaces the unset one.
    QList<RavuCardCardItem> issued;
    for (const RavuCardCardItem& c : *cards)
        if (c.depositRemitEnabled())
            issued.append(c);
    _myCardList = issued;
    // If a selection exists by now, it is replaced by the fresh copy of the same card type. If
    // that type is no longer among the kept cards, the selection is cleared.
    if (_selectedCard) {
        std::optional<RavuCardCardItem> same;
        for (const RavuCardCardItem& c : issued)
            if (!same && c.cardType() == _selectedCard->cardType())
                same = c;
        _selectCard(same);
    }
    publish();
}

QCoro::Task<> RavuCardDepositController::_getCardCenterList()
{
    QPointer<RavuCardDepositController> self(this);
    std::optional<QList<CardCenterItem>> products;
    // Uncaught, the error would be rethrown at the await in _initDepositData() and end it before
    // the rate and fee step.
    try {
        products = co_await RavuCardRepository::cardCenterList();
    } catch (const JsonTypeError&) {
        // An unreadable product list leaves the products already held; the top-up goes on.
    }
    // No publish() here: no displayed value reads the products directly. They take effect when
    // _updateCardRelatedData() picks one.
    if (self && products)
        _cardCenterList = products;
}

QCoro::Task<> RavuCardDepositController::_getAvailableAmount()
{
    QPointer<RavuCardDepositController> self(this);
    const auto assets = co_await RavuCardRepository::getRavuCardAssets();
    if (!self || !assets)
        co_return;
    _availableUsdt = parse(assets->usdtCryptoAvailableAmount());
    publish();
}

QCoro::Task<> RavuCardDepositController::_getExchangeRate(RavuCardVisaCardType cardType)
{
    QPointer<RavuCardDepositController> self(this);
    const auto rate = co_await RavuCardRepository::getravuCardExchangeRate(cardType);
    if (!self || !rate)
        co_return;
    // A late answer for the card type switched away from is dropped.
    if (_selectedCard && _selectedCard->cardType() == cardType)
        _setExchangeRate(*rate);
}

void RavuCardDepositController::_setExchangeRate(const Decimal& rate)
{
    // An unchanged rate announces nothing. A zero set over the initial zero also stops here, so
    // the rate line stays empty.
    if (rate == _exchangeRate)
        return;
    _exchangeRate = rate;
    _rateLineSet = true;
    publish();
}

// With nothing selected, the first physical card wins, then the first virtual one. Otherwise the
// first card of a different type is taken. For a list of virtual A and physical B, the first call
// selects B, the next A, the one after B again. When no card qualifies, the selection stays as it
// is.
void RavuCardDepositController::_trySwitchCard()
{
    if (!_myCardList)
        return;
    std::optional<RavuCardCardItem> pick;
    if (!_selectedCard) {
        for (const RavuCardCardItem& c : *_myCardList)
            if (!pick && c.cardType() == RavuCardVisaCardType::physical)
                pick = c;
        for (const RavuCardCardItem& c : *_myCardList)
            if (!pick && c.cardType() == RavuCardVisaCardType::virtual_)
                pick = c;
    } else {
        for (const RavuCardCardItem& c : *_myCardList)
            if (!pick && c.cardType() != _selectedCard->cardType())
                pick = c;
    }
    if (pick)
        _selectCard(pick);
}

void RavuCardDepositController::_selectCard(std::optional<RavuCardCardItem> card)
{
    // Compares by JSON content, so a refreshed card with a new balance counts as different. This
    // has to come before the move below, which empties the argument.
    const bool same = card.has_value() == _selectedCard.has_value() && (!card || card->toJson() == _selectedCard->toJson());
    _selectedCard = std::move(card);
    if (!same) {
        const QString fiat = _selectedCard ? _selectedCard->coin.toUpper() : QStringLiteral("USD");
        // _fiatCurrency starts as "HKD". A first card with coin "usd" therefore changes it to
        // "USD" and turns the rate line on at once, while an HKD card leaves the line empty until
        // a non-zero rate arrives.
        if (fiat != _fiatCurrency) {
            _fiatCurrency = fiat;
            _rateLineSet = true;
        }
    }
    publish();
}

QCoro::Task<> RavuCardDepositController::_updateCardRelatedData(bool showLoading)
{
    if (!_selectedCard)
        co_return;
    QPointer<RavuCardDepositController> self(this);
    LoadingScope overlay(showLoading);
    // The first product of the selected card's type counts. Without one, the fee rate and the
    // minimum are both zero.
    std::optional<CardCenterItem> product;
    for (const CardCenterItem& p : _cardCenterList.value_or(QList<CardCenterItem>{}))
        if (!product && p.cardType() == _selectedCard->cardType())
            product = p;
    const Decimal feeRate = product ? numberOf(product->depositFeeRate()) : Decimal();
    // The fee line is turned on only by a change. A first product with a zero rate equals the
    // initial value, so its line stays empty.
    if (feeRate != _feeRate) {
        _feeRate = feeRate;
        _feeRateLineSet = true;
    }
    _minDepositAmount = product ? numberOf(product->rechargeAmount) : Decimal();
    // Clears the previous card's rate before the request, so amounts for the new card are not
    // computed with it while the answer is pending or if none comes.
    _setExchangeRate(Decimal());
    publish();
    co_await _getExchangeRate(_selectedCard->cardType());
    if (!self)
        co_return;
}

void RavuCardDepositController::switchCard()
{
    AppErrorZone::run(switchCardTask());
}

QCoro::Task<> RavuCardDepositController::switchCardTask()
{
    // Read before switching: the overlay is shown only when there was a card to switch from.
    const bool hadCard = _selectedCard.has_value();
    _trySwitchCard();
    AppErrorZone::run(_updateCardRelatedData(hadCard));
    co_return;
}

QString RavuCardDepositController::getMaxDepositAmount() const
{
    return maxDepositAmount(availableFiatText(), _availableUsdt, _exchangeRate, _feeRate);
}

// Refreshes rate and balance, checks the amount against them, then sends. The hold lives in the
// coroutine frame, so it lasts through the balance query after an unclear failure. False covers
// every case that sent nothing as well as a failed request.
QCoro::Task<bool> RavuCardDepositController::deposit()
{
    // One at a time: a second tap while this one is on its way sends nothing.
    auto hold = _submit.tryHold();
    if (!hold)
        co_return false;
    if (!_selectedCard)
        co_return false;
    QPointer<RavuCardDepositController> self(this);
    LoadingScope overlay(true);
    {
        // Both requests start here and run side by side.
        auto rate = _getExchangeRate(_selectedCard->cardType());
        auto usdt = _getAvailableAmount();
        co_await rate;
        co_await usdt;
    }
    // The wait may have changed the rate, the balance, the typed amount or the selection, so the
    // check made in submit() is repeated on current values.
    if (!self || !_selectedCard || isAmountOver())
        co_return false;
    ravuCardDepositReq req;
    req.type = ravu_card_type::code(_selectedCard->cardType());
    req.id = _selectedCard->id;
    req.amount = ravuCardDepositReq::amountOf(_depositAmount);
    auto accepted = co_await RavuCardRepository::deposit(req);
    // The error is shown even if the controller is gone by now; only the balance query needs it
    // alive.
    if (!accepted) {
        // Perhaps topped up: the balance tells, and no top-up goes until it has.
        if (self && accepted.error().unknown())
            co_await _getAvailableAmount();
        accepted.error().showUnlessShown();
        co_return false;
    }
    co_return *accepted;
}

void RavuCardDepositController::submit()
{
    if (!depositEnabled())
        return;
    // The pointer is a parameter, not a capture, because parameters are copied into the coroutine
    // frame. The lambda object itself is destroyed at the end of this statement, and captures
    // would go with it.
    AppErrorZone::run([](QPointer<RavuCardDepositController> self) -> QCoro::Task<> {
        const bool ok = co_await self->deposit();
        if (self && ok)
            Q_EMIT self->deposited();
    }(this));
}

void RavuCardDepositController::onWidgetCreateOrVisible()
{
    // Starting does not fetch: the first tick comes a full 30 s later. publish() follows because
    // rateTimerActive is read from the timer.
    _rateTimer.start();
    publish();
}

void RavuCardDepositController::onWidgetInvisible()
{
    _rateTimer.stop();
    publish();
}

void RavuCardDepositController::onClose()
{
    _rateTimer.stop();
    BaseController::onClose();
}

void RavuCardDepositController::setDepositAmount(const QString& amount)
{
    // publish takes the place of a signal here, since a new amount also moves the fee, total,
    // error and enabled state.
    updateProperty(this, _depositAmount, amount, &RavuCardDepositController::publish);
}

QString RavuCardDepositController::cardBalanceText() const
{
    if (!_selectedCard)
        return QStringLiteral("0.00");
    return DecimalNumberFormatExtension::formatDownOrZeroStr(parse(_selectedCard->amount), 2, true);
}

QString RavuCardDepositController::availableUsdtText() const
{
    return ravu_card_deposit::availableUsdtText(_availableUsdt, usdtPrecision());
}

QString RavuCardDepositController::availableFiatText() const
{
    return ravu_card_deposit::availableFiatText(_availableUsdt, _exchangeRate);
}

QString RavuCardDepositController::minDepositText() const
{
    return _minDepositAmount.truncate(18).toPlainString(true);
}

QString RavuCardDepositController::feeText() const
{
    return ravu_card_deposit::feeText(_depositAmount, _feeRate);
}

QString RavuCardDepositController::totalSpendText() const
{
    return ravu_card_deposit::totalSpendText(_depositAmount, feeText(), _exchangeRate);
}

// Takes the displayed total, which already includes the fee and the conversion by the rate, and
// compares it with the USDT balance. errorText() and depositEnabled() both build on this result.
bool RavuCardDepositController::isAmountOver() const
{
    return ravu_card_deposit::isAmountOver(totalSpendText(), _availableUsdt);
}

QString RavuCardDepositController::errorText() const
{
    const QString key = errorKey(_depositAmount, isAmountOver(), _minDepositAmount);
    return key.isEmpty() ? QString() : LtRuntime::textByKey(key);
}

QString RavuCardDepositController::exchangeRateText() const
{
    return _rateLineSet ? ravu_card_deposit::exchangeRateText(_exchangeRate, _fiatCurrency) : QString();
}

QString RavuCardDepositController::feeRateText() const
{
    return _feeRateLineSet ? ravu_card_deposit::feeRateText(_feeRate) : QString();
}

bool RavuCardDepositController::depositEnabled() const
{
    return ravu_card_deposit::depositEnabled(_depositAmount, _minDepositAmount, isAmountOver(), hasCard());
}

// On the first call no value has been announced yet, so each one signals. changed() is emitted on
// every call, even if nothing moved. A new property with a NOTIFY signal needs its own line here
// and a field in Announced, or its bindings will not update.
void RavuCardDepositController::publish()
{
    updateProperty(this, _announced.hasCard, hasCard(), &RavuCardDepositController::hasCardChanged);
    updateProperty(this, _announced.isVirtualCard, isVirtualCard(), &RavuCardDepositController::isVirtualCardChanged);
    updateProperty(this, _announced.canSwitch, canSwitch(), &RavuCardDepositController::canSwitchChanged);
    updateProperty(this, _announced.hideCardNumber, hideCardNumber(), &RavuCardDepositController::hideCardNumberChanged);
    updateProperty(this, _announced.cardBalanceText, cardBalanceText(), &RavuCardDepositController::cardBalanceTextChanged);
    updateProperty(this, _announced.cardCoin, cardCoin(), &RavuCardDepositController::cardCoinChanged);
    updateProperty(this, _announced.fiatCurrency, fiatCurrency(), &RavuCardDepositController::fiatCurrencyChanged);
    updateProperty(this, _announced.availableUsdtText, availableUsdtText(), &RavuCardDepositController::availableUsdtTextChanged);
    updateProperty(this, _announced.availableFiatText, availableFiatText(), &RavuCardDepositController::availableFiatTextChanged);
    updateProperty(this, _announced.depositAmount, depositAmount(), &RavuCardDepositController::depositAmountChanged);
    updateProperty(this, _announced.minDepositText, minDepositText(), &RavuCardDepositController::minDepositTextChanged);
    updateProperty(this, _announced.isAmountOver, isAmountOver(), &RavuCardDepositController::isAmountOverChanged);
    updateProperty(this, _announced.errorText, errorText(), &RavuCardDepositController::errorTextChanged);
    updateProperty(this, _announced.feeText, feeText(), &RavuCardDepositController::feeTextChanged);
    updateProperty(this, _announced.totalSpendText, totalSpendText(), &RavuCardDepositController::totalSpendTextChanged);
    updateProperty(this, _announced.exchangeRateText, exchangeRateText(), &RavuCardDepositController::exchangeRateTextChanged);
    updateProperty(this, _announced.feeRateText, feeRateText(), &RavuCardDepositController::feeRateTextChanged);
    updateProperty(this, _announced.depositEnabled, depositEnabled(), &RavuCardDepositController::depositEnabledChanged);
    updateProperty(this, _announced.rateTimerActive, rateTimerActive(), &RavuCardDepositController::rateTimerActiveChanged);
    Q_EMIT changed();
}
