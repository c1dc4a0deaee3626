#include "features/visa/visa_outbound_transfer/controller/visa_outbound_transfer_flow_controller.h"

#include "app/error_zone.h"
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
#include <QSet>

using DecimalNumberFormatExtension::formatDown;
using VisaRemittanceJson::trimmed;

namespace {

std::optional<Decimal> parseTrimmed(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    return Decimal::parse(t);
}

QCoro::Task<bool> defaultHasUsablePasskey()
{
    if (!co_await PasskeyService::instance().isPasskeySupported())
        co_return false;
    co_return !(co_await PasskeyService::instance().getPasskeys()).isEmpty();
}

QCoro::Task<std::optional<QString>> defaultCredential(QString userName)
{
    co_return co_await PasskeyService::instance().getPasskeyCredentialString(userName);
}

VisaOutboundPasskeyPort defaultPort()
{
    return {&defaultHasUsablePasskey, &defaultCredential};
}

} // namespace

VisaOutboundPasskeyPort& VisaOutboundPasskeyPort::current()
{
    static VisaOutboundPasskeyPort port = defaultPort();
    return port;
}

void VisaOutboundPasskeyPort::resetForTest()
{
    current() = defaultPort();
}

VisaOutboundTransferFlowController::VisaOutboundTransferFlowController(QString initialCardId, QObject* parent)
    : QObject(parent), _initialCardId(std::move(initialCardId)), _calculatorFiat(BusinessConfig::defaultFiatCurrency())
{
}

VisaOutboundTransferFlowController::~VisaOutboundTransferFlowController()
{
    *_alive = false;
    // Wakes the callers still joining a parameters load; they see the flow is gone.
    if (_paramsInFlight)
        _paramsInFlight->finish();
}

void VisaOutboundTransferFlowController::_touch()
{
    ++_revision;
    Q_EMIT changed();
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

void VisaOutboundTransferFlowController::onClose()
{
    if (_paramsCancelToken)
        _paramsCancelToken->cancel();
    if (_quoteCancelToken)
        _quoteCancelToken->cancel();
}

QCoro::Task<> VisaOutboundTransferFlowController::_bootstrap()
{
    std::weak_ptr<bool> alive = _alive;
    const auto reason = co_await RiskRepository::getWithdrawRiskReason();
    if (alive.expired())
        co_return;
    if (reason && visaOutboundTransferWithdrawRiskBlocked(*reason)) {
        CommonSnackBar::showWarn(visaOutboundTransferRiskBlockMessage(*reason).value_or(
            lt("withdraw_unbinded_24hours_limit_tip")));
        VisaOutboundTransferNav::exitFlow();
        co_return;
    }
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
        if (c.isOutboundTransferEligible())
            kept.append(c);
    return sortOutgoingTransferCards(kept);
}

QList<VisaAccountCardData> VisaOutboundTransferFlowController::sortOutgoingTransferCards(const QList<VisaAccountCardData>& cards)
{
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
    _selectedCardAvailableUsdt = _outgoingAvailableUsdtByCard.value(cardId.trimmed());
    _touch();
    co_await _syncBalancesFromAssetOrNetwork();
}

QCoro::Task<> VisaOutboundTransferFlowController::refreshSelectedCardBalance()
{
    co_await _syncBalancesFromAssetOrNetwork();
}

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
    const VisaAccountCardData* chosen = &_outgoingCards.first();
    if (!wanted.isEmpty())
        for (const VisaAccountCardData& c : _outgoingCards)
            if (trimmed(c.cardId) == wanted) {
                chosen = &c;
                break;
            }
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
    if (!co_await _hydrateBalancesFromAssetController(false)) {
        if (alive.expired())
            co_return;
        co_await _refreshOutgoingBalancesByCard();
    }
    if (alive.expired())
        co_return;
    const QString id = _selectedCardId.trimmed();
    _selectedCardAvailableUsdt = id.isEmpty() ? QString() : _outgoingAvailableUsdtByCard.value(id);
    _touch();
}

QCoro::Task<bool> VisaOutboundTransferFlowController::_hydrateBalancesFromAssetController(bool loadIfMissing)
{
    std::weak_ptr<bool> alive = _alive;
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
    }
    if (!alive.expired())
        _touch();
}

// ---- typed values, fiat, parameters --------------------------------------------------------------

void VisaOutboundTransferFlowController::setAmountText(const QString& text)
{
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
        for (const FiatCurrency& f : co_await TokenRepository::getFiatCurrencyList(false))
            if (f.symbol.value_or(QString()).trimmed().toUpper() == code) {
                found = f;
                break;
            }
    } catch (...) {
    }
    if (alive.expired())
        co_return;
    if (!found)
        found = FiatCurrency{code, code == QLatin1String("CNY") ? QStringLiteral("¥") : QStringLiteral("$"), {}};
    _calculatorFiat = *found;
    _touch();
    if (auto* currency = Get::tryFind<CurrencyService>())
        co_await currency->mergeConvertMapForFiat(code);
    if (!alive.expired())
        _touch();
}

QString VisaOutboundTransferFlowController::previewFiatCode() const
{
    const QString code = _calculatorFiat.symbol.value_or(QString());
    return code.isEmpty() ? QStringLiteral("USD") : code;
}

void VisaOutboundTransferFlowController::setRemittanceParams(const std::optional<VisaRemittanceParams>& params)
{
    _remittanceParams = params;
    _touch();
}

bool VisaOutboundTransferFlowController::hasRemittanceParams() const
{
    return _remittanceParams && !trimmed(_remittanceParams->gsTransferMinFee).isEmpty()
           && !trimmed(_remittanceParams->gsTransferFeeRate).isEmpty();
}

QCoro::Task<> VisaOutboundTransferFlowController::ensureRemittanceParams()
{
    if (hasRemittanceParams())
        co_return;
    std::weak_ptr<bool> alive = _alive;
    if (_paramsInFlight && !_paramsInFlight->done) {
        // Join the running load; it wakes every waiter when it ends (or when the flow goes).
        std::shared_ptr<ParamsJoin> join = _paramsInFlight;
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
        failure = std::current_exception();
    }
    if (!alive.expired() && _paramsInFlight == join)
        _paramsInFlight.reset();
    join->finish();
    if (failure)
        std::rethrow_exception(failure);
}

QCoro::Task<> VisaOutboundTransferFlowController::refreshRemittanceParams()
{
    std::weak_ptr<bool> alive = _alive;
    if (_paramsCancelToken)
        _paramsCancelToken->cancel();
    auto token = CancelToken::create();
    _paramsCancelToken = token;
    std::optional<VisaRemittanceParams> params;
    try {
        params = co_await VisaRepository::visaRemittanceParams(token);
    } catch (...) {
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
    _remittanceQuote.reset();
    setQuoteLoading(true);
    std::optional<VisaRemittanceQuote> quote;
    try {
        quote = co_await VisaRepository::visaRemittanceCreateQuote(token, *request);
    } catch (...) {
        quote.reset();
    }
    if (alive.expired() || token->isCancelled())
        co_return false;
    _remittanceQuote = quote;
    setQuoteLoading(false);
    co_return isRemittanceQuoteReady();
}

// ---- payer and payee ---------------------------------------------------------------------------

void VisaOutboundTransferFlowController::setPayerInput(const VisaRemittancePayerInput& payer)
{
    _payer = payer;
    _touch();
}

void VisaOutboundTransferFlowController::setPayee(const QString& firstName, const QString& lastName,
                                                  const QString& accountNo)
{
    _payeeFirstName = firstName;
    _payeeLastName = lastName;
    _payeeAccountNo = accountNo;
    _touch();
}

void VisaOutboundTransferFlowController::saveRemittancePayerId(const OptText& id)
{
    const QString t = trimmed(id);
    if (t.isEmpty())
        return;
    _remittancePayerId = t;
    _remittanceQuote.reset();
    _touch();
}

void VisaOutboundTransferFlowController::saveRemittancePayeeAccountId(const OptText& id)
{
    const QString t = trimmed(id);
    if (t.isEmpty())
        return;
    _remittancePayeeAccountId = t;
    _remittanceQuote.reset();
    _touch();
}

QCoro::Task<bool> VisaOutboundTransferFlowController::submitRemittancePayer()
{
    std::weak_ptr<bool> alive = _alive;
    try {
        const VisaRemittancePayerInput payer = _payer.normalised();
        if (!payer.isComplete())
            co_return false;
        if (hasRemittancePayerId() && _payerOfId == payer)
            co_return true;
        // An unchanged identity registered before (this flow or an earlier one) is reused.
        const QList<VisaRemittancePayer> registered = co_await VisaRepository::visaRemittanceListPayers();
        if (alive.expired())
            co_return false;
        if (const auto match = _matchRemittancePayer(registered); match && !trimmed(match->payerId).isEmpty()) {
            saveRemittancePayerId(match->payerId);
            _payerOfId = payer;
            co_return true;
        }
        const OptText id = co_await VisaRepository::visaRemittanceAddPayer(payer.toAddPayerBody());
        if (alive.expired())
            co_return false;
        if (!trimmed(id).isEmpty()) {
            saveRemittancePayerId(id);
            _payerOfId = payer;
            co_return true;
        }
        co_return false;
    } catch (...) {
        co_return false;
    }
}

QCoro::Task<bool> VisaOutboundTransferFlowController::submitRemittancePayee(bool oftenUse)
{
    std::weak_ptr<bool> alive = _alive;
    try {
        const QJsonObject body{{QStringLiteral("paymentMethod"), remittancePaymentMethod()},
                               {QStringLiteral("firstName"), _payeeFirstName.trimmed()},
                               {QStringLiteral("lastName"), _payeeLastName.trimmed()},
                               {QStringLiteral("accountNo"), _payeeAccountNo.trimmed()},
                               {QStringLiteral("country"), remittancePayeeCountry()}};
        const OptText id = co_await VisaRepository::visaRemittanceAddPayee(body, oftenUse);
        if (alive.expired())
            co_return false;
        saveRemittancePayeeAccountId(id);
        co_return hasRemittancePayeeAccountId();
    } catch (...) {
        co_return false;
    }
}

QList<VisaRemittancePayee> VisaOutboundTransferFlowController::_dedupeRemittancePayees(const QList<VisaRemittancePayee>& payees)
{
    QList<VisaRemittancePayee> kept;
    QSet<QString> seen;
    for (const VisaRemittancePayee& p : payees) {
        const QString key = trimmed(p.firstName).toLower() + QLatin1Char('|') + trimmed(p.lastName).toLower()
                            + QLatin1Char('|') + trimmed(p.accountNo);
        if (key == QLatin1String("||") || seen.contains(key))
            continue;
        seen.insert(key);
        kept.append(p);
    }
    return kept;
}

std::optional<VisaRemittancePayer>
VisaOutboundTransferFlowController::_matchRemittancePayer(const QList<VisaRemittancePayer>& payers) const
{
    const QString first = _payer.firstName.trimmed();
    const QString last = _payer.lastName.trimmed();
    const QString cert = _payer.certNumber.trimmed();
    if (first.isEmpty() || last.isEmpty())
        return std::nullopt;
    for (const VisaRemittancePayer& p : payers)
        if (trimmed(p.firstName) == first && trimmed(p.lastName) == last
            && (cert.isEmpty() || trimmed(p.certNumber) == cert))
            return p;
    return std::nullopt;
}

void VisaOutboundTransferFlowController::syncRemittancePayeeAccountIdFromList()
{
    const QString first = _payeeFirstName.trimmed(), last = _payeeLastName.trimmed(), account = _payeeAccountNo.trimmed();
    if (first.isEmpty() || last.isEmpty() || account.isEmpty())
        return;
    for (const VisaRemittancePayee& p : _remittancePayees)
        if (p.matchesPayee(account, first, last)) {
            saveRemittancePayeeAccountId(p.accountId);
            return;
        }
}

QCoro::Task<> VisaOutboundTransferFlowController::loadRemittancePayees()
{
    std::weak_ptr<bool> alive = _alive;
    try {
        const QList<VisaRemittancePayee> payees = co_await VisaRepository::visaRemittanceListPayees();
        if (alive.expired())
            co_return;
        _remittancePayees = _dedupeRemittancePayees(payees);
        _touch();
    } catch (...) {
    }
}

bool VisaOutboundTransferFlowController::isPayeeInRemittanceList(std::optional<QString> accountNo,
                                                                 std::optional<QString> firstName,
                                                                 std::optional<QString> lastName) const
{
    const QString account = accountNo.value_or(_payeeAccountNo).trimmed();
    const QString first = firstName.value_or(_payeeFirstName).trimmed();
    const QString last = lastName.value_or(_payeeLastName).trimmed();
    if (account.isEmpty() || first.isEmpty() || last.isEmpty())
        return false;
    for (const VisaRemittancePayee& p : _remittancePayees)
        if (p.matchesPayee(account, first, last))
            return true;
    return false;
}

void VisaOutboundTransferFlowController::applyRemittancePayee(const VisaRemittancePayee& payee)
{
    setPayee(payee.firstName.value_or(QString()), payee.lastName.value_or(QString()),
             payee.accountNo.value_or(QString()));
    saveRemittancePayeeAccountId(payee.accountId);
    if (const OptText wallet = visaRemittanceWalletTypeFromPaymentMethod(payee.paymentMethod)) {
        setWalletType(*wallet);
        AppErrorZone::run(applyRemittanceCalculatorFiat());
    }
}

QCoro::Task<bool> VisaOutboundTransferFlowController::addCurrentPayeeAsFavorite()
{
    std::weak_ptr<bool> alive = _alive;
    if (_payeeFirstName.trimmed().isEmpty() || _payeeLastName.trimmed().isEmpty() || _payeeAccountNo.trimmed().isEmpty()
        || isPayeeInRemittanceList())
        co_return false;
    if (!co_await submitRemittancePayee(true) || alive.expired())
        co_return false;
    co_await loadRemittancePayees();
    if (alive.expired())
        co_return false;
    syncRemittancePayeeAccountIdFromList();
    bumpRecipientFormTick();
    co_return hasRemittancePayeeAccountId();
}

QCoro::Task<bool> VisaOutboundTransferFlowController::removeRemittancePayee(VisaRemittancePayee payee)
{
    std::weak_ptr<bool> alive = _alive;
    const QString id = trimmed(payee.accountId);
    if (id.isEmpty()) {
        for (qsizetype i = 0; i < _remittancePayees.size(); ++i) {
            const VisaRemittancePayee& p = _remittancePayees.at(i);
            if (!p.accountId && p.matchesPayee(payee.accountNo.value_or(QString()), payee.firstName.value_or(QString()),
                                               payee.lastName.value_or(QString()))) {
                _remittancePayees.removeAt(i);
                break;
            }
        }
        bumpRecipientFormTick();
        co_return true;
    }
    const bool ok = co_await VisaRepository::visaRemittanceRemovePayee(id);
    if (alive.expired())
        co_return ok;
    if (ok) {
        co_await loadRemittancePayees();
        if (alive.expired())
            co_return ok;
        bumpRecipientFormTick();
    }
    co_return ok;
}

void VisaOutboundTransferFlowController::bumpRecipientFormTick()
{
    ++_recipientFormTick;
    _touch();
}

QCoro::Task<bool> VisaOutboundTransferFlowController::resolveRemittanceIds()
{
    std::weak_ptr<bool> alive = _alive;
    syncRemittancePayeeAccountIdFromList();
    if (!hasRemittancePayeeAccountId()) {
        co_await loadRemittancePayees();
        if (alive.expired())
            co_return false;
        syncRemittancePayeeAccountIdFromList();
    }
    if (!hasRemittancePayerId()) {
        try {
            const QList<VisaRemittancePayer> payers = co_await VisaRepository::visaRemittanceListPayers();
            if (alive.expired())
                co_return false;
            if (const auto match = _matchRemittancePayer(payers))
                saveRemittancePayerId(match->payerId);
            if (!hasRemittancePayerId() && payers.size() == 1)
                saveRemittancePayerId(payers.first().payerId);
        } catch (...) {
        }
    }
    co_return hasRemittancePayerId() && hasRemittancePayeeAccountId();
}

QCoro::Task<bool> VisaOutboundTransferFlowController::ensureRemittanceIdsForTransfer()
{
    syncRemittancePayeeAccountIdFromList();
    co_return co_await resolveRemittanceIds();
}

// ---- recent orders -------------------------------------------------------------------------------

bool VisaOutboundTransferFlowController::hasMoreRecent() const
{
    return _recentVisibleCount < _recentOrders.size() || _recentHasMore;
}

QList<VisaOutboundRecentRecipient> VisaOutboundTransferFlowController::visibleRecent() const
{
    return _recentOrders.size() > _recentVisibleCount ? _recentOrders.mid(0, _recentVisibleCount) : _recentOrders;
}

void VisaOutboundTransferFlowController::setRecentEditing(bool editing)
{
    _isRecentEditing = editing;
    _touch();
}

QCoro::Task<> VisaOutboundTransferFlowController::loadRecentOrders()
{
    std::weak_ptr<bool> alive = _alive;
    _recentOrders.clear();
    _recentHasMore = false;
    _touch();
    co_await _loadRecentOrdersPage(std::nullopt);
    if (alive.expired())
        co_return;
    _recentVisibleCount = recentPageSize;
    _touch();
}

QCoro::Task<> VisaOutboundTransferFlowController::_loadRecentOrdersPage(std::optional<qint64> cursor)
{
    std::weak_ptr<bool> alive = _alive;
    try {
        const QList<VisaOutboundRecentRecipient> page = co_await VisaRepository::visaRemittanceListRecentOrders(cursor);
        if (alive.expired())
            co_return;
        if (cursor)
            _recentOrders += page;
        else
            _recentOrders = page;
        _recentHasMore = page.size() >= recentPageSize;
        _touch();
    } catch (...) {
        if (alive.expired() || cursor)
            co_return;
        _recentOrders.clear();
        _recentHasMore = false;
        _touch();
    }
}

QCoro::Task<> VisaOutboundTransferFlowController::showMoreRecent()
{
    std::weak_ptr<bool> alive = _alive;
    if (_recentVisibleCount < _recentOrders.size()) {
        _recentVisibleCount += recentPageSize;
        _touch();
        co_return;
    }
    if (!_recentHasMore || _recentOrders.isEmpty())
        co_return;
    bool ok = false;
    const qint64 cursor = trimmed(_recentOrders.last().id).toLongLong(&ok);
    if (!ok)
        co_return;
    co_await _loadRecentOrdersPage(cursor);
    if (alive.expired())
        co_return;
    _recentVisibleCount += recentPageSize;
    _touch();
}

QCoro::Task<> VisaOutboundTransferFlowController::applyRecent(VisaOutboundRecentRecipient recent)
{
    setPayee(recent.payeeFirstName.value_or(QString()), recent.payeeLastName.value_or(QString()),
             recent.account.value_or(QString()));
    if (!trimmed(recent.walletType).isEmpty())
        setWalletType(*recent.walletType);
    saveRemittancePayeeAccountId(recent.payeeAccountId);
    co_return;
}

QCoro::Task<bool> VisaOutboundTransferFlowController::deleteRecentOrder(QString orderId)
{
    std::weak_ptr<bool> alive = _alive;
    const bool ok = co_await VisaRepository::visaRemittanceDeleteOrder(orderId);
    if (alive.expired() || !ok)
        co_return ok;
    for (qsizetype i = 0; i < _recentOrders.size(); ++i)
        if (trimmed(_recentOrders.at(i).orderId) == orderId.trimmed()) {
            _recentOrders.removeAt(i);
            break;
        }
    _touch();
    co_return true;
}

// ---- verification and order ----------------------------------------------------------------------

void VisaOutboundTransferFlowController::setPasskeyAvailable(bool available)
{
    _isPasskeyAvailable = available;
    _touch();
}

bool VisaOutboundTransferFlowController::beginOrder()
{
    if (_orderInFlight)
        return false;
    _orderInFlight = true;
    _touch();
    return true;
}

void VisaOutboundTransferFlowController::endOrder()
{
    if (!_orderInFlight)
        return;
    _orderInFlight = false;
    _touch();
}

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
        req.faCheckId = check->faCheckId.value_or(QString());
        req.faBizType = faBizTypeCode(FaBizType::visaOutboundTransfer);
        req.userName = userName;
        req.credential = *credential;
        const auto result = co_await UserFaRepository::shared().getFaResult(req);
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

QCoro::Task<std::optional<VisaOutboundOrderDetail>> VisaOutboundTransferFlowController::submit(QString faResultId)
{
    // One at a time: a second tap while this one is on its way sends nothing.
    auto hold = _submit.tryHold();
    if (!hold)
        co_return std::nullopt;
    std::weak_ptr<bool> alive = _alive;
    Loading::show(LoadingMaskType::clear);
    const QString quoteId = _remittanceQuote ? trimmed(_remittanceQuote->quoteId) : QString();
    const QString cardId = _selectedCardId.trimmed();
    if (quoteId.isEmpty() || cardId.isEmpty()) {
        Loading::dismiss();
        co_return std::nullopt;
    }
    try {
        const auto detail = co_await VisaRepository::visaOutboundSubmit(cardId, faResultId, quoteId);
        Loading::dismiss();
        if (alive.expired())
            co_return detail;
        _outboundOrderDetail = detail;
        _touch();
        co_return detail;
    } catch (...) {
        Loading::dismiss();
        co_return std::nullopt;
    }
}

// ---- figures -------------------------------------------------------------------------------------

ConvertMap VisaOutboundTransferFlowController::rates() const
{
    if (_ratesOverride)
        return *_ratesOverride;
    if (auto* currency = Get::tryFind<CurrencyService>())
        return currency->convertMap();
    return {};
}

std::optional<Decimal> VisaOutboundTransferFlowController::netTransferCryptoAmount(std::optional<QString> text) const
{
    const auto value = parseTrimmed(text.value_or(_amountText));
    if (!value || !value->isPositive())
        return std::nullopt;
    return value;
}

bool VisaOutboundTransferFlowController::isNetTransferAmountPositive(std::optional<QString> text) const
{
    return netTransferCryptoAmount(std::move(text)).has_value();
}

std::optional<Decimal> VisaOutboundTransferFlowController::_localCryptoToReceiveRate() const
{
    const QString crypto = _cryptoSymbol.trimmed().toLower();
    if (crypto.isEmpty())
        return std::nullopt;
    const ConvertMap table = rates();
    const auto row = table.constFind(crypto);
    if (row == table.cend())
        return std::nullopt;
    const auto rate = row->constFind(remittanceReceiveCurrency().toLower());
    if (rate == row->cend() || !rate->isPositive())
        return std::nullopt;
    return *rate;
}

std::optional<Decimal> VisaOutboundTransferFlowController::estimatedReceiveFiatAmount() const
{
    const auto net = netTransferCryptoAmount();
    const auto rate = _localCryptoToReceiveRate();
    if (!net || !rate)
        return std::nullopt;
    return *net * *rate;
}

OptText VisaOutboundTransferFlowController::remittanceQuoteBlockReason() const
{
    if (!isNetTransferAmountPositive())
        return QStringLiteral("net_amount_not_positive");
    if (!hasRemittancePayerId())
        return QStringLiteral("missing_payer_id");
    if (!hasRemittancePayeeAccountId())
        return QStringLiteral("missing_payee_account_id");
    if (!estimatedReceiveFiatAmount())
        return QStringLiteral("receive_fiat_null");
    return std::nullopt;
}

std::optional<QJsonObject> VisaOutboundTransferFlowController::buildRemittanceQuoteRequest() const
{
    const auto estimate = estimatedReceiveFiatAmount();
    if (!hasRemittancePayerId() || !hasRemittancePayeeAccountId() || !estimate || !estimate->isPositive())
        return std::nullopt;
    // Cut to cents first, so the number sent is never more than the estimate.
    const double amount = formatDown(*estimate, 2).toDouble();
    return QJsonObject{{QStringLiteral("payeeAccountId"), _remittancePayeeAccountId.trimmed()},
                       {QStringLiteral("payerId"), _remittancePayerId.trimmed()},
                       {QStringLiteral("payCurrency"), QStringLiteral("USD")},
                       {QStringLiteral("receiveCurrency"), remittanceReceiveCurrency()},
                       {QStringLiteral("amount"), amount},
                       {QStringLiteral("amountType"), QStringLiteral("RECEIVE_AMOUNT")}};
}

Decimal VisaOutboundTransferFlowController::minTransferAmountUsdtThreshold() const
{
    if (_remittanceParams)
        if (const auto min = VisaRemittanceParams::_parseDecimal(_remittanceParams->gsTransferMinAmount);
            min && min->isPositive())
            return *min;
    return Decimal(20);
}

bool VisaOutboundTransferFlowController::isTransferAmountMeetsMinimum(const QString& text) const
{
    const auto value = parseTrimmed(text);
    return value && *value >= minTransferAmountUsdtThreshold();
}

QString VisaOutboundTransferFlowController::minTransferAmountThresholdDisplayText() const
{
    return formatDown(minTransferAmountUsdtThreshold(), 2);
}

std::optional<Decimal> VisaOutboundTransferFlowController::platformTransferFeeUsdtForAmount() const
{
    const auto net = netTransferCryptoAmount();
    if (!_remittanceParams || !net)
        return std::nullopt;
    return _remittanceParams->platformTransferFeeUsdForAmount(formatDown(*net, 8));
}

std::optional<Decimal> VisaOutboundTransferFlowController::_cryptoToUsdRate() const
{
    const QString crypto = _cryptoSymbol.trimmed().toLower();
    if (crypto.isEmpty())
        return std::nullopt;
    const QString usd = BusinessConfig::defaultFiatCurrency().symbol.value_or(QStringLiteral("USD")).toLower();
    const Decimal rate = rates().value(crypto).value(usd, Decimal());
    if (rate.isPositive())
        return rate;
    if (crypto == QLatin1String("usdt") || crypto == QLatin1String("usdc"))
        return Decimal(1);
    return std::nullopt;
}

std::optional<Decimal> VisaOutboundTransferFlowController::_gsAmountToUsdt(const std::optional<VisaGsAmount>& amount) const
{
    if (!amount || !amount->amount || !amount->amount->isPositive())
        return std::nullopt;
    const QString currency = trimmed(amount->currency).toUpper();
    if ((currency.isEmpty() ? QStringLiteral("USD") : currency) == _cryptoSymbol.trimmed().toUpper())
        return amount->amount;
    const auto rate = _cryptoToUsdRate();
    if (!rate)
        return std::nullopt;
    return amount->amount->tryDivide(*rate, 8, Decimal::Rounding::Down);
}

std::optional<Decimal> VisaOutboundTransferFlowController::quoteGsSurchargeUsdt() const
{
    return _remittanceQuote ? _gsAmountToUsdt(_remittanceQuote->surcharge) : std::nullopt;
}

std::optional<Decimal> VisaOutboundTransferFlowController::confirmPageTotalFeeUsdt() const
{
    if (!isRemittanceQuoteReady())
        return std::nullopt;
    const auto fee = platformTransferFeeUsdtForAmount();
    const auto surcharge = quoteGsSurchargeUsdt();
    if (!fee && !surcharge)
        return std::nullopt;
    return fee.value_or(Decimal()) + surcharge.value_or(Decimal());
}

std::optional<Decimal> VisaOutboundTransferFlowController::confirmPagePaymentAmount() const
{
    // What the card is charged is what the quote says, not a local sum.
    if (!isRemittanceQuoteReady())
        return std::nullopt;
    return _gsAmountToUsdt(_remittanceQuote->payAmount);
}

bool VisaOutboundTransferFlowController::isConfirmPagePaymentExceedsCardBalance() const
{
    const auto payment = confirmPagePaymentAmount();
    const auto available = parseTrimmed(_selectedCardAvailableUsdt);
    return payment && available && *payment > *available;
}

OptText VisaOutboundTransferFlowController::confirmPagePaymentAmountText() const
{
    const auto payment = confirmPagePaymentAmount();
    if (!payment)
        return std::nullopt;
    const QString unit = _cryptoSymbol.trimmed();
    return formatDown(*payment, 2, true) + QLatin1Char(' ') + (unit.isEmpty() ? QStringLiteral("USDT") : unit);
}

OptText VisaOutboundTransferFlowController::confirmPageTransferFeeUsdtText() const
{
    const auto fee = confirmPageTotalFeeUsdt();
    if (!fee)
        return std::nullopt;
    return formatDown(*fee, 2, true) + QStringLiteral(" USDT");
}

OptText VisaOutboundTransferFlowController::confirmPageReceiveAmountText() const
{
    // Only the quote's receive amount is shown; without a ready quote there is nothing to state.
    if (!isRemittanceQuoteReady() || !_remittanceQuote->receiveAmount || !_remittanceQuote->receiveAmount->amount)
        return std::nullopt;
    const QString currency = trimmed(_remittanceQuote->receiveAmount->currency);
    return formatDown(*_remittanceQuote->receiveAmount->amount, 2, true) + QLatin1Char(' ')
           + (currency.isEmpty() ? remittanceReceiveCurrency() : currency);
}

OptText VisaOutboundTransferFlowController::receiveFiatAmountText() const
{
    const auto net = netTransferCryptoAmount();
    if (!net)
        return std::nullopt;
    const QString value = CurrencyService::getFiatAmount(net->toPlainString(), _cryptoSymbol, _calculatorFiat, rates(), false);
    const QString code = _calculatorFiat.symbol.value_or(QString());
    return code.isEmpty() ? value : value + QLatin1Char(' ') + code;
}

QString VisaOutboundTransferFlowController::receiveFiatAmountDisplayText() const
{
    if (_amountText.trimmed().isEmpty())
        return QStringLiteral("-");
    if (!isNetTransferAmountPositive())
        return QStringLiteral("0 ") + remittanceReceiveCurrency();
    return receiveFiatAmountText().value_or(QStringLiteral("-"));
}

OptText VisaOutboundTransferFlowController::exchangeFiatEstimateValue() const
{
    const QString t = _amountText.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    return CurrencyService::getFiatAmount(t, _cryptoSymbol, _calculatorFiat, rates(), false);
}

OptText VisaOutboundTransferFlowController::lockedExchangeRateLine() const
{
    const QString value = CurrencyService::getFiatAmount(QStringLiteral("1"), _cryptoSymbol, _calculatorFiat, rates(), false);
    const QString code = _calculatorFiat.symbol.value_or(QString());
    QString line = QStringLiteral("1 ") + _cryptoSymbol + QStringLiteral(" ≈ ") + value;
    if (!code.isEmpty())
        line += QLatin1Char(' ') + code;
    return line;
}

void VisaOutboundTransferFlowController::cacheAmountPageExchangeRateLine()
{
    _amountPageExchangeRateLine = lockedExchangeRateLine().value_or(QString());
    _touch();
}

QString VisaOutboundTransferFlowController::confirmPageExchangeRateDisplay() const
{
    const QString cached = _amountPageExchangeRateLine.trimmed();
    if (!cached.isEmpty())
        return cached;
    return lockedExchangeRateLine().value_or(QStringLiteral("--"));
}
