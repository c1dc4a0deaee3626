// What the outbound pages show and do: one view map of display texts and the taps of each step.
// Navigation happens here so the pages stay layout only.
#include "features/visa/visa_outbound_transfer/controller/visa_outbound_transfer_flow_controller.h"

#include "app/error_zone.h"
#include "common/extensions/number_format_extension.h"
#include "common/service/currency_service.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/loading.h"
#include "features/visa/apis/visa_repository.h"
#include "features/visa/visa_outbound_transfer/visa_outbound_transfer_card_display.h"
#include "features/visa/visa_outbound_transfer/visa_outbound_transfer_nav.h"
#include "l10n/lt_runtime.h"
#include "platform/router/router.h"

#include <QCoroSignal>
#include <QPointer>

using VisaRemittanceJson::trimmed;

namespace {

QString lt(const char* key)
{
    return LtRuntime::textByKey(QString::fromLatin1(key));
}

QString orDash(const QString& t)
{
    return t.trimmed().isEmpty() ? QStringLiteral("--") : t;
}

QString orDash(const OptText& t)
{
    return orDash(t.value_or(QString()));
}

QString badge(const VisaAccountCardData& c)
{
    return lt(c.isPhysicalVisaCard() ? "visa_card_type_physical" : "visa_card_type_virtual");
}

QString availableLine(const QString& t)
{
    return lt("transfer_available") + QStringLiteral(": ") + (t.isEmpty() ? QStringLiteral("--") : t)
           + QStringLiteral(" USDT");
}

QString joinName(const QString& first, const QString& last)
{
    return (first + QLatin1Char(' ') + last).trimmed();
}

} // namespace

VisaOutboundTransferFlowController* VisaOutboundTransferFlowController::findOrStart(const QString& cardId)
{
    if (auto* flow = Get::tryFind<VisaOutboundTransferFlowController>())
        return flow;
    return Get::put(new VisaOutboundTransferFlowController(cardId));
}

QVariantMap VisaOutboundTransferFlowController::view() const
{
    QVariantMap v;
    // Start and amount pages.
    const auto card = selectedCard();
    v["cardState"] = _outgoingCards.isEmpty() ? QStringLiteral("none") : card ? QStringLiteral("selected") : QStringLiteral("unselected");
    v["cardTitle"] = VisaOutboundTransferCardDisplay::titleOf(card);
    v["cardBadge"] = card ? badge(*card) : QString();
    v["cardAvailableLine"] = availableLine(_selectedCardAvailableUsdt);
    QVariantList cards;
    for (const VisaAccountCardData& c : _outgoingCards)
        cards << QVariantMap{{"cardId", c.cardId.value_or(QString())},
                             {"title", VisaOutboundTransferCardDisplay::titleOf(c)},
                             {"badge", badge(c)},
                             {"available", availableLine(_outgoingAvailableUsdtByCard.value(trimmed(c.cardId)))},
                             {"selected", c.cardId.value_or(QString()) == _selectedCardId}};
    v["cards"] = cards;
    v["amountText"] = _amountText;
    v["estimate"] = _amountText.trimmed().isEmpty() ? QStringLiteral("--") : orDash(exchangeFiatEstimateValue());
    v["fiatCode"] = _calculatorFiat.symbol.value_or(QString());
    v["accountBalance"] = _selectedCardAvailableUsdt.isEmpty() ? QStringLiteral("--") : _selectedCardAvailableUsdt + QStringLiteral(" USDT");
    v["rateLine"] = _calculatorFiat.symbol ? orDash(lockedExchangeRateLine()) : QStringLiteral("1 USDT ≈ --");
    v["receiveDisplay"] = receiveFiatAmountDisplayText();
    v["minimumText"] = lt("visa_outbound_min_transfer_amount_required")
                           .replace(QStringLiteral("%1$s"), minTransferAmountThresholdDisplayText())
                           .replace(QStringLiteral("%2$s"), _cryptoSymbol);
    v["meetsMinimum"] = isTransferAmountMeetsMinimum(_amountText);

    // Recipient page.
    v["walletType"] = _walletType;
    v["isPayPal"] = isPayPal();
    v["payer"] = QVariantMap{{"firstName", _payer.firstName}, {"lastName", _payer.lastName},
                             {"certType", _payer.certType},   {"certNumber", _payer.certNumber},
                             {"region", _payer.region},       {"birthday", _payer.birthday},
                             {"nationCode", _payer.nationCode}, {"mobile", _payer.mobile}};
    v["payeeFirstName"] = _payeeFirstName;
    v["payeeLastName"] = _payeeLastName;
    v["payeeAccountNo"] = _payeeAccountNo;
    v["payeeIsFavourite"] = isPayeeInRemittanceList();
    v["payeeAccountError"] = VisaOutboundPayeeRules::invalidMessage(_walletType, _payeeAccountNo);
    QVariantList payees;
    for (const VisaRemittancePayee& p : _remittancePayees)
        payees << QVariantMap{{"name", orDash(joinName(p.firstName.value_or(QString()), p.lastName.value_or(QString())))},
                              {"account", p.accountNo.value_or(QString())},
                              {"wallet", visaRemittanceWalletTypeFromPaymentMethod(p.paymentMethod).value_or(QStringLiteral("ALIPAY"))}};
    v["payees"] = payees;
    QVariantList recent;
    for (const VisaOutboundRecentRecipient& r : visibleRecent())
        recent << QVariantMap{{"name", orDash(joinName(r.payeeFirstName.value_or(QString()), r.payeeLastName.value_or(QString())))},
                              {"amount", VisaOutboundRecentText::amountText(r)},
                              {"account", VisaOutboundRecentText::maskAccount(r.account)},
                              {"status", VisaOutboundRecentText::statusLabel(r.status)},
                              {"time", VisaOutboundRecentText::timeText(r.createTime)},
                              {"wallet", VisaOutboundRecentText::walletOf(r)}};
    v["recent"] = recent;
    v["hasMoreRecent"] = hasMoreRecent();
    v["isRecentEditing"] = _isRecentEditing;
    v["recipientBusy"] = _recipientBusy;
    v["recipientFormTick"] = _recipientFormTick;

    // Confirm page.
    const bool ready = isRemittanceQuoteReady();
    v["payerName"] = orDash(joinName(_payer.firstName, _payer.lastName));
    v["payeeName"] = orDash(joinName(_payeeFirstName, _payeeLastName));
    v["accountLabel"] = lt(isPayPal() ? "visa_outbound_paypal_account" : "visa_outbound_alipay_account");
    v["payeeAccount"] = orDash(_payeeAccountNo);
    v["paymentAmount"] = ready ? orDash(confirmPagePaymentAmountText()) : QStringLiteral("--");
    v["fee"] = ready ? orDash(confirmPageTransferFeeUsdtText()) : QStringLiteral("--");
    v["receiveAmount"] = ready ? orDash(confirmPageReceiveAmountText()) : QStringLiteral("--");
    v["lockedRate"] = confirmPageExchangeRateDisplay();
    v["rateHint"] = lt(isPayPal() ? "visa_outbound_paypal_receive_fiat_hint" : "visa_outbound_exchange_rate_locked_hint");
    // Next Step needs the quote's own figures and no order in flight.
    v["canConfirm"] = ready && confirmPagePaymentAmount().has_value() && !_orderInFlight;
    v["quoteFailed"] = _quoteFailed && !_isQuoteLoading;
    v["isQuoteLoading"] = _isQuoteLoading;
    v["orderInFlight"] = _orderInFlight;
    v["passkeyBusy"] = _passkeyBusy;
    return v;
}

void VisaOutboundTransferFlowController::pickCard(const QString& cardId)
{
    AppErrorZone::run(selectCard(cardId));
}

void VisaOutboundTransferFlowController::refreshBalances()
{
    AppErrorZone::run(refreshSelectedCardBalance());
}

void VisaOutboundTransferFlowController::setDisplayFiat(const QString& code, const QString& sign)
{
    setCalculatorFiat(FiatCurrency{code, sign, {}});
}

void VisaOutboundTransferFlowController::startNext(const QString& amount)
{
    const auto card = selectedCard();
    if (!card) {
        CommonSnackBar::showWarn(lt("visa_no_card_account"));
        return;
    }
    if (card->status.value_or(QString()) == QLatin1String("FROZEN")) {
        CommonSnackBar::showWarn(lt("visa_fund_type_frozen"));
        return;
    }
    setAmountText(amount.trimmed());
    AppErrorZone::run([]() -> QCoro::Task<> {
        (void)co_await Router::instance().toNamed(VisaOutboundTransferNav::recipientRoute);
    }());
}

void VisaOutboundTransferFlowController::loadRecipientData()
{
    AppErrorZone::run(prefillPayerFromCardholder());
    AppErrorZone::run(loadRemittancePayees());
    AppErrorZone::run(loadRecentOrders());
}

void VisaOutboundTransferFlowController::chooseWallet(const QString& walletType)
{
    setWalletType(walletType == QLatin1String("PAYPAL") ? QStringLiteral("PAYPAL") : QStringLiteral("ALIPAY"));
}

void VisaOutboundTransferFlowController::editPayer(const QVariantMap& m)
{
    VisaRemittancePayerInput p;
    p.firstName = m.value("firstName").toString();
    p.lastName = m.value("lastName").toString();
    p.certType = m.value("certType").toString();
    p.certNumber = m.value("certNumber").toString();
    p.region = m.value("region").toString();
    p.birthday = m.value("birthday").toString();
    p.nationCode = m.value("nationCode").toString();
    p.mobile = m.value("mobile").toString();
    setPayerInput(p);
}

void VisaOutboundTransferFlowController::editPayee(const QString& firstName, const QString& lastName,
                                                   const QString& accountNo)
{
    setPayee(firstName, lastName, accountNo);
}

void VisaOutboundTransferFlowController::addFavourite()
{
    if (const QString invalid = VisaOutboundPayeeRules::invalidMessage(_walletType, _payeeAccountNo); !invalid.isEmpty()) {
        CommonSnackBar::showWarn(invalid);
        return;
    }
    if (isPayeeInRemittanceList()) {
        CommonSnackBar::showWarn(lt("visa_outbound_payee_already_exists"));
        return;
    }
    AppErrorZone::run([](QPointer<VisaOutboundTransferFlowController> self) -> QCoro::Task<> {
        const bool ok = co_await self->addCurrentPayeeAsFavorite();
        if (self && ok)
            CommonSnackBar::showSuccess(lt("visa_outbound_added_favorite_payee"));
    }(this));
}

void VisaOutboundTransferFlowController::applyFavourite(int index)
{
    if (index >= 0 && index < _remittancePayees.size())
        applyRemittancePayee(_remittancePayees.at(index));
    bumpRecipientFormTick();
}

void VisaOutboundTransferFlowController::removeFavourite(int index)
{
    if (index < 0 || index >= _remittancePayees.size())
        return;
    AppErrorZone::run([](VisaOutboundTransferFlowController* self, VisaRemittancePayee p) -> QCoro::Task<> {
        (void)co_await self->removeRemittancePayee(p);
    }(this, _remittancePayees.at(index)));
}

void VisaOutboundTransferFlowController::moreRecent()
{
    AppErrorZone::run(showMoreRecent());
}

void VisaOutboundTransferFlowController::openRecent(int index)
{
    const QList<VisaOutboundRecentRecipient> shown = visibleRecent();
    if (_isRecentEditing || index < 0 || index >= shown.size())
        return;
    const VisaOutboundRecentRecipient r = shown.at(index);
    if (!trimmed(r.orderId).isEmpty()) {
        VisaOutboundTransferStatusPageArgs args;
        args.detail = r.toOrderDetail();
        args.fromRecent = true;
        AppErrorZone::run([](QVariant arguments) -> QCoro::Task<> {
            (void)co_await Router::instance().toNamed(VisaOutboundTransferNav::statusRoute, arguments);
        }(QVariant::fromValue(args)));
        return;
    }
    AppErrorZone::run([](QPointer<VisaOutboundTransferFlowController> self, VisaOutboundRecentRecipient recent) -> QCoro::Task<> {
        co_await self->applyRecent(recent);
        if (self)
            self->bumpRecipientFormTick();
    }(this, r));
}

void VisaOutboundTransferFlowController::deleteRecent(int index)
{
    const QList<VisaOutboundRecentRecipient> shown = visibleRecent();
    if (index < 0 || index >= shown.size())
        return;
    const QString id = trimmed(shown.at(index).orderId).isEmpty() ? trimmed(shown.at(index).id) : trimmed(shown.at(index).orderId);
    if (id.isEmpty())
        return;
    AppErrorZone::run([](QPointer<VisaOutboundTransferFlowController> self, QString orderId) -> QCoro::Task<> {
        Loading::show(LoadingMaskType::clear);
        (void)co_await VisaRepository::visaRemittanceDeleteOrder(orderId);
        if (self)
            co_await self->loadRecentOrders();
        Loading::dismiss();
    }(this, id));
}

void VisaOutboundTransferFlowController::recipientNext()
{
    if (_recipientBusy)
        return;
    AppErrorZone::run(_recipientNext());
}

QCoro::Task<> VisaOutboundTransferFlowController::_recipientNext()
{
    std::weak_ptr<bool> alive = _alive;
    if (!_payer.isComplete() || _payeeFirstName.trimmed().isEmpty() || _payeeLastName.trimmed().isEmpty()
        || _payeeAccountNo.trimmed().isEmpty()) {
        CommonSnackBar::showWarn(lt("visa_outbound_payee_form_hint"));
        co_return;
    }
    if (const QString invalid = VisaOutboundPayeeRules::invalidMessage(_walletType, _payeeAccountNo); !invalid.isEmpty()) {
        CommonSnackBar::showWarn(invalid);
        co_return;
    }
    _recipientBusy = true;
    _touch();
    // A failed payer or payee step says so (the error form of this text is never shown).
    bool ok = co_await submitRemittancePayer();
    if (alive.expired())
        co_return;
    if (ok) {
        syncRemittancePayeeAccountIdFromList();
        if (!isPayeeInRemittanceList()) {
            ok = co_await submitRemittancePayee(false);
            if (alive.expired())
                co_return;
        }
    }
    if (ok) {
        ok = co_await ensureRemittanceIdsForTransfer();
        if (alive.expired())
            co_return;
    }
    _recipientBusy = false;
    _touch();
    if (!ok) {
        CommonSnackBar::showWarn(lt("COMMON_003"));
        co_return;
    }
    (void)co_await Router::instance().toNamed(VisaOutboundTransferNav::amountRoute);
}

void VisaOutboundTransferFlowController::amountNext(const QString& amount)
{
    setAmountText(amount.trimmed());
    if (!isNetTransferAmountPositive()) {
        CommonSnackBar::showWarn(lt("visa_outbound_min_transfer_amount_gt_zero"));
        return;
    }
    if (!isTransferAmountMeetsMinimum(_amountText)) {
        CommonSnackBar::showWarn(view().value("minimumText").toString());
        return;
    }
    cacheAmountPageExchangeRateLine();
    AppErrorZone::run([]() -> QCoro::Task<> {
        (void)co_await Router::instance().toNamed(VisaOutboundTransferNav::confirmRoute);
    }());
}

void VisaOutboundTransferFlowController::enterAmountPage()
{
    AppErrorZone::run(applyRemittanceCalculatorFiat());
}

QCoro::Task<> VisaOutboundTransferFlowController::prefillPayerFromCardholder()
{
    std::weak_ptr<bool> alive = _alive;
    if (!_payer.firstName.trimmed().isEmpty() || !_payer.lastName.trimmed().isEmpty())
        co_return;
    const auto holder = co_await VisaRepository::getCardHolders();
    if (alive.expired() || !holder || !_payer.firstName.trimmed().isEmpty() || !_payer.lastName.trimmed().isEmpty())
        co_return;
    VisaRemittancePayerInput p = _payer;
    p.firstName = holder->firstName.value_or(QString());
    p.lastName = holder->lastName.value_or(QString());
    p.region = holder->region.value_or(QString());
    p.birthday = holder->birth.value_or(QString());
    if (holder->mobile) {
        p.nationCode = holder->mobile->nationCode.value_or(QString());
        p.mobile = holder->mobile->mobile.value_or(QString());
    }
    if (p.certType.isEmpty())
        p.certType = QStringLiteral("PASSPORT");
    setPayerInput(p);
    bumpRecipientFormTick();
}

void VisaOutboundTransferFlowController::amountBack()
{
    VisaOutboundTransferNav::backToStart();
}

void VisaOutboundTransferFlowController::confirmStart()
{
    _remittanceQuote.reset();
    _quoteFailed = false;
    setQuoteLoading(true);
    AppErrorZone::run(_quoteOnEntry());
}

void VisaOutboundTransferFlowController::retryQuote()
{
    if (_isQuoteLoading)
        return;
    _quoteFailed = false;
    setQuoteLoading(true);
    AppErrorZone::run(_quoteOnEntry());
}

QCoro::Task<> VisaOutboundTransferFlowController::_quoteOnEntry()
{
    std::weak_ptr<bool> alive = _alive;
    co_await applyRemittanceCalculatorFiat();
    if (alive.expired())
        co_return;
    Loading::show();
    if (!hasRemittancePayerId() || !hasRemittancePayeeAccountId())
        (void)co_await resolveRemittanceIds();
    if (alive.expired()) {
        Loading::dismiss();
        co_return;
    }
    try {
        co_await ensureRemittanceParams();
    } catch (...) {
    }
    if (alive.expired()) {
        Loading::dismiss();
        co_return;
    }
    setQuoteLoading(false);
    const bool ok = co_await requestQuote();
    Loading::dismiss();
    if (alive.expired())
        co_return;
    setQuoteLoading(false);
    if (!ok) {
        // Without a quote nothing can be confirmed: say so and offer to ask again.
        _quoteFailed = true;
        _touch();
        CommonSnackBar::showWarn(lt("COMMON_003"));
    }
}

void VisaOutboundTransferFlowController::confirmNext()
{
    if (!beginOrder())
        return;
    AppErrorZone::run(_confirmNext());
}

QCoro::Task<> VisaOutboundTransferFlowController::_confirmNext()
{
    // The order stays in flight until the verification, the order and the page change are over.
    std::weak_ptr<bool> alive = _alive;
    try {
        co_await _confirmNextSteps();
    } catch (...) {
        if (!alive.expired())
            endOrder();
        throw;
    }
    if (!alive.expired())
        endOrder();
}

QCoro::Task<> VisaOutboundTransferFlowController::_confirmNextSteps()
{
    std::weak_ptr<bool> alive = _alive;
    if (!isRemittanceQuoteReady() || !confirmPagePaymentAmount())
        co_return;
    if (!isNetTransferAmountPositive()) {
        CommonSnackBar::showWarn(lt("visa_outbound_min_transfer_amount_gt_zero"));
        co_return;
    }
    co_await refreshSelectedCardBalance();
    if (alive.expired())
        co_return;
    if (isConfirmPagePaymentExceedsCardBalance()) {
        CommonSnackBar::showWarn(lt("visa_outbound_card_balance_insufficient"));
        co_return;
    }
    if (_isPasskeyAvailable) {
        // The sheet places the order; the flow stays busy until it closes.
        (void)co_await Router::instance().bottomSheet(
            RoutePage{QUrl(QStringLiteral("qrc:/App/features/visa/visa_outbound_transfer/pages/VisaOutboundTransferPasskeySheet.qml")), {}});
        co_return;
    }
    QVariantMap arguments;
    arguments.insert(QStringLiteral("amount"), _amountText.trimmed());
    const QVariant result = co_await Router::instance().toNamed(VisaOutboundTransferNav::verificationRoute, arguments);
    if (alive.expired())
        co_return;
    const QString resultId = result.toString().trimmed();
    if (resultId.isEmpty())
        co_return;
    (void)co_await _placeAndShow(resultId);
}

QCoro::Task<bool> VisaOutboundTransferFlowController::_placeAndShow(QString faResultId)
{
    std::weak_ptr<bool> alive = _alive;
    const auto detail = co_await submit(faResultId);
    if (alive.expired())
        co_return false;
    if (!detail) {
        CommonSnackBar::showWarn(lt("COMMON_003"));
        co_return false;
    }
    Router& router = Router::instance();
    if (router.isBottomSheetOpen())
        router.closeBottomSheet();
    AppErrorZone::run([](QVariant arguments) -> QCoro::Task<> {
        (void)co_await Router::instance().offNamed(VisaOutboundTransferNav::statusRoute, arguments);
    }(QVariant::fromValue(*detail)));
    co_return true;
}

void VisaOutboundTransferFlowController::passkeyStart()
{
    if (_passkeyBusy)
        return;
    AppErrorZone::run(_passkeyStart());
}

QCoro::Task<> VisaOutboundTransferFlowController::_passkeyStart()
{
    std::weak_ptr<bool> alive = _alive;
    _passkeyBusy = true;
    _touch();
    const auto resultId = co_await ensurePasskeyFaResultId();
    if (alive.expired())
        co_return;
    if (resultId && !resultId->trimmed().isEmpty())
        (void)co_await _placeAndShow(*resultId);
    if (alive.expired())
        co_return;
    _passkeyBusy = false;
    _touch();
}
