// What the outbound pages show and do: one view map of display texts and the taps of each step.
// Navigation happens here so the pages stay layout only.
#include "features/visa/visa_outbound_transfer/controller/visa_outbound_transfer_flow_controller.h"

#include "common/base/error_zone.h"
#include "common/extensions/number_format_extension.h"
#include "common/extensions/string_ext.h"
#include "common/log/logger.h"
#include "common/service/currency_service.h"
#include "common/service/user_service.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/dialog/bottom_sheets.h"
#include "common/widgets/loading.h"
#include "common/widgets/loading_scope.h"
#include "features/account/controller/captcha_controller.h"
#include "features/account/controller/country_picker.h"
#include "features/account/models/country_info.h"
#include "features/asset/controller/select_convert_currency_controller.h"
#include "features/visa/apis/visa_repository.h"
#include "features/visa/visa_outbound_transfer/visa_outbound_transfer_card_display.h"
#include "features/visa/visa_outbound_transfer/visa_outbound_transfer_nav.h"
#include "l10n/lt_text.h"
#include "platform/router/router.h"

#include <QCoroSignal>
#include <QPointer>
#include <algorithm>

using VisaRemittanceJson::trimmed;

namespace {

// One of the flow's picker sheets (content-sized, not dragged); what was picked, or null when closed.
QCoro::Task<QVariant> pickInSheet(QString page, const char* titleKey)
{
    BottomDialogOptions o;
    o.isScrollControlled = true;
    o.enableDrag = false;
    const RoutePage sheet{QUrl(page), {}};
    // A null key gives an empty title, which is how the card picker opens its sheet. The other
    // pickers pass a text key that is translated here, before the coroutine first suspends.
    const QString title = titleKey ? lt(titleKey) : QString();
    co_return co_await showBottomDialog(sheet, title, o);
}

// Only the test trims: the text itself comes back as given. "  " gives "--", while " 5 " stays " 5
// ".
QString orDash(const QString& t)
{
    return t.trimmed().isEmpty() ? QStringLiteral("--") : t;
}

QString orDash(const OptText& t)
{
    return orDash(t.value_or(QString()));
}

QString _cardTypeBadge(const VisaAccountCardData& c)
{
    return lt(c.isPhysicalVisaCard() ? "visa_card_type_physical" : "visa_card_type_virtual");
}

QString _availableUsdtLine(const QString& t)
{
    return lt("transfer_available") + QStringLiteral(": ") + StringNullExtension::ifNullOrEmpty(t)
           + QStringLiteral(" USDT");
}

// The outer trim removes the separator when one half is blank, so "Ann" and "" give "Ann" without
// a trailing space, and two blank halves give an empty string that orDash can turn into "--".
QString joinName(const QString& first, const QString& last)
{
    return (first.trimmed() + QLatin1Char(' ') + last.trimmed()).trimmed();
}

// Takes the code by value because remove() edits the string in place. "+86" and " 86 " both come
// out as "86", the form in which the payer's code is stored and compared here.
QString withoutPlus(QString code)
{
    return code.remove(QLatin1Char('+')).trimmed();
}

// Looks for the token whose currency is USDT in any letter case and falls back to the current
// crypto currency's logo when the list holds none. Without the currency service the result is an
// empty string.
QString _usdtToken()
{
    const CurrencyService* c = Get::tryFind<CurrencyService>();
    if (!c)
        return {};
    for (const TokenModel& t : c->tokenList())
        if (t.currency.value_or(QString()).toUpper() == QLatin1String("USDT"))
            return t.logo.value_or(QString());
    return c->currentCryptoCurrencyInfo() ? c->currentCryptoCurrencyInfo()->logo.value_or(QString()) : QString();
}

// Decimals an amount of USDT may carry: the token list's, 8 before it has loaded.
int usdtDecimals()
{
    const CurrencyService* c = Get::tryFind<CurrencyService>();
    return c ? c->getTokenPrecision(QStringLiteral("usdt")) : 8;
}

/// How many explained toasts there have been; warnUnlessTold looks at what was said after it.
quint64 toastMark()
{
    // Take the mark before the request starts. A toast raised while the request runs then counts
    // as later than the mark, and warnUnlessTold stays quiet.
    return SnackBarState::instance().explainedCalls();
}

/// The HTTP client says a refused request's reason itself, and a later toast would replace it in the
/// debounce: the page's own "Operation failed" is only for a failure nobody explained.
void warnUnlessTold(quint64 mark)
{
    // The comparison is strict because the mark is the count before the attempt. With a mark of 5,
    // a count still at 5 means nobody spoke and the general warning is shown; a count of 6 means
    // the reason was already given.
    if (SnackBarState::instance().explainedCalls() > mark)
        return;
    CommonSnackBar::showWarn(lt("COMMON_003"));
}

bool profileHasMobile()
{
    const UserService* u = Get::tryFind<UserService>();
    return u && !u->userInfo().mobile().value_or(QString()).trimmed().isEmpty();
}

} // namespace

// The card id matters only when no flow is registered yet. A running flow is returned as it is, so
// its entered data and selected card stay, whatever id the caller passes.
VisaOutboundTransferFlowController* VisaOutboundTransferFlowController::findOrStart(const QString& cardId)
{
    if (auto* flow = Get::tryFind<VisaOutboundTransferFlowController>())
        return flow;
    return Get::put(new VisaOutboundTransferFlowController(cardId));
}

// Builds a full snapshot from the fields on each call and changes nothing. Display rules such as
// dashes, units and enabled buttons are settled here, so a new field that pages show has to be
// copied in here as well.
VisaOutboundTransferView VisaOutboundTransferFlowController::view() const
{
    VisaOutboundTransferView v;
    // Start and amount pages.
    const auto card = selectedCard();
    // An empty card list wins over everything else, so "unselected" always means that there are
    // cards to choose from.
    v.cardState = _outgoingCards.isEmpty() ? QStringLiteral("none") : card ? QStringLiteral("selected") : QStringLiteral("unselected");
    v.cardTitle = VisaOutboundTransferCardDisplay::titleOf(card);
    v.cardBadge = card ? _cardTypeBadge(*card) : QString();
    v.cardAvailableLine = _availableUsdtLine(_selectedCardAvailableUsdt);
    QVariantList cards;
    // Balances are looked up by the trimmed card id, so the map's keys must be trimmed the same
    // way. A card without an entry yields an empty string, which goes through the same line
    // builder as the selected card.
    for (const VisaAccountCardData& c : _outgoingCards)
        cards << QVariantMap{{"cardId", c.cardId.value_or(QString())},
                             {"title", VisaOutboundTransferCardDisplay::titleOf(c)},
                             {"badge", _cardTypeBadge(c)},
                             {"available", _availableUsdtLine(_outgoingAvailableUsdtByCard.value(trimmed(c.cardId)))},
                             {"selected", c.cardId.value_or(QString()) == _selectedCardId}};
    v.cards = cards;
    v.amountText = _amountText;
    // An empty amount shows the dash without asking for an estimate. An entered amount may still
    // end as a dash when the estimate comes back blank.
    v.estimate = _amountText.trimmed().isEmpty() ? QStringLiteral("--") : orDash(exchangeFiatEstimateValue());
    v.fiatCode = _calculatorFiat.symbol.value_or(QString());
    v.fiatLogo = _calculatorFiat.logo.value_or(QString());
    v.usdtLogo = _usdtToken();
    v.usdtDecimals = usdtDecimals();
    v.accountBalance = _selectedCardAvailableUsdt.isEmpty() ? QStringLiteral("--") : _selectedCardAvailableUsdt + QStringLiteral(" USDT");
    // A rate is only asked for once the calculator has a fiat symbol. Until then a fixed line with
    // a dash stands in, so the row keeps its shape.
    v.rateLine = _calculatorFiat.symbol ? orDash(lockedExchangeRateLine()) : QStringLiteral("1 USDT ≈ --");
    v.receiveDisplay = receiveFiatAmountDisplayText();
    // The translated text uses %1$s and %2$s markers, which QString::arg would not consume whole,
    // so they are replaced literally. With a threshold of 10 and the symbol USDT, "%1$s %2$s"
    // becomes "10 USDT".
    v.minimumText = lt("visa_outbound_min_transfer_amount_required")
                        .replace(QStringLiteral("%1$s"), minTransferAmountThresholdDisplayText())
                        .replace(QStringLiteral("%2$s"), _cryptoSymbol);
    v.meetsMinimum = isTransferAmountMeetsMinimum(_amountText);
    v.hasValidAmount = isNetTransferAmountPositive();
    v.amountChecking = _amountChecking;

    // Recipient page.
    v.walletType = _walletType;
    v.isPayPal = isPayPal();
    v.payer = {_payer.firstName, _payer.lastName, _payer.certType,   _payer.certNumber,
               _payer.region,    _payer.birthday, _payer.nationCode, _payer.mobile};
    v.nationality = nationalityLabel(_payer.region);
    v.dialCode = dialCodeDisplay(_payer.nationCode);
    v.countryFlag = _pickedCountryFlag;
    v.showPayerMobile = profileHasMobile();
    v.payeeFirstName = _payeeFirstName;
    v.payeeLastName = _payeeLastName;
    v.payeeAccountNo = _payeeAccountNo;
    v.payeeIsFavourite = isPayeeInRemittanceList();
    // Names only need to be non-blank for the button to be on. The letters test is made in
    // addFavourite, which answers the tap with a message when it does not pass.
    v.canAddFavourite = !v.payeeIsFavourite && !_payeeFirstName.trimmed().isEmpty()
                        && !_payeeLastName.trimmed().isEmpty()
                        && VisaOutboundPayeeRules::_isValidPayeeAccount(_walletType, _payeeAccountNo);
    v.payeeAccountError = VisaOutboundPayeeRules::_payeeAccountInvalidMessage(_walletType, _payeeAccountNo);
    // The rows keep the order of _remittancePayees. The favourite sheet answers with a row number
    // that applyFavourite uses as an index into that list, so filtering or sorting only here would
    // pick the wrong payee.
    QVariantList payees;
    for (const VisaRemittancePayee& p : _remittancePayees)
        payees << QVariantMap{{"name", orDash(joinName(p.firstName.value_or(QString()), p.lastName.value_or(QString())))},
                              {"account", p.accountNo.value_or(QString())},
                              {"wallet", visaRemittanceWalletTypeFromPaymentMethod(p.paymentMethod).value_or(QStringLiteral("ALIPAY"))}};
    v.payees = payees;
    // Rows come from visibleRecent(), the same list that openRecent and deleteRecent index. All
    // three have to keep using one source for a tapped row to match its entry.
    QVariantList recent;
    for (const VisaOutboundRecentRecipient& r : visibleRecent())
        recent << QVariantMap{{"name", orDash(joinName(r.payeeFirstName.value_or(QString()), r.payeeLastName.value_or(QString())))},
                              {"amount", VisaOutboundRecentText::_recentAmountText(r)},
                              {"account", VisaOutboundRecentText::_maskAccount(r.account)},
                              {"status", VisaOutboundRecentText::_recentStatusLabel(r.status)},
                              {"time", VisaOutboundRecentText::_formatRecentTime(r.createTime)},
                              {"wallet", VisaOutboundRecentText::_recentWalletType(r)},
                              {"walletIcon", VisaOutboundRecentText::_recentPaymentMethodIcon(r)}};
    v.recent = recent;
    v.hasMoreRecent = hasMoreRecent();
    v.isRecentEditing = _isRecentEditing;
    v.recipientBusy = _recipientBusy;
    v.recipientStep = _recipientStep;
    // Each step has its own condition: step 0 needs a complete payer, the later step complete
    // payee names and a valid account. Either way a running request turns the button off.
    v.canRecipientNext = (_recipientStep == 0 ? _payer.isComplete() : isRecipientComplete()) && !_recipientBusy;
    // The tick moves when this code fills the form, for example from the cardholder, a favourite
    // or a picked country. editPayer and editPayee, which carry what the page sent, do not move it
    // here.
    v.recipientFormTick = _recipientFormTick;

    // Confirm page.
    const bool ready = isRemittanceQuoteReady();
    v.payerName = orDash(joinName(_payer.firstName, _payer.lastName));
    v.payeeName = orDash(joinName(_payeeFirstName, _payeeLastName));
    v.accountLabel = lt(isPayPal() ? "visa_outbound_paypal_account" : "visa_outbound_alipay_account");
    v.payeeAccount = orDash(_payeeAccountNo);
    v.paymentAmount = ready ? orDash(confirmPagePaymentAmountText()) : QStringLiteral("--");
    v.fee = ready ? orDash(confirmPageTransferFeeUsdtText()) : QStringLiteral("--");
    // Shown at once, also while the quote loads.
    v.receiveAmount = !isNetTransferAmountPositive() ? QStringLiteral("0 ") + remittanceReceiveCurrency()
                                                     : orDash(confirmPageReceiveAmountText());
    v.lockedRate = confirmPageExchangeRateDisplay();
    v.rateHint = lt(isPayPal() ? "visa_outbound_paypal_receive_fiat_hint" : "visa_outbound_exchange_rate_locked_hint");
    // Next Step needs the quote's own figures and no order in flight.
    v.canConfirm = ready && confirmPagePaymentAmount().has_value() && !_orderInFlight;
    v.isQuoteLoading = _isQuoteLoading;
    v.orderInFlight = _orderInFlight;
    v.passkeyBusy = _passkeyBusy;
    return v;
}

void VisaOutboundTransferFlowController::_pickCard()
{
    if (_outgoingCards.isEmpty())
        return;
    // The lambda captures nothing and gets the controller as a parameter. Parameters are copied
    // into the coroutine's frame, whereas captures would live in the temporary lambda, which is
    // gone after the first suspension.
    AppErrorZone::run([](QPointer<VisaOutboundTransferFlowController> self) -> QCoro::Task<> {
        // The balance is refreshed before the sheet opens, so the sheet starts from the result of
        // that refresh. The controller may be destroyed during the wait, which is why the pointer
        // is tested again right after.
        co_await self->refreshSelectedCardBalance();
        if (!self)
            co_return;
        const QVariant picked = co_await pickInSheet(
            QStringLiteral("qrc:/App/features/visa/visa_outbound_transfer/pages/VisaOutboundCardPickerSheet.qml"), nullptr);
        // Closing the sheet gives a null variant, which fails the string test, so the selected
        // card stays as it was.
        if (!self || picked.typeId() != QMetaType::QString)
            co_return;
        co_await self->selectCard(picked.toString());
    }(this));
}

void VisaOutboundTransferFlowController::chooseDisplayFiat()
{
    SelectConvertCurrencyOptions o;
    o.hideCryptoSection = true;
    o.currentFiatOverride = _calculatorFiat;
    // The callback can run long after this method has returned. The guarded pointer turns null if
    // the controller is destroyed first, and the choice is then ignored.
    QPointer<VisaOutboundTransferFlowController> self(this);
    o.onFiatSelected = [self](const FiatCurrency& fiat) {
        if (self)
            self->setCalculatorFiat(fiat);
    };
    AppErrorZone::run(SelectConvertCurrencyController::show(std::move(o)));
}

QCoro::Task<bool> VisaOutboundTransferFlowController::confirmDelete(QString question)
{
    RoutePage sheet{QUrl(QStringLiteral("qrc:/App/features/visa/visa_outbound_transfer/pages/VisaOutboundConfirmSheet.qml")),
                    {{QStringLiteral("question"), question}}};
    const QVariant answer = co_await Router::instance().bottomSheet(sheet);
    // Only a real boolean true counts as consent. Closing the sheet gives a variant of another
    // type and is read as no; testing the type also stops a non-boolean answer from being
    // converted to true.
    co_return answer.typeId() == QMetaType::Bool && answer.toBool();
}

// Three spellings of China, in any letter case, give one translated name. Other regions are shown
// trimmed but untranslated, so " France " becomes "France", and a blank one becomes a dash.
QString VisaOutboundTransferFlowController::nationalityLabel(const QString& region)
{
    const QString r = region.trimmed().toUpper();
    if (r.isEmpty())
        return QStringLiteral("--");
    if (r == QLatin1String("CN") || r == QLatin1String("CHN") || r == QLatin1String("CHINA"))
        return lt("visa_outbound_china");
    return region.trimmed();
}

QString VisaOutboundTransferFlowController::dialCodeDisplay(const QString& nationCode)
{
    // Stripping first makes "86" and "+86" both show as "+86" without doubling the sign. A blank
    // code gives an empty string instead of a lone plus.
    const QString code = withoutPlus(nationCode);
    return code.isEmpty() ? QString() : QLatin1Char('+') + code;
}

void VisaOutboundTransferFlowController::pickPayerCountry()
{
    AppErrorZone::run([](QPointer<VisaOutboundTransferFlowController> self) -> QCoro::Task<> {
        QVariantMap args;
        if (const QString current = withoutPlus(self->_payer.nationCode); !current.isEmpty())
            args.insert(QStringLiteral("currentCountryCode"), current);
        // The visit number is remembered before the picker opens. loadRecipientData and
        // recipientLeave both raise it, so an equal number afterwards means the same visit is
        // still open.
        const int visit = self->_recipientVisit;
        const std::optional<CountryInfo> picked = co_await country_picker::pick(std::move(args));
        // A choice made after the page has gone is dropped.
        if (!self || !picked || visit != self->_recipientVisit)
            co_return;
        const CountryInfo& country = *picked;
        self->_pickedCountryFlag = country.nationalFlagIcon.value_or(QString());
        // The payer is copied after the wait, not before it, so what was typed while the picker
        // was open is kept. Only the dial code is changed, and the whole input goes back through
        // the setter.
        VisaRemittancePayerInput p = self->_payer;
        p.nationCode = withoutPlus(country.code.value_or(QString()));
        self->setPayerInput(p);
        self->bumpRecipientFormTick();
    }(this));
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
    // The amount is stored before navigating, so the pages that follow can work from it. Its size
    // is not judged here; the checks for a positive amount and for the minimum are made in
    // _amountNext.
    setAmountText(amount.trimmed());
    AppErrorZone::run([]() -> QCoro::Task<> {
        (void)co_await Router::instance().toNamed(VisaOutboundTransferNav::recipientRoute);
    }());
}

void VisaOutboundTransferFlowController::loadRecipientData()
{
    // The number goes up before the prefill starts, because prefillPayerFromCardholder reads it on
    // entry. Work begun under an earlier number finds a mismatch when it resumes and gives up.
    ++_recipientVisit;
    _recipientStep = 0;
    // Steps that find their visit outdated return without clearing this flag. Resetting it here is
    // what makes Next usable again on the new visit.
    _recipientBusy = false;
    _touch();
    AppErrorZone::run(prefillPayerFromCardholder());
}

void VisaOutboundTransferFlowController::recipientLeave()
{
    ++_recipientVisit;
}

void VisaOutboundTransferFlowController::chooseWallet(const QString& walletType)
{
    // Anything other than the exact text "PAYPAL", an empty string included, selects "ALIPAY", so
    // no third wallet type gets into the flow this way.
    setWalletType(walletType == QLatin1String("PAYPAL") ? QStringLiteral("PAYPAL") : QStringLiteral("ALIPAY"));
    AppErrorZone::run(applyRemittanceCalculatorFiat());
    bumpRecipientFormTick();
}

void VisaOutboundTransferFlowController::openWalletPicker()
{
    AppErrorZone::run([](QPointer<VisaOutboundTransferFlowController> self) -> QCoro::Task<> {
        const QVariant picked = co_await pickInSheet(
            QStringLiteral("qrc:/App/features/visa/visa_outbound_transfer/pages/VisaOutboundWalletSheet.qml"), "visa_outbound_select_ewallet");
        if (self && picked.typeId() == QMetaType::QString)
            self->chooseWallet(picked.toString());
    }(this));
}

void VisaOutboundTransferFlowController::openFavouritePicker()
{
    AppErrorZone::run([](QPointer<VisaOutboundTransferFlowController> self) -> QCoro::Task<> {
        const QVariant picked = co_await pickInSheet(
            QStringLiteral("qrc:/App/features/visa/visa_outbound_transfer/pages/VisaOutboundFavouriteSheet.qml"), "visa_outbound_select_favorite_payee");
        if (self && picked.typeId() == QMetaType::Int)
            self->applyFavourite(picked.toInt());
    }(this));
}

void VisaOutboundTransferFlowController::editPayer(const QVariantMap& m)
{
    // The input is built from scratch instead of updating the held payer. A key absent from the
    // map becomes an empty string and erases the earlier value, so the page has to send all eight
    // fields each time.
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

bool VisaOutboundTransferFlowController::isRecipientNamesComplete() const
{
    using VisaRemittanceNames::isLetters;
    return !_payeeFirstName.trimmed().isEmpty() && !_payeeLastName.trimmed().isEmpty()
           && isLetters(_payeeFirstName) && isLetters(_payeeLastName);
}

bool VisaOutboundTransferFlowController::isRecipientComplete() const
{
    return isRecipientNamesComplete() && VisaOutboundPayeeRules::_isValidPayeeAccount(_walletType, _payeeAccountNo);
}

void VisaOutboundTransferFlowController::addFavourite()
{
    // The checks run from general to specific: names and a non-blank account, then the account
    // rule of the chosen wallet, then the duplicate test. Each one stops with its own message, and
    // nothing is sent until all have passed.
    if (!VisaRemittanceNames::isLetters(_payeeFirstName) || !VisaRemittanceNames::isLetters(_payeeLastName)
        || _payeeAccountNo.trimmed().isEmpty()) {
        CommonSnackBar::showWarn(lt("APP_1001"));
        return;
    }
    if (const QString invalid = VisaOutboundPayeeRules::_payeeAccountInvalidMessage(_walletType, _payeeAccountNo); !invalid.isEmpty()) {
        CommonSnackBar::showWarn(invalid);
        return;
    }
    if (isPayeeInRemittanceList()) {
        CommonSnackBar::showWarn(lt("visa_outbound_payee_already_exists"));
        return;
    }
    // The button itself turns into "Added as a frequent payee" once the reloaded list holds it.
    AppErrorZone::run([](QPointer<VisaOutboundTransferFlowController> self) -> QCoro::Task<> {
        // The overlay is a local of the coroutine, so it lives across the wait and is destroyed
        // when the coroutine ends, also when the request throws.
        LoadingScope overlay(LoadingMaskType::clear);
        co_await self->addCurrentPayeeAsFavorite();
    }(this));
}

void VisaOutboundTransferFlowController::applyFavourite(int index)
{
    // An index outside the list applies nothing. The range is tested because the list can change
    // between building the rows and the tap.
    if (index >= 0 && index < _remittancePayees.size())
        applyRemittancePayee(_remittancePayees.at(index));
    bumpRecipientFormTick();
}

void VisaOutboundTransferFlowController::removeFavourite(int index)
{
    if (index < 0 || index >= _remittancePayees.size())
        return;
    // The payee is handed over by value. The list may be reloaded while the question is open, and
    // the index could then point at somebody else; the copy is still the person the user tapped.
    AppErrorZone::run([](QPointer<VisaOutboundTransferFlowController> self, VisaRemittancePayee p) -> QCoro::Task<> {
        if (!co_await confirmDelete(lt("visa_outbound_delete_favorite_confirm")) || !self)
            co_return;
        Loading::show(LoadingMaskType::clear);
        const bool removed = co_await self->removeRemittancePayee(p);
        if (self && removed)
            self->bumpRecipientFormTick();
        Loading::dismiss();
    }(this, _remittancePayees.at(index)));
}

void VisaOutboundTransferFlowController::moreRecent()
{
    AppErrorZone::run(showMoreRecent());
}

void VisaOutboundTransferFlowController::openRecent(int index)
{
    const QList<VisaOutboundRecentRecipient> shown = visibleRecent();
    // While the list is being edited a tap on a row opens nothing, so it can neither fill the form
    // nor leave the page. deleteRecent has no such test.
    if (_isRecentEditing || index < 0 || index >= shown.size())
        return;
    const VisaOutboundRecentRecipient r = shown.at(index);
    // An entry with an order id opens that order's status page. One without an id has no order to
    // show, so it is used as a template and its data goes into the form.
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
    // The order id, or the entry's id only when the order id is absent; an empty one deletes nothing.
    const VisaOutboundRecentRecipient& r = shown.at(index);
    const QString id = r.orderId ? trimmed(r.orderId) : trimmed(r.id);
    AppErrorZone::run(_confirmDeleteRemittanceOrder(id));
}

// The id is taken by value because deleteRecent's local string is gone once this coroutine has
// suspended at the question.
QCoro::Task<> VisaOutboundTransferFlowController::_confirmDeleteRemittanceOrder(QString orderId)
{
    if (orderId.isEmpty())
        co_return;
    QPointer<VisaOutboundTransferFlowController> self(this);
    if (!co_await confirmDelete(lt("visa_outbound_delete_recent_confirm")) || !self)
        co_return;
    Loading::show(LoadingMaskType::clear);
    // The mask must come off on failure too. The catch removes it and rethrows, so the error still
    // reaches whoever runs the coroutine.
    try {
        (void)co_await VisaRepository::visaRemittanceDeleteOrder(orderId);
        // The list is fetched again after the deletion instead of dropping the row locally. If the
        // controller has gone, the order is deleted all the same and only the reload is skipped.
        if (self)
            co_await self->loadRecentOrders();
    } catch (...) {
        Loading::dismiss();
        throw;
    }
    Loading::dismiss();
}

void VisaOutboundTransferFlowController::recipientNext()
{
    if (_recipientBusy)
        return;
    AppErrorZone::run(_recipientNext());
}

// Returns true when the step back was handled inside the page, from payee to payer, and false on
// the first step, where there is nothing inside to go back to. The entered data is left alone
// either way.
bool VisaOutboundTransferFlowController::recipientBack()
{
    if (_recipientStep == 0)
        return false;
    _recipientStep = 0;
    _touch();
    return true;
}

// Sends the payer, loads both payee lists and only then moves to step 1. On a failure the step
// stays at 0 and the user can try again with the same input.
QCoro::Task<> VisaOutboundTransferFlowController::_payerNext()
{
    // A weak pointer to the controller's own token shows after each wait whether the controller
    // still exists. It has to be tested before any member is read, which is why it stands first in
    // the conditions below.
    std::weak_ptr<bool> alive = _alive;
    if (!_payer.isComplete()) {
        CommonSnackBar::showWarn(lt("APP_1001"));
        co_return;
    }
    const int visit = _recipientVisit;
    _recipientBusy = true;
    _touch();
    // Its clear mask keeps a second tap off the page while the payer goes out.
    Loading::show(LoadingMaskType::clear);
    const quint64 mark = toastMark();
    const bool ok = co_await submitRemittancePayer();
    // The page may have gone meanwhile: nothing more is asked or shown for it.
    if (alive.expired() || visit != _recipientVisit) {
        // Only the mask is taken down here, since it covers the whole app and not just this page.
        // The busy flag is left alone because a newer visit may already be using it.
        Loading::dismiss();
        co_return;
    }
    if (ok && hasRemittancePayerId()) {
        // The payee step opens on the frequent payees and recent transfers as they are now.
        auto payees = loadRemittancePayees();
        // QCoro tasks start running when they are created, so both requests are under way before
        // the first is awaited and the wait is about as long as the slower one.
        auto recent = loadRecentOrders();
        co_await payees;
        co_await recent;
        if (alive.expired() || visit != _recipientVisit) {
            Loading::dismiss();
            co_return;
        }
        _recipientStep = 1;
    }
    // The mask and the busy flag are cleared for success and failure alike, before a warning is
    // shown, so the page is usable again by the time the message appears.
    Loading::dismiss();
    _recipientBusy = false;
    _touch();
    // A refusal was said by the HTTP client; a failure nobody explained (a lost answer, one
    // without the payer's id) still says that the step did not go through.
    if (!ok || !hasRemittancePayerId())
        warnUnlessTold(mark);
}

// Next means two things here. On step 0 it hands over to _payerNext; on the later step it stores
// or matches the payee, makes sure both ids are there and opens the amount page.
QCoro::Task<> VisaOutboundTransferFlowController::_recipientNext()
{
    if (_recipientStep == 0) {
        co_await _payerNext();
        co_return;
    }
    std::weak_ptr<bool> alive = _alive;
    // Next is off until the form is complete; the form can still change between the two.
    if (!isRecipientComplete()) {
        CommonSnackBar::showWarn(lt("APP_1001"));
        co_return;
    }
    if (const QString invalid = VisaOutboundPayeeRules::_payeeAccountInvalidMessage(_walletType, _payeeAccountNo); !invalid.isEmpty()) {
        CommonSnackBar::showWarn(invalid);
        co_return;
    }
    const int visit = _recipientVisit;
    _recipientBusy = true;
    _touch();
    bool ok = true;
    // One mark covers both the payee request and the id check after it, so an explanation given
    // during either of them suppresses the general warning.
    const quint64 mark = toastMark();
    Loading::show(LoadingMaskType::clear);
    // A frequent payee goes with its stored id, without a request.
    if (isPayeeInRemittanceList())
        syncRemittancePayeeAccountIdFromList();
    else
        ok = co_await submitRemittancePayee(false);
    // The mask comes off before the lifetime and visit tests, so leaving early cannot leave it on
    // screen. The busy flag stays set through the id check that follows and still blocks a second
    // Next.
    Loading::dismiss();
    if (alive.expired() || visit != _recipientVisit)
        co_return;
    if (!ok) {
        // The payee's refusal was said by the HTTP client; only an unexplained failure is told here.
        _recipientBusy = false;
        _touch();
        warnUnlessTold(mark);
        co_return;
    }
    ok = co_await ensureRemittanceIdsForTransfer();
    // Left meanwhile: the amount page is not opened over whatever the user went to.
    if (alive.expired() || visit != _recipientVisit)
        co_return;
    // Cleared before the amount page opens. The navigation call is awaited, so clearing the flag
    // after it would leave Next disabled until that call returned.
    _recipientBusy = false;
    _touch();
    if (!ok) {
        warnUnlessTold(mark);
        co_return;
    }
    (void)co_await Router::instance().toNamed(VisaOutboundTransferNav::amountRoute);
}

void VisaOutboundTransferFlowController::amountNext(const QString& amount)
{
    if (_amountChecking)
        return;
    AppErrorZone::run(_amountNext(amount.trimmed()));
}

QCoro::Task<> VisaOutboundTransferFlowController::_amountNext(QString amount)
{
    std::weak_ptr<bool> alive = _alive;
    if (const auto card = selectedCard(); card && card->status.value_or(QString()) == QLatin1String("FROZEN")) {
        CommonSnackBar::showWarn(lt("visa_fund_type_frozen"));
        co_return;
    }
    // The amount passed in is tested before it is stored, so a refused entry does not replace the
    // one the flow already holds.
    if (!isNetTransferAmountPositive(amount)) {
        CommonSnackBar::showWarn(lt("input_money"));
        co_return;
    }
    setAmountText(amount);
    // The minimum is the parameters': the default one while they load would refuse a valid amount.
    _amountChecking = true;
    _touch();
    try {
        co_await ensureRemittanceParams();
    } catch (...) {
        // The amount is checked against the default limits.
        logger.w(QStringLiteral("outbound transfer: the remittance limits did not load"));
    }
    if (alive.expired())
        co_return;
    // Reached whether the limits loaded or not, since the catch above does not rethrow. Otherwise
    // a failed load would leave amountNext ignoring every later tap.
    _amountChecking = false;
    _touch();
    // This test comes after the wait on purpose: the limits may have changed during it, and the
    // message is built from a fresh view so that it names the same minimum the test used.
    if (!isTransferAmountMeetsMinimum(_amountText)) {
        CommonSnackBar::showWarn(view().minimumText);
        co_return;
    }
    cacheAmountPageExchangeRateLine();
    (void)co_await Router::instance().toNamed(VisaOutboundTransferNav::confirmRoute);
}

void VisaOutboundTransferFlowController::enterAmountPage()
{
    AppErrorZone::run(applyRemittanceCalculatorFiat());
}

QCoro::Task<> VisaOutboundTransferFlowController::prefillPayerFromCardholder()
{
    std::weak_ptr<bool> alive = _alive;
    const int visit = _recipientVisit;
    const auto holder = co_await VisaRepository::getCardHolders();
    if (alive.expired() || visit != _recipientVisit || !holder)
        co_return;
    // The copy is made after the answer arrived, so typing during the request is kept. Names and
    // mobile are filled only where still empty; region, birthday and dial code are replaced
    // whenever the cardholder has a non-blank value.
    VisaRemittancePayerInput p = _payer;
    if (p.firstName.isEmpty())
        p.firstName = holder->firstName.value_or(QString());
    if (p.lastName.isEmpty())
        p.lastName = holder->lastName.value_or(QString());
    if (const QString region = holder->region.value_or(QString()).trimmed(); !region.isEmpty())
        p.region = region;
    // Keeps the part before the first T, so "2000-01-31T00:00:00" becomes "2000-01-31". A value
    // without a T is taken whole.
    if (const QString birth = holder->birth.value_or(QString()).trimmed(); !birth.isEmpty())
        p.birthday = birth.section(QLatin1Char('T'), 0, 0);
    if (holder->mobile) {
        if (p.mobile.isEmpty() && holder->mobile->mobile)
            p.mobile = *holder->mobile->mobile;
        if (const QString code = withoutPlus(holder->mobile->nationCode.value_or(QString())); !code.isEmpty()) {
            p.nationCode = code;
            // The stored flag belongs to the country picked earlier. Once the code comes from the
            // cardholder it may no longer match, so it is cleared.
            _pickedCountryFlag.clear();
        }
    }
    setPayerInput(p);
    bumpRecipientFormTick();
}

void VisaOutboundTransferFlowController::amountBack()
{
    VisaOutboundTransferNav::backToStart();
}

void VisaOutboundTransferFlowController::confirmStart()
{
    // The old quote goes first, so reopening the page cannot confirm figures worked out for an
    // earlier amount or payee.
    _remittanceQuote.reset();
    setQuoteLoading(true);
    // The raised number is handed to the coroutine. If the page opens as visit 3, leaving makes it
    // 4 and reopening 5, so an answer for visit 3 matches neither.
    AppErrorZone::run(_quoteOnEntry(++_confirmVisit));
}

void VisaOutboundTransferFlowController::confirmLeave()
{
    // A quote answered after the page is gone is dropped and leaves the flow as it was.
    ++_confirmVisit;
    if (_quoteCancelToken)
        _quoteCancelToken->cancel();
}

QCoro::Task<> VisaOutboundTransferFlowController::_quoteOnEntry(int visit)
{
    std::weak_ptr<bool> alive = _alive;
    co_await applyRemittanceCalculatorFiat();
    if (alive.expired() || visit != _confirmVisit)
        co_return;
    // The mask is shown only after the first early exit. From here on each return has to dismiss
    // it, as the branches below do.
    Loading::show();
    // The payee id is first looked up in the loaded list, which needs no request. The ids are
    // resolved with a further call only when one of the two is still absent.
    if (!hasRemittancePayeeAccountId())
        syncRemittancePayeeAccountIdFromList();
    if (!hasRemittancePayerId() || !hasRemittancePayeeAccountId())
        (void)co_await resolveRemittanceIds();
    if (alive.expired()) {
        Loading::dismiss();
        co_return;
    }
    try {
        co_await ensureRemittanceParams();
    } catch (...) {
        logger.w(QStringLiteral("outbound transfer: the remittance limits did not load"));
    }
    if (alive.expired()) {
        Loading::dismiss();
        co_return;
    }
    if (visit != _confirmVisit) {
        Loading::dismiss();
        co_return;
    }
    setQuoteLoading(false);
    // A quote that cannot be made leaves "--" and Next Step off; opening the page again asks anew.
    // The quote call says nothing itself, so the page tells that there is no quote to confirm.
    const quint64 mark = toastMark();
    const bool ready = co_await requestQuote();
    Loading::dismiss();
    if (alive.expired() || visit != _confirmVisit)
        co_return;
    setQuoteLoading(false);
    if (!ready)
        warnUnlessTold(mark);
}

void VisaOutboundTransferFlowController::confirmNext()
{
    // beginOrder is the gate against a second order: when it refuses, nothing starts. When it
    // succeeds, _confirmNext takes on the duty of calling endOrder.
    if (!beginOrder())
        return;
    AppErrorZone::run(_confirmNext());
}

QCoro::Task<> VisaOutboundTransferFlowController::_confirmNext()
{
    // The order stays in flight until the verification, the order and the page change are over.
    std::weak_ptr<bool> alive = _alive;
    // endOrder runs on the normal path and on an exception alike; without it the confirm button
    // would stay off, because canConfirm needs no order in flight. The exception is passed on
    // after the release.
    try {
        co_await _onConfirm();
    } catch (...) {
        if (!alive.expired())
            endOrder();
        throw;
    }
    if (!alive.expired())
        endOrder();
}

QCoro::Task<> VisaOutboundTransferFlowController::_onConfirm()
{
    std::weak_ptr<bool> alive = _alive;
    try {
        co_await ensureRemittanceParams();
    } catch (...) {
        // The fee and the minimum then rest on what is held.
        logger.w(QStringLiteral("outbound transfer: the remittance limits did not load"));
    }
    if (alive.expired())
        co_return;
    // Returns without a message because view() keeps the button off under these same two
    // conditions. It only matters when the quote has changed between the tap and this point.
    if (!isRemittanceQuoteReady() || !confirmPagePaymentAmount())
        co_return;
    if (!isNetTransferAmountPositive()) {
        CommonSnackBar::showWarn(lt("visa_outbound_min_transfer_amount_gt_zero"));
        co_return;
    }
    // The balance is fetched again just before the comparison, since the card may have been used
    // while the page was open. Both verification ways come after this check.
    co_await refreshSelectedCardBalance();
    if (alive.expired())
        co_return;
    if (isConfirmPagePaymentExceedsCardBalance()) {
        CommonSnackBar::showWarn(lt("visa_outbound_card_balance_insufficient"));
        co_return;
    }
    if (_isPasskeyAvailable) {
        // The sheet places the order; the flow stays busy until it closes. The page is a local, not
        // a temporary of the co_await: the optimised GCC 12 build freed its URL while the router
        // still held it.
        const RoutePage sheet{QUrl(QStringLiteral("qrc:/App/features/visa/visa_outbound_transfer/pages/VisaOutboundTransferPasskeySheet.qml")), {}};
        (void)co_await Router::instance().bottomSheet(sheet);
        co_return;
    }
    co_await _regular2fa();
}

QCoro::Task<> VisaOutboundTransferFlowController::_regular2fa()
{
    std::weak_ptr<bool> alive = _alive;
    // The controller is registered once, before the verification page opens, and a registered one
    // is reused.
    if (!Get::isRegistered<CaptchaController>())
        Get::put(new CaptchaController());
    QVariantMap arguments;
    arguments.insert(QStringLiteral("amount"), _amountText.trimmed());
    const QVariant result = co_await Router::instance().toNamed(VisaOutboundTransferNav::verificationRoute, arguments);
    if (alive.expired())
        co_return;
    const QString resultId = result.toString().trimmed();
    // Closing the verification page gives no result, which turns into an empty string, and no
    // order is placed without an id.
    if (resultId.isEmpty())
        co_return;
    (void)co_await _placeAndShow(resultId);
}

// The last stretch shared by both verification ways. It sends the order with the verification id,
// returns true once the order is placed and the status page has been asked for, and false for a
// failure or a controller that has gone.
QCoro::Task<bool> VisaOutboundTransferFlowController::_placeAndShow(QString faResultId)
{
    std::weak_ptr<bool> alive = _alive;
    const quint64 mark = toastMark();
    const auto detail = co_await submit(faResultId);
    if (alive.expired())
        co_return false;
    if (!detail) {
        // Perhaps placed: the card's balance tells before the confirm takes another tap.
        if (detail.error().unknown()) {
            co_await refreshSelectedCardBalance();
            if (alive.expired())
                co_return false;
        }
        warnUnlessTold(mark);
        co_return false;
    }
    // The passkey sheet lies above the confirm page, so it is closed before that page is replaced
    // by the status page.
    Router::instance().closeBottomSheet();
    // The navigation runs on its own instead of being awaited, so this method can return and the
    // order flag be released without waiting for it. The lambda holds only the order detail, so it
    // does not depend on the controller staying alive.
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

void VisaOutboundTransferFlowController::passkeySheetClosed()
{
    // Raising the number is the whole cancellation: a check already running is not interrupted,
    // but its result no longer matches. Started at 2 and closed during the check, it compares 2
    // with 3 and places no order.
    ++_passkeyVisit;
}

QCoro::Task<> VisaOutboundTransferFlowController::_passkeyStart()
{
    std::weak_ptr<bool> alive = _alive;
    const int visit = _passkeyVisit;
    _passkeyBusy = true;
    _touch();
    const auto resultId = co_await ensurePasskeyFaResultId();
    if (alive.expired())
        co_return;
    // The user closed the sheet during the check: no order goes out unseen.
    if (visit == _passkeyVisit && resultId && !resultId->trimmed().isEmpty())
        (void)co_await _placeAndShow(*resultId);
    if (alive.expired())
        co_return;
    // Unlike the recipient steps, this clears the flag even when the sheet was closed in the
    // meantime. passkeyStart refuses while it is set, so a reopened sheet could not start a check
    // otherwise.
    _passkeyBusy = false;
    _touch();
}
