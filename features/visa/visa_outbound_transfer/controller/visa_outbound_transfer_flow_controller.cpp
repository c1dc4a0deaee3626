// The flow's life, cards and balances, parameters, quote and order; the figures, the recipients and
// the page taps live in the sibling files of this class.
#include "features/visa/visa_outbound_transfer/controller/visa_outbound_transfer_flow_controller.h"

#include "common/base/error_zone.h"
#include "common/log/logger.h"
#include "common/network/http/http_types.h"
#include "common/service/currency_service.h"
#include "common/service/user_service.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/loading.h"
#include "features/account/security/user_fa_repository.h"
#include "features/account/service/passkey_service.h"
#include "features/visa/apis/visa_repository.h"
#include "features/visa/controller/visa_asset_controller.h"
#include "features/visa/visa_card_outgoing_balance_util.h"
#include "features/visa/visa_outbound_transfer/visa_outbound_transfer_guard.h"
#include "features/visa/visa_outbound_transfer/visa_outbound_transfer_nav.h"
#include "common/extensions/number_format_extension.h"
#include "l10n/lt_text.h"
#include "platform/core/clock.h"

#include <QPointer>

using VisaRemittanceJson::trimmed;

namespace {

// Support is asked first, so the passkey list is not fetched on a device that cannot use one.
// Support alone is not enough: at least one passkey has to exist.
QCoro::Task<bool> defaultHasUsablePasskey()
{
    if (!co_await PasskeyService::instance().isPasskeySupported())
        co_return false;
    co_return !(co_await PasskeyService::instance().getPasskeys()).isEmpty();
}

// userName is taken by value so that the coroutine owns it while it is suspended; a reference
// could outlive the caller's string.
QCoro::Task<std::optional<QString>> defaultCredential(QString userName)
{
    co_return co_await PasskeyService::instance().getPasskeyCredentialString(userName);
}

VisaOutboundPasskeyPort defaultPort()
{
    return {&defaultHasUsablePasskey, &defaultCredential};
}

} // namespace

// One port serves the whole process, built on first use. It is handed out as a mutable reference,
// so its two functions can be replaced.
VisaOutboundPasskeyPort& VisaOutboundPasskeyPort::current()
{
    static VisaOutboundPasskeyPort port = defaultPort();
    return port;
}

// Assigns into the same object, so references taken from current() earlier stay valid and see the
// default functions again.
void VisaOutboundPasskeyPort::resetForTest()
{
    current() = defaultPort();
}

// Starts no loading; onInit() does that. The default fiat set here stays in place when no
// CurrencyService is registered.
VisaOutboundTransferFlowController::VisaOutboundTransferFlowController(QString initialCardId, QObject* parent)
    : QObject(parent), _initialCardId(std::move(initialCardId)), _calculatorFiat(BusinessConfig::defaultFiatCurrency())
{
}

// The coroutines below watch _alive through a weak_ptr. It expires when this object's members are
// destroyed, and a coroutine that resumes later returns without touching them.
VisaOutboundTransferFlowController::~VisaOutboundTransferFlowController()
{
    *_alive = false;
    // Wakes the callers still joining a parameters load; they see the flow is gone.
    if (_paramsInFlight)
        _paramsInFlight->finish();
}

// The revision goes up before the signals, so a slot that reads it sees the new number. Callers
// store their new values first, because listeners may read them during the emit.
void VisaOutboundTransferFlowController::_touch()
{
    ++_revision;
    Q_EMIT changed();
    Q_EMIT viewChanged();
}

void VisaOutboundTransferFlowController::onInit()
{
    if (auto* currency = Get::tryFind<CurrencyService>()) {
        _calculatorFiat = currency->currentFiatCurrency();
        // Estimates and rate lines follow the rate table as it refreshes.
        connect(currency, &CurrencyService::convertMapChanged, this, &VisaOutboundTransferFlowController::_touch);
    }
    AppErrorZone::run(_bootstrap());
}

// Cancels the parameters and quote requests, whose coroutines then drop their results. An order
// already being submitted is not cancelled here.
void VisaOutboundTransferFlowController::onClose()
{
    if (_paramsCancelToken)
        _paramsCancelToken->cancel();
    if (_quoteCancelToken)
        _quoteCancelToken->cancel();
}

QCoro::Task<> VisaOutboundTransferFlowController::_bootstrap()
{
    // Taken before the first suspension: after a co_await this object may be gone, and only a
    // local can still tell. The other coroutines here follow the same pattern.
    std::weak_ptr<bool> alive = _alive;
    const auto reason = co_await RiskRepository::getWithdrawRiskReason();
    if (alive.expired())
        co_return;
    // The risk answer is awaited before anything else starts, so a blocked user leaves the flow
    // before cards, passkey or parameters are requested.
    if (reason && visaOutboundTransferWithdrawRiskBlocked(*reason)) {
        CommonSnackBar::showWarn(visaOutboundTransferRiskBlockMessage(*reason).value_or(
            lt("withdraw_unbinded_24hours_limit_tip")));
        VisaOutboundTransferNav::exitFlow();
        co_return;
    }
    // The three loads run independently; a slow passkey check does not hold up the cards.
    AppErrorZone::run(_refreshPasskeyOption());
    AppErrorZone::run(_loadCards());
    AppErrorZone::run(ensureRemittanceParams());
}

QCoro::Task<> VisaOutboundTransferFlowController::_refreshPasskeyOption()
{
    std::weak_ptr<bool> alive = _alive;
    bool available = false;
    try {
        available = co_await VisaOutboundPasskeyPort::current().hasUsablePasskey();
    } catch (...) {
        // An error while checking counts as having no passkey, so the flow goes on without that
        // option instead of failing.
        available = false;
    }
    if (!alive.expired())
        setPasskeyAvailable(available);
}

// ---- cards and balances -------------------------------------------------------------------------

QList<VisaAccountCardData>
VisaOutboundTransferFlowController::filterAndSortOutgoingTransferCards(const QList<VisaAccountCardData>& cards)
{
    QList<VisaAccountCardData> kept;
    for (const VisaAccountCardData& c : cards)
        if (isSelectableOutgoingCard(c))
            kept.append(c);
    return sortOutgoingTransferCards(kept);
}

QList<VisaAccountCardData> VisaOutboundTransferFlowController::sortOutgoingTransferCards(const QList<VisaAccountCardData>& cards)
{
    // Virtual cards come first and each group keeps its incoming order: P1, V1, P2, V2 becomes V1,
    // V2, P1, P2. The order matters beyond display, as _applyInitialCardSelection() falls back to
    // the first card.
    QList<VisaAccountCardData> virtualCards, physicalCards;
    for (const VisaAccountCardData& c : cards)
        (c.isPhysicalVisaCard() ? physicalCards : virtualCards).append(c);
    return virtualCards + physicalCards;
}

void VisaOutboundTransferFlowController::setOutgoingCards(const QList<VisaAccountCardData>& cards)
{
    _outgoingCards = cards;
    _touch();
}

// Returns a copy, so the caller may keep it across a later setOutgoingCards().
std::optional<VisaAccountCardData> VisaOutboundTransferFlowController::selectedCard() const
{
    for (const VisaAccountCardData& c : _outgoingCards)
        if (c.cardId.value_or(QString()) == _selectedCardId)
            return c;
    return std::nullopt;
}

QCoro::Task<> VisaOutboundTransferFlowController::selectCard(QString cardId)
{
    _selectedCardId = cardId;
    // Shows the known balance at once, or blank if there is none. This has to be read before the
    // sync below, which empties the map.
    _selectedCardAvailableUsdt = _outgoingAvailableUsdtByCard.value(cardId.trimmed());
    _touch();
    co_await _syncBalancesFromAssetOrNetwork();
}

QCoro::Task<> VisaOutboundTransferFlowController::refreshSelectedCardBalance()
{
    co_await _syncBalancesFromAssetOrNetwork();
}

// Uses the asset controller's cards when it has some and otherwise asks the KYC check for them. On
// both paths a card is selected before the balances are synced, because the sync picks the balance
// of _selectedCardId.
QCoro::Task<> VisaOutboundTransferFlowController::_loadCards()
{
    std::weak_ptr<bool> alive = _alive;
    try {
        if (_hydrateCardsFromAssetController()) {
            co_await _syncBalancesFromAssetOrNetwork();
            co_return;
        }
        const auto check = co_await VisaRepository::getKYCCheck();
        if (alive.expired() || !check)
            co_return;
        setOutgoingCards(filterAndSortOutgoingTransferCards(check->visaCards));
        if (_outgoingCards.isEmpty())
            co_return;
        _applyInitialCardSelection();
        co_await _syncBalancesFromAssetOrNetwork();
    } catch (const std::exception& e) {
        logger.d(QStringLiteral("visa outbound load cards: ") + QString::fromUtf8(e.what()));
    }
}

// False means nothing was changed and the caller should load the cards itself. It covers a missing
// controller, a missing KYC cache and an empty card list.
bool VisaOutboundTransferFlowController::_hydrateCardsFromAssetController()
{
    auto* asset = Get::tryFind<VisaAssetController>();
    if (!asset || !asset->hasTransferKycCache())
        return false;
    const QList<VisaAccountCardData> cards = asset->transferEligibleCards();
    if (cards.isEmpty())
        return false;
    setOutgoingCards(cards);
    _applyInitialCardSelection();
    return true;
}

void VisaOutboundTransferFlowController::_applyInitialCardSelection()
{
    if (_outgoingCards.isEmpty())
        return;
    const QString wanted = _initialCardId.trimmed();
    // The first card is the default, and an _initialCardId that is not in the list, for instance
    // because that card was filtered out, leaves it in place.
    const VisaAccountCardData* chosen = &_outgoingCards.first();
    if (!wanted.isEmpty())
        for (const VisaAccountCardData& c : _outgoingCards)
            if (trimmed(c.cardId) == wanted) {
                chosen = &c;
                break;
            }
    // The id is copied out before _touch(), since a listener could replace the list that chosen
    // points into.
    _selectedCardId = chosen->cardId.value_or(QString());
    _touch();
}

QCoro::Task<> VisaOutboundTransferFlowController::_syncBalancesFromAssetOrNetwork()
{
    std::weak_ptr<bool> alive = _alive;
    _outgoingAvailableUsdtByCard.clear();
    if (_outgoingCards.isEmpty()) {
        _selectedCardAvailableUsdt.clear();
        _touch();
        co_return;
    }
    // The first try, with false, takes only what the asset controller already holds. The refresh
    // after it may go to the network.
    if (!co_await _hydrateBalancesFromAssetController(false)) {
        if (alive.expired())
            co_return;
        co_await _refreshOutgoingBalancesByCard();
    }
    if (alive.expired())
        co_return;
    const QString id = _selectedCardId.trimmed();
    // A card without an entry gets empty text, not "0", so
    // isConfirmPagePaymentExceedsCardBalance() treats its balance as unknown.
    _selectedCardAvailableUsdt = id.isEmpty() ? QString() : _outgoingAvailableUsdtByCard.value(id);
    _touch();
}

// With loadIfMissing set, a missing map is loaded once and looked up again; without it no load is
// started. When the answer is false the balance map has not been touched, so the caller can fill
// it another way.
QCoro::Task<bool> VisaOutboundTransferFlowController::_hydrateBalancesFromAssetController(bool loadIfMissing)
{
    std::weak_ptr<bool> alive = _alive;
    // The controller can be destroyed while its load is awaited. QPointer then turns null, which
    // the check after the co_await catches; a raw pointer would dangle.
    QPointer<VisaAssetController> asset = Get::tryFind<VisaAssetController>();
    if (!asset)
        co_return false;
    auto map = asset->outgoingAvailableUsdtMapForCards(_outgoingCards);
    if (!map && loadIfMissing) {
        co_await asset->ensureOutboundTransferBalances(_outgoingCards);
        if (alive.expired() || !asset)
            co_return false;
        map = asset->outgoingAvailableUsdtMapForCards(_outgoingCards);
    }
    if (!map)
        co_return false;
    _outgoingAvailableUsdtByCard = *map;
    _touch();
    co_return true;
}

QCoro::Task<> VisaOutboundTransferFlowController::_refreshOutgoingBalancesByCard()
{
    std::weak_ptr<bool> alive = _alive;
    if (_outgoingCards.isEmpty())
        co_return;
    try {
        if (co_await _hydrateBalancesFromAssetController(true))
            co_return;
        if (alive.expired())
            co_return;
        // Virtual cards and the others have separate balance requests, and each is sent only if
        // such a card is listed. Three virtual cards cost one request and leave physicalBalances
        // as nullopt; a mixed list sets both flags and costs two.
        bool anyVirtual = false, anyOther = false;
        for (const VisaAccountCardData& c : _outgoingCards)
            (c.isVirtualVisaCard() ? anyVirtual : anyOther) = true;
        std::optional<VisaAccountBalanceData> virtualBalances, physicalBalances;
        if (anyVirtual)
            virtualBalances = co_await VisaRepository::getVisaBalances();
        if (alive.expired())
            co_return;
        if (anyOther)
            physicalBalances = co_await VisaRepository::visaEntityBalances();
        if (alive.expired())
            co_return;
        _outgoingAvailableUsdtByCard =
            VisaCardOutgoingBalanceUtil::mapForCards(_outgoingCards, physicalBalances, virtualBalances);
    } catch (...) {
        // The cards show the balances they had.
        logger.w(QStringLiteral("outbound transfer: the card balances did not load"));
    }
    if (!alive.expired())
        _touch();
}

// ---- typed values, fiat, parameters --------------------------------------------------------------

void VisaOutboundTransferFlowController::setAmountText(const QString& text)
{
    // Equal text returns without a notice, so an input field that writes its value back on a
    // change does not set off another round.
    if (text == _amountText)
        return;
    _amountText = text;
    _touch();
}

void VisaOutboundTransferFlowController::setWalletType(const QString& type)
{
    if (type == _walletType)
        return;
    _walletType = type;
    _touch();
}

void VisaOutboundTransferFlowController::setCalculatorFiat(const FiatCurrency& fiat)
{
    // The chosen fiat is stored and announced at once; its rates are merged behind it, and the
    // estimates follow when CurrencyService reports a changed table.
    _calculatorFiat = fiat;
    _touch();
    const QString code = fiat.symbol.value_or(QString()).trimmed();
    if (code.isEmpty())
        return;
    if (auto* currency = Get::tryFind<CurrencyService>())
        AppErrorZone::run(currency->mergeConvertMapForFiat(code));
}

QCoro::Task<> VisaOutboundTransferFlowController::applyRemittanceCalculatorFiat()
{
    std::weak_ptr<bool> alive = _alive;
    const QString code = remittanceReceiveCurrency();
    std::optional<FiatCurrency> found;
    try {
        // The listed symbol is trimmed and upper-cased but code is not, so a match relies on
        // remittanceReceiveCurrency() being upper case.
        for (const FiatCurrency& f : co_await TokenRepository::getFiatCurrencyList(false))
            if (f.symbol.value_or(QString()).trimmed().toUpper() == code) {
                found = f;
                break;
            }
    } catch (...) {
        // No fiat record: the receive currency shows without its details.
        logger.w(QStringLiteral("outbound transfer: the fiat currencies did not load"));
    }
    if (alive.expired())
        co_return;
    // Without a record the fiat is built from the code alone, so amounts and the rate line still
    // carry the receive currency.
    if (!found)
        found = FiatCurrency{code, code == QLatin1String("CNY") ? QStringLiteral("¥") : QStringLiteral("$"), {}};
    _calculatorFiat = *found;
    _touch();
    // Awaited, unlike in setCalculatorFiat(), so that the notice after it is sent once the merge
    // has ended.
    if (auto* currency = Get::tryFind<CurrencyService>())
        co_await currency->mergeConvertMapForFiat(code);
    if (!alive.expired())
        _touch();
}

void VisaOutboundTransferFlowController::setRemittanceParams(const std::optional<VisaRemittanceParams>& params)
{
    _remittanceParams = params;
    _touch();
}

// Both the minimum fee and the fee rate must be present. An answer that lacks either counts as not
// loaded, and ensureRemittanceParams() will ask again.
bool VisaOutboundTransferFlowController::hasRemittanceParams() const
{
    return _remittanceParams && !trimmed(_remittanceParams->gsTransferMinFee).isEmpty()
           && !trimmed(_remittanceParams->gsTransferFeeRate).isEmpty();
}

void VisaOutboundTransferFlowController::prefetchRemittanceParams()
{
    // Only on an edit or a page opening, not on every change: a failing load would otherwise be
    // asked again by its own change notice.
    if (_amountText.trimmed().isEmpty() || hasRemittanceParams() || (_paramsInFlight && !_paramsInFlight->done))
        return;
    AppErrorZone::run(ensureRemittanceParams());
}

// Callers share one request: the first starts it and the others wait on the same ParamsJoin.
// Returning does not prove that parameters arrived, because refreshRemittanceParams() turns a
// failed request into nullopt, so check hasRemittanceParams() afterwards.
QCoro::Task<> VisaOutboundTransferFlowController::ensureRemittanceParams()
{
    if (hasRemittanceParams())
        co_return;
    std::weak_ptr<bool> alive = _alive;
    if (_paramsInFlight && !_paramsInFlight->done) {
        // Join the running load; it wakes every waiter when it ends (or when the flow goes).
        std::shared_ptr<ParamsJoin> join = _paramsInFlight;
        // Wait gets only a raw pointer; the local shared_ptr keeps the join alive after the
        // starting call has reset _paramsInFlight.
        ParamsJoin::Wait wait{join.get()};
        co_await wait;
        co_return;
    }
    auto join = std::make_shared<ParamsJoin>();
    _paramsInFlight = join;
    std::exception_ptr failure;
    try {
        co_await refreshRemittanceParams();
    } catch (...) {
        // Kept instead of thrown on the spot, because join->finish() has to run first or the
        // waiting callers would stay suspended.
        failure = std::current_exception();
    }
    // Cleared before the waiters wake, so one that still finds no parameters can start a new load.
    // The comparison leaves a newer join alone.
    if (!alive.expired() && _paramsInFlight == join)
        _paramsInFlight.reset();
    join->finish();
    if (failure)
        std::rethrow_exception(failure);
}

QCoro::Task<> VisaOutboundTransferFlowController::refreshRemittanceParams()
{
    std::weak_ptr<bool> alive = _alive;
    // Only the latest request may store its result. If B starts while A is running, B cancels A's
    // token, and A's late answer is dropped by the isCancelled() check below.
    if (_paramsCancelToken)
        _paramsCancelToken->cancel();
    auto token = CancelToken::create();
    _paramsCancelToken = token;
    std::optional<VisaRemittanceParams> params;
    try {
        params = co_await VisaRepository::visaRemittanceParams(token);
    } catch (...) {
        // A failed load stores nullopt over any earlier parameters, so hasRemittanceParams() turns
        // false and the next edit can fetch them again.
        params.reset();
    }
    if (alive.expired() || token->isCancelled())
        co_return;
    setRemittanceParams(params);
}

void VisaOutboundTransferFlowController::setRemittanceQuote(const std::optional<VisaRemittanceQuote>& quote)
{
    _remittanceQuote = quote;
    _touch();
}

void VisaOutboundTransferFlowController::setQuoteLoading(bool loading)
{
    _isQuoteLoading = loading;
    _touch();
}

bool VisaOutboundTransferFlowController::isRemittanceQuoteReady() const
{
    // A quote without an id does not count, since submit() has to send that id. While loading is
    // set the answer is false even if a quote is stored.
    return !_isQuoteLoading && _remittanceQuote && !trimmed(_remittanceQuote->quoteId).isEmpty();
}

QCoro::Task<bool> VisaOutboundTransferFlowController::requestQuote()
{
    std::weak_ptr<bool> alive = _alive;
    const auto request = buildRemittanceQuoteRequest();
    if (remittanceQuoteBlockReason() || !request)
        co_return false;
    if (_quoteCancelToken)
        _quoteCancelToken->cancel();
    auto token = CancelToken::create();
    _quoteCancelToken = token;
    // The old quote goes before the loading notice, so listeners never see a quote made for an
    // earlier amount during the request.
    _remittanceQuote.reset();
    setQuoteLoading(true);
    std::optional<VisaRemittanceQuote> quote;
    try {
        quote = co_await VisaRepository::visaRemittanceCreateQuote(token, *request);
    } catch (...) {
        quote.reset();
    }
    // A newer call that cancelled this token now owns the loading flag and the quote, so this one
    // leaves without touching either.
    if (alive.expired() || token->isCancelled())
        co_return false;
    _remittanceQuote = quote;
    setQuoteLoading(false);
    // An answer without a quote id is stored but still reported as false.
    co_return isRemittanceQuoteReady();
}

// ---- verification and order ----------------------------------------------------------------------

void VisaOutboundTransferFlowController::setPasskeyAvailable(bool available)
{
    _isPasskeyAvailable = available;
    _touch();
}

bool VisaOutboundTransferFlowController::beginOrder()
{
    // A caller that gets true must call endOrder() on every way out, or later calls keep getting
    // false. This flag is separate from _submit, which guards only submit() itself.
    if (_orderInFlight)
        return false;
    _orderInFlight = true;
    _touch();
    return true;
}

void VisaOutboundTransferFlowController::endOrder()
{
    // A second call changes nothing and sends no notice, so cleanup paths may overlap.
    if (!_orderInFlight)
        return;
    _orderInFlight = false;
    _touch();
}

// Gets a credential, opens a check for the typed amount, then trades both for the result id that
// submit() takes. A missing user name, credential, check or result ends in nullopt, so the caller
// sees one kind of "no proof".
QCoro::Task<std::optional<QString>> VisaOutboundTransferFlowController::ensurePasskeyFaResultId()
{
    std::weak_ptr<bool> alive = _alive;
    if (!_isPasskeyAvailable)
        co_return std::nullopt;
    try {
        co_await Clock::instance().delay(passkeyDelayMs);
        if (alive.expired())
            co_return std::nullopt;
        UserService* user = Get::tryFind<UserService>();
        const QString userName = user ? user->userInfo().userName().value_or(QString()) : QString();
        if (userName.isEmpty())
            co_return std::nullopt;
        const auto credential = co_await VisaOutboundPasskeyPort::current().credential(userName);
        if (alive.expired() || !credential || credential->isEmpty())
            co_return std::nullopt;
        FaCheckItemOptions options;
        options.amount = _amountText.trimmed();
        options.usePasskey = true;
        const auto check = co_await UserFaRepository::shared().getFaCheckItemResp(
            userName, FaBizType::visaOutboundTransfer, QString(), options);
        if (alive.expired() || !check)
            co_return std::nullopt;
        Loading::show(LoadingMaskType::clear);
        User2faVerifyReq req;
        // Ties the credential to the check opened just above. The business type and user name must
        // be the same in both requests.
        req.faCheckId = check->faCheckId.value_or(QString());
        req.faBizType = faBizTypeCode(FaBizType::visaOutboundTransfer);
        req.userName = userName;
        req.credential = *credential;
        const auto result = co_await UserFaRepository::shared().getFaResult(req);
        // The overlay is taken down before the result is examined, so an empty result does not
        // leave it on screen; the catch below does the same for an exception.
        Loading::dismiss();
        if (!result)
            co_return std::nullopt;
        co_return result->faResultId;
    } catch (const std::exception& e) {
        Loading::dismiss();
        logger.d(QStringLiteral("visa outbound passkey: ") + QString::fromUtf8(e.what()));
        co_return std::nullopt;
    }
}

QCoro::Task<RepoResult<VisaOutboundOrderDetail>> VisaOutboundTransferFlowController::submit(QString faResultId)
{
    // One at a time: a second tap while this one is on its way sends nothing.
    auto hold = _submit.tryHold();
    // hold lives in this coroutine's frame, so the slot stays taken over the whole request,
    // suspensions included.
    if (!hold)
        co_return RepoError::failedOne();
    std::weak_ptr<bool> alive = _alive;
    Loading::show(LoadingMaskType::clear);
    const QString quoteId = _remittanceQuote ? trimmed(_remittanceQuote->quoteId) : QString();
    const QString cardId = _selectedCardId.trimmed();
    if (quoteId.isEmpty() || cardId.isEmpty()) {
        Loading::dismiss();
        co_return RepoError::failedOne();
    }
    try {
        auto detail = co_await VisaRepository::visaOutboundSubmit(cardId, faResultId, quoteId);
        Loading::dismiss();
        // The order may have been placed although the flow is gone, so the answer still goes to
        // the caller; only the members are left alone.
        if (alive.expired())
            co_return detail;
        // A failed submit leaves no order behind: the status page never shows an earlier one.
        if (detail)
            _outboundOrderDetail = *detail;
        else
            _outboundOrderDetail.reset();
        _touch();
        co_return detail;
    } catch (...) {
        // The overlay does not belong to this object, so it is dismissed before the alive check;
        // otherwise it would outlast a closed flow.
        Loading::dismiss();
        if (!alive.expired()) {
            _outboundOrderDetail.reset();
            _touch();
        }
        // The exception becomes an error value, so callers handle it the same way as a refusal
        // from the service.
        co_return RepoError::of(std::current_exception());
    }
}
