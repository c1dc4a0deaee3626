/*
 * Drives the transfer form: two accounts, a coin, an amount and, for card accounts, a card.
 * Setters store a value and then call the run... workers, which work out the balance, the amount
 * check, the fee, the tips and whether submitting is allowed; the publish... methods announce what
 * changed. Balances come asynchronously and are accepted only if account and coin still match.
 * onConfirm() holds the submit guard, asks about a bonus loss where needed and calls transfer(),
 * which reloads the balance, sends the request and decides whether its key is kept for a repeat.
 */
#include "features/asset/controller/transfer_controller.h"

#include "common/base/error_zone.h"
#include "common/extensions/number_format_extension.h"
#include "common/log/logger.h"
#include "common/service/currency_service.h"
#include "common/service/user_service.h"
#include "common/utils/navigation.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/dialog/bottom_sheets.h"
#include "common/widgets/loading.h"
#include "common/widgets/show_ok_dialog.h"
#include "features/asset/controller/fund_record_rows.h"
#include "features/asset/utils/amount_value.h"
#include "common/service/event_bus.h"
#include "common/service/message_event.h"
#include "l10n/lt_runtime.h"
#include "l10n/lt_text.h"
#include "platform/core/clock.h"
#include "platform/core/property_update.h"
#include "platform/get/get.h"
#include "platform/router/router.h"

#include <QPointer>

using fund_record_rows::upper;

namespace {

const QUrl kAccountSheetUrl(QString::fromUtf8("qrc:/App/features/asset/pages/transfer/TransferAccountSheet.qml"));

// The test is on the display name, not the currency code; no token at all counts as not USDT.
bool isUsdt(const std::optional<TokenModel>& t)
{
    return t && upper(t->displayName) == QLatin1String("USDT");
}

// A mask shorter than four characters is returned whole, and a missing one gives an empty text.
QString lastFour(const std::optional<QString>& mask)
{
    return mask.value_or(QString()).right(4);
}

// Shows the bonus warning and answers true only if its OK button was tapped; closing it in another
// way counts as no.
QCoro::Task<bool> defaultConfirmClearBonus()
{
    // The flag is shared with the button's callback, so the callback has valid memory to write to
    // even if the dialog keeps it longer than this coroutine lives.
    auto confirmed = std::make_shared<bool>(false);
    OkDialogOptions o;
    o.title = lt("futures_bonus_text_20");
    o.contentWidget.source = QUrl(QStringLiteral("qrc:/App/features/asset/pages/transfer/TransferBonusTip.qml"));
    o.contentWidget.properties = QVariantMap{{QStringLiteral("text"), lt("futures_bonus_text_21")}};
    o.okText = lt("futures_bonus_text_22");
    o.cancelText = lt("cancel");
    o.stackedButtons = true;
    o.onTapOk = [confirmed] { *confirmed = true; };
    co_await showOkDialog(nullptr, std::move(o));
    co_return *confirmed;
}

} // namespace

// The dialog is just the initial value of confirmClearBonus, so another callable can take its
// place before onConfirm() asks.
TransferController::TransferController(QObject* parent) : BaseController(parent), confirmClearBonus(defaultConfirmClearBonus)
{
}

TransferController::~TransferController()
{
    // Destroyed without its page's close: the registration ends, the card event is not posted.
    _fromVisa = false;
    detach();
    *_alive = false;
}

void TransferController::attach(const QVariantMap& parameters, const QVariant& arguments)
{
    // Stored before the registration and before onInit(), which reads the arguments to learn
    // whether the page was opened from the card side.
    _routeArguments = arguments;
    // A page already holding the registration keeps it; this one then starts unregistered.
    if (!Get::isRegistered<TransferController>()) {
        _registered = true;
        Get::put(this, {}, false, Get::Ownership::Borrowed);
    } else {
        onInit();
    }
    // A missing parameter stays empty while a present but blank one becomes an empty text;
    // initToAccountAndCoin treats an empty fromAccount as given and an absent one as free to
    // choose.
    const auto param = [&](const char* key) -> std::optional<QString> {
        const QVariant v = parameters.value(QString::fromLatin1(key));
        return v.isValid() ? std::optional<QString>(v.toString()) : std::nullopt;
    };
    AppErrorZone::run(initToAccountAndCoin(param("fromAccount"), param("toAccount"), param("coin"),
                                           param("selectedCardId")));
}

// Ends the registration only if it is this object's own. Otherwise the controller closes itself,
// unless that has already happened.
void TransferController::detach()
{
    const bool mine = _registered && Get::tryFind<TransferController>() == this;
    _registered = false;
    if (mine)
        Get::remove<TransferController>({}, true);
    else if (!_closed)
        onClose();
}

// _alive is cleared here already, not just in the destructor, so replies that come after the page
// closed are dropped even while the object still exists. _fromVisa is reset before the event is
// fired, so it is posted at most once.
void TransferController::onClose()
{
    if (_closed)
        return;
    _closed = true;
    BaseController::onClose();
    *_alive = false;
    if (_fromVisa) {
        _fromVisa = false;
        EventBus::eventBus().fire(MessageEvent{220, {}});
    }
}

void TransferController::onInit()
{
    BaseController::onInit();
    if (CurrencyService* c = Get::tryFind<CurrencyService>())
        c->refreshTokenList();
    if (_routeArguments.typeId() == QMetaType::QVariantMap)
        _fromVisa = _routeArguments.toMap().value(QString::fromUtf8("fromVisa")).toBool();
    // These tasks run side by side and none waits for another, so their replies may land in any
    // order. Each one therefore updates its own part and reruns the workers that depend on it.
    AppErrorZone::run(_checkFutureOpenStatus());
    AppErrorZone::run(getCardsData());
    AppErrorZone::run(getKYCCheck());
    AppErrorZone::run(visaGetOpenParams());
    AppErrorZone::run(_settleCarriedTransfer());
}

// Asks for each transfer key left unanswered earlier whether the server booked it within the key's
// time window. However many were booked, one message is shown.
QCoro::Task<> TransferController::_settleCarriedTransfer()
{
    const std::shared_ptr<bool> alive = _alive;
    const QList<SubmitGuard::Carried> booked = co_await _submit.settleCarried([](SubmitGuard::Carried c) {
        return TransferDataSource::instance().transferBooked(c.key, c.windowStartMs(), c.windowEndMs());
    });
    if (*alive && !booked.isEmpty())
        CommonSnackBar::showSuccess(lt("transfer_success"));
}

// Sets up accounts, card and coin from the route, then waits for the token. The balance is loaded
// last, because setCurrency() starts it and there is no coin to ask for until then.
QCoro::Task<> TransferController::initToAccountAndCoin(std::optional<QString> fromParam, std::optional<QString> toParam,
                                                       std::optional<QString> coinParam,
                                                       std::optional<QString> selectedCardId)
{
    const std::shared_ptr<bool> alive = _alive;
    const AccountType target = account_type::fromString(toParam);
    AccountType source = AccountType::spot;
    // Without a fromAccount parameter the source is the first listed account other than the
    // destination. For a card destination it stays spot.
    if (target != AccountType::visa) {
        for (AccountType a : accountList())
            if (a != target) {
                source = a;
                break;
            }
    }
    if (fromParam)
        source = account_type::fromString(fromParam);
    QString coin;
    // A futures source or a card on either side forces USDT, whatever the route asked for: from
    // futures with coin "BTC" gives USDT, while from spot to futures with "BTC" keeps BTC. A blank
    // or absent coin gives USDT as well.
    if (source == AccountType::future || source == AccountType::visa || target == AccountType::visa)
        coin = QString::fromUtf8("USDT");
    else
        coin = coinParam && !coinParam->isEmpty() ? *coinParam : QString::fromUtf8("USDT");
    logger.d(QString::fromUtf8("Transfer initialization - from: %1, to: %2, currency: %3")
                 .arg(account_type::toString(source), account_type::toString(target), coin));
    setToAccount(target);
    // Written directly, because setFromAccount() returns early when the account is unchanged, and
    // on first setup the workers below have to run even if the source equals its default.
    _from = source;
    publishAccounts();
    onFromAccountChanged();
    runAvailableWorker();
    runGiftLossTip();

    if (target == AccountType::visa) {
        // onInit() has started the same check, but its end cannot be awaited from here, and the
        // card choice below needs _cards to be filled.
        co_await getKYCCheck();
        if (!*alive)
            co_return;
        if (!_cards.isEmpty()) {
            // An id that matches no usable card changes nothing: the selection made by
            // applyCards() stays.
            if (selectedCardId && !selectedCardId->isEmpty()) {
                for (const TransferCard& c : std::as_const(_cards))
                    if (c.cardId == *selectedCardId) {
                        logger.d(QString::fromUtf8("Selected card from parameter: ") + *selectedCardId);
                        setSelectedCard(c);
                        break;
                    }
            }
        } else {
            // Without a usable card the card account cannot be the destination, so the first
            // listed account other than the source takes its place.
            for (AccountType a : accountList())
                if (a != _from) {
                    logger.d(QString::fromUtf8("No valid visa cards found, changing to account to ") + account_type::toString(a));
                    setToAccount(a);
                    break;
                }
        }
    }
    // Matches the display name regardless of case. The lambda may refer to coin because the
    // coroutine frame keeps it during the wait.
    const std::optional<TokenModel> token =
        co_await waitForToken([&coin](const TokenModel& t) { return upper(t.displayName) == coin.toUpper(); });
    if (*alive && token)
        setCurrency(*token);
}

// Both fields change before anything is published. Two setter calls in a row would pass through a
// state with the same account on both sides and would load a balance for it. As the setters are
// bypassed, their workers are called here.
void TransferController::swapFromToAccount()
{
    const AccountType oldFrom = _from;
    _from = _to;
    _to = oldFrom;
    publishAccounts();
    onFromAccountChanged();
    runAvailableWorker();
    runGiftLossTip();
    runSubmitEnable();
    runFee();
}

// The balance belongs to the source, so it is loaded anew. The fee is left alone, as it depends on
// the destination, the card and the amount.
void TransferController::setFromAccount(AccountType account)
{
    if (!updateProperty(this, _from, account, &TransferController::publishAccounts))
        return;
    // May begin a switch to USDT, which ends later in setCurrency() and loads the balance once
    // more for that coin.
    onFromAccountChanged();
    runAvailableWorker();
    runGiftLossTip();
}

// No balance is loaded, since the destination has no part in it. futureOpenChanged is emitted
// although the open status is the same, because the tip about a futures account that is not open
// depends on the chosen accounts too.
void TransferController::setToAccount(AccountType account)
{
    if (!updateProperty(this, _to, account, &TransferController::publishAccounts))
        return;
    Q_EMIT futureOpenChanged();
    runGiftLossTip();
    runSubmitEnable();
    runFee();
}

// Every change of coin resets the balance through runAvailableWorker(). A token without a
// precision, or no token, gets 8 decimals.
void TransferController::setCurrency(const std::optional<TokenModel>& token)
{
    if (!updateProperty(this, _currency, token, &TransferController::publishCurrency))
        return;
    const int p = token && token->maxPrecision ? int(*token->maxPrecision) : 8;
    updateProperty(this, _precision, p, &TransferController::precisionChanged);
    runAvailableWorker();
    runSubmitEnable();
}

// The text is kept exactly as typed, for example "1."; the workers parse it for their own use.
void TransferController::setAmount(const QString& text)
{
    if (!updateProperty(this, _amount, text, &TransferController::amountChanged))
        return;
    runAmountOver();
    runSubmitEnable();
    runFee();
}

void TransferController::setSelectedCard(const std::optional<TransferCard>& card)
{
    if (!updateProperty(this, _selectedCard, card, &TransferController::cardsChanged))
        return;
    // The card's last four digits are part of the account name, and both the balance and the fee
    // may differ from card to card, so all three are brought up to date.
    publishAccounts();
    runAvailableWorker();
    runFee();
}

// The text is cut down, not rounded up: 1.23456 at 4 decimals becomes 1.2345. Value and text are
// compared separately because a coin with another precision can change the text of an equal value.
// The amount is checked again even if neither changed.
void TransferController::setAvailable(const Decimal& value)
{
    const int p = _currency && _currency->maxPrecision ? int(*_currency->maxPrecision) : 8;
    const QString text = DecimalNumberFormatExtension::formatDownOrZeroStr(value, p);
    const bool changed = !(value == _available) || text != _availableText;
    _available = value;
    _availableText = text;
    if (changed)
        Q_EMIT availableAmountChanged();
    runAmountOver();
}

void TransferController::runAvailableWorker()
{
    // The balance drops to zero before the new one is asked for. Any positive amount is then over
    // it, which blocks submitting against the former account's balance until the reply arrives.
    setAvailable(Decimal());
    _giftInfo.reset();
    // The old flags are noted before they are cleared, so the bonus signals go out only if
    // something was showing.
    const bool bonus = _showBonusInvalidTip || _disabledByBonus;
    _showBonusInvalidTip = false;
    _disabledByBonus = false;
    if (bonus)
        publishBonus();
    runGiftLossTip();
    runSubmitEnable();
    // Without a coin the balance simply stays zero; setCurrency() comes back here once there is
    // one.
    if (_currency)
        AppErrorZone::run(_getCurrencyAvailableAmount(_from, *_currency, true));
}

void TransferController::runAmountOver()
{
    // The comparison uses the full balance, not its shortened text. Exactly the whole balance is
    // allowed: 10 of 10 is not over, 10.01 is.
    const bool over = StringDecimalExtension::toDecimalOrZero(_amount) > _available;
    updateProperty(this, _isAmountOver, over, &TransferController::isAmountOverChanged);
    runSubmitEnable();
}

void TransferController::runSubmitEnable()
{
    // Only a futures destination known to be closed blocks the transfer. While the status is
    // unknown, whether the reply is late or failed, the form stays usable.
    const bool futureOk = _to != AccountType::future || _isFutureOpen != std::optional<bool>(false);
    // A token that does not say whether it can be transferred counts as not transferable.
    const bool coinOk = _currency && _currency->transferEnabled.value_or(0) == 1;
    const bool sameAccount = _from == _to; // never a transfer onto the account it leaves
    const bool ok = futureOk && coinOk && !_isAmountOver && StringDecimalExtension::toDecimalOrZero(_amount) > Decimal()
                    && !_disabledByBonus && !sameAccount;
    updateProperty(this, _canSubmit, ok, &TransferController::canSubmitChanged);
}

// The warning applies when money leaves futures for another account and a grant is left to lose.
// Without gift info the grant counts as 0, so the tip stays hidden until the futures reply is in.
void TransferController::runGiftLossTip()
{
    const double grant = _giftInfo ? _giftInfo->currentAvailableGrant : 0;
    const bool show = _from == AccountType::future && _to != AccountType::future && grant > 0;
    updateProperty(this, _showGiftLossTip, show, &TransferController::publishBonus);
}

// Only a transfer to a physical card with a known rate has a fee: 100 at a rate of 0.01 costs 1,
// and an estimated 99 arrives. In other cases both values fall back to zero, which also clears
// figures left from a previous card or destination.
void TransferController::runFee()
{
    Decimal fee, estimated;
    if (_to == AccountType::visa && _selectedCard && _selectedCard->isPhysical() && _physicalFeeRate) {
        const Decimal a = StringDecimalExtension::toDecimalOrZero(_amount);
        fee = a * *_physicalFeeRate;
        estimated = a - fee;
    }
    if (!(fee == _fee) || !(estimated == _estimated)) {
        _fee = fee;
        _estimated = estimated;
        publishFee();
    }
}

// Futures and card sources carry USDT only, so another coin is replaced. The token may not be
// listed yet, hence a task instead of a direct change.
void TransferController::onFromAccountChanged()
{
    if ((_from == AccountType::future || _from == AccountType::visa) && !isUsdt(_currency))
        AppErrorZone::run(_setCurrencyToUSDT());
}

QCoro::Task<> TransferController::_setCurrencyToUSDT()
{
    const std::shared_ptr<bool> alive = _alive;
    const std::optional<TokenModel> token =
        co_await waitForToken([](const TokenModel& t) { return upper(t.displayName) == QLatin1String("USDT"); });
    if (*alive && token)
        setCurrency(*token);
}

QCoro::Task<> TransferController::_checkFutureOpenStatus()
{
    const std::shared_ptr<bool> alive = _alive;
    const std::optional<bool> open = co_await TransferDataSource::instance().isOpenFutureAccount();
    if (!*alive)
        co_return;
    // An answer without a value sets the status back to unknown, which does not block the form.
    if (open != _isFutureOpen) {
        _isFutureOpen = open;
        Q_EMIT futureOpenChanged();
        runSubmitEnable();
    }
}

// Takes over the usable cards and keeps the current selection if its card is still among them;
// otherwise the first one is selected. With cards A and B and B selected, a new list of B and C
// keeps B, while A and C selects A.
void TransferController::applyCards(const QList<TransferCard>& list)
{
    QList<TransferCard> usable;
    for (const TransferCard& c : list)
        if (c.isUsable())
            usable.append(c);
    _cards = usable;
    Q_EMIT cardsChanged();
    if (usable.isEmpty())
        return;
    bool kept = false;
    if (_selectedCard)
        for (const TransferCard& c : std::as_const(usable))
            kept = kept || (c.cardId && c.cardId == _selectedCard->cardId);
    if (!kept)
        setSelectedCard(usable.first());
}

// An empty or failed reply is ignored here, so this request cannot remove cards. getKYCCheck()
// does apply an empty list.
QCoro::Task<> TransferController::getCardsData()
{
    const std::shared_ptr<bool> alive = _alive;
    const auto cards = co_await TransferDataSource::instance().getCards();
    if (*alive && cards && !cards->isEmpty())
        applyCards(*cards);
}

QCoro::Task<> TransferController::getKYCCheck()
{
    const std::shared_ptr<bool> alive = _alive;
    const auto checked = co_await TransferDataSource::instance().getKYCCheck();
    if (*alive && checked)
        applyCards(*checked);
}

QCoro::Task<> TransferController::visaGetOpenParams()
{
    const std::shared_ptr<bool> alive = _alive;
    const auto rate = co_await TransferDataSource::instance().physicalCardFeeRate();
    if (*alive && rate) {
        _physicalFeeRate = rate;
        // The amount or the card may have been entered before the rate arrived, so the fee has to
        // be worked out again.
        runFee();
    }
}

// Looks for the USDT balance of the given card and settles for the first USDT balance if no id
// matches. With 5 for card A and 7 for card B, card B gives 7, while a card without an id gives 5.
// No reply or no USDT entry gives zero.
Decimal TransferController::_usdtAvailableDecimalForVisaCard(const std::optional<QList<TransferBalance>>& balances,
                                                             const std::optional<TransferCard>& card)
{
    if (!balances || balances->isEmpty())
        return Decimal();
    QList<TransferBalance> usdt;
    for (const auto& b : *balances)
        if (b.currency.toUpper() == QLatin1String("USDT"))
            usdt.append(b);
    if (usdt.isEmpty())
        return Decimal();
    // Points into usdt, so that list must not be changed before the return.
    const TransferBalance* chosen = &usdt.first();
    const QString id = card ? card->cardId.value_or(QString()) : QString();
    if (!id.isEmpty())
        for (const auto& b : std::as_const(usdt))
            if (b.cardId.value_or(QString()) == id) {
                chosen = &b;
                break;
            }
    return chosen->available;
}

// Loads the balance of one account and coin and stores it only if both are still the chosen ones.
// A failed reply or a coin that is not listed leaves the value at zero, so it cannot enable
// submitting. The futures case also collects the bonus state, which is stored in one go at the
// end.
QCoro::Task<> TransferController::_getCurrencyAvailableAmount(AccountType account, TokenModel token, bool showLoading)
{
    const std::shared_ptr<bool> alive = _alive;
    TransferDataSource& src = TransferDataSource::instance();
    const QString code = token.currency.value_or(QString());
    const auto same = [&](const std::optional<QString>& c) { return c.value_or(QString()).toLower() == code.toLower(); };
    Decimal value;
    std::optional<FuturesContractGiftInfo> gift;
    bool bonusInvalid = false, byBonus = false;
    switch (account) {
    case AccountType::spot:
    case AccountType::ai:
    case AccountType::finance:
        value = co_await _fetchAccountAvailableAmount(account, token, showLoading);
        break;
    case AccountType::future: {
        const auto list = co_await src.getFutureAssets(showLoading);
        if (!*alive)
            co_return;
        gift = co_await src.getFutureGiftInfo();
        if (list)
            for (const FutureAsset& f : *list)
                if (same(f.coin)) {
                    value = amountOrZero(f.amount);
                    bonusInvalid = f.needShowBonusInvalidTip();
                    byBonus = f.disabledByBonus();
                    break;
                }
        break;
    }
    case AccountType::visa: {
        // Copied before the request, so the reply is read for the card that was asked about even
        // if the selection changes meanwhile.
        const std::optional<TransferCard> card = _selectedCard;
        if (!card) {
            logger.w(QString::fromUtf8("No card selected for visa account"));
            break;
        }
        std::optional<QList<TransferBalance>> balances;
        if (card->isPhysical())
            balances = co_await src.getPhysicalCardBalances();
        else
            balances = co_await src.getVirtualCardBalances();
        if (!balances || balances->isEmpty())
            logger.w(card->isPhysical() ? QString::fromUtf8("No balances found in physical card response")
                                        : QString::fromUtf8("No balances found in virtual card response"));
        else
            value = _usdtAvailableDecimalForVisaCard(balances, card);
        break;
    }
    }
    if (!*alive)
        co_return;
    // A late reply for an account or coin no longer shown must not overwrite the current one.
    if (account != _from || !_currency || _currency->id != token.id)
        co_return;
    setAvailable(value);
    if (account == AccountType::future) {
        _giftInfo = gift;
        _showBonusInvalidTip = bonusInvalid;
        _disabledByBonus = byBonus;
        publishBonus();
        runGiftLossTip();
        // setAvailable() has already run this check, but with the old bonus flags; it has to be
        // repeated now that they are set.
        runSubmitEnable();
    }
}

// Gives the bare balance of an account, with zero for a missing reply or an unlisted coin. It
// reads no members after its requests, so it needs no _alive test; callers do that before they
// store the result. Cards give zero here, because their balance depends on the card and is found
// elsewhere.
QCoro::Task<Decimal> TransferController::_fetchAccountAvailableAmount(AccountType account, TokenModel token,
                                                                      bool showLoading)
{
    TransferDataSource& src = TransferDataSource::instance();
    const QString code = token.currency.value_or(QString());
    const auto same = [&](const std::optional<QString>& c) { return c.value_or(QString()).toLower() == code.toLower(); };
    switch (account) {
    case AccountType::spot: {
        const auto a = co_await src.getSpotAsset(code, showLoading);
        co_return a ? amountOrZero(a->availableAmount) : Decimal();
    }
    case AccountType::future: {
        const auto list = co_await src.getFutureAssets(showLoading);
        if (list)
            for (const FutureAsset& f : *list)
                if (same(f.coin))
                    co_return amountOrZero(f.amount);
        co_return Decimal();
    }
    case AccountType::ai:
    case AccountType::finance: {
        // Only the chosen request is created, and both kinds of reply then share the search below.
        QCoro::Task<std::optional<QList<TransferBalance>>> asking =
            account == AccountType::ai ? src.getAiBalances() : src.getFinanceBalances();
        const auto list = co_await asking;
        if (list)
            for (const TransferBalance& b : *list)
                if (same(b.currency))
                    co_return b.available;
        co_return Decimal();
    }
    case AccountType::visa: co_return Decimal();
    }
    co_return Decimal();
}

// Builds a key from account, card id and coin, such as a card account's name followed by
// "|12|USDT". The code is put in capitals so that "usdt" and "USDT" meet in one entry; for
// accounts without cards the middle part is empty.
QString TransferController::_sheetAmountKey(AccountType account, const QString& currencyCode,
                                            const std::optional<TransferCard>& card)
{
    const QString cardId = card ? card->cardId.value_or(QString()) : QString();
    return account_type::cacheName(account) + QLatin1Char('|') + cardId + QLatin1Char('|') + currencyCode.toUpper();
}

void TransferController::preloadSheetAvailableAmounts(const QList<AccountType>& accounts, const TokenModel& token,
                                                      const QList<TransferCard>& cards)
{
    const QString code = upper(token.currency);
    if (code.isEmpty())
        return;
    // Old amounts are removed and announced first, so the sheet shows "--" for each row until its
    // own reply arrives.
    _sheet.clear();
    ++_sheetRevision;
    Q_EMIT sheetAmountsChanged();
    const std::shared_ptr<bool> alive = _alive;
    QPointer<TransferController> self(this);
    // Each reply is stored and announced as it comes in, so a slow account does not hold up the
    // others. As the key contains the coin, a late reply for a former coin cannot appear under the
    // present one.
    const auto store = [self, alive](QString key, Decimal value) {
        if (!*alive || !self)
            return;
        self->_sheet[key] = value;
        ++self->_sheetRevision;
        Q_EMIT self->sheetAmountsChanged();
    };
    for (AccountType account : accounts) {
        if (account != AccountType::visa) {
            // The loader's data are passed as parameters, so they live in its frame; captures
            // would be lost once the temporary lambda is gone.
            AppErrorZone::run([](TransferController* c, AccountType a, TokenModel t, QString code,
                                 decltype(store) put) -> QCoro::Task<> {
                const Decimal v = co_await c->_fetchAccountAvailableAmount(a, t);
                put(_sheetAmountKey(a, code), v);
            }(this, account, token, code, store));
            continue;
        }
        // Cards are split by kind because one reply covers all the cards of a kind: three virtual
        // cards and one physical card need two requests, not four.
        QList<TransferCard> virtualCards, physicalCards;
        for (const TransferCard& c : cards)
            (c.isPhysical() ? physicalCards : virtualCards).append(c);
        const auto group = [](QList<TransferCard> group, bool physical, QString code,
                              decltype(store) put) -> QCoro::Task<> {
            std::optional<QList<TransferBalance>> reply;
            if (physical)
                reply = co_await TransferDataSource::instance().getPhysicalCardBalances();
            else
                reply = co_await TransferDataSource::instance().getVirtualCardBalances();
            for (const TransferCard& c : group)
                put(_sheetAmountKey(AccountType::visa, code, c), _usdtAvailableDecimalForVisaCard(reply, c));
        };
        if (!virtualCards.isEmpty())
            AppErrorZone::run(group(virtualCards, false, code, store));
        if (!physicalCards.isEmpty())
            AppErrorZone::run(group(physicalCards, true, code, store));
    }
}

// An empty result means not loaded yet and is shown as "--", in contrast to a loaded balance of
// zero.
std::optional<Decimal> TransferController::getSheetAvailableAmount(AccountType account, const QString& currencyCode,
                                                                    const std::optional<TransferCard>& card) const
{
    const auto it = _sheet.find(_sheetAmountKey(account, currencyCode, card));
    if (it == _sheet.end())
        return std::nullopt;
    return it->second;
}

// Returns the warning to show, or nothing if the coin may move. It objects only when the given
// account is on one of the two sides; having no coin at all is treated like a coin other than
// USDT.
std::optional<QString> TransferController::usdtOnlyRefusal(AccountType account) const
{
    if (_from != account && _to != account)
        return std::nullopt;
    const QString code = _currency ? _currency->currency.value_or(QString()).toLower() : QString();
    if (code == QLatin1String("usdt"))
        return std::nullopt;
    if (account == AccountType::future)
        return lt("transfer_future_account_only_support_usdt_tip");
    if (account == AccountType::visa)
        return QString::fromUtf8("Visa card only supports USDT transfers");
    return std::nullopt;
}

// Sends the transfer and reports whether it was accepted. The input checks come before the
// overlay, so their early returns have nothing to dismiss.
QCoro::Task<bool> TransferController::transfer()
{
    const std::shared_ptr<bool> alive = _alive;
    // An unfinished entry such as "5." is sent as "5".
    QString amountText = _amount;
    if (amountText.endsWith(QLatin1Char('.')))
        amountText.chop(1);
    const QString code = _currency ? _currency->currency.value_or(QString()) : QString();
    if (code.isEmpty() || amountText.isEmpty())
        co_return false;
    // A comma is no decimal point here: the checks would read "1,0" as 10 and the request carry "1,0".
    if (amountText.contains(QLatin1Char(','))) {
        CommonSnackBar::showWarn(lt("ai_p2_text29"));
        co_return false;
    }
    if (const auto refusal = usdtOnlyRefusal(AccountType::visa)) {
        CommonSnackBar::showWarn(*refusal);
        co_return false;
    }
    // The request names a card only if one side is the card account, since a card can stay
    // selected while the transfer runs between other accounts.
    const bool cardSide = _from == AccountType::visa || _to == AccountType::visa;
    TransferRequest request;
    request.from = account_type::bizKey(_from);
    request.to = account_type::bizKey(_to);
    request.currency = code;
    request.amount = amountText;
    if (cardSide && _selectedCard && _selectedCard->cardId)
        request.ext = _selectedCard->cardId;
    // The same transfer tapped again after a failure (perhaps booked after all) goes with the same bizId,
    // so the server books it once; the amount by its value, however it was typed.
    // The key outlives a restart: the form names whose accounts it moves between.
    UserService* user = Get::tryFind<UserService>();
    const QString uid = user && user->isLogin() ? QString::number(user->getUserId()) : QString();
    const QString form = QStringList{uid, request.from, request.to, request.currency, SubmitGuard::amountForm(request.amount),
                                     request.ext.value_or(QString())}.join(QLatin1Char('\n'));
    // Amount, source and coin are fixed before the first wait, so the checks and refreshes below
    // concern the transfer that was tapped, even if the form changes.
    const Decimal typed = StringDecimalExtension::toDecimalOrZero(_amount);
    const AccountType from = _from;
    const TokenModel token = *_currency;

    Loading::show(LoadingMaskType::clear);
    bool ok = false;
    try {
        // The balance is read again right before sending, because the one on the form may be old.
        // If that reload fails it counts as zero, the amount is then too high and nothing is sent.
        co_await _getCurrencyAvailableAmount(from, token, false);
        if (*alive && !(typed > _available)) {
            // Issued only now: a transfer not sent leaves an earlier unanswered key as it was.
            // The clock with a random tail: two apps tapping in the same millisecond send two keys.
            request.bizId = _submit.key(form, [] { return SubmitGuard::clockKey(SubmitGuard::KeyClock::milliseconds); });
            std::optional<RepoResult<>> result;
            try {
                // An exception leaves it open whether the transfer was booked, so the key is kept
                // for the repeat; the outer handler then takes the overlay away and passes the
                // error on.
                result = co_await TransferDataSource::instance().transfer(request);
                ok = result->ok();
            } catch (...) {
                if (*alive)
                    _submit.keepKey();
                throw;
            }
            if (!ok && *alive) {
                // Not booked as far as we know: the balance shows whether it went, and a repeat keeps the
                // key. A refusal is an answer: the next tap is a new transfer.
                if (!result->error().refused())
                    _submit.keepKey();
                co_await _getCurrencyAvailableAmount(from, token, false);
            } else if (ok && *alive) {
                co_await Clock::instance().delay(refreshDelayMs);
                // The page may have closed during the delay, so _alive is tested again before the
                // refresh.
                if (*alive)
                    co_await _getCurrencyAvailableAmount(from, token, false);
            }
        }
    } catch (const ClockGone&) {
        // The clock went before the refresh wait ended: the transfer itself is done.
    } catch (...) {
        Loading::dismiss();
        throw;
    }
    Loading::dismiss();
    co_return ok;
}

// Takes a tap from the check to the result. The hold makes a second tap return at once while the
// first is still being asked about or sent.
QCoro::Task<> TransferController::onConfirm()
{
    if (!canSubmit())
        co_return;
    auto hold = _submit.tryHold();
    if (!hold)
        co_return;
    const std::shared_ptr<bool> alive = _alive;
    bool go = true;
    if (const auto refusal = usdtOnlyRefusal(AccountType::future)) {
        CommonSnackBar::showWarn(*refusal);
        go = false;
    }
    if (go && _showGiftLossTip) {
        // A copy is called, so the callable stays valid through the wait even if the member is
        // replaced or the controller is destroyed.
        const auto ask = confirmClearBonus;
        go = co_await ask();
        if (!*alive)
            co_return;
    }
    bool ok = false;
    if (go) {
        ok = co_await transfer();
        if (!*alive)
            co_return;
    }
    hold.release();
    // The amount is cleared only on success. After a failure it stays in the field, so tapping
    // again yields the same form and can reuse a kept key.
    if (ok) {
        setAmount(QString());
        CommonSnackBar::showSuccess(lt("transfer_success"));
        Q_EMIT transferSucceeded();
    }
}

void TransferController::confirm()
{
    AppErrorZone::run(onConfirm());
}

// The card account gets the last four digits of the selected card, as in "(1234)", to tell cards
// apart.
QString TransferController::accountName(AccountType account) const
{
    QString name = account_type::getDisplayAccountName(account);
    if (account == AccountType::visa && _selectedCard)
        name += QString::fromUtf8("(") + lastFour(_selectedCard->maskCardNumber) + QString::fromUtf8(")");
    return name;
}

QVariantMap TransferController::currencyMap() const
{
    if (!_currency)
        return {};
    return QVariantMap{{QString::fromUtf8("id"), QVariant::fromValue(_currency->id.value_or(0))},
                       {QString::fromUtf8("currency"), _currency->currency.value_or(QString())},
                       {QString::fromUtf8("displayName"), _currency->displayName.value_or(QString())},
                       {QString::fromUtf8("logo"), _currency->logo.value_or(QString())},
                       {QString::fromUtf8("transferEnabled"), QVariant::fromValue(_currency->transferEnabled.value_or(0))}};
}

bool TransferController::showFutureNotOpenTip() const
{
    // An unknown status gives no tip; only a definite no does.
    return (_from == AccountType::future || _to == AccountType::future) && _isFutureOpen == std::optional<bool>(false);
}

// A whole number gets ".0" added, so 5 reads "5.0" while 12.5 stays as it is. Text with an
// exponent is left alone, since a suffix would break it.
QString TransferController::giftGrantText() const
{
    const double g = _giftInfo ? _giftInfo->currentAvailableGrant : 0;
    QString s = QString::number(g, 'g', QLocale::FloatingPointShortest);
    if (!s.contains(QLatin1Char('.')) && !s.contains(QLatin1Char('e')))
        s += QString::fromUtf8(".0");
    return s;
}

// The rate is not asked for here: the fee line may appear before it is known and then shows a zero
// fee.
bool TransferController::showPhysicalFee() const
{
    return _to == AccountType::visa && _selectedCard && _selectedCard->isPhysical();
}

QString TransferController::feeText() const
{
    return DecimalNumberFormatExtension::formatDownOrZeroStr(_fee, 2);
}

// Fee and estimate are each cut to two decimals, so together they can show slightly less than the
// amount: 10.01 at a rate of 0.015 gives 0.15 and 9.85, which add up to 10.00.
QString TransferController::estimatedAmountText() const
{
    return DecimalNumberFormatExtension::formatDownOrZeroStr(_estimated, 2);
}

// Lists the accounts one side may take, leaving out finance and the account on the other side. The
// card account gives one row per usable card, and thus no row at all without cards. The amounts
// come from the sheet's cache, so the rows must be read again when it changes.
QVariantList TransferController::accountChoices(bool isFrom) const
{
    const AccountType edited = isFrom ? _from : _to;
    const AccountType opposite = isFrom ? _to : _from;
    const QString code = _currency ? upper(_currency->currency) : QString::fromUtf8("USDT");
    const auto availableText = [&](const std::optional<Decimal>& v) {
        return lt("available") + QString::fromUtf8(": ")
               + (v ? DecimalNumberFormatExtension::formatDownOrZeroStr(*v, 2) : QString::fromUtf8("--"))
               + QString::fromUtf8(" ") + code;
    };
    QVariantList rows;
    for (AccountType a : account_type::values()) {
        if (a == AccountType::finance || a == opposite)
            continue;
        if (a != AccountType::visa) {
            rows.append(QVariantMap{{QString::fromUtf8("account"), int(a)},
                                    {QString::fromUtf8("cardId"), QString()},
                                    {QString::fromUtf8("name"), account_type::getDisplayAccountName(a)},
                                    {QString::fromUtf8("available"), availableText(getSheetAvailableAmount(a, code))},
                                    {QString::fromUtf8("selected"), a == edited}});
            continue;
        }
        for (const TransferCard& c : _cards) {
            // Both the account and the card must match; a card that is merely still selected is
            // not marked while the side holds another account.
            const bool selected = edited == AccountType::visa && _selectedCard && _selectedCard->cardId == c.cardId;
            rows.append(QVariantMap{{QString::fromUtf8("account"), int(a)},
                                    {QString::fromUtf8("cardId"), c.cardId.value_or(QString())},
                                    {QString::fromUtf8("name"), account_type::getDisplayAccountName(a) + QString::fromUtf8(" ")
                                                                 + lastFour(c.maskCardNumber)},
                                    {QString::fromUtf8("available"), availableText(getSheetAvailableAmount(a, code, c))},
                                    {QString::fromUtf8("selected"), selected}});
        }
    }
    return rows;
}

void TransferController::chooseAccount(bool isFrom, int account, const QString& cardId)
{
    // The number comes from int(a) in accountChoices() and is used as a position in values(), so
    // the enum's numbers and the order of that list must agree. A number out of range gives spot.
    const AccountType a = account_type::values().value(account, AccountType::spot);
    if (a == AccountType::visa)
        for (const TransferCard& c : std::as_const(_cards))
            if (c.cardId.value_or(QString()) == cardId) {
                // The card is set before the account, so the balance load that the account change
                // starts is already for this card.
                setSelectedCard(c);
                break;
            }
    if (isFrom)
        setFromAccount(a);
    else
        setToAccount(a);
}

void TransferController::openAccountSheet(bool isFrom)
{
    if (_currency) {
        QList<AccountType> accounts;
        const AccountType opposite = isFrom ? _to : _from;
        // The same accounts are left out as in accountChoices(), so no balance is requested for a
        // row that is not shown.
        for (AccountType a : account_type::values())
            if (a != AccountType::finance && a != opposite)
                accounts.append(a);
        preloadSheetAvailableAmounts(accounts, *_currency, _cards);
    }
    RoutePage page;
    page.component = kAccountSheetUrl;
    page.properties.insert(QString::fromUtf8("controller"), QVariant::fromValue(static_cast<QObject*>(this)));
    page.properties.insert(QString::fromUtf8("isFrom"), isFrom);
    AppErrorZone::run([](RoutePage p) -> QCoro::Task<> {
        co_await showBottomDialog(p, LtRuntime::textByKey(QString::fromUtf8("transfer_select_account")));
    }(page));
}

void TransferController::openCurrencyPicker()
{
    const std::shared_ptr<bool> alive = _alive;
    QPointer<TransferController> self(this);
    // The picker receives both accounts as numbers, source first.
    const QVariantList pair{int(_from), int(_to)};
    AppErrorZone::run([](QPointer<TransferController> self, std::shared_ptr<bool> alive, QVariantList pair) -> QCoro::Task<> {
        const QVariant picked = co_await Navigation::to(QStringLiteral("/transfer/selectCurrency"), pair);
        if (*alive && self)
            self->applyPickedCurrency(picked);
    }(self, alive, pair));
}

// Anything but a map means nothing was picked, and a map that cannot be read as a token is
// ignored. Picking the present coin again keeps the typed amount; another coin clears it, because
// the figure was meant for the old one.
void TransferController::applyPickedCurrency(const QVariant& picked)
{
    if (picked.typeId() != QMetaType::QVariantMap)
        return;
    TokenModel token;
    try {
        token = TokenModel::fromJson(QJsonObject::fromVariantMap(picked.toMap()));
    } catch (const std::exception&) {
        return;
    }
    if (_currency && _currency->currency == token.currency)
        return;
    setAmount(QString());
    setCurrency(token);
}

// Starts from the shortened balance text, not the full value, so the result fits the coin's
// precision and does not exceed the balance: 1.23456 at 4 decimals gives 1.2345.
QString TransferController::allAmountText() const
{
    const Decimal v = StringDecimalExtension::toDecimalOrZero(_availableText);
    return DecimalNumberFormatExtension::format(v, 18, 0, false);
}

// True where the route named another coin but the futures source made initToAccountAndCoin()
// choose USDT, which the user may not expect.
bool TransferController::shouldShowStartTip(const QString& coinParameter) const
{
    return !coinParameter.isEmpty() && coinParameter != QLatin1String("USDT") && _from == AccountType::future;
}

void TransferController::showStartTip(const QString& coinParameter) const
{
    if (shouldShowStartTip(coinParameter))
        CommonSnackBar::showWarn(lt("transfer_dialog_tips"));
}

QString TransferController::giftTipText() const
{
    return LtRuntime::messageByKey(QString::fromUtf8("futures_bonus_text_19"), {giftGrantText()});
}

void TransferController::openHistory() const
{
    Router::instance().push(QString::fromUtf8("/asset/fundRecord"), {}, QVariantMap{{QString::fromUtf8("tab"), QString::fromUtf8("transfer")}});
}

// Keeps the values last announced and compares them with the present ones, so a property's own
// signal goes out only when its value differs; accountsChanged is emitted on every call. The names
// are included because a new card can change them while the accounts stay the same.
void TransferController::publishAccounts()
{
    updateProperty(this, _announcedAccounts.fromAccount, fromAccountIndex(), &TransferController::fromAccountChanged);
    updateProperty(this, _announcedAccounts.toAccount, toAccountIndex(), &TransferController::toAccountChanged);
    updateProperty(this, _announcedAccounts.fromAccountName, fromAccountName(), &TransferController::fromAccountNameChanged);
    updateProperty(this, _announcedAccounts.toAccountName, toAccountName(), &TransferController::toAccountNameChanged);
    Q_EMIT accountsChanged();
}

// The tip text contains the grant, so both are compared here whenever the gift info or a bonus
// flag changes.
void TransferController::publishBonus()
{
    updateProperty(this, _announcedBonus.showGiftLossTip, showGiftLossTip(), &TransferController::showGiftLossTipChanged);
    updateProperty(this, _announcedBonus.showBonusInvalidTip, showBonusInvalidTip(), &TransferController::showBonusInvalidTipChanged);
    updateProperty(this, _announcedBonus.disabledByBonus, disabledByBonus(), &TransferController::disabledByBonusChanged);
    updateProperty(this, _announcedBonus.giftGrantText, giftGrantText(), &TransferController::giftGrantTextChanged);
    updateProperty(this, _announcedBonus.giftTipText, giftTipText(), &TransferController::giftTipTextChanged);
    Q_EMIT bonusChanged();
}

void TransferController::publishCurrency()
{
    updateProperty(this, _announcedCurrency.currencySuspended, currencySuspended(), &TransferController::currencySuspendedChanged);
    Q_EMIT currencyChanged();
}

void TransferController::publishFee()
{
    updateProperty(this, _announcedFee.showPhysicalFee, showPhysicalFee(), &TransferController::showPhysicalFeeChanged);
    updateProperty(this, _announcedFee.feeText, feeText(), &TransferController::feeTextChanged);
    updateProperty(this, _announcedFee.estimatedAmountText, estimatedAmountText(), &TransferController::estimatedAmountTextChanged);
    Q_EMIT feeChanged();
}
